/*
 * Draws a segmented control as a row of cells, each grouped with a divider. makeBody only wraps
 * the style and configuration in a row view; the row's body reads the colours and the current
 * selection and builds the cells from them. A tap passes the segment's index to the
 * configuration's select, and the highlight follows whatever selection the next run of body reads.
 */
#include "vistaform/DefaultSegmentedControlStyle.hpp"

#include <cstdint>

#include "vistaform/Hintcard.hpp"
#include "vistaform/PointerModifiers.hpp"
#include "vistaform/SegmentedControlColors.hpp"
#include "vistaform/SegmentedControlPieces.hpp"
#include "vistaform/TwoLineTextThatFits.hpp"

namespace ZRVistaformControls {

namespace {

ui::View selectionHighlight(const SegmentedControlColors& colors, double cornerRadius) {
    const auto shape = ui::RoundedRectangle(cornerRadius, ui::RoundedCornerStyle::continuous);
    return ui::ZStack({shape.fill(ui::Paint(colors.selection()).dropShadow(colors.shadow(), 3, 0, 1)),
                       shape.strokeBorder(colors.borderGradient(), 1)});
}

// Reads the colours where it is placed, so a colour set above the control reaches it.
struct DefaultSegmentedControlRow {
    // The row is returned from makeBody, so it holds its own copies of the style and
    // configuration.
    DefaultSegmentedControlStyle style;
    SegmentedControlStyleConfiguration configuration;

    ui::View body(ui::Context& ctx) const {
        const auto colors = ctx.environment<SegmentedControlColorsKey>();
        const auto selected = configuration.selection.get();
        const auto count = configuration.items.size();
        auto segments = ui::ForEachIndex(count, [&](std::size_t position) {
            const auto index = static_cast<std::int64_t>(position);
            const auto& item = configuration.items[position];
            // A selection outside 0 to count - 1 matches no position, and then no segment is
            // highlighted.
            const bool isSelected = index == selected;
            ui::View content = item.content ? *item.content
                                            : ui::View(TwoLineTextThatFits(item.title, item.shortTitle.value_or(item.title)));
            // With a segmentWidth of 26, the bounded case pins the width to 26 and the unbounded
            // one lets it grow from 26. With none, the bounded case sets no limits and the
            // unbounded one starts from 0.
            const ui::FlexibleFrame width =
                style.unboundedItemWidth
                    ? ui::FlexibleFrame{.minWidth = style.segmentWidth.value_or(0), .maxWidth = ui::infinity}
                    : ui::FlexibleFrame{.minWidth = style.segmentWidth, .maxWidth = style.segmentWidth};
            // The horizontal padding lies inside the width: a segment of 60 leaves 44 for its
            // content. The highlight is present in every cell and only its opacity changes, so
            // selecting doesn't alter the cell's structure. The tap handler copies the
            // configuration and index because it runs after these locals are gone.
            auto cell = std::move(content)
                            .modifier(scaleableFont(style.font))
                            .multilineTextAlignment(ui::TextAlignment::center)
                            .foregroundColor(isSelected ? colors->selectionTitle() : colors->title())
                            .padding(ui::Edges::horizontal, 8)
                            .frame(width)
                            .frame(std::nullopt, style.height)
                            .background(selectionHighlight(*colors, style.cornerRadius).opacity(isSelected ? 1 : 0))
                            .contentShape(ui::Rectangle())
                            .modifier(acceptsFirstMouse())
                            .gesture(ui::TapGesture{1, [configuration = configuration, index] { configuration.select(index); }})
                            .modifier(hintcardID(item.hintcardIdentifier.value_or("")))
                            .accessibilityElement(ui::AccessibilityChildBehavior::combine)
                            .accessibilityAddTraits(isSelected ? ui::AccessibilityTraits::isButton | ui::AccessibilityTraits::isSelected
                                                               : ui::AccessibilityTraits::isButton);
            // Custom content may have no readable text, so the title labels it; an empty title
            // leaves the content's own label in place.
            if (item.content && !item.title.empty()) cell = std::move(cell).accessibilityLabel(item.title);
            return ui::Group({std::move(cell), DefaultSegmentedControlDivider(colors->divider(), style.dividerHeight, index,
                                                                              selected, count, false, style.animated)});
        });
        // Adding the padding to the radius keeps the ground's corners concentric with the
        // highlight's: 5 and 1 give 6.
        auto row = ui::HStack(ui::alignment::vCenter, 0, {std::move(segments)})
                       .padding(style.padding)
                       .background(SegmentedGroupEffect(colors->background(), style.cornerRadius + style.padding));
        // Tied to the selected value, so a change of selection is what sets off the animation.
        if (style.animated) return std::move(row).animation("easeInOut", ui::AnyEquatable(selected));
        return row;
    }
};

} // namespace

ui::View DefaultSegmentedControlStyle::makeBody(const SegmentedControlStyleConfiguration& configuration) const {
    return DefaultSegmentedControlRow{*this, configuration};
}

} // namespace ZRVistaformControls

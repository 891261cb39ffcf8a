/*
 * Draws a segmented control as a row of tappable cells on a shared ground. The style hands its
 * configuration to a view that builds one cell per item and compares the item's position with the
 * selection to decide on the highlight and the title colour. A tap calls the configuration's
 * select with that position; no selection is stored here, so the highlight follows what the
 * selection binding reads at the next drawing. The views take their colours from the environment,
 * so the colours must be set on a view around them.
 */
#include "controls/segmented/TWEditorPickerSegmentedControlStyleDeskora.hpp"

#include "vistaform/Hintcard.hpp"
#include "vistaform/PointerModifiers.hpp"
#include "vistaform/SegmentedControlPieces.hpp"
#include "vistaform/TwoLineTextThatFits.hpp"

namespace ZRTonewrightUI {

namespace vf = ZRVistaformControls;

namespace {
// The ground's radius stays 6 whatever the highlight's is.
constexpr double groundCornerRadius = 6;
constexpr double itemHorizontalPadding = 8;
// This minimum includes the horizontal padding, because the padding is applied before the frame.
constexpr double itemMinimumWidth = 48;
} // namespace

ui::View TWEditorPickerSegmentedControlStyleDeskora::makeBody(const vf::SegmentedControlStyleConfiguration& configuration) const {
    return TWEditorPickerSegmentedControlDeskora{configuration};
}

ui::View TWEditorPickerSegmentedControlDeskora::body(ui::Context& ctx) const {
    const auto colors = ctx.environment<vf::SegmentedControlColorsKey>();
    const auto count = configuration.items.size();
    auto groups = ui::ForEachIndex(count, [&](std::size_t position) {
        // The position is converted to the signed type the selection uses. A selection such as -1,
        // or one past the last item, equals no index and leaves every cell without a highlight.
        const auto index = static_cast<std::int64_t>(position);
        const auto selected = configuration.selection.get();
        const auto& item = configuration.items[position];
        const bool isSelected = index == selected;
        // Each cell carries a highlight and only its opacity changes with the selection. The
        // rectangular content shape makes the cell's empty area clickable too. The tap closure
        // copies the configuration because it runs after this body has returned.
        auto cell = ui::View(EditorPickerSegmentedControlItemViewDeskora{item, font, isSelected})
                        .frame(std::nullopt, height)
                        .background(ui::View(EditorPickerSegmentedControlSelectionBackgroundDeskora{cornerRadius})
                                        .opacity(isSelected ? 1 : 0))
                        .modifier(vf::acceptsFirstMouse())
                        .contentShape(ui::Rectangle())
                        .gesture(ui::TapGesture{1, [configuration = configuration, index] { configuration.select(index); }},
                                 ui::GestureMask::all)
                        .modifier(vf::hintcardID(item.hintcardIdentifier.value_or("")));
        // The divider receives the index, the selection and the count, so the library can decide
        // how to draw it at this position.
        std::vector<ui::View> parts{std::move(cell),
                                    vf::DefaultSegmentedControlDivider(colors->divider(), dividerHeight, index, selected, count,
                                                                       false, true)};
        // The last cell gets no spacer: three items have two. Adding to the position instead of
        // subtracting from the unsigned count avoids any wrap at zero.
        if (position + 1 < count) parts.push_back(ui::Spacer().frame(1, std::nullopt));
        return ui::Group(std::move(parts));
    });
    // The stack's own spacing is 0, so the gaps come only from the parts built above. With the
    // default values, the highlight's radius of 5 plus the padding of 1 matches the ground's
    // radius of 6.
    return ui::HStack(ui::alignment::vCenter, 0, {std::move(groups)})
        .padding(padding)
        .background(vf::SegmentedGroupEffect(colors->background(), groundCornerRadius));
}

ui::View EditorPickerSegmentedControlItemViewDeskora::body(ui::Context& ctx) const {
    const auto colors = ctx.environment<vf::SegmentedControlColorsKey>();
    // An item's own content takes precedence over its titles. Without a short title the full one
    // is passed twice, so the text has no shorter form to fall back to.
    ui::View content = item.content ? *item.content
                                    : ui::View(vf::TwoLineTextThatFits(item.title, item.shortTitle.value_or(item.title)));
    // Text 20 points wide becomes 36 with its padding and is widened to 48; text 40 points wide
    // becomes 56 and keeps that width.
    auto shown = std::move(content)
                     .modifier(vf::scaleableFont(font))
                     .multilineTextAlignment(ui::TextAlignment::center)
                     .foregroundColor(selected ? colors->selectionTitle() : colors->title())
                     .padding(ui::Edges::horizontal, itemHorizontalPadding)
                     .frame(ui::FlexibleFrame{.minWidth = itemMinimumWidth});
    // The highlight is only visual, so the trait is what tells assistive technologies which item
    // is selected.
    if (selected) return std::move(shown).accessibilityAddTraits(ui::AccessibilityTraits::isSelected);
    return shown;
}

ui::View EditorPickerSegmentedControlSelectionBackgroundDeskora::body(ui::Context& ctx) const {
    const auto colors = ctx.environment<vf::SegmentedControlColorsKey>();
    // One shape serves both the fill and the border, so their corners stay aligned when the radius
    // changes.
    const auto shape = ui::RoundedRectangle(cornerRadius, ui::RoundedCornerStyle::continuous);
    return shape.fill(colors->selection())
        .shadow(colors->shadow(), 3, 0, 1)
        .overlay(shape.strokeBorder(colors->borderGradient(), 1));
}

} // namespace ZRTonewrightUI

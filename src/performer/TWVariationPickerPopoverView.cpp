/*
 * Draws the variation popover as a column of selectable rows, each a bordered button around a
 * glyph and either a dot grid or the manual-pattern text. Rows are built from the current
 * view-model values, and observing the models makes a change rebuild them. A tap travels the other
 * way: the row passes its position to a closure, which adds the offset and calls the controller if
 * it still exists. Lengths come from the metrics in the environment, so the views here keep no
 * sizes of their own.
 */
#include "performer/TWVariationPickerPopoverView.hpp"

#include <algorithm>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/MakeLocalizedText.hpp"
#include "controls/style/TWColors.hpp"
#include "performer/TWVariationPatternView.hpp"
#include "texts/AxStrings.hpp"
#include "texts/LocStringsVariations.hpp"
#include "vistaform/Hintcard.hpp"
#include "vistaform/PointerModifiers.hpp"
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace ZRTonewrightUI {

namespace ax = ZRAccessibility;
namespace vf = ZRVistaformControls;

namespace {

// Puts the label before the content on one centred line, with a fixed gap. The caller passes
// contentSpacing() as that gap, which is what makes the content of all rows start at the same
// distance from the edge.
class GlyphedElementLabeledStyle final : public ui::LabeledContentStyle {
public:
    explicit GlyphedElementLabeledStyle(double spacing) : spacing_(spacing) {}
    ui::View makeBody(const ui::LabeledContentStyleConfiguration& configuration) const override {
        return ui::HStack(ui::alignment::vCenter, spacing_, {configuration.label, configuration.content});
    }

private:
    double spacing_;
};

// The unlimited maximum width lets the text fill what the glyph leaves free, and the leading
// alignment keeps it next to the glyph instead of centred.
struct ManualModeTextView {
    ui::View body(ui::Context&) const {
        return ui::View(makeLocalizedText(LocStrings::Variations::manualPatternLabel))
            .foregroundColor(ui::Color::primary())
            .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
    }
};

// Rows one above the other, leading, each as wide as the widest. A variation row's fixed grid is a
// little wider than the follow popover leaves it, so a plain stack would end the manual-pattern
// row short of the rows above it.
class EqualWidthRowsLayout final : public ui::Layout {
public:
    explicit EqualWidthRowsLayout(double spacing) : spacing_(spacing) {}

    // The width has to be settled first, because a row's height may depend on it. Spacing is added
    // only between rows: three rows 45 high with spacing 8 give 3 * 45 + 2 * 8 = 151. Without
    // rows, the size is zero by zero.
    ui::Size sizeThatFits(ui::ProposedSize proposal, const ui::LayoutSubviews& subviews) const override {
        const double width = widestRow(proposal, subviews);
        double height = 0;
        for (std::size_t i = 0; i < subviews.size(); ++i) {
            height += subviews[i].sizeThatFits({width, std::nullopt}).height + (i > 0 ? spacing_ : 0);
        }
        return {width, height};
    }
    // Measures each height with the same kind of proposal as sizeThatFits, so the rows fill the
    // reported height when the bounds have the reported width. With heights of 45 and spacing 8,
    // rows start at 0, 53 and 106 below the origin.
    void placeSubviews(ui::Rect bounds, ui::ProposedSize, const ui::LayoutSubviews& subviews) const override {
        const double width = bounds.size.width;
        double y = bounds.origin.y;
        for (const auto& row : subviews) {
            const double height = row.sizeThatFits({width, std::nullopt}).height;
            row.place(ui::Rect{{bounds.origin.x, y}, {width, height}}, {width, std::nullopt});
            y += height + spacing_;
        }
    }

private:
    // A row may answer with more than the proposed width, and the largest answer wins. That is how
    // a wide grid row stretches the narrower ones.
    static double widestRow(ui::ProposedSize proposal, const ui::LayoutSubviews& subviews) {
        double width = 0;
        for (const auto& row : subviews) width = std::max(width, row.sizeThatFits({proposal.width, std::nullopt}).width);
        return width;
    }
    double spacing_;
};

// One style object is kept for the process and shared by all rows, so rebuilding the popover does
// not allocate a new one per row.
const std::shared_ptr<const ui::ButtonStyle>& plainButtonStyle() {
    static const std::shared_ptr<const ui::ButtonStyle> style = std::make_shared<const ui::PlainButtonStyle>();
    return style;
}

// One row per variation, identified and spoken by its number from 1; `select` gets the 0-based
// position. A row help identifier goes on every row when given.
ui::View variationRows(const TWVariation::PickerPopoverVariationsViewModel& model,
                       const std::function<void(std::int64_t)>& select, const std::string& rowHelp = {}) {
    const auto& variations = model.variations.get();
    const auto selectedIndex = model.selectedIndex.get();
    return ui::ForEachIndex(variations.size(), [&](std::size_t i) {
        const auto& element = variations[i];
        // The sign is checked before the cast to unsigned, since a negative index would otherwise
        // become a huge number. With no selection, a negative index or one past the end, no row is
        // marked.
        const bool selected = selectedIndex && *selectedIndex >= 0 && static_cast<std::uint64_t>(*selectedIndex) == i;
        const auto position = static_cast<std::int64_t>(i);
        // The glyph name and lanes are copied because the content closure captures them by value.
        // `element` refers into the model's list and could dangle if the list changed before the
        // closure ran.
        const auto glyphName = element.labelImageName;
        const auto lanes = element.pattern;
        auto row = ui::View(TWVariationPickerPopoverElementButtonView{
                                selected, [select, position] { select(position); },
                                [glyphName, lanes, selected] {
                                    return ui::View(TWVariationPickerPopoverGlyphedElementView{
                                        glyphName, TWVariationPickerPopoverGlyphedElementView::Pattern{lanes}, selected});
                                }})
                       .modifier(ax::zrAccessibilityIdentifier(TWVariationPickerPopoverIdentifiers::variationRow(i), false,
                                                               ax::IdentifierScope::element));
        // Attached only when given, because the plain options view puts the help identifier on the
        // whole column instead.
        if (!rowHelp.empty()) row = std::move(row).modifier(vf::hintcardID(rowHelp));
        return std::move(row)
            .accessibilityLabel(AxStrings::patternValue(position + 1))
            .accessibilityValue(selected ? AxStrings::selectedState() : std::string());
    });
}

} // namespace

// Counts from 1 to match the spoken label: position 0 becomes "Variation_1".
std::string TWVariationPickerPopoverIdentifiers::variationRow(std::size_t position) {
    return "Variation_" + std::to_string(position + 1);
}

// The offset of 1 turns row positions into parameter values that start at 1, so tapping the first
// row selects 1 and the fourth selects 4. The padding lies inside the identified area.
ui::View TWVariationPickerPopoverView::body(ui::Context& ctx) const {
    const auto metrics = ctx.environment<TWVariationPickerPopoverMetricsKey>();
    return ui::View(TWVariationPickerVariationsOptionsView{variationsViewModel, controller, 1})
        .padding(metrics->padding())
        .modifier(ax::zrAccessibilityIdentifier(std::string(TWVariationPickerPopoverIdentifiers::list), true,
                                                ax::IdentifierScope::area));
}

ui::View TWVariationPickerVariationsOptionsView::body(ui::Context& ctx) const {
    ctx.observe(variationsViewModel);
    const auto metrics = ctx.environment<TWVariationPickerPopoverMetricsKey>();
    // The popover outlives nothing it calls: a tap after the picker is gone does nothing.
    std::weak_ptr<TWVariationSliderInteractorActions> weakController = controller;
    // Copied to a local so that the tap closure holds the number itself and not a pointer to this
    // view, which may be gone by the time of the tap.
    const auto offset = valueOffset;
    return ui::View(ui::VStack(ui::alignment::leading, metrics->spacing(),
                               {variationRows(*variationsViewModel, [weakController, offset](std::int64_t position) {
                                   if (auto c = weakController.lock()) c->selectVariation(position + offset);
                               })}))
        .modifier(vf::hintcardID(std::string(TWVariationPickerPopoverIdentifiers::variationsHelp)));
}

// Shows the variation rows, followed by a manual-pattern row when that is allowed. All three
// models are observed because the selection, the manual state and the presence of the last row can
// each change while the popover is open.
ui::View TWVariationPickerVariationsOptionsAndManualView::body(ui::Context& ctx) const {
    ctx.observe(variationsViewModel);
    ctx.observe(manualModeViewModel);
    ctx.observe(manualModeIsFirstUsageViewModel);
    const auto metrics = ctx.environment<TWVariationPickerPopoverMetricsKey>();
    // Held weakly, so the row closures do not keep the controller alive; once it is gone, taps on
    // either kind of row do nothing.
    std::weak_ptr<TWVariationFollowPopoverControllerProtocol> weakController = controller;
    const auto offset = variationOffset;
    auto rows = variationRows(*variationsViewModel,
                              [weakController, offset](std::int64_t position) {
                                  if (auto c = weakController.lock()) c->selectVariation(position + offset);
                              },
                              std::string(TWVariationPickerPopoverIdentifiers::variationsHelp));
    std::vector<ui::View> children{std::move(rows)};
    // While the first-usage flag is on, the manual row is left out entirely rather than shown
    // disabled.
    if (!manualModeIsFirstUsageViewModel->isOn.get()) {
        const bool manualOn = manualModeViewModel->isOn.get();
        children.push_back(
            ui::View(TWVariationPickerPopoverElementButtonView{
                         manualOn,
                         [weakController] {
                             // Only switches manual mode on. Tapping the row while it is already
                             // selected makes the same call again and does not turn the mode off.
                             if (auto c = weakController.lock()) c->enableManualMode();
                         },
                         [manualOn] {
                             return ui::View(TWVariationPickerPopoverGlyphedElementView{
                                 "pencil.circle", TWVariationPickerPopoverGlyphedElementView::Manual{}, manualOn});
                         }})
                .modifier(ax::zrAccessibilityIdentifier(std::string(TWVariationPickerPopoverIdentifiers::manualMode), false,
                                                        ax::IdentifierScope::element))
                .modifier(vf::hintcardID(std::string(TWVariationPickerPopoverIdentifiers::manualModeHelp)))
                .accessibilityLabel(AxStrings::manualPatternButtonLabel())
                .accessibilityValue(manualOn ? AxStrings::selectedState() : std::string()));
    }
    return ui::CustomLayout(std::make_shared<const EqualWidthRowsLayout>(metrics->spacing()), std::move(children));
}

// The common frame of variation and manual rows: it draws the cell and its selected look, while
// the caller supplies the content and the action.
ui::View TWVariationPickerPopoverElementButtonView::body(ui::Context& ctx) const {
    const auto metrics = ctx.environment<TWVariationPickerPopoverMetricsKey>();
    namespace P = TWColors::VariationPopover;
    const auto shape = ui::RoundedRectangle(metrics->cornerRadius(), ui::RoundedCornerStyle::continuous);
    // An empty content function gives an empty view instead of a failing call. The rectangular
    // content shape makes the full width respond to a tap, including the gaps between glyph and
    // dots.
    auto label = (content ? content() : ui::View(ui::EmptyView()))
                     .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                     .contentShape(ui::Rectangle());
    // A missing action is replaced by one that does nothing. The minimum height applies before the
    // padding, so with the metrics 33 and 6 a cell is at least 33 + 6 + 6 = 45 high; background
    // and outline come last and therefore cover the padded size.
    auto row = ui::View(ui::Button(action ? action : [] {}, std::move(label)))
                   .buttonStyle(plainButtonStyle())
                   .frame(ui::FlexibleFrame{.minHeight = metrics->cellMinHeight()})
                   .padding(ui::EdgeInsets{metrics->patternVerticalPadding(), metrics->glyphLeadingPadding(),
                                           metrics->patternVerticalPadding(), metrics->glyphLeadingPadding()})
                   .background(shape.fill(isSelected ? P::activeCell() : P::defaultCell()))
                   .overlay(shape.stroke(isSelected ? P::activeCellOutline() : P::defaultCellOutline(), 1));
    return vf::withHoverEffect(row, vf::InternalHoverEffect::highlight, [](bool) {});
}

// Lays out one row's glyph and content, choosing the content by the variant held: a dot grid for
// Pattern, the text for anything else.
ui::View TWVariationPickerPopoverGlyphedElementView::body(ui::Context& ctx) const {
    const auto metrics = ctx.environment<TWVariationPickerPopoverMetricsKey>();
    // Selection switches to the filled symbol by suffix, so "pencil.circle" becomes
    // "pencil.circle.fill". A glyph name used here needs a symbol under both names.
    const auto glyph = TWVariationPickerPopoverGlyph{isSelected ? glyphName + ".fill" : glyphName, isSelected};
    ui::View value;
    if (const auto* pattern = std::get_if<Pattern>(&content)) {
        // No lane states are passed, so every circle is built as disabled. The selected look comes
        // from the colours set below, not from the lanes.
        auto model = TWVariationPatternViewModelFactory::makeElements(pattern->lanes, {});
        // In a sheet the flexible grid is used; every other presentation style gets the fixed one.
        const bool spreads = ctx.environment<vf::PresentationStyleKey>() == vf::PresentationStyle::sheet;
        value = spreads ? ui::View(TWVariationPatternFlexibleView{std::move(model)})
                        : ui::View(TWVariationPatternView{std::move(model)});
        value = value.environment<TWVariationPatternViewColorsKey>(isSelected ? TWVariationPatternViewColors::popoverSelected()
                                                                              : TWVariationPatternViewColors::popover());
    } else {
        value = ManualModeTextView{};
    }
    // The value is the first argument and the glyph the label, yet the style draws the glyph
    // first. Child elements are hidden from accessibility, so the spoken text comes from the label
    // and value set on the whole row.
    return ui::View(ui::LabeledContent(value, glyph))
        .labeledContentStyle(std::make_shared<const GlyphedElementLabeledStyle>(metrics->contentSpacing()))
        .contentShape(ui::Rectangle())
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore);
}

// The image must be resizable before it is framed, or it would keep its natural size. Fitting
// without a given ratio keeps the symbol's own proportions, and the square frame gives symbols of
// different shapes the same width, so the content beside them lines up.
ui::View TWVariationPickerPopoverGlyph::body(ui::Context& ctx) const {
    const auto metrics = ctx.environment<TWVariationPickerPopoverMetricsKey>();
    namespace P = TWColors::VariationPopover;
    return ui::View(ui::Image::system(systemName).resizable())
        .aspectRatio(std::nullopt, ui::ContentMode::fit)
        .frame(metrics->glyphSize(), metrics->glyphSize())
        .foregroundColor(isSelected ? P::activeNumber() : P::defaultNumber());
}

} // namespace ZRTonewrightUI

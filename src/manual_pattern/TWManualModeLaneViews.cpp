/*
 * Draws the selected page as rows of step cells and stacks the page overview above them. A view
 * body reads its view models when it is built, and a cell's tap travels through the toggle style
 * and a binding to the lane interactor, which the binding holds weakly. The cell's own state is a
 * value captured at build time, so a tap alone does not repaint it; a new state needs a rebuild
 * from changed steps. With manual mode off, a transparent button over the lanes takes the clicks
 * instead.
 */
#include "manual_pattern/TWManualModeLaneViews.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/layout/TWDynamicSpacers.hpp"
#include "controls/layout/TWEditorAreaClipShape.hpp"
#include "controls/style/TWColors.hpp"
#include "texts/AxStrings.hpp"
#include "vistaform/Hintcard.hpp"
#include "vistaform/PointerModifiers.hpp"
#include "vistaform/SafeSubscript.hpp"

namespace ZRTonewrightUI {

namespace {

namespace ax = ZRAccessibility;
namespace MM = TWColors::ManualMode;

constexpr double stepHeight = 36;
constexpr double strideGap = 4;

// index is zero-based and goes to toggleStep as it is, while the identifier and spoken label add
// one: index 0 is step_1.
ui::View stepCell(bool isOn, std::size_t index, bool isEnabled, const TWManualModeStepColor& colors,
                  const std::shared_ptr<TWManualModeInteractorActions>& controller) {
    const auto step = static_cast<std::int64_t>(index);
    // Whatever the toggle writes, one tap is one toggle request; the cell waits for the host.
    ui::Binding<bool> binding([isOn] { return isOn; },
                              [weak = std::weak_ptr<TWManualModeInteractorActions>(controller), step](bool) {
                                  // The binding keeps no lane alive: once the interactor is gone,
                                  // a late tap does nothing.
                                  if (auto alive = weak.lock()) alive->toggleStep(step);
                              });
    return ui::View(ui::Toggle(binding, ui::EmptyView()))
        .disabled(!isEnabled)
        .toggleStyle(std::make_shared<TWManualModeStepToggleStyle>(colors, 2))
        .labelsHidden()
        .modifier(ax::zrAccessibilityIdentifier("step_" + std::to_string(index + 1), false, ax::IdentifierScope::element))
        .accessibilityLabel(AxStrings::stepWithNumber(step + 1));
}

ui::View laneRow(const TWManualModeLanesView& lanes, std::size_t index) {
    // Mute buttons pair with lanes by index; a lane without one gets just a spacer in that place.
    const auto mute = ZRVistaformControls::safe(lanes.muteButtons, index);
    ui::View mutePart =
        mute ? ui::View(ui::HStack(ui::alignment::vCenter, 0,
                                   {TWDynamicHSpacerView{24, 32},
                                    ui::View(*mute).modifier(ax::zrAccessibilityIdentifier("icon", false, ax::IdentifierScope::element))}))
                   .padding(ui::Edges::trailing, 20)
             : ui::View(TWDynamicHSpacerView{24, 64});
    return ui::View(ui::HStack(ui::alignment::vCenter, 0,
                               {std::move(mutePart), ui::View(lanes.laneViews[index]).frame(std::nullopt, 34).layoutPriority(1)}))
        .modifier(ax::zrAccessibilityIdentifier("row_" + std::to_string(index + 1), false, ax::IdentifierScope::area))
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
        .padding(ui::Edges::trailing, 24);
}

} // namespace

const TWManualModeStepColor& TWManualModeStepColor::enabled() {
    // Built once on first use and kept for the program's life, so the returned reference stays
    // valid.
    static const TWManualModeStepColor colors{MM::stepOn(), MM::stepOnBorder(), MM::stepOff(), MM::stepOffBorder()};
    return colors;
}

const TWManualModeStepColor& TWManualModeStepColor::disabled() {
    static const TWManualModeStepColor colors{MM::stepOnDisabled(), MM::stepOnBorder(), MM::stepOffDisabled(),
                                              MM::stepOffBorder()};
    return colors;
}

ui::View TWManualModeStepToggleStyle::makeBody(const ui::ToggleStyleConfiguration& configuration) const {
    const bool isOn = configuration.isOn.get();
    const auto shape = ui::RoundedRectangle(cornerRadius_, ui::RoundedCornerStyle::continuous);
    auto cell = ui::View(shape)
                    .frame(std::nullopt, stepHeight)
                    .frame(ui::FlexibleFrame{.minWidth = 11, .maxWidth = 36})
                    .foregroundColor(isOn ? manualModeStepColors_.onBackground : manualModeStepColors_.offBackground)
                    .overlay(shape.strokeBorder(isOn ? manualModeStepColors_.onBorder : manualModeStepColors_.offBorder, 1));
    auto hovered = ZRVistaformControls::withHoverEffect(cell, ZRVistaformControls::InternalHoverEffect::brighten, [](bool) {});
    // Asks for the opposite of the current value. The binding from stepCell ignores that value and
    // sends a toggle request, so the style needs no knowledge of the pattern.
    return hovered.onTapGesture([isOn = configuration.isOn] { isOn.set(!isOn.get()); });
}

ui::View TWManualModeLaneView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    // A lane without a mute glyph has a null glyphViewModel, so it is checked here and again
    // before its label is read.
    if (glyphViewModel) ctx.observe(glyphViewModel);
    const auto& steps = viewModel->steps.get();
    const auto count = viewModel->stepsCount.get();
    // An absent or negative count falls back to the full vector, and min keeps index within steps
    // below: 16 flags with a count of 12 give 12 cells, with a count of 20 they give 16.
    const auto shown = count && *count >= 0 ? std::min(steps.size(), static_cast<std::size_t>(*count)) : steps.size();
    const auto stride = viewModel->stride.get();
    const bool isEnabled = viewModel->isEnabled.get();
    const auto& colors = isEnabled ? TWManualModeStepColor::enabled() : TWManualModeStepColor::disabled();
    auto cells = ui::ForEachIndex(shown, [&](std::size_t index) {
        // With stride 4 a gap follows indexes 3, 7, 11 and so on, the last cell included when it
        // ends a group. A stride of zero or less gives no gaps, and testing it first avoids a
        // modulo by zero.
        const bool gapAfter = stride > 0 && (static_cast<std::int64_t>(index) + 1) % stride == 0;
        auto cell = stepCell(steps[index], index, isEnabled, colors, controller);
        if (!gapAfter) return cell;
        return ui::View(ui::HStack(ui::alignment::vCenter, 0,
                                   {std::move(cell), ui::View(ui::Rectangle().fill(ui::Color::clear())).frame(strideGap, std::nullopt)}));
    });
    const std::string name = glyphViewModel ? glyphViewModel->glyphDescription.accessibilityLabel : std::string();
    return ui::View(ui::HStack(ui::alignment::vCenter, 0, {ui::View(std::move(cells))}))
        .environment<TWManualModeStepColorEnvironmentKey>(colors)
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(AxStrings::stepsGroupTitled(name))
        .modifier(ZRVistaformControls::hintcardID("BDE_050_Steps"));
}

ui::View TWManualModeLanesView::body(ui::Context&) const {
    auto rows = ui::ForEachIndex(laneViews.size(), [&](std::size_t index) {
        auto row = laneRow(*this, index);
        // The last row gets no spacer below it, so three lanes have two.
        if (index + 1 == laneViews.size()) return row;
        return ui::View(ui::VStack(ui::alignment::leading, 0,
                                   {std::move(row), ui::View(ui::Spacer(8)).frame(ui::FlexibleFrame{.maxHeight = 24})}));
    });
    return ui::View(ui::VStack(ui::alignment::leading, 0, {ui::View(std::move(rows))}))
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity});
}

ui::View TWManualModeLaneContainerView::body(ui::Context& ctx) const {
    ctx.observe(editorViewModel);
    ctx.observe(viewModel);
    const bool disabled = editorViewModel->manualModeState.get() == TWManualModeState::disabled;
    // A selected page without lanes gives an empty optional, and the body is then the bare
    // background.
    const auto lanes = ZRVistaformControls::safe(lanesViews, viewModel->selectedPage.get());
    std::vector<ui::View> content;
    if (lanes) {
        // While off after use, a click anywhere on the lanes switches manual mode on and edits nothing.
        auto catcher = disabled ? ui::View(ui::Button(
                                               [weak = std::weak_ptr<TWManualModeEditorInteractorActions>(controller)] {
                                                   if (auto alive = weak.lock()) alive->enableManualMode();
                                               },
                                               ui::View(ui::Rectangle().fill(ui::Color::clear())).contentShape(ui::Shape::rectangle())))
                                      .buttonStyle(std::make_shared<ui::PlainButtonStyle>())
                                : ui::View(ui::EmptyView());
        // The catcher is laid over the lanes before the padding is added, so the 12 units above
        // and below lie outside its clickable area.
        content.push_back(ui::View(*lanes).overlay(catcher).padding(ui::Edges::vertical, 12));
    }
    return ui::View(ui::VStack(ui::alignment::hCenter, 0, std::move(content)))
        .opacity(disabled ? 0.4 : 1.0)
        .background(ui::View(ui::Rectangle().fill(TWColors::editorViewBackground2())));
}

// Laid out for exactly two views, top and bottom; another count takes no space. A missing
// dimension becomes 10, the given ones are taken in full.
ui::Size TWManualModeViewLayout::sizeThatFits(ui::ProposedSize proposal, const ui::LayoutSubviews& subviews) const {
    if (subviews.size() != 2) return {0, 0};
    return proposal.replacingUnspecified({10, 10});
}

void TWManualModeViewLayout::placeSubviews(ui::Rect bounds, ui::ProposedSize proposal,
                                           const ui::LayoutSubviews& subviews) const {
    if (subviews.empty()) return;
    const auto origin = bounds.origin;
    // With no height proposed there is nothing to split, so both views get the width alone.
    if (!proposal.height) {
        subviews.front().place(origin, ui::ProposedSize{proposal.width, std::nullopt});
        subviews.back().place(origin, ui::ProposedSize{proposal.width, std::nullopt});
        return;
    }
    const double height = *proposal.height;
    // With bounds 50 and 66, a height of 100 gives 30, raised to 50; 200 gives 60; 424 gives
    // 127.2, cut to 66, leaving 358 below. std::clamp needs lowerBound_ not to exceed upperBound_.
    const double top = std::clamp(0.3 * height, lowerBound_, upperBound_);
    subviews.front().place(origin, ui::ProposedSize{proposal.width, top});
    subviews.back().place(ui::Point{origin.x, origin.y + top}, ui::ProposedSize{proposal.width, height - top});
}

ui::View TWManualModeView::body(ui::Context&) const {
    // The page overview must come first: the layout gives the front view the bounded top strip and
    // the back view the rest.
    auto split = ui::CustomLayout(std::make_shared<TWManualModeViewLayout>(50, 66), {pageOverviewContainerView, laneContainerView});
    return editorAreaClipShape(ui::View(ui::HStack(ui::alignment::top, 0, {ui::View(std::move(split))}))
                                   .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = 424}))
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(AxStrings::manualEditorGroupLabel());
}

} // namespace ZRTonewrightUI

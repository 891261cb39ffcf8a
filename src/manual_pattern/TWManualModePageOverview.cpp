/*
 * Shows a pattern's pages as a strip of small buttons and records which one is selected. refresh
 * turns the display configuration into a page count, and the strip draws its thumbnails from that
 * count and the views it was given. A press calls selectPage, which writes the view model, and
 * observing that model moves the outline. The container swaps the whole strip for a prompt unless
 * manual mode is enabled.
 */
#include "manual_pattern/TWManualModePageOverview.hpp"

#include <algorithm>
#include <utility>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"
#include "texts/AxStrings.hpp"
#include "texts/LocStringsEditorControls.hpp"

namespace ZRTonewrightUI {

namespace {

namespace ax = ZRAccessibility;

ui::View labelText(const std::string& text) {
    return font(ui::View(ui::Text(text)), TWFont::defaultLabelFont).foregroundColor(TWColors::controlLabel());
}

ui::View thumbnailButton(const TWManualModePageOverviewView& thumbnail, std::int64_t index, std::int64_t numberOfPages,
                         bool isSelected, const std::shared_ptr<TWManualModePageOverviewActions>& controller) {
    // The weak pointer lets the button outlive the controller; a press then does nothing.
    auto action = [weak = std::weak_ptr<TWManualModePageOverviewActions>(controller), index] {
        if (auto alive = weak.lock()) alive->selectPage(index);
    };
    // The content shape makes the whole padded rectangle take presses, including the gaps between
    // the cells.
    auto label = ui::View(thumbnail).padding(3).contentShape(ui::Shape::rectangle());
    // Drawn as an overlay, so selecting a page does not change the thumbnail's size.
    auto outline = isSelected
                       ? ui::RoundedRectangle(3, ui::RoundedCornerStyle::continuous).stroke(ui::Color::white(), 1)
                       : ui::View(ui::EmptyView());
    // Indexes count from 0 but are named from 1: index 0 of 4 pages becomes patternPage_1, with a
    // label made from 1 and 4. Selection is also given as the accessibility value, because the
    // outline can only be seen.
    return ui::View(ui::Button(action, label))
        .buttonStyle(std::make_shared<ui::PlainButtonStyle>())
        .modifier(ax::zrAccessibilityIdentifier("patternPage_" + std::to_string(index + 1), false, ax::IdentifierScope::element))
        .accessibilityLabel(AxStrings::patternBarValue(index + 1, numberOfPages))
        .accessibilityValue(isSelected ? AxStrings::selectedState() : std::string())
        .overlay(outline);
}

} // namespace

// Starts with an empty ID set, so construction alone ties it to no parameter.
TWManualModePageOverviewInteractor::TWManualModePageOverviewInteractor(
    Token, std::shared_ptr<TWManualModePageOverviewViewModel> viewModel,
    std::shared_ptr<const TWManualModeDisplayConfigurationProvider> displayConfigurationProvider)
    : TWWritableParameterIDsReceiver(TWParameterIDSet{}), viewModel_(std::move(viewModel)),
      displayConfigurationProvider_(std::move(displayConfigurationProvider)) {}

std::shared_ptr<TWManualModePageOverviewInteractor> TWManualModePageOverviewInteractor::make(
    std::shared_ptr<TWManualModePageOverviewViewModel> viewModel,
    std::shared_ptr<const TWManualModeDisplayConfigurationProvider> displayConfigurationProvider) {
    return std::make_shared<TWManualModePageOverviewInteractor>(Token{}, std::move(viewModel),
                                                                std::move(displayConfigurationProvider));
}

// Stores the index as given. An index beyond the shown pages outlines no thumbnail, and the more
// menu's presenter finds no page for it.
void TWManualModePageOverviewInteractor::selectPage(std::int64_t page) { viewModel_->selectedPage.set(page); }

void TWManualModePageOverviewInteractor::refresh() {
    const auto pages = static_cast<std::int64_t>(displayConfigurationProvider_->displayConfiguration().pages.size());
    // A single page needs no thumbnails, so 1 is published as 0, while 3 stays 3. selectedPage is
    // not changed here.
    viewModel_->numberOfPages.set(pages > 1 ? pages : 0);
}

ui::View TWManualModeOverviewLaneView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto& steps = viewModel->steps.get();
    const auto limit = viewModel->stepsCount.get();
    // Draws no more cells than there are steps: of 32 steps, a count of 12 shows 12 and a count of
    // 40 shows 32. A missing or negative count shows them all. The sign is tested before the cast,
    // which would turn a negative value into a huge size.
    const auto shown = limit && *limit >= 0 ? std::min(steps.size(), static_cast<std::size_t>(*limit)) : steps.size();
    const bool isEnabled = viewModel->isEnabled.get();
    auto cells = ui::ForEachIndex(shown, [&](std::size_t position) {
        // The width can shrink from 6 to 1 while the height stays at 6, which lets long pages fit.
        // The bound above keeps steps[position] in range.
        return ui::RoundedRectangle(1, ui::RoundedCornerStyle::continuous)
            .fill(TWColors::ManualMode::stepFill(isEnabled, steps[position]))
            .frame(ui::FlexibleFrame{.minWidth = 1, .maxWidth = 6, .minHeight = 6, .maxHeight = 6});
    });
    return ui::HStack(ui::alignment::vCenter, 1, {ui::View(std::move(cells))});
}

// Observes nothing itself, as each lane view observes its own model. The copy wraps the lane views
// as the general views the stack takes, in the same order.
ui::View TWManualModePageOverviewView::body(ui::Context&) const {
    std::vector<ui::View> lanes(laneViews.begin(), laneViews.end());
    return ui::VStack(ui::alignment::hCenter, 1, std::move(lanes));
}

ui::View TWManualModePagesOverviewView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto numberOfPages = viewModel->numberOfPages.get();
    const auto selected = viewModel->selectedPage.get();
    // A negative count is raised to 0 before the cast. The smaller number then wins, so 8 views
    // with a count of 3 show 3 thumbnails, and no index runs past the views.
    const auto shown = std::min(pageOverviewViews.size(), static_cast<std::size_t>(std::max<std::int64_t>(numberOfPages, 0)));
    auto thumbnails = ui::ForEachIndex(shown, [&](std::size_t position) {
        const auto index = static_cast<std::int64_t>(position);
        return thumbnailButton(pageOverviewViews[position], index, numberOfPages, selected == index, controller);
    });
    // The length picker and the more menu stay in place even with no thumbnails. The spacer takes
    // the free width and pushes the menu to the trailing edge.
    return ui::HStack(ui::alignment::vCenter, std::nullopt,
                      {
                          patternLengthPickerView.padding(ui::Edges::horizontal, 20),
                          ui::View(ui::HStack(ui::alignment::vCenter, 8, {ui::View(std::move(thumbnails))}))
                              .padding(ui::Edges::leading, 12),
                          ui::Spacer(),
                          moreMenu.padding(ui::Edges::trailing, 28),
                      });
}

// The text comes from the view model, so it has to be observed for the prompt to follow a change.
ui::View TWManualModePromptView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    return ui::View(ui::HStack({labelText(viewModel->promptText())
                                    .modifier(ZRAccessibility::zrAccessibilityIdentifier("manualModeIsDisabledPromptText", false, ZRAccessibility::IdentifierScope::element))}))
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity});
}

// The text does not depend on a model, so there is nothing to observe.
ui::View TWManualModeEnableManualModePromptView::body(ui::Context&) const {
    return ui::HStack({labelText(LocStrings::EditorControls::manualPatternEnableManualModePrompt())
                           .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity})});
}

ui::View TWManualModePageOverviewContainerView::body(ui::Context& ctx) const {
    ctx.observe(editorViewModel);
    // Every state other than enabled leads to the prompt.
    const bool enabled = editorViewModel->manualModeState.get() == TWManualModeState::enabled;
    // The frame grows to fill the space before the background is added; in the reverse order the
    // colour would cover only the content.
    return ui::View(ui::VStack({enabled ? pagesOverviewView : promptView}))
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity})
        .background(ui::View(ui::Rectangle().fill(TWColors::editorViewBackground1())), ui::Alignment::center(), ui::Edges::all);
}

} // namespace ZRTonewrightUI

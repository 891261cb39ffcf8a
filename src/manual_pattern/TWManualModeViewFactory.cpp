/*
 * Assembles the view tree of the manual page from view models and interactors that already exist.
 * makeView() joins the top bar and the lanes, and the other methods build the parts nested in
 * them. Thumbnails and lanes both walk the page objects in order, so an index means the same page
 * in both. They also hold the same lane view models, so no state has to be copied between them.
 */
#include "manual_pattern/TWManualModeViewFactory.hpp"

#include <utility>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "binding/TWVariationGlyphDescription.hpp"
#include "manual_pattern/TWManualModeMenuPickerView.hpp"
#include "manual_pattern/TWManualModeMoreMenuView.hpp"

namespace ZRTonewrightUI {

TWManualModeViewFactory::TWManualModeViewFactory(TWManualModeObjects objects,
                                                 std::vector<TWManualModeLaneObject> manualModeLaneObjects)
    : objects_(std::move(objects)), manualModeLaneObjects_(std::move(manualModeLaneObjects)) {}

// Both halves get the same editor view model and the same page overview view model, so they agree
// on the mode and on the selected page. The pages bar and the lanes come from virtual methods, so
// an override of either takes effect here.
ui::View TWManualModeViewFactory::makeView() const {
    const auto& overview = objects_.pageOverview;
    return TWManualModeView{
        .pageOverviewContainerView = TWManualModePageOverviewContainerView{
            .editorViewModel = objects_.editorViewModel,
            .viewModel = overview.pageOverviewViewModel,
            .pagesOverviewView = makePagesOverviewView(),
            .promptView = TWManualModePromptView{objects_.editorViewModel},
        },
        .laneContainerView = TWManualModeLaneContainerView{
            .editorViewModel = objects_.editorViewModel,
            .viewModel = overview.pageOverviewViewModel,
            .lanesViews = makeLanes(),
            .controller = objects_.editorInteractor,
        },
    };
}

ui::View TWManualModeViewFactory::makePagesOverviewView() const {
    const auto& overview = objects_.pageOverview;
    return TWManualModePagesOverviewView{
        .viewModel = overview.pageOverviewViewModel,
        .controller = overview.pageOverviewInteractor,
        .patternLengthPickerView = makeLengthMenu(),
        .pageOverviewViews = makePageOverviewViews(),
        .moreMenu = ui::View(TWManualModeMoreMenuView{objects_.moreMenuViewModel, objects_.moreMenuPresenter})
                        .modifier(ZRAccessibility::zrAccessibilityIdentifier("moreMenu", false)),
    };
}

std::vector<TWManualModePageOverviewView> TWManualModeViewFactory::makePageOverviewViews() const {
    std::vector<TWManualModePageOverviewView> thumbnails;
    for (const auto& page : objects_.pageObjects) {
        TWManualModePageOverviewView thumbnail;
        // A thumbnail takes only the view model of the lane; the lane's interactor is left out.
        for (const auto& lane : page.lanes) thumbnail.laneViews.push_back({lane.first.laneViewModel});
        thumbnails.push_back(std::move(thumbnail));
    }
    return thumbnails;
}

ui::View TWManualModeViewFactory::makeLengthMenu() const {
    return TWManualModeMenuPickerView::makePatternLengthPickerView(objects_.pageOverview.patternLengthMenuPickerViewModel,
                                                                   objects_.pageOverview.patternLengthMenuPickerInteractor);
}

std::vector<TWManualModeLanesView> TWManualModeViewFactory::makeLanes() const {
    std::vector<TWManualModeLanesView> pages;
    for (const auto& page : objects_.pageObjects) {
        TWManualModeLanesView lanes;
        // The mute buttons come from the factory's own lane list, not from the page, so each page
        // repeats the same buttons on shared view models and interactors.
        for (const auto& laneObject : manualModeLaneObjects_) {
            lanes.muteButtons.push_back(TWGlyphToggleView{laneObject.toggleViewModel, laneObject.toggleInteractor});
        }
        for (const auto& [lane, laneObject] : page.lanes) {
            // A lane without a lane object gets a new empty glyph that is off, so the lane view
            // still receives a view model.
            auto glyph = laneObject ? laneObject->toggleViewModel
                                    : std::make_shared<TWGlyphToggleViewModel>(TWVariationGlyphDescription::empty(), false);
            lanes.laneViews.push_back(TWManualModeLaneView{lane.laneViewModel, lane.laneInteractor, std::move(glyph)});
        }
        pages.push_back(std::move(lanes));
    }
    return pages;
}

} // namespace ZRTonewrightUI

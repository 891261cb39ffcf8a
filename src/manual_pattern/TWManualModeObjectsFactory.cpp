/*
 * Builds a full set of view models, interactors and pages, and returns it as plain values for the
 * caller to keep. Objects that must agree are given the same shared instances, chiefly the display
 * configuration provider and the page overview's view model. Building also has a side effect: the
 * lanes of each page are registered with the dispatcher, so another call registers a further set.
 */
#include "manual_pattern/TWManualModeObjectsFactory.hpp"

#include <utility>

#include "manual_pattern/TWManualModeDisplayConfiguration.hpp"
#include "vistaform/SafeSubscript.hpp"

namespace ZRTonewrightUI {

// Only stores its inputs. The datasource is not asked for its state until pages are made, so a
// build reflects the state at that moment.
TWManualModeObjectsFactory::TWManualModeObjectsFactory(
    std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider,
    std::vector<std::string> manualModeParameterIDs, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<const TWManualModeLaneFactory> manualModeLaneFactory,
    std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
    std::shared_ptr<TWManualModeMoreMenuDatasource> manualModeMoreMenuDatasource,
    std::vector<TWManualModeLaneObject> laneObjects)
    : currentSignatureConfigurationProvider_(std::move(currentSignatureConfigurationProvider)),
      manualModeParameterIDs_(std::move(manualModeParameterIDs)), dispatcher_(std::move(dispatcher)),
      manualModeLaneFactory_(std::move(manualModeLaneFactory)), manualModeDatasource_(std::move(manualModeDatasource)),
      manualModeMoreMenuDatasource_(std::move(manualModeMoreMenuDatasource)), laneObjects_(std::move(laneObjects)) {}

TWManualModeObjects TWManualModeObjectsFactory::makeObjects() const {
    auto displayConfigurationProvider = std::make_shared<TWManualModeProductionDisplayConfigurationProvider>(
        manualModeDatasource_, currentSignatureConfigurationProvider_);

    auto pageOverviewViewModel = TWManualModePageOverviewViewModel::make();
    auto pageOverviewInteractor = TWManualModePageOverviewInteractor::make(pageOverviewViewModel, displayConfigurationProvider);

    auto menuPickerViewModel = TWManualModeMenuPickerViewModel::make();
    auto menuPickerInteractor =
        TWManualModeMenuPickerInteractor::make(manualModeDatasource_, menuPickerViewModel, currentSignatureConfigurationProvider_);

    // Registers the lanes while building them. The other interactors made here are only returned,
    // not registered.
    auto pages = makePages();

    auto editorViewModel = TWManualModeEditorViewModel::make();
    auto editorInteractor = TWManualModeEditorInteractor::make(manualModeDatasource_, editorViewModel);

    auto moreMenuViewModel = TWManualModeMoreMenuViewModel::make();
    // Shares pageOverviewViewModel with the overview interactor, so the page chosen there is the
    // one that copyPage and pastePage cover.
    auto moreMenuPresenter = std::make_shared<TWManualModeMoreMenuPresenter>(
        moreMenuViewModel, pageOverviewViewModel, displayConfigurationProvider, manualModeMoreMenuDatasource_);
    auto moreMenuInteractor = TWManualModeMoreMenuInteractor::make(moreMenuPresenter, manualModeMoreMenuDatasource_);

    // The moves wait until here because several of these pointers were handed to more than one
    // object above; an earlier move would have passed on a null one. The designated initialisers
    // must keep the order in which the members are declared.
    return TWManualModeObjects{
        .editorInteractor = std::move(editorInteractor),
        .editorViewModel = std::move(editorViewModel),
        .moreMenuInteractor = std::move(moreMenuInteractor),
        .moreMenuPresenter = std::move(moreMenuPresenter),
        .moreMenuViewModel = std::move(moreMenuViewModel),
        .pageOverview = {.patternLengthMenuPickerViewModel = std::move(menuPickerViewModel),
                         .patternLengthMenuPickerInteractor = std::move(menuPickerInteractor),
                         .pageOverviewInteractor = std::move(pageOverviewInteractor),
                         .pageOverviewViewModel = std::move(pageOverviewViewModel)},
        .pageObjects = std::move(pages),
    };
}

std::vector<TWManualModePage> TWManualModeObjectsFactory::makePages() const {
    using StepsOrBars = TWManualModeDatasourceState::StepsOrBars;
    const auto state = manualModeDatasource_->state();
    std::int64_t count = 0;
    // When no length is known, the else branch is taken, as for bars.
    if (state.stepsOrBar && state.stepsOrBar->kind == StepsOrBars::Kind::stepsMode) {
        // A step count needs no signature; its display pages already stop at the pattern's end.
        const TWManualModeProductionDisplayConfigurationProvider display(manualModeDatasource_, currentSignatureConfigurationProvider_);
        count = static_cast<std::int64_t>(display.displayConfiguration().pages.size());
    } else {
        // Sized for the longest pattern, not the current one, so pages already exist when the bar
        // count grows. The overview may show fewer of them.
        count = currentSignatureConfigurationProvider_->currentConfiguration().maximumNumberOfPages();
    }

    std::vector<TWManualModePage> pages;
    // A count of zero gives an empty list.
    for (std::int64_t index = 0; index < count; ++index) {
        TWManualModePage page;
        for (auto& lane : manualModeLaneFactory_->makeLanes(index)) {
            // Both registrations come before the lane is moved into the page, since the move can
            // leave its pointers empty.
            dispatcher_->register_(lane.laneInteractor);
            dispatcher_->register_(lane.laneEnabledInteractor);
            // The lane is not in the list yet, so the list's size is its index: the third lane
            // reads entry 2. A lane past the end of laneObjects_ gets nullopt. The same entries
            // are read for every page, so a lane has the same mute toggle on all pages.
            auto laneObject = ZRVistaformControls::safe(laneObjects_, page.lanes.size());
            page.lanes.emplace_back(std::move(lane), std::move(laneObject));
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

} // namespace ZRTonewrightUI

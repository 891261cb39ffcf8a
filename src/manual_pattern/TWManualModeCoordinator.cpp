/*
 * Turns host events into a freshly built manual page. A change of region, manual-mode context,
 * length mode or step count ends in build(), which wires a new dispatcher, observer, data source
 * and lane factory, makes the page's objects and publishes its view through the container's view
 * model. The new graph then replaces the old one in the members, its interactors are registered,
 * and one round of notifications fills their view models. The host data source, the container view
 * model and the lane lists are shared by successive pages; the rest lives for one build.
 */
#include "manual_pattern/TWManualModeCoordinator.hpp"

#include <utility>

#include "binding/TWWhileAlive.hpp"
#include "core/TWParameterIDs.hpp"
#include "manual_pattern/TWManualModeDatasource.hpp"
#include "manual_pattern/TWManualModeDisplayConfiguration.hpp"
#include "manual_pattern/TWManualModeLane.hpp"
#include "manual_pattern/TWManualModeObjectsFactory.hpp"
#include "manual_pattern/TWManualModeSignatureConfiguration.hpp"
#include "manual_pattern/TWManualModeViewFactory.hpp"

namespace ZRTonewrightUI {

namespace {
namespace Common = ZRTonewrightCore::TWParameterIDs::Common;
} // namespace

TWManualModeCoordinator::TWManualModeCoordinator(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                                 std::shared_ptr<TWManualModeContainerViewModel> viewModel,
                                                 std::vector<std::string> manualModeParameterIDs,
                                                 std::vector<TWManualModeLaneObject> manualModeLaneObjects)
    : datasource_(std::move(datasource)), viewModel_(std::move(viewModel)),
      manualModeParameterIDs_(std::move(manualModeParameterIDs)), manualModeLaneObjects_(std::move(manualModeLaneObjects)) {}

std::shared_ptr<TWManualModeCoordinator> TWManualModeCoordinator::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWManualModeContainerViewModel> viewModel,
    std::vector<std::string> manualModeParameterIDs, std::vector<TWManualModeLaneObject> manualModeLaneObjects) {
    // Subscribing needs shared_from_this(), which works only once a shared_ptr owns the object, so
    // it is done here and not in the constructor.
    auto coordinator = std::make_shared<TWManualModeCoordinator>(Token{}, std::move(datasource), std::move(viewModel),
                                                                 std::move(manualModeParameterIDs),
                                                                 std::move(manualModeLaneObjects));
    coordinator->subscribe();
    return coordinator;
}

void TWManualModeCoordinator::subscribe() {
    // One handler serves the three subscriptions. They are stored in a member, so they last as
    // long as the coordinator and not just for one page.
    const auto rebuild = whileAlive(shared_from_this(), &TWManualModeCoordinator::build);
    datasource_->regionSelectionDidChange().sink(rebuild).store(subscriptions_);
    datasource_->manualModeContextDidChange().sink(rebuild).store(subscriptions_);
    datasource_->valueDidChange()
        .sink([rebuild](const TWValueDidChangeEvent& event) {
            // The bar count is not listened for: setBarsCount writes the length mode and the step
            // count in the same batch. Pattern edits and the enabled flag do not rebuild from here
            // either.
            if (event.parameterID == Common::manualModeIsBars || event.parameterID == Common::manualModeStepsCount) rebuild();
        })
        .store(subscriptions_);
}

void TWManualModeCoordinator::build() {
    auto dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    auto observer = TWDatasourceValueDidChangeObserver::make(datasource_, dispatcher);
    auto currentSignatureConfigurationProvider = std::make_shared<TWManualModeProductionCurrentSignatureConfigurationProvider>(
        datasource_, std::make_shared<TWProductionManualModeSignatureConfigurationProvider>());
    auto manualModeDatasource = TWProductionManualModeDatasource::make(datasource_, currentSignatureConfigurationProvider);
    auto displayConfigurationProvider = std::make_shared<TWManualModeProductionDisplayConfigurationProvider>(
        manualModeDatasource, currentSignatureConfigurationProvider);

    // Keeps the order of the lane objects.
    std::vector<std::string> isEnabledParameterIDs;
    for (const auto& laneObject : manualModeLaneObjects_) isEnabledParameterIDs.push_back(laneObject.isEnabledParameterID);
    auto laneFactory = std::make_shared<TWProductionManualModeLaneFactory>(
        datasource_, manualModeDatasource, manualModeParameterIDs_, std::move(isEnabledParameterIDs), displayConfigurationProvider);

    // The manual data source is passed twice because it implements both the pattern interface and
    // the menu interface.
    const TWManualModeObjectsFactory objectsFactory(currentSignatureConfigurationProvider, manualModeParameterIDs_, dispatcher,
                                                    laneFactory, manualModeDatasource, manualModeDatasource,
                                                    manualModeLaneObjects_);
    auto objects = objectsFactory.makeObjects();

    const TWManualModeViewFactory viewFactory(objects, manualModeLaneObjects_);
    // The new view is published while objects_ still holds the previous graph; the old objects are
    // let go only by the assignments below.
    viewModel_->view.set(viewFactory.makeView());

    objects_ = std::move(objects);
    dispatcher_ = dispatcher;
    observer_ = std::move(observer);

    // Registration comes before the dispatch, since a receiver added later would miss the round
    // that gives it its first values.
    dispatcher->register_(objects_->pageOverview.pageOverviewInteractor);
    dispatcher->register_(objects_->pageOverview.patternLengthMenuPickerInteractor);
    dispatcher->register_(objects_->editorInteractor);
    dispatcher->dispatchAllValuesDidChange();
    // The menu interactor is not among those registered above, so its first update is called
    // directly.
    objects_->moreMenuInteractor->update();
}

} // namespace ZRTonewrightUI

/*
 * Assembles the style picker's object graph for one datasource and returns it filled with the
 * host's current selection. View models come first because the interactors are built around them,
 * and the first reads come last, once everything is connected.
 */
#include "shell/TWCharacterPickerPopoverObjects.hpp"

#include "binding/TWDatasourcePropertyToggleInteractor.hpp"

namespace ZRTonewrightUI {

TWCharacterPickerPopoverObjects TWCharacterPickerPopoverObjects::make(const std::shared_ptr<TonewrightUIDatasource>& datasource) {
    auto viewModel = TWCharacterPickerPopoverViewModel::make();
    auto keepPatchViewModel = TWGenericBooleanViewModel::make(false);
    auto database = TWProductionCharacterPickerDatabaseBuilder{datasource}.build();
    auto interactor = TWCharacterPickerPopoverInteractor::make(datasource, viewModel);
    // Ties the toggle to the same host flag that the popover interactor consults when a prepared
    // character change goes ahead.
    auto keepPatch = TWDatasourcePropertyToggleInteractor<TWGenericBooleanViewModel>::make(
        datasource, keepPatchViewModel, &TWGenericBooleanViewModel::isOn, TWDatasourceKeyPaths::keepsKitOnCharacterChange);
    keepPatch->refresh();
    // Making the interactor only subscribes, so without this call the selection would stay unread
    // until the next region-selection event.
    interactor->update();
    return TWCharacterPickerPopoverObjects{.viewModel = std::move(viewModel),
                                           .database = std::move(database),
                                           .interactor = std::move(interactor),
                                           .keepPatchViewModel = std::move(keepPatchViewModel),
                                           .keepPatchController = std::move(keepPatch)};
}

} // namespace ZRTonewrightUI

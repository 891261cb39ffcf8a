#pragma once
// Everything one build of the style picker popover needs, made together and held strongly: whoever
// keeps the value (the popover's content) keeps the objects, and they go with it.

#include <memory>

#include "binding/TWGenericToggleInteractorActions.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "shell/TWCharacterPickerPopoverInteractor.hpp"
#include "shell/TWCharacterPickerPopoverViewModel.hpp"
#include "shell/TWProductionCharacterPickerDatabase.hpp"

namespace ZRTonewrightUI {

struct TWCharacterPickerPopoverObjects {
    std::shared_ptr<TWCharacterPickerPopoverViewModel> viewModel;
    std::shared_ptr<TWProductionCharacterPickerDatabase> database;
    std::shared_ptr<TWCharacterPickerPopoverInteractor> interactor;
    std::shared_ptr<TWGenericBooleanViewModel> keepPatchViewModel;
    std::shared_ptr<TWGenericToggleInteractorActions> keepPatchController; // the keep-kit property's toggle

    // A fresh set over the host, its switch and selection already read.
    static TWCharacterPickerPopoverObjects make(const std::shared_ptr<TonewrightUIDatasource>& datasource);
};

} // namespace ZRTonewrightUI

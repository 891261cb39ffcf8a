#pragma once
// The style picker's objects over the sample host, made in the order the editor makes them for
// each build of the popover: view model, keep-patch view model, database, interactor, keep-patch
// interactor (refreshed at once), then the interactor's first update.

#include <memory>

#include "host/SampleCatalogue.hpp"
#include "shell/TWCharacterPickerPopoverObjects.hpp"
#include "shell/TWStylePickerPopover.hpp"

namespace stylepicker_test {

using namespace ZRTonewrightUI;

inline TWCharacterPickerPopoverObjects makeObjects(const std::shared_ptr<sample_host::SampleDatasource>& host) {
    return TWCharacterPickerPopoverObjects::make(host);
}

inline TWStylePickerPopover makePopover(const TWCharacterPickerPopoverObjects& objects) {
    return TWStylePickerPopover{objects.viewModel, objects.database, objects.interactor, objects.keepPatchViewModel,
                                objects.keepPatchController};
}

} // namespace stylepicker_test

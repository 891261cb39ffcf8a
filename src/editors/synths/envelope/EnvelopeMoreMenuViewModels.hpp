#pragma once
// What the envelope settings popover shows, all of it owned by the envelope editor factory.

#include <cstdint>
#include <memory>

#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMenuPickerViewModel.hpp"

namespace ZRTonewrightUI {

struct EnvelopeMoreMenuViewModels {
    std::shared_ptr<TWMenuPickerViewModel> lengthViewModel;
    std::shared_ptr<TWMenuPickerInteractorActions> lengthController;
    std::shared_ptr<TWMenuPickerViewModel> ccTargetViewModel;
    std::shared_ptr<TWMenuPickerInteractorActions> ccTargetController;
    std::shared_ptr<TWGenericSliderViewModel<std::int64_t>> offsetViewModel;
};

} // namespace ZRTonewrightUI

/*
 * Carries shared pointers from the factory to the popover, so both work on the same objects and
 * copying the struct copies no state.
 */
#pragma once
// What the LFO settings popover shows, all of it owned by the LFO editor factory.

#include <cstdint>
#include <memory>

#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMenuPickerViewModel.hpp"
#include "binding/TWToggleViewModels.hpp"

namespace ZRTonewrightUI {

struct LFOMoreMenuViewViewModels {
    std::shared_ptr<TWGenericSliderViewModel<std::int64_t>> curveViewModel;
    std::shared_ptr<TWButtonViewModel> sCurveViewModel;
    std::shared_ptr<TWMenuPickerViewModel> ccTargetViewModel;
    // The same interactor the factory registers for host messages, seen here through its actions
    // interface.
    std::shared_ptr<TWMenuPickerInteractorActions> ccTargetController;
    std::shared_ptr<TWGenericSliderViewModel<std::int64_t>> toVelocityViewModel;
    std::shared_ptr<TWGenericSliderViewModel<std::int64_t>> toNoteLengthViewModel;
    std::shared_ptr<TWGenericSliderViewModel<std::int64_t>> offsetViewModel;
    // Decides whether the popover shows the velocity and note length rows.
    std::shared_ptr<TWGenericBooleanViewModel> showLFOAdditionalMoreMenuParametersViewModel;
};

} // namespace ZRTonewrightUI

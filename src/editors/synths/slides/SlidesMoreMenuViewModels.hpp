#pragma once
// What the slide settings popover shows and drives: the mode menu, then the pitch-bend rows (MIDI
// mono mode and bend range) with the flag that shows them.

#include <cstdint>
#include <memory>

#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMenuPickerViewModel.hpp"
#include "binding/TWToggleViewModels.hpp"

namespace ZRTonewrightUI {

struct SlidesMoreMenuViewModels {
    std::shared_ptr<TWMenuPickerViewModel> modeViewModel;
    std::shared_ptr<TWMenuPickerInteractorActions> modeController;
    std::shared_ptr<TWMenuPickerViewModel> midiMonoModeViewModel;
    std::shared_ptr<TWMenuPickerInteractorActions> midiMonoModeController;
    std::shared_ptr<TWGenericSliderViewModel<std::int64_t>> pitchBendRangeViewModel;
    std::shared_ptr<TWGenericBooleanViewModel> pitchBendSectionVisibilityViewModel;
};

} // namespace ZRTonewrightUI

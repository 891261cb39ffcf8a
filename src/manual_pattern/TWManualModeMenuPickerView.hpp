#pragma once
// The closed menu shows the current length; open, a section of bar counts and one of four step
// submenus, with the current choice checked.

#include <memory>

#include "manual_pattern/TWManualModeMenuPicker.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWManualModeMenuPickerView {
    std::shared_ptr<TWManualModeMenuPickerViewModel> viewModel;
    std::shared_ptr<TWManualModeMenuPickerInteractorActions> controller;

    ui::View body(ui::Context& ctx) const;

    // The menu under its "Length" label, as the manual page's top bar places it.
    static ui::View makePatternLengthPickerView(std::shared_ptr<TWManualModeMenuPickerViewModel> viewModel,
                                                std::shared_ptr<TWManualModeMenuPickerInteractorActions> controller);
};

} // namespace ZRTonewrightUI

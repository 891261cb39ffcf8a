#pragma once
// What assistive technologies meet in place of a knob: the platform slider over the knob's view
// model, named by the knob's title, with an action that returns the parameter to its default
// value as one complete edit. Disabled, it offers neither adjustment nor reset.

#include <memory>
#include <string>

#include "binding/TWGenericSliderViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct AccessibilityKnob {
    std::shared_ptr<TWGenericSliderViewModel<double>> viewModel;
    std::string title;
    bool isEnabled = true;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

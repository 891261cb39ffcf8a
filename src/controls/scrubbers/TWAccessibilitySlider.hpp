#pragma once
// The plain platform slider over a slider view model: what assistive technologies meet in place of
// the editor's own sliders. It carries no label, value text or action of its own; the view that
// uses it as its accessibility representation adds those around it.

#include <memory>

#include "binding/TWGenericSliderViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWAccessibilitySlider {
    std::shared_ptr<TWGenericSliderViewModel<double>> viewModel;

    explicit TWAccessibilitySlider(std::shared_ptr<TWGenericSliderViewModel<double>> model)
        : viewModel(std::move(model)) {}

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

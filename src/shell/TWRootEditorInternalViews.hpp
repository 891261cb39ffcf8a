#pragma once
// The three parts of the root editor that follow the current player's pair of factories: the page
// area, the header sliders and their headline. Each is rebuilt whenever the root editor's model
// publishes; without a current pair each is empty.

#include <memory>

#include "shell/TWRootEditorViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// The current player's page area.
struct TWRootEditorInternalView {
    std::shared_ptr<TWRootEditorViewModel> viewModel;
    ui::View body(ui::Context& ctx) const;
};

// The current player's complexity and intensity sliders.
struct TWComplexityAndIntensitySliderInternalView {
    std::shared_ptr<TWRootEditorViewModel> viewModel;
    ui::View body(ui::Context& ctx) const;
};

// The title over the header sliders; only the synth modulated pad has one.
struct TWComplexityIntensitySliderHeadlineInternalView {
    std::shared_ptr<TWRootEditorViewModel> viewModel;
    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

#pragma once
// The view side of the per-player switch: hands the root layout the page picker, the header it is
// given, and three views that follow the current player's pair of factories (header sliders, their
// headline, the page area). Without a current pair those three are empty.

#include <memory>

#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"
#include "shell/TWRootEditorInternalViews.hpp"
#include "shell/TWRootEditorViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWRootEditorView {
    std::shared_ptr<TWRootEditorViewModel> viewModel;
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorPickerViewModel;
    ui::View characterPickerAndRegenerateButtonView;

    TWRootEditorView(std::shared_ptr<TWRootEditorViewModel> model,
                     std::shared_ptr<TWEditorAreaSegmentedControlViewModel> pickerModel, ui::View header)
        : viewModel(std::move(model)), editorPickerViewModel(std::move(pickerModel)),
          characterPickerAndRegenerateButtonView(std::move(header)) {}

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

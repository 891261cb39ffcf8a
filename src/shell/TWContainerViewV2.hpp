#pragma once
// The outermost view the host places: the empty-selection prompt or the root editor, filling all
// the space it is offered, with the editor's size classes of that space in its environment.

#include <memory>

#include "shell/TWContainerViewModelV2.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWContainerViewV2 {
    std::shared_ptr<TWContainerViewModelV2> viewModel;
    ui::View emptyRegionView;
    ui::View rootEditorView;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

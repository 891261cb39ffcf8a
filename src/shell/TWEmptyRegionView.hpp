#pragma once
// The prompt shown while no Bandling region or cell is selected: an explanation above a button
// that asks the host to create one.

#include <memory>

#include "shell/TWEmptyRegionViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWEmptyRegionView {
    std::shared_ptr<TWEmptyRegionViewModel> viewModel;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

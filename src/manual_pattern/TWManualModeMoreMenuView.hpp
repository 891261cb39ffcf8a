#pragma once
// The ellipsis menu of the manual page's top bar: copy and paste the pattern or the selected
// page, and reset. The paste entries are dimmed while the host has nothing to paste.

#include <memory>

#include "manual_pattern/TWManualModeMoreMenu.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWManualModeMoreMenuView {
    std::shared_ptr<TWManualModeMoreMenuViewModel> viewModel;
    std::shared_ptr<TWManualModeMoreMenuActions> controller;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

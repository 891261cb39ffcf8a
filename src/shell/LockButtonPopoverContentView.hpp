#pragma once
// The lock popover's sheet: a form of switch rows in two sections with their footers, titled
// "Lock Settings", with a Done item while it is presented as a sheet.

#include <memory>

#include "rx/Publisher.hpp"
#include "shell/LockButtonPopoverViewModel.hpp"
#include "ui/ui.hpp"
#include "vistaform/PresentationStyle.hpp"

namespace ZRTonewrightUI {

struct LockButtonPopoverContentView {
    static constexpr double minimumWidth = 320;
    static constexpr double idealWidth = 370;

    std::shared_ptr<LockButtonPopoverViewModel> viewModel;
    // The presentation style starts at `automatic` in every new view and then follows this.
    rx::AnyPublisher<ZRVistaformControls::PresentationStyle> presentationStylePublisher;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

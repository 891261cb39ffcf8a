#pragma once
// The envelope settings popover: the length mode, then the CC target with its offset.

#include "editors/synths/envelope/EnvelopeMoreMenuViewModels.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct EnvelopeMoreMenuView {
    static constexpr double height = 164;

    EnvelopeMoreMenuViewModels viewModels;

    explicit EnvelopeMoreMenuView(EnvelopeMoreMenuViewModels models) : viewModels(std::move(models)) {}

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

#pragma once
// The LFO settings popover: curve and S-curve, the CC target with its offset, and, for
// characters that offer them, the amounts to velocity and note length. Its height follows them.

#include "editors/synths/lfo/LFOMoreMenuViewViewModels.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct LFOMoreMenuView {
    static constexpr double compactHeight = 202;
    static constexpr double extendedHeight = 279;

    LFOMoreMenuViewViewModels viewModels;

    explicit LFOMoreMenuView(LFOMoreMenuViewViewModels models) : viewModels(std::move(models)) {}

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

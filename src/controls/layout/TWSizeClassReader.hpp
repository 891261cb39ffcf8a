#pragma once
// Classifies the size its ancestors offer and writes both size classes into its content's
// environment, on every pass. The editor container stands on it.

#include "controls/layout/TWSizeClass.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWSizeClassReader {
    ui::View content;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

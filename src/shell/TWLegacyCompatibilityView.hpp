#pragma once
// The notice for a drummer region made by an earlier version of the host: two lines of explanation
// and the two ways on, converting the region to plain MIDI or updating it. It only passes the
// choice on; what shows next is the host's decision.

#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWLegacyCompatibilityView {
    std::function<void()> convertToMidiAction;
    std::function<void()> updateRegionAction;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

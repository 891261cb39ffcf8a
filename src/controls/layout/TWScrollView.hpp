#pragma once
// The editor's vertical scroll view. Its indicators are always drawn for a dark appearance, while
// its content keeps the appearance of the surroundings.

#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWScrollView {
    // Called each time the scroll view builds its body.
    std::function<ui::View()> content;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

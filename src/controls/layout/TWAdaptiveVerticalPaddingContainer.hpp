#pragma once
// A block of controls that breathes vertically when there is room and packs tightly when there is
// not: a dynamic spacer above and below content of 80 to 230 points, the content winning space
// first.

#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWAdaptiveVerticalPaddingContainer {
    double topMinHeight = 12;
    double topMaxHeight = 24;
    double bottomMinHeight = 12;
    double bottomMaxHeight = 24;
    ui::View content;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

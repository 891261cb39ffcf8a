#pragma once
// A grid of `lineCount` horizontal lines across the full width, evenly spaced from half a line
// below the top to half a line above the bottom, each on the display's pixels.

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWEnvelopeBackgroundView {
    ui::Color color;
    int lineCount = 0;
    double lineWidth = 1;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

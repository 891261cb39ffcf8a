#pragma once
// The plate behind the editor's push and toggle buttons: a rounded fill with a soft drop shadow
// and a 1-point gradient border that lies wholly inside the fill.

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWButtonBackground {
    static constexpr double shadowRadius = 3;
    static constexpr double shadowOffsetY = 1;
    static constexpr double borderWidth = 1;

    ui::Color color;
    ui::LinearGradient border;
    ui::Color shadow;
    double cornerRadius = 0;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

#include "controls/style/TWButtonMetrics.hpp"

namespace ZRTonewrightUI {

// A label on the plate as the toggle and button styles draw it: centred lines in labelColor, the
// metrics' paddings, least width and height, the plate behind the whole.
ui::View buttonFace(const ui::View& label, const ui::Color& labelColor, const TWButtonMetrics& metrics,
                    TWButtonBackground background);

} // namespace ZRTonewrightUI

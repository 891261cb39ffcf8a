#pragma once
// The two small captions under a knob, one each side of its centre ("Pull" and "Push"): the
// left one ends 10.5 points left of the knob's centre, the right one begins 10.5 points right of
// it. Two empty captions take no space; one empty caption beside another still draws the row.
// Captions are for the eye only: assistive technologies do not meet them.

#include <string>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWKnobBottomLabels {
    std::string leftLabel;
    std::string rightLabel;

    // The gap between the captions, centred under the knob.
    static constexpr double markerWidth = 21;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

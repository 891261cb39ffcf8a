#include "controls/knobs/TWKnobGroupKnobColors.hpp"

#include "controls/style/TWColors.hpp"

namespace ZRTonewrightUI {

TWKnobGroupKnobColorsDeskora::TWKnobGroupKnobColorsDeskora(double opacity)
    : body_(TWColors::controlKnob().opacity(opacity)),
      track_(TWColors::controlTrackBackground().opacity(opacity)),
      trackFill_(TWColors::controlFill().opacity(opacity)),
      indicator_(TWColors::controlFill().opacity(opacity)),
      // The body's gradient is left out: transparent whatever the opacity.
      fillTop_(ui::Color::rgb(0, 0, 0, 0)),
      fillBottom_(ui::Color::rgb(0, 0, 0, 0)) {}

} // namespace ZRTonewrightUI

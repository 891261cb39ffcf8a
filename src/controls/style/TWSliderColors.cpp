#include "controls/style/TWSliderColors.hpp"

#include "controls/style/TWColors.hpp"

namespace ZRTonewrightUI {

// Opacity is worked into the fill and indicator at construction, so a control whose locked state
// changes needs a new set.
TWPaletteSliderColors::TWPaletteSliderColors(double opacity)
    : thumbColor(TWColors::controlThumb()),
      trackColor(TWColors::controlTrackBackground()),
      trackFillColor(TWColors::controlFill().opacity(opacity)),
      indicatorColor(TWColors::controlTick().opacity(opacity)) {}

} // namespace ZRTonewrightUI

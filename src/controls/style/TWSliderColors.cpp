#include "controls/style/TWSliderColors.hpp"

#include "controls/style/TWColors.hpp"

namespace ZRTonewrightUI {

TWSliderColorsDeskora::TWSliderColorsDeskora(double opacity)
    : thumbColor(TWColors::controlThumb()),
      trackColor(TWColors::controlTrackBackground()),
      trackFillColor(TWColors::controlFill().opacity(opacity)),
      indicatorColor(TWColors::controlTick().opacity(opacity)) {}

TWSliderColorsTablora::TWSliderColorsTablora(double opacity)
    : thumbColor(TWColors::controlThumb()),
      trackColor(TWColors::controlTrackBackground()),
      trackFillColor(TWColors::controlFill().opacity(opacity)),
      indicatorColor(TWColors::controlTick().opacity(opacity)) {}

} // namespace ZRTonewrightUI

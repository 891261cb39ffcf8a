/*
 * Turns a knob's value into a fraction, an angle and a point, and snaps values to steps.
 * `fraction` and `snapped` first pass their range through `usableRange`, so both work on finite
 * bounds in order.
 */
#include "vistaform/KnobMath.hpp"

#include <algorithm>
#include <cmath>

namespace ZRVistaformControls::KnobMath {

ClosedRange<double> usableRange(ClosedRange<double> range) {
    const double lower = std::isfinite(range.lowerBound) ? range.lowerBound : 0.0;
    // The negated comparison catches equal bounds too: 5...2 becomes 5...5.
    if (!std::isfinite(range.upperBound) || !(lower < range.upperBound)) return {lower, lower};
    // A span too wide for a double cannot be divided by.
    if (!std::isfinite(range.upperBound - lower)) return {lower, lower};
    return {lower, range.upperBound};
}

double fraction(double value, ClosedRange<double> range) {
    const auto usable = usableRange(range);
    const double span = usable.upperBound - usable.lowerBound;
    // An empty span would divide by zero.
    if (span <= 0 || std::isnan(value)) return 0;
    return std::clamp((value - usable.lowerBound) / span, 0.0, 1.0);
}

double snapped(double value, ClosedRange<double> range, double step) {
    const auto usable = usableRange(range);
    if (std::isnan(value)) return usable.lowerBound;
    const double limited = std::clamp(value, usable.lowerBound, usable.upperBound);
    if (!(step > 0) || !std::isfinite(step)) return limited;
    const double steps = std::round((limited - usable.lowerBound) / step);
    // Rounding can overshoot the top: on 0...10 with step 4, 10 is 2.5 steps, rounded to 3, and 12
    // is brought back to 10.
    return std::clamp(usable.lowerBound + steps * step, usable.lowerBound, usable.upperBound);
}

ui::Angle angle(double fraction, ui::Angle minimum, ui::Angle maximum) {
    // `std::clamp` would let NaN through, so it is tested first.
    const double limited = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    return ui::Angle{minimum.radians + (maximum.radians - minimum.radians) * limited};
}

ui::Point pointAt(ui::Point centre, double radius, ui::Angle angle) {
    return {centre.x - radius * std::sin(angle.radians), centre.y + radius * std::cos(angle.radians)};
}

} // namespace ZRVistaformControls::KnobMath

/*
 * Converts between a slider's values and positions along its track, and rounds values to steps.
 * Both directions go through a fraction of the range limited to 0...1, so positions or values
 * beyond the ends land on them.
 */
#include "vistaform/SliderMath.hpp"

#include <algorithm>
#include <cmath>

namespace ZRVistaformControls::SliderMath {

namespace {

double fractionOf(double value, const ClosedRange<double>& bounds) {
    const double width = bounds.upperBound - bounds.lowerBound;
    // Written as !(width > 0) so that a NaN width is caught as well as a reversed or empty range;
    // the division below then has a positive, finite divisor.
    if (!(width > 0) || !std::isfinite(width) || std::isnan(value)) return 0;
    return std::clamp((value - bounds.lowerBound) / width, 0.0, 1.0);
}

} // namespace

double distanceFrom(double value, double availableDistance, const ClosedRange<double>& bounds, double /*inset*/) {
    if (!(availableDistance > 0)) return 0;
    return fractionOf(value, bounds) * availableDistance;
}

double valueAt(double location, double availableDistance, const ClosedRange<double>& bounds, double inset) {
    const double width = bounds.upperBound - bounds.lowerBound;
    if (!(width > 0) || !(availableDistance > 0) || std::isnan(location)) return bounds.lowerBound;
    // Taking off the inset turns the handle's centre into its leading edge: with inset 10 and
    // distance 80, location 50 gives 0.5.
    const double fraction = std::clamp((location - inset) / availableDistance, 0.0, 1.0);
    return bounds.lowerBound + fraction * width;
}

double snapped(double value, const ClosedRange<double>& bounds, double step) {
    const double lower = bounds.lowerBound;
    const double upper = std::max(lower, bounds.upperBound);
    if (std::isnan(value)) return lower;
    double result = std::clamp(value, lower, upper);
    if (step > 0 && std::isfinite(step)) {
        // Caps the step count where the range is no whole number of steps: for 0...1 with step
        // 0.4, a value of 1 rounds to step 3, is held to 2 and gives 0.8.
        const double lastStep = std::floor((upper - lower) / step);
        result = lower + std::min(std::round((result - lower) / step), lastStep) * step;
    }
    // Multiplying the step back can overshoot the upper bound by a rounding error, so the result
    // is limited again.
    return std::clamp(result, lower, upper);
}

} // namespace ZRVistaformControls::SliderMath

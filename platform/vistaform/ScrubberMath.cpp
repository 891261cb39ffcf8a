/*
 * Computes the value a drag or an accessibility step leads to, keeping it inside the range. Both
 * paths first put the range in order, and integer results pass through one saturating conversion.
 */
#include "vistaform/ScrubberMath.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZRVistaformControls::ScrubberMath {

namespace {

ClosedRange<double> ordered(ClosedRange<double> range) {
    // The negated test also catches a NaN bound, and std::clamp needs a lower bound that is not
    // above the upper.
    if (!(range.lowerBound <= range.upperBound)) range.upperBound = range.lowerBound;
    return range;
}

double limited(double value, ClosedRange<double> range) { return std::clamp(value, range.lowerBound, range.upperBound); }

long long saturated(double whole) {
    // 2^63 is exact as a double; everything at or beyond it is out of range.
    constexpr double limit = 9223372036854775808.0;
    if (std::isnan(whole)) return 0;
    if (whole >= limit) return std::numeric_limits<long long>::max();
    // -2^63 itself fits, hence the strict comparison here.
    if (whole < -limit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(whole);
}

} // namespace

long long truncatedInteger(double value) { return saturated(std::trunc(value)); }
long long roundedInteger(double value) { return saturated(std::round(value)); }

std::optional<double> draggedValue(double start, double distance, ClosedRange<double> range, double step,
                                   double sensitivity, bool integral) {
    range = ordered(range);
    if (!(sensitivity > 0) || !std::isfinite(sensitivity)) sensitivity = defaultSensitivity;
    const double span = range.upperBound - range.lowerBound;
    double value = start + distance / sensitivity * span;
    // With a range of 0 to 10 and a step of 4, 10 snaps to 12 and is limited back to 10, so the
    // upper bound stays reachable.
    if (step > 0 && std::isfinite(step)) value = range.lowerBound + std::round((value - range.lowerBound) / step) * step;
    // Tested before limiting, which would turn an infinity into a bound.
    if (!std::isfinite(value)) return std::nullopt;
    value = limited(value, range);
    if (integral) value = static_cast<double>(roundedInteger(value));
    return value;
}

std::optional<double> steppedValue(double current, bool up, ClosedRange<double> range, double step, bool integral) {
    range = ordered(range);
    const double stride = step > 0 && std::isfinite(step) ? step : (range.upperBound - range.lowerBound) / 10;
    double candidate = limited(up ? current + stride : current - stride, range);
    if (integral) {
        candidate = static_cast<double>(truncatedInteger(candidate));
        // On 0 to 5 without a step, the stride is 0.5: up from 3 gives 3.5, which truncates to 3,
        // so it moves to 4 instead.
        if (candidate == current) candidate = limited(up ? current + 1 : current - 1, range);
    }
    if (!std::isfinite(candidate) || candidate == current) return std::nullopt;
    return candidate;
}

} // namespace ZRVistaformControls::ScrubberMath

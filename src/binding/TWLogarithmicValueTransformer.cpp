/*
 * Converts between position and value along two log2 segments that meet at position 0.5 and value
 * 1, clamping input beyond either end.
 */
#include "binding/TWLogarithmicValueTransformer.hpp"

#include <cmath>

namespace ZRTonewrightUI::TWLogarithmicMapping {

namespace {
// log2 of 100: two decades below the middle.
constexpr double L = 6.643856189774724;
} // namespace

double positionToValue(double p) {
    // The negated comparison also catches NaN, which therefore lands at the upper end, 16.
    if (!(p < 1) || std::isnan(p)) return std::exp2(((1 - 0.5) * 2) * 4);
    if (p < 0) return std::exp2(0 * L - L);
    if (p == 0.5) return 1;
    // For p = 0.25 the exponent is -L / 2, giving 0.1.
    if (p < 0.5) return std::exp2((p + p) * L - L);
    return std::exp2(((p - 0.5) * 2) * 4);
}

double valueToPosition(double x) {
    if (!(x < 16) || std::isnan(x)) return 4 * 0.5 * 0.25 + 0.5;
    if (x < 0.01) return 0;
    if (x == 1) return 0.5;
    if (x < 1) return (std::log2(x) + L) * 0.5 / L;
    return std::log2(x) * 0.5 * 0.25 + 0.5;
}

} // namespace ZRTonewrightUI::TWLogarithmicMapping

/*
 * Converts between variation numbers and host values, working in 128 bits so that no sum or
 * difference of 64-bit values can overflow before narrow checks it.
 */
#include "performer/TWVariationNumbers.hpp"

#include <cmath>
#include <limits>

namespace ZRTonewrightUI::TWVariationNumbers {
namespace {

__extension__ typedef __int128 Wide;
constexpr double twoTo63 = 9223372036854775808.0;

std::optional<std::int64_t> narrow(Wide value) {
    if (value < std::numeric_limits<std::int64_t>::min() || value > std::numeric_limits<std::int64_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

} // namespace

std::optional<std::int64_t> parameterValue(std::int64_t minimum, std::int64_t n) {
    return narrow(Wide(minimum) + Wide(n) - 1);
}

std::optional<std::int64_t> popoverNumber(double v, std::int64_t minimum, std::int64_t count) {
    if (!std::isfinite(v) || v < -twoTo63 || v >= twoTo63) return std::nullopt;
    if (count == 1) return 1;
    if (count < 1) return narrow(Wide(1) - Wide(minimum));
    // v − minimum + 1 split into its whole part and v's fraction, which has v's sign; both are exact.
    const double whole = std::trunc(v);
    const double fraction = v - whole;
    Wide k = Wide(static_cast<std::int64_t>(whole)) - Wide(minimum) + 1;
    // Corrects k when v's fraction pulls the exact result back toward zero. With v = -0.5 and
    // minimum = -2, k starts at 3, but the exact 2.5 must give 2.
    if (k > 0 && fraction < 0) k -= 1;
    if (k < 0 && fraction > 0) k += 1;
    return narrow(k);
}

std::int64_t buttonNumber(std::int64_t v, std::int64_t minimum) {
    const Wide n = Wide(v) - Wide(minimum) + 1;
    // Values below the minimum show as 1, and a number too large for 64 bits shows as the largest
    // one.
    if (n < 1) return 1;
    return narrow(n).value_or(std::numeric_limits<std::int64_t>::max());
}

} // namespace ZRTonewrightUI::TWVariationNumbers

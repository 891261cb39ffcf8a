#pragma once
// Variation numbers (from 1) and the host values that stand for them. Arithmetic is exact: a
// result outside the 64-bit range is no result, never a wrapped one.

#include <cstdint>
#include <optional>

namespace ZRTonewrightUI::TWVariationNumbers {

// minimum + (n − 1); none when that leaves the 64-bit range.
std::optional<std::int64_t> parameterValue(std::int64_t minimum, std::int64_t n);

// The number the popover selects for host value v: trunc(v − minimum + 1) with two or more
// variations, 1 with one, 1 − minimum with none. None when v is not finite or lies outside the
// 64-bit range, or the result does.
std::optional<std::int64_t> popoverNumber(double v, std::int64_t minimum, std::int64_t count);

// The number the button shows for host value v: v − minimum + 1, at least 1.
std::int64_t buttonNumber(std::int64_t v, std::int64_t minimum);

} // namespace ZRTonewrightUI::TWVariationNumbers

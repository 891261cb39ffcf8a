#pragma once
// Small numeric helpers of the controls. None of them traps, divides by zero or returns NaN for
// the inputs their comments name.

#include <cmath>
#include <concepts>
#include <utility>

#include "vistaform/ClosedRange.hpp"

namespace ZRVistaformControls {

// The value limited to the range. Bounds given the wrong way round are taken as the range between
// them; a NaN value gives the lower bound. The bounds themselves must be numbers.
template <class T>
constexpr T clamped(const T& value, const ClosedRange<T>& range) {
    T lower = range.lowerBound;
    T upper = range.upperBound;
    if (upper < lower) std::swap(lower, upper);
    if constexpr (std::floating_point<T>) {
        if (std::isnan(value)) return lower;
    }
    if (value < lower) return lower;
    if (upper < value) return upper;
    return value;
}

// Floored modulo: the result has the sign of the divisor and lies in [0, divisor) (or (divisor, 0]
// for a negative divisor), so -0.25 modulo 1 is 0.75. A zero or non-finite divisor and a
// non-finite value give 0.
template <std::floating_point T>
T modulo(T value, T divisor) {
    if (divisor == 0 || !std::isfinite(divisor) || !std::isfinite(value)) return T(0);
    T remainder = std::fmod(value, divisor);
    if (remainder != 0 && ((remainder < 0) != (divisor < 0))) remainder += divisor;
    // A tiny negative value plus the divisor can round to the divisor itself.
    if (remainder == divisor) return T(0);
    return remainder;
}

// Maps the value linearly from one range onto another; values outside the source range are
// extrapolated. An empty or unbounded source range, and a NaN value, give the target's lower bound.
template <std::floating_point T>
T convert(T value, const ClosedRange<T>& from, const ClosedRange<T>& to) {
    const T fromWidth = from.upperBound - from.lowerBound;
    if (fromWidth == 0 || !std::isfinite(fromWidth) || std::isnan(value)) return to.lowerBound;
    const T toWidth = to.upperBound - to.lowerBound;
    const T result = to.lowerBound + (value - from.lowerBound) / fromWidth * toWidth;
    return std::isnan(result) ? to.lowerBound : result;
}

} // namespace ZRVistaformControls

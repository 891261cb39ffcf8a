#pragma once
// The two value types of slider-like controls, 64-bit integer and 64-bit real, and their
// conversions to and from reals.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "base/NumberFormatter.hpp"

namespace ZRTonewrightUI {

template <class T>
struct TWSliderValueProtocol;

template <>
struct TWSliderValueProtocol<std::int64_t> {
    static constexpr bool isReal = false;

    // Not finite gives 0; beyond the integer range the nearest end; otherwise truncation.
    static std::int64_t make(double real) {
        if (!std::isfinite(real)) return 0;
        return base::Number(real).integerValue();
    }
    static base::Number boxedNumber(std::int64_t value) { return value; }
    static double doubleValue(std::int64_t value) { return static_cast<double>(value); }
};

template <>
struct TWSliderValueProtocol<double> {
    static constexpr bool isReal = true;

    static double make(double real) { return real; }
    static base::Number boxedNumber(double value) { return value; }
    static double doubleValue(double value) { return value; }
};

template <class T>
concept TWSliderValue = std::is_arithmetic_v<T> && requires(T value, double real) {
    { TWSliderValueProtocol<T>::make(real) } -> std::same_as<T>;
    { TWSliderValueProtocol<T>::doubleValue(value) } -> std::same_as<double>;
    { TWSliderValueProtocol<T>::boxedNumber(value) } -> std::same_as<base::Number>;
};

} // namespace ZRTonewrightUI

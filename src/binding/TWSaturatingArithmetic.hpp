#pragma once
// Integer shifts of host values: a result beyond the 64-bit range gives the nearest end instead of
// overflowing. Reals pass through the plain operators.

#include <concepts>
#include <cstdint>
#include <limits>

namespace ZRTonewrightUI::TWSaturatingArithmetic {

template <class T>
T add(T lhs, T rhs) {
    if constexpr (std::integral<T>) {
        T result{};
        if (__builtin_add_overflow(lhs, rhs, &result)) {
            return rhs > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        }
        return result;
    } else {
        return lhs + rhs;
    }
}

template <class T>
T subtract(T lhs, T rhs) {
    if constexpr (std::integral<T>) {
        T result{};
        if (__builtin_sub_overflow(lhs, rhs, &result)) {
            return rhs < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        }
        return result;
    } else {
        return lhs - rhs;
    }
}

template <class T>
T negate(T value) {
    return subtract(T(0), value);
}

} // namespace ZRTonewrightUI::TWSaturatingArithmetic

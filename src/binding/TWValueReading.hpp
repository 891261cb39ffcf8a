#pragma once
// Reading an untyped host value as the one type a control uses. A value that is absent or does not
// convert counts as absent.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "base/AnyValue.hpp"

namespace ZRTonewrightUI {

template <class V>
std::optional<V> readAs(const std::optional<base::AnyValue>& value) {
    if (!value) return std::nullopt;
    if constexpr (std::is_same_v<V, bool>) {
        return value->asBool();
    } else if constexpr (std::is_same_v<V, std::int64_t>) {
        return value->asInt();
    } else if constexpr (std::is_same_v<V, double>) {
        return value->asDouble();
    } else if constexpr (std::is_same_v<V, std::string>) {
        return value->asString();
    } else {
        static_assert(!sizeof(V), "host values read as Bool, 64-bit integer, real or string");
    }
}

// A part of a value range; one that is not a finite number counts as absent.
inline std::optional<double> finiteBound(const std::optional<double>& part) {
    if (!part || !std::isfinite(*part)) return std::nullopt;
    return part;
}

} // namespace ZRTonewrightUI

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

// An integer only as the host stored it: a Bool, a real (whole or not) and a string are none, where
// readAs would take false as 0 and 2.0 as 2.
inline std::optional<std::int64_t> readStoredInteger(const std::optional<base::AnyValue>& value) {
    if (!value || value->kind() != base::AnyValue::Kind::Int64) return std::nullopt;
    return value->asInt();
}

// A part of a value range; one that is not a finite number counts as absent.
inline std::optional<double> finiteBound(const std::optional<double>& part) {
    if (!part || !std::isfinite(*part)) return std::nullopt;
    return part;
}

} // namespace ZRTonewrightUI

#pragma once
// Two-way conversions between a stored (parameter) value and the value a control shows. Kinds are
// values without identity, passed around as shared references to the interface of their value type.

#include <cmath>
#include <concepts>
#include <map>
#include <memory>
#include <string>

#include "binding/TWSaturatingArithmetic.hpp"

namespace ZRTonewrightUI {

class TonewrightUIDatasource;

template <class T>
class TWValueTransformer {
public:
    using ValueType = T;
    virtual ~TWValueTransformer() = default;
    // Stored value to shown value.
    virtual T forward(T value) const = 0;
    // Shown value to the value to store.
    virtual T inverse(T value) const = 0;
};

template <class T>
using TWValueTransformerRef = std::shared_ptr<const TWValueTransformer<T>>;

// Kinds that read their shift from a parameter of the data source.
template <class T>
class TWValueTransformerDataSourceParameterProtocol : public TWValueTransformer<T> {
public:
    virtual const std::shared_ptr<TonewrightUIDatasource>& datasource() const = 0;
    virtual const std::string& parameterID() const = 0;
};

template <class T>
struct TWValueTransformerIdentity final : TWValueTransformer<T> {
    T forward(T value) const override { return value; }
    T inverse(T value) const override { return value; }

    static TWValueTransformerRef<T> makeDefault() { return std::make_shared<const TWValueTransformerIdentity>(); }
};

// Holders of a transformer take a missing one as the identity, so they never test for it.
template <class T>
TWValueTransformerRef<T> orIdentity(TWValueTransformerRef<T> transformer) {
    return transformer ? std::move(transformer) : TWValueTransformerIdentity<T>::makeDefault();
}

template <class T>
struct TWValueTransformerOffset final : TWValueTransformer<T> {
    explicit TWValueTransformerOffset(T offset) : offset(offset) {}
    T forward(T value) const override { return TWSaturatingArithmetic::subtract(value, offset); }
    T inverse(T value) const override { return TWSaturatingArithmetic::add(value, offset); }

    T offset;
};

template <class T>
struct TWValueTransformerSignChange final : TWValueTransformer<T> {
    T forward(T value) const override { return TWSaturatingArithmetic::negate(value); }
    T inverse(T value) const override { return TWSaturatingArithmetic::negate(value); }
};

// Maps minValue...maxValue linearly onto minDisplayValue...maxDisplayValue, extrapolating outside.
// A range of zero width maps everything to the other range's lower end instead of dividing by zero.
template <std::floating_point T>
struct TWValueTransformerPercent final : TWValueTransformer<T> {
    TWValueTransformerPercent(T minValue, T maxValue, T minDisplayValue, T maxDisplayValue)
        : minValue(minValue), maxValue(maxValue), minDisplayValue(minDisplayValue), maxDisplayValue(maxDisplayValue) {}

    T forward(T value) const override { return map(value, minValue, maxValue, minDisplayValue, maxDisplayValue); }
    T inverse(T value) const override { return map(value, minDisplayValue, maxDisplayValue, minValue, maxValue); }

    T minValue;
    T maxValue;
    T minDisplayValue;
    T maxDisplayValue;

private:
    static T map(T value, T fromMin, T fromMax, T toMin, T toMax) {
        const T width = fromMax - fromMin;
        if (width == 0 || !std::isfinite(width)) return toMin;
        const T fraction = (value - fromMin) / width;
        const T result = toMin + fraction * (toMax - toMin);
        return std::isfinite(result) ? result : toMin;
    }
};

// Values without an entry pass unchanged. The inverse of a value that several keys map to is the
// smallest of those keys.
template <class T>
struct TWValueTransformerValueMap final : TWValueTransformer<T> {
    explicit TWValueTransformerValueMap(std::map<T, T> map) : map(std::move(map)) {}

    T forward(T value) const override {
        auto found = map.find(value);
        return found == map.end() ? value : found->second;
    }
    T inverse(T value) const override {
        for (const auto& [key, entry] : map) {
            if (entry == value) return key;
        }
        return value;
    }

    std::map<T, T> map;
};

} // namespace ZRTonewrightUI

/*
 * Holds a parameter's kind and that kind's data in one variant, so callers try the accessors in
 * turn and a null pointer means the property is of another kind.
 */
#pragma once
// The declared kind and range of a parameter, in the order the editor distinguishes the cases.

#include <cstdint>
#include <string>
#include <variant>

namespace ZRTonewrightCore {

struct TWParameterProperty {
    struct String {
        std::string value;
        friend bool operator==(const String&, const String&) = default;
    };
    struct Integer {
        std::int64_t minimum = 0;
        std::int64_t maximum = 0;
        std::int64_t defaultValue = 0;
        friend bool operator==(const Integer&, const Integer&) = default;
    };
    struct Real {
        double minimum = 0;
        double maximum = 0;
        double start = 0;
        double defaultValue = 0;
        friend bool operator==(const Real&, const Real&) = default;
    };
    struct Boolean {
        friend bool operator==(const Boolean&, const Boolean&) = default;
    };
    // A kind the editor cannot show.
    struct Other {
        friend bool operator==(const Other&, const Other&) = default;
    };

    // String comes first, so a default-built property is an empty String; moving another type to
    // the front would change that.
    std::variant<String, Integer, Real, Boolean, Other> value;

    // The pointer looks into this object and goes stale once the property is destroyed or given
    // another kind.
    const Integer* integer() const { return std::get_if<Integer>(&value); }
    const Real* real() const { return std::get_if<Real>(&value); }
    const String* string() const { return std::get_if<String>(&value); }
    bool isBoolean() const { return std::holds_alternative<Boolean>(value); }

    friend bool operator==(const TWParameterProperty&, const TWParameterProperty&) = default;
};

} // namespace ZRTonewrightCore

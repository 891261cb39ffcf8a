/*
 * Reads a tagged value as the type a caller asks for, compares two values and renders them as
 * text. The numeric conversions switch on kind(), which is the variant's index cast to Kind, so
 * the order of the variant's types must match the enumerators. Equality and description recurse
 * through lists and dictionaries, and dereference the checked readers only once the kind is known.
 */
#include "base/AnyValue.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace base {

namespace {
// 2^63 exactly; reals in [-2^63, 2^63) fit an int64.
constexpr double kTwoTo63 = 9223372036854775808.0;
} // namespace

std::optional<bool> AnyValue::asBool() const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(storage_);
    case Kind::Int64: {
        auto v = std::get<std::int64_t>(storage_);
        if (v == 0 || v == 1) return v == 1;
        return std::nullopt;
    }
    case Kind::Double: {
        auto v = std::get<double>(storage_);
        if (v == 0.0 || v == 1.0) return v == 1.0;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<std::int64_t> AnyValue::asInt() const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(storage_) ? 1 : 0;
    case Kind::Int64: return std::get<std::int64_t>(storage_);
    case Kind::Double: {
        auto v = std::get<double>(storage_);
        // The cast is undefined for a real outside the int64 range, so this test comes first.
        // -2^63 is allowed and 2^63 is not, since the largest int64 is 2^63 - 1; 3.0 gives 3 and
        // 3.5 gives nothing.
        if (!std::isfinite(v) || v != std::trunc(v) || v < -kTwoTo63 || v >= kTwoTo63) return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    default: return std::nullopt;
    }
}

std::optional<double> AnyValue::asDouble() const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(storage_) ? 1.0 : 0.0;
    // Integers beyond 2^53 may round: 9007199254740993 becomes 9007199254740992.
    case Kind::Int64: return static_cast<double>(std::get<std::int64_t>(storage_));
    case Kind::Double: {
        auto v = std::get<double>(storage_);
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    }
    default: return std::nullopt;
    }
}

std::optional<std::string> AnyValue::asString() const {
    if (auto s = std::get_if<std::string>(&storage_)) return *s;
    return std::nullopt;
}

const AnyValue::List* AnyValue::asList() const {
    if (auto p = std::get_if<std::shared_ptr<const List>>(&storage_)) return p->get();
    return nullptr;
}

const AnyValue::Dictionary* AnyValue::asDictionary() const {
    if (auto p = std::get_if<std::shared_ptr<const Dictionary>>(&storage_)) return p->get();
    return nullptr;
}

bool operator==(const AnyValue& lhs, const AnyValue& rhs) {
    // Kinds are not converted: Int64 1 and Double 1.0 differ, though asInt gives 1 for both.
    if (lhs.kind() != rhs.kind()) return false;
    switch (lhs.kind()) {
    // The variant holds shared pointers for this kind and the next, and its own == would compare
    // addresses, so the contents are compared instead.
    case AnyValue::Kind::List: return *lhs.asList() == *rhs.asList();
    case AnyValue::Kind::Dictionary: return *lhs.asDictionary() == *rhs.asDictionary();
    default: return lhs.storage_ == rhs.storage_;
    }
}

namespace {
// Seventeen significant digits read back exactly, so logs compare reliably.
void appendNumber(std::string& out, double number) {
    char buffer[32];
    // At most 24 characters are written, so the buffer suffices. 0.1 becomes 0.10000000000000001,
    // and 2.0 becomes 2, the same text as the integer.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 17);
    out.append(buffer, written.ptr);
}

void appendDescription(std::string& out, const AnyValue& value) {
    switch (value.kind()) {
    case AnyValue::Kind::Bool: out += *value.asBool() ? "true" : "false"; break;
    case AnyValue::Kind::Int64: out += std::to_string(*value.asInt()); break;
    case AnyValue::Kind::Double: {
        // asDouble is empty for infinities as well as NaN, so they all print as nan.
        auto v = value.asDouble();
        if (v) appendNumber(out, *v);
        else out += "nan";
        break;
    }
    case AnyValue::Kind::String: out.append("\"").append(*value.asString()).append("\""); break;
    case AnyValue::Kind::List: {
        out += '[';
        bool first = true;
        for (const auto& item : *value.asList()) {
            if (!first) out += ", ";
            appendDescription(out, item);
            first = false;
        }
        out += ']';
        break;
    }
    case AnyValue::Kind::Dictionary: {
        out += '{';
        bool first = true;
        // The map iterates in key order, so the same entries give the same text however they were
        // inserted.
        for (const auto& [key, item] : *value.asDictionary()) {
            if (!first) out += ", ";
            out.append(key).append(": ");
            appendDescription(out, item);
            first = false;
        }
        out += '}';
        break;
    }
    }
}
} // namespace

std::string describe(const AnyValue& value) {
    std::string out;
    appendDescription(out, value);
    return out;
}

} // namespace base

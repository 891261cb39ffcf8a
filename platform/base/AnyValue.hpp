#pragma once
// The untyped value that crosses the host boundary. Conversions are checked: a value of another
// kind reads as no value, never as a wrong number.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace base {

class AnyValue {
public:
    using List = std::vector<AnyValue>;
    using Dictionary = std::map<std::string, AnyValue, std::less<>>;
    enum class Kind : std::uint8_t { Bool, Int64, Double, String, List, Dictionary };

    AnyValue(bool value) : storage_(value) {}
    AnyValue(std::int64_t value) : storage_(value) {}
    AnyValue(int value) : storage_(static_cast<std::int64_t>(value)) {}
    AnyValue(double value) : storage_(value) {}
    AnyValue(std::string value) : storage_(std::move(value)) {}
    AnyValue(std::string_view value) : storage_(std::string(value)) {}
    AnyValue(const char* value) : storage_(std::string(value)) {}
    AnyValue(List value) : storage_(std::make_shared<const List>(std::move(value))) {}
    AnyValue(Dictionary value) : storage_(std::make_shared<const Dictionary>(std::move(value))) {}

    Kind kind() const { return static_cast<Kind>(storage_.index()); }

    // Bool; a number only when it is 0 or 1.
    std::optional<bool> asBool() const;
    // Int64; a Bool as 0 or 1; a real only when it is whole and in range.
    std::optional<std::int64_t> asInt() const;
    // Int64 or a finite real; a Bool as 0 or 1. NaN and infinities read as absent.
    std::optional<double> asDouble() const;
    std::optional<std::string> asString() const;
    // Null when the value is of another kind; valid while this value lives.
    const List* asList() const;
    const Dictionary* asDictionary() const;

    friend bool operator==(const AnyValue& lhs, const AnyValue& rhs);

private:
    std::variant<bool, std::int64_t, double, std::string, std::shared_ptr<const List>,
                 std::shared_ptr<const Dictionary>>
        storage_;
};

std::string describe(const AnyValue& value);

} // namespace base

#pragma once
// A named value that describes a control's current state next to its accessibility identifier,
// such as "value" (the value text or selected item) or "isOn" (a segment's selected state).

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ZRAccessibility {

class IdentifierParameter {
public:
    using Value = std::variant<std::optional<std::string>, bool>;

    static std::shared_ptr<const IdentifierParameter> make(std::string name, std::optional<std::string> value);
    static std::shared_ptr<const IdentifierParameter> make(std::string name, bool value);
    // A literal is a text, not a Bool.
    static std::shared_ptr<const IdentifierParameter> make(std::string name, const char* value);

    IdentifierParameter(const IdentifierParameter&) = delete;
    IdentifierParameter& operator=(const IdentifierParameter&) = delete;

    const std::string& name() const { return name_; }
    const Value& value() const { return value_; }
    // "true" or "false" for a Bool; none for an absent text.
    std::optional<std::string> valueText() const;

private:
    IdentifierParameter(std::string name, Value value) : name_(std::move(name)), value_(std::move(value)) {}

    std::string name_;
    Value value_;
};

using IdentifierParameters = std::vector<std::shared_ptr<const IdentifierParameter>>;

} // namespace ZRAccessibility

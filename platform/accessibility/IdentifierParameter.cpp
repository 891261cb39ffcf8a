/*
 * Builds shared, read-only name and value pairs, and turns the value into text whichever of its
 * two types it holds.
 */
#include "accessibility/IdentifierParameter.hpp"

namespace ZRAccessibility {

std::shared_ptr<const IdentifierParameter> IdentifierParameter::make(std::string name,
                                                                     std::optional<std::string> value) {
    // The constructor is private, so std::make_shared could not call it; hence the plain new.
    return std::shared_ptr<const IdentifierParameter>(new IdentifierParameter(std::move(name), std::move(value)));
}

std::shared_ptr<const IdentifierParameter> IdentifierParameter::make(std::string name, bool value) {
    return std::shared_ptr<const IdentifierParameter>(new IdentifierParameter(std::move(name), value));
}

// Without this overload a literal would convert to bool in preference to std::string. A null
// pointer becomes an absent text.
std::shared_ptr<const IdentifierParameter> IdentifierParameter::make(std::string name, const char* value) {
    return make(std::move(name), value ? std::optional<std::string>(value) : std::nullopt);
}

std::optional<std::string> IdentifierParameter::valueText() const {
    if (const bool* flag = std::get_if<bool>(&value_)) return *flag ? "true" : "false";
    return std::get<std::optional<std::string>>(value_);
}

} // namespace ZRAccessibility

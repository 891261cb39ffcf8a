/*
 * Writes an identifier and its state parameters into a node's accessibility properties, and
 * describes both modifiers as text. The functions at the end only build the records; the
 * properties change when applyAccessibility runs, which reads each parameter through valueText.
 */
#include "accessibility/ZRAccessibilityIdentifier.hpp"

#include <algorithm>

namespace ZRAccessibility {

std::string ZRAccessibilityIdentifierModifier::describe() const {
    return ui::describeValue(identifier) + (isRoot ? ", root" : "") + ", " + std::string(nameOf(scope));
}

void ZRAccessibilityIdentifierModifier::applyAccessibility(ui::AccessibilityProperties& properties) const {
    properties.identifier = identifier;
}

std::string ZRIdentifierAdditionalParametersModifier::describe() const {
    std::string text;
    for (const auto& parameter : parameters) {
        if (!parameter) continue;
        if (!text.empty()) text += ", ";
        const auto value = parameter->valueText();
        // An absent text shows as none here, though applyAccessibility leaves it out.
        text += parameter->name() + ": " + (value ? ui::describeValue(*value) : std::string("none"));
    }
    return text;
}

void ZRIdentifierAdditionalParametersModifier::applyAccessibility(ui::AccessibilityProperties& properties) const {
    auto& listed = properties.identifierParameters;
    for (const auto& parameter : parameters) {
        if (!parameter) continue;
        // Erasing before the check for absent text means a parameter without text still removes an
        // earlier entry of its name. With "value" listed as 40%, applying "value" as 50% leaves
        // one entry, now last in the list.
        std::erase_if(listed,
                      [&](const ui::IdentifierParameterText& entry) { return entry.name == parameter->name(); });
        if (auto value = parameter->valueText()) listed.push_back({parameter->name(), std::move(*value)});
    }
}

ZRAccessibilityIdentifierModifier zrAccessibilityIdentifier(std::string identifier, bool isRoot,
                                                            IdentifierScope scope) {
    return ZRAccessibilityIdentifierModifier{std::move(identifier), isRoot, scope};
}

ZRIdentifierAdditionalParametersModifier zrIdentifierAdditionalParameters(IdentifierParameters parameters) {
    return ZRIdentifierAdditionalParametersModifier{std::move(parameters)};
}

} // namespace ZRAccessibility

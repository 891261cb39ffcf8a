#pragma once
// What a node says to assistive technologies, gathered from its modifiers in order (a later
// modifier overrides an earlier one's label, value, hint and identifiers).

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/ViewCore.hpp"

namespace ui {

struct AccessibilityNamedAction {
    std::string name = {};
    std::function<void()> action = {};
};

struct IdentifierParameterText {
    std::string name = {};
    std::string value = {};
    friend bool operator==(const IdentifierParameterText&, const IdentifierParameterText&) = default;
};

struct AccessibilityProperties {
    std::optional<std::string> label = {};
    std::optional<std::string> value = {};
    std::optional<std::string> hint = {};
    std::optional<std::string> identifier = {};
    std::vector<IdentifierParameterText> identifierParameters = {};
    std::optional<std::string> helpIdentifier = {};
    AccessibilityTraits traits = AccessibilityTraits::none;
    // Removed by the node's own modifiers, so they also leave what its control brings (a button's trait).
    AccessibilityTraits removedTraits = AccessibilityTraits::none;
    bool hidden = false;
    std::optional<AccessibilityChildBehavior> children = {};
    std::vector<AccessibilityNamedAction> actions = {};
    std::function<void(AccessibilityAdjustmentDirection)> adjustableAction = {};
    std::optional<UnitPoint> activationPoint = {};

    void addTraits(AccessibilityTraits added) {
        traits = traits | added;
        removedTraits = removedTraits & ~added;
    }
    void removeTraits(AccessibilityTraits removed) {
        traits = traits & ~removed;
        removedTraits = removedTraits | removed;
    }
    bool hasTrait(AccessibilityTraits trait) const { return (traits & trait) == trait && trait != AccessibilityTraits::none; }
    // The parameter's value text, when the identifier carries one of that name.
    std::optional<std::string> parameter(std::string_view name) const {
        for (const auto& parameter : identifierParameters) {
            if (parameter.name == name) return parameter.value;
        }
        return std::nullopt;
    }
};

std::string describe(AccessibilityTraits traits);
std::string_view nameOf(AccessibilityChildBehavior behavior);

} // namespace ui

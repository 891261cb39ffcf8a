#pragma once
// Accessibility identifiers for UI automation, and parameters that describe a control's state
// next to them. Both are modifier records:
//
//   knob.modifier(zrAccessibilityIdentifier("swingKnob", false, IdentifierScope::element))
//       .modifier(zrIdentifierAdditionalParameters({IdentifierParameter::make("value", "50%")}));
//
// The identifier becomes the node's accessibility identifier, so ui::testing finds the view by it;
// the parameters join that identifier's parameters, a later one replacing an earlier one of the
// same name, and a parameter whose text is absent is not listed. Build the parameters while the
// body is built, so they follow the control's state on every redraw.

#include <string>
#include <string_view>

#include "accessibility/IdentifierParameter.hpp"
#include "accessibility/IdentifierScope.hpp"
#include "ui/ui.hpp"

namespace ZRAccessibility {

struct ZRAccessibilityIdentifierModifier {
    static constexpr std::string_view name = "zrAccessibilityIdentifier";
    std::string identifier;
    bool isRoot = false;
    IdentifierScope scope = IdentifierScope::automatic;

    std::string describe() const;
    void applyAccessibility(ui::AccessibilityProperties& properties) const;
};

struct ZRIdentifierAdditionalParametersModifier {
    static constexpr std::string_view name = "zrIdentifierAdditionalParameters";
    IdentifierParameters parameters;

    std::string describe() const;
    void applyAccessibility(ui::AccessibilityProperties& properties) const;
};

ZRAccessibilityIdentifierModifier zrAccessibilityIdentifier(std::string identifier, bool isRoot = false,
                                                            IdentifierScope scope = IdentifierScope::automatic);
ZRIdentifierAdditionalParametersModifier zrIdentifierAdditionalParameters(IdentifierParameters parameters);

} // namespace ZRAccessibility

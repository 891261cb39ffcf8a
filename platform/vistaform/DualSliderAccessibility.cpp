/*
 * Carries four optional spoken texts down the environment to a dual slider. Each factory function
 * makes a modifier that holds one text and names its slot; applying it rewrites that slot alone.
 */
#include "vistaform/DualSliderAccessibility.hpp"

namespace ZRVistaformControls {

namespace {

std::string_view nameOf(DualSliderAccessibilityModifier::Text text) {
    switch (text) {
    case DualSliderAccessibilityModifier::Text::lowerLabel: return "lowerLabel";
    case DualSliderAccessibilityModifier::Text::upperLabel: return "upperLabel";
    case DualSliderAccessibilityModifier::Text::lowerValue: return "lowerValue";
    case DualSliderAccessibilityModifier::Text::upperValue: return "upperValue";
    }
    // Only a value outside the enumerators gets here.
    return "";
}

} // namespace

std::string DualSliderAccessibilityModifier::describe() const { return std::string(nameOf(text)) + ": " + value; }

// Works on a copy of the inherited texts and stores it back whole, so labels set further up
// survive. Starting from an empty struct would wipe the other three. An empty string still counts
// as set, and so replaces the spoken number.
void DualSliderAccessibilityModifier::applyEnvironment(ui::EnvironmentValues& environment) const {
    auto texts = environment.get<DualSliderAccessibilityKey>();
    switch (text) {
    case Text::lowerLabel: texts.lowerLabel = value; break;
    case Text::upperLabel: texts.upperLabel = value; break;
    case Text::lowerValue: texts.lowerValue = value; break;
    case Text::upperValue: texts.upperValue = value; break;
    }
    environment.set<DualSliderAccessibilityKey>(std::move(texts));
}

DualSliderAccessibilityModifier dualSliderAccessibilityLowerLabel(std::string label) {
    // Brace order follows the struct's fields: the slot, then its text.
    return {DualSliderAccessibilityModifier::Text::lowerLabel, std::move(label)};
}
DualSliderAccessibilityModifier dualSliderAccessibilityUpperLabel(std::string label) {
    return {DualSliderAccessibilityModifier::Text::upperLabel, std::move(label)};
}
DualSliderAccessibilityModifier dualSliderAccessibilityLowerValue(std::string value) {
    return {DualSliderAccessibilityModifier::Text::lowerValue, std::move(value)};
}
DualSliderAccessibilityModifier dualSliderAccessibilityUpperValue(std::string value) {
    return {DualSliderAccessibilityModifier::Text::upperValue, std::move(value)};
}

} // namespace ZRVistaformControls

#pragma once
// What a dual slider's handles say to assistive technologies, set above the control:
//
//   slider.modifier(dualSliderAccessibilityLowerLabel("Lowest Note"))
//         .modifier(dualSliderAccessibilityLowerValue("C1"));
//
// A handle without a label set has none of its own; one without a value speaks its number.

#include <optional>
#include <string>
#include <string_view>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

struct DualSliderAccessibility {
    std::optional<std::string> lowerLabel;
    std::optional<std::string> upperLabel;
    std::optional<std::string> lowerValue;
    std::optional<std::string> upperValue;
    friend bool operator==(const DualSliderAccessibility&, const DualSliderAccessibility&) = default;
};

struct DualSliderAccessibilityKey {
    using Value = DualSliderAccessibility;
    static Value defaultValue() { return {}; }
};

// Sets one of the four texts, keeping the others from above.
struct DualSliderAccessibilityModifier {
    enum class Text : std::uint8_t { lowerLabel, upperLabel, lowerValue, upperValue };
    static constexpr std::string_view name = "dualSliderAccessibility";
    Text text = Text::lowerLabel;
    std::string value;

    std::string describe() const;
    void applyEnvironment(ui::EnvironmentValues& environment) const;
};

DualSliderAccessibilityModifier dualSliderAccessibilityLowerLabel(std::string label);
DualSliderAccessibilityModifier dualSliderAccessibilityUpperLabel(std::string label);
DualSliderAccessibilityModifier dualSliderAccessibilityLowerValue(std::string value);
DualSliderAccessibilityModifier dualSliderAccessibilityUpperValue(std::string value);

} // namespace ZRVistaformControls

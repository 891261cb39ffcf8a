#pragma once
// The horizontal guide on which a knob group lines up its label, its knob and the marker between
// its captions. A view that does not set it is aligned by its centre.

#include <string_view>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWKnobHCenterAlignment {
    static constexpr std::string_view name = "knobHCenter";
    static double defaultValue(const ui::ViewDimensions& dimensions) { return dimensions.width / 2; }
};

inline ui::HorizontalAlignment knobHCenter() { return ui::HorizontalAlignment::custom<TWKnobHCenterAlignment>(); }

// Sets the guide to the view's own horizontal centre.
inline ui::View alignedOnKnobCentre(const ui::View& view) {
    return view.alignmentGuide(knobHCenter(), [](const ui::ViewDimensions& dimensions) { return dimensions.width / 2; });
}

} // namespace ZRTonewrightUI

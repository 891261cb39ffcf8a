#pragma once
// The header pair of sliders. With complexity hidden the row keeps the width of both sliders,
// drawn and hit by nothing, and the intensity slider stands alone in its middle.

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

template <class ComplexitySlider, class IntensitySlider>
struct TWComplexityIntensitySliderGroup {
    ComplexitySlider complexitySlider;
    IntensitySlider intensitySlider;
    bool complexityHidden = false;

    TWComplexityIntensitySliderGroup(ComplexitySlider complexity, IntensitySlider intensity, bool hidesComplexity)
        : complexitySlider(std::move(complexity)), intensitySlider(std::move(intensity)),
          complexityHidden(hidesComplexity) {}

    ui::View body(ui::Context&) const {
        ui::View row = ui::HStack(ui::alignment::vCenter, 4, {ui::View(complexitySlider), ui::View(intensitySlider)});
        if (!complexityHidden) return row;
        return ui::ZStack(ui::Alignment::center(),
                          {row.hidden().accessibilityHidden(true).allowsHitTesting(false), ui::View(intensitySlider)});
    }
};

} // namespace ZRTonewrightUI

#pragma once
// The editor's flat horizontal value slider: a track as high as the slider with a thin bar as
// handle, set by dragging and returned to its default by the library's reset gestures.
//
//   ValueSlider(...).modifier(valueSliderStyle(std::make_shared<TWHorizontalValueSliderStyle>()))

#include "controls/sliders/TWHorizontalSliderDimensions.hpp"
#include "vistaform/ValueSlider.hpp"

namespace ZRTonewrightUI {

class TWHorizontalValueSliderStyle final : public ZRVistaformControls::ValueSliderStyle {
public:
    explicit TWHorizontalValueSliderStyle(TWHorizontalSliderDimensions sliderDimensions = TWHorizontalSliderDimensions::standard)
        : dimensions(sliderDimensions) {}

    ui::View makeBody(const ZRVistaformControls::ValueSliderStyleConfiguration& configuration) const override;

    TWHorizontalSliderDimensions dimensions;
};

} // namespace ZRTonewrightUI

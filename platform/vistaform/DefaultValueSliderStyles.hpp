#pragma once
// The library's own value-slider looks: a horizontal one chosen by slider type, and the vertical
// one a ValueSlider shows where no style is set. Both draw from the slider colours in the
// environment, set the value by position along their track and reset on a double click.

#include <cstdint>
#include <string_view>

#include "vistaform/ValueSlider.hpp"

namespace ZRVistaformControls {

enum class SliderType : std::uint8_t {
    // Filled from the lower bound.
    regular = 0,
    // Filled from the neutral value, either way.
    bipolar = 1,
};

std::string_view nameOf(SliderType type);

// A thin groove 20 points high across the width offered, with a round thumb.
class DefaultHorizontalValueSliderStyle final : public ValueSliderStyle {
public:
    static constexpr double height = 20;
    static constexpr double trackThickness = 4;
    static constexpr double thumbDiameter = 14;

    explicit DefaultHorizontalValueSliderStyle(SliderType sliderType) : type(sliderType) {}
    ui::View makeBody(const ValueSliderStyleConfiguration& configuration) const override;

    SliderType type;
};

// A groove up the height offered (140 points where none is), 30 wide, with a bar thumb.
class DefaultVerticalValueSliderStyle final : public ValueSliderStyle {
public:
    static constexpr double width = 30;
    static constexpr double idealHeight = 140;
    static constexpr double minimumHeight = 40;
    static constexpr double trackThickness = 4;
    static constexpr double thumbWidth = 22;
    static constexpr double thumbThickness = 8;

    ui::View makeBody(const ValueSliderStyleConfiguration& configuration) const override;
};

} // namespace ZRVistaformControls

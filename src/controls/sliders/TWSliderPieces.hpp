#pragma once
// The pieces the editor's own sliders are drawn from: the groove, the thumb and the filled stretch.
// None holds a colour: each reads the slider colours set above it (`sliderColors(_:)`).

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// A rounded groove filling the space offered, in the track colour with an inner shadow.
struct TWSliderTrack {
    double cornerRadius = 0;
    double shadowBlur = 1;
    ui::Point shadowOffset = {0, 0};

    // Every track has a soft inner shadow without offset.
    explicit TWSliderTrack(double radius) : cornerRadius(radius) {}

    ui::View body(ui::Context& ctx) const;
};

// A fixed-size rounded bar in the thumb colour, drawn from the top leading corner of the space
// offered; the view itself takes all of that space, so its caller places it by offset.
struct TWSliderHandle {
    double width = 0;
    double height = 0;
    double cornerRadius = 0;

    // Horizontal: thickness across the track is the width and length the height; else swapped.
    TWSliderHandle(bool isHorizontal, double thickness, double length, double radius)
        : width(isHorizontal ? thickness : length), height(isHorizontal ? length : thickness), cornerRadius(radius) {}

    ui::View body(ui::Context& ctx) const;
};

// A plain rectangle in the track fill colour, filling the space offered.
struct TWSliderTrackFill {
    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

#pragma once
// The geometry of the editor's flat horizontal sliders, in points.

namespace ZRTonewrightUI {

struct TWHorizontalSliderDimensions {
    // The handle bar's thickness along the track.
    double handleSize = 4;
    double handleCornerRadius = 2;
    double trackCornerRadius = 3;
    // The height of the whole slider, which is the track's thickness too.
    double trackSize = 30;
    // The gap between the track's top and bottom edges and the ends of the handle.
    double trackInnerPadding = 2;

    static const TWHorizontalSliderDimensions standard;

    friend bool operator==(const TWHorizontalSliderDimensions&, const TWHorizontalSliderDimensions&) = default;
};

inline constexpr TWHorizontalSliderDimensions TWHorizontalSliderDimensions::standard{};

} // namespace ZRTonewrightUI

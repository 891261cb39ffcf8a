#pragma once
// The slider colour sets of the desktop and the tablet layout. Both take thumb, track, fill and
// indicator from the palette; only the track fill and the indicator take the opacity, so a locked
// slider keeps its thumb and groove at full strength.

#include "ui/ui.hpp"
#include "vistaform/SliderColors.hpp"

namespace ZRTonewrightUI {

// The palette colours both layouts share.
struct TWPaletteSliderColors : ZRVistaformControls::SliderColors {
    explicit TWPaletteSliderColors(double opacity);

    ui::Color thumbColor;
    ui::Color trackColor;
    ui::Color trackFillColor;
    ui::Color indicatorColor;

    ui::Color thumb() const override { return thumbColor; }
    ui::Color track() const override { return trackColor; }
    ui::Color trackFill() const override { return trackFillColor; }
    ui::Color indicator() const override { return indicatorColor; }
};

// Transparent fills; borders, shadows, tick marks and modulation line as the library draws them.
struct TWSliderColorsDeskora final : TWPaletteSliderColors {
    using TWPaletteSliderColors::TWPaletteSliderColors;

    ui::Color fillTop() const override { return ui::Color::clear(); }
    ui::Color fillBottom() const override { return ui::Color::clear(); }
};

// No borders, fills or shadows. No view of this build uses the tablet set.
struct TWSliderColorsTablora final : TWPaletteSliderColors {
    using TWPaletteSliderColors::TWPaletteSliderColors;

    ui::Color borderTop() const override { return ui::Color::clear(); }
    ui::Color borderBottom() const override { return ui::Color::clear(); }
    ui::Color fillTop() const override { return ui::Color::clear(); }
    ui::Color fillBottom() const override { return ui::Color::clear(); }
    ui::Color handleShadow() const override { return ui::Color::clear(); }
    ui::Color trackShadow() const override { return ui::Color::clear(); }
};

} // namespace ZRTonewrightUI

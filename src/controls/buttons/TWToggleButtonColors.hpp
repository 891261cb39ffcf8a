#pragma once
// The text toggle buttons' colours: the standard set, and the locked set in which the four fills
// and labels are at half strength while border and shadow stay as they are.

#include "ui/ui.hpp"
#include "vistaform/ToggleColors.hpp"

namespace ZRTonewrightUI {

class TWToggleButtonColors final : public ZRVistaformControls::ToggleColors {
public:
    static constexpr double lockedOpacity = 0.5;

    TWToggleButtonColors(ui::Color backgroundOff, ui::Color backgroundOn, ui::Color labelOff, ui::Color labelOn,
                         ui::LinearGradient borderGradient, ui::Color shadow);
    // Built afresh on each call.
    static TWToggleButtonColors standard();
    static TWToggleButtonColors locked();

    ui::Color backgroundOff() const override { return backgroundOff_; }
    ui::Color backgroundOn() const override { return backgroundOn_; }
    ui::Color labelOff() const override { return labelOff_; }
    ui::Color labelOn() const override { return labelOn_; }
    ui::LinearGradient borderGradient() const override { return borderGradient_; }
    ui::Color shadow() const override { return shadow_; }

private:
    ui::Color backgroundOff_;
    ui::Color backgroundOn_;
    ui::Color labelOff_;
    ui::Color labelOn_;
    ui::LinearGradient borderGradient_;
    ui::Color shadow_;
};

} // namespace ZRTonewrightUI

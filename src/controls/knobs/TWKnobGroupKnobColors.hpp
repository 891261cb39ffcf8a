#pragma once
// The knob groups' knob colours, all drawn at one opacity: full strength, or dimmed while the
// knob's parameter is locked. The borders and the shadow keep the control library's look.

#include "ui/ui.hpp"
#include "vistaform/KnobColors.hpp"

namespace ZRTonewrightUI {

class TWKnobGroupKnobColorsDeskora final : public ZRVistaformControls::KnobColors {
public:
    explicit TWKnobGroupKnobColorsDeskora(double opacity);

    ui::Color body() const override { return body_; }
    ui::Color track() const override { return track_; }
    ui::Color trackFill() const override { return trackFill_; }
    ui::Color indicator() const override { return indicator_; }
    ui::Color fillTop() const override { return fillTop_; }
    ui::Color fillBottom() const override { return fillBottom_; }

private:
    ui::Color body_;
    ui::Color track_;
    ui::Color trackFill_;
    ui::Color indicator_;
    ui::Color fillTop_;
    ui::Color fillBottom_;
};

} // namespace ZRTonewrightUI

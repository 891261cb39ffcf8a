#pragma once
// The colours of a scrubber that stands for a control's label: its label and its value; the rest
// keep the control library's look.

#include "ui/ui.hpp"
#include "vistaform/ScrubberColors.hpp"

namespace ZRTonewrightUI {

class TWScrubberLabelColors final : public ZRVistaformControls::ScrubberColors {
public:
    TWScrubberLabelColors(ui::Color labelColor, ui::Color valueColor)
        : label_(std::move(labelColor)), value_(std::move(valueColor)) {}

    ui::Color label() const override { return label_; }
    ui::Color value() const override { return value_; }

private:
    ui::Color label_;
    ui::Color value_;
};

} // namespace ZRTonewrightUI

#pragma once
// The text toggle buttons' look: the label on the button plate in the environment's toggle colours
// of its state. One click anywhere on the plate writes the negation of the bound state; what the
// state is bound to decides what follows (the toggle views send it to the host).

#include "controls/style/TWButtonMetrics.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWToggleStyle final : public ui::ToggleStyle {
public:
    explicit TWToggleStyle(TWButtonMetrics metrics) : metrics_(metrics) {}

    const TWButtonMetrics& metrics() const { return metrics_; }
    ui::View makeBody(const ui::ToggleStyleConfiguration& configuration) const override;

private:
    TWButtonMetrics metrics_;
};

// What the style draws for a state; the colours are read where it is placed.
struct TWToggleViewInternal {
    ui::View label;
    TWButtonMetrics metrics;
    bool isOn = false;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

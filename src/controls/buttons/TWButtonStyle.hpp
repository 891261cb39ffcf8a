#pragma once
// The editor's push buttons: the toggle buttons' plate in the environment's button colours, pressed
// or at rest. Pressing and releasing are the platform button's own; the style only draws them.

#include "controls/style/TWButtonMetrics.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWButtonStyle final : public ui::ButtonStyle {
public:
    ui::View makeBody(const ui::ButtonStyleConfiguration& configuration) const override;
};

struct TWButtonStyleView {
    ui::View label;
    bool isPressed = false;
    TWButtonMetrics metrics = TWButtonMetrics::button;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

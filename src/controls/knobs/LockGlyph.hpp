#pragma once
// The lock beside a knob's name: closed in the accent colour while locked, open in the label
// colour otherwise, always as large as the open lock so that the name does not move when it
// flips. As a toggle style it turns any toggle into that glyph, flipped by a click.

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct LockGlyphView {
    ui::Binding<bool> isLocked;

    ui::View body(ui::Context&) const;
};

class LockGlyphToggleStyle final : public ui::ToggleStyle {
public:
    ui::View makeBody(const ui::ToggleStyleConfiguration& configuration) const override;
};

} // namespace ZRTonewrightUI

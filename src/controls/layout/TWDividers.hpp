#pragma once
// The editor's dividers: a 1-point line across the space offered, or down it.

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// Horizontal, in the editor view divider colour.
struct TWEditorViewDivider {
    ui::View body(ui::Context& ctx) const;
};

// Vertical, between controls.
struct TWControlDivider {
    ui::View body(ui::Context& ctx) const;
};

// A horizontal divider in a grid that spans the cell the other cells define, sizing nothing.
struct TWGridRowEditorViewDivider {
    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

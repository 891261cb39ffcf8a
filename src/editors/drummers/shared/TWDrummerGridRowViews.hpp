#pragma once
// The cells of a drummer grid row: the kit-piece buttons on the left, the variation picker on the
// right, and the row of buttons each drummer puts in its left cell.

#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// Its content centred in a flexible clear area.
struct TWDrummerGridRowFirstColumnView {
    ui::View content;

    ui::View body(ui::Context& ctx) const;
};

// Its content centred in all the width the column has.
struct TWDrummerGridRowSecondColumnView {
    ui::View content;

    ui::View body(ui::Context& ctx) const;
};

// The buttons 16 apart, 24 in from either side, one accessibility element that contains them.
struct TWSharedDrummerToggleButtonsLayoutView {
    std::function<ui::View()> content;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

#pragma once
// A row aligned on the variation-icon guide, so a variation icon lines up with the controls of
// neighbouring rows.

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWVariationIconCenterAlignedHStack {
    ui::View content;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

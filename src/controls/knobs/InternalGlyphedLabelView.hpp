#pragma once
// A label followed by a glyph, vertically centred: a knob's name with its lock. The label gives
// way first, cut in its middle.

#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct InternalGlyphedLabelView {
    std::function<ui::View()> labelView;
    std::function<ui::View()> glyphView;
    double spacing = 0;

    ui::View body(ui::Context&) const {
        return ui::HStack(ui::alignment::vCenter, spacing,
                          {labelView().truncationMode(ui::TruncationMode::middle), glyphView()});
    }
};

} // namespace ZRTonewrightUI

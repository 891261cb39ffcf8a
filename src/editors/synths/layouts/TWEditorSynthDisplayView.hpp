#pragma once
// The content of a synth display page: a top row with the more menu, a divider, a middle row and
// a large display. The display section takes its height before the top row does.

#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWEditorSynthDisplayView {
    ui::View top;
    ui::View middle;
    ui::View display;
    ui::View moreMenu;

    // Each builder runs here, once.
    TWEditorSynthDisplayView(const std::function<ui::View()>& makeTop, const std::function<ui::View()>& makeMiddle,
                             const std::function<ui::View()>& makeDisplay, const std::function<ui::View()>& makeMoreMenu);

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

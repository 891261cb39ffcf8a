#pragma once
// A more menu over a display: at the trailing edge, 32 points in, centred vertically.

#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWEditorMoreMenuZStackLayout {
    ui::View content;
    ui::View moreMenu;

    TWEditorMoreMenuZStackLayout(const std::function<ui::View()>& makeContent,
                                 const std::function<ui::View()>& makeMoreMenu)
        : content(makeContent()), moreMenu(makeMoreMenu()) {}

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

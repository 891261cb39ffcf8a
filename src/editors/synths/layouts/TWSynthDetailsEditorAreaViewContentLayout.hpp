#pragma once
// The content of a synth details page: an optional headline with the more menu at its trailing
// edge, the top row, the free height, an optional middle headline and the bottom row. A missing
// middle headline keeps its line so the bottom row does not move.

#include <functional>
#include <optional>
#include <string>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWSynthDetailsEditorAreaViewContentLayout {
    ui::View top;
    ui::View bottom;
    ui::View moreMenu;
    std::optional<std::string> topHeadlineString;
    std::optional<std::string> middleHeadlineString;

    // Each builder runs here, once.
    TWSynthDetailsEditorAreaViewContentLayout(const std::function<ui::View()>& makeTop, const std::function<ui::View()>& makeBottom,
                                              const std::function<ui::View()>& makeMoreMenu,
                                              std::optional<std::string> topHeadline = std::nullopt,
                                              std::optional<std::string> middleHeadline = std::nullopt);

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

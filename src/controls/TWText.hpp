#pragma once
// A text, shown as given, in a colour.

#include <string>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWText {
    std::string text;
    ui::Color color;

    ui::View body(ui::Context&) const { return ui::Text(text).foregroundStyle(color); }
};

} // namespace ZRTonewrightUI

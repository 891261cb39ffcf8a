#pragma once
// The horizontal line on which the root layout centres the page picker over the page area. A view
// that does not set it answers its own horizontal centre.

#include <string_view>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct EditorAreaCenter {
    static constexpr std::string_view name = "editorAreaCenter";
    static double defaultValue(const ui::ViewDimensions& dimensions) { return dimensions.width / 2; }

    // One guide for every user.
    static ui::HorizontalAlignment alignment() { return ui::HorizontalAlignment::custom<EditorAreaCenter>(); }
};

} // namespace ZRTonewrightUI

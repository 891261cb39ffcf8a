#pragma once
// The standard paddings of controls.

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// `controlTopPadding` above the content.
struct TWDefaultTopPaddingModifier {
    ui::View body(const ui::View& content) const;
};

// `verticalPaddingMin` below the content.
struct TWDefaultBottomPaddingModifier {
    ui::View body(const ui::View& content) const;
};

// 32 points on the leading and trailing edges of the synth editors' displays and panels.
struct TWDefaultSynthEditorHorizontalPaddingModifier {
    ui::View body(const ui::View& content) const;
};

ui::View defaultTopPadding(const ui::View& view);
ui::View defaultBottomPadding(const ui::View& view);
ui::View defaultSynthEditorHorizontalPadding(const ui::View& view);

} // namespace ZRTonewrightUI

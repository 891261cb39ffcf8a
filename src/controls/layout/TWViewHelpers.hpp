#pragma once
// Small helpers applicable to any view.

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// While `isHidden` holds the view is transparent, disabled and not announced, yet keeps its place
// and size; otherwise it is drawn, enabled and accessible. The condition is read once, here.
ui::View hidden(const ui::View& view, bool isHidden);

// Semibold text: section titles and headlines.
ui::View semiboldFontWeight(const ui::View& view);

// The background of a grouped form: the content as it is.
struct FormGroupedBackground {
    ui::View body(const ui::View& content) const { return content; }
};

ui::View formGroupedBackground(const ui::View& view);

} // namespace ZRTonewrightUI

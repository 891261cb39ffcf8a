/*
 * Builds new views from the given one by adding modifiers.
 */
#include "controls/layout/TWViewHelpers.hpp"

namespace ZRTonewrightUI {

ui::View hidden(const ui::View& view, bool isHidden) {
    // Opacity leaves the layout alone, which is why the place and size survive.
    return view.opacity(isHidden ? 0 : 1).disabled(isHidden).accessibilityHidden(isHidden);
}

ui::View semiboldFontWeight(const ui::View& view) { return view.fontWeight(ui::FontWeight::semibold); }

ui::View formGroupedBackground(const ui::View& view) { return FormGroupedBackground{}.body(view); }

} // namespace ZRTonewrightUI

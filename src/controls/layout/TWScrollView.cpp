/*
 * Sets the colour scheme twice, dark outside the scroll view and the surrounding one inside it, so
 * the content never sees the dark override.
 */
#include "controls/layout/TWScrollView.hpp"

#include "controls/layout/TWViewBuilders.hpp"

namespace ZRTonewrightUI {

ui::View TWScrollView::body(ui::Context& ctx) const {
    const auto surroundings = ctx.environment<ui::ColorSchemeKey>();
    ui::View scrolled = built(content);
    return ui::ScrollView(ui::Axes::vertical, true, scrolled.environment<ui::ColorSchemeKey>(surroundings))
        .environment<ui::ColorSchemeKey>(ui::ColorScheme::dark);
}

} // namespace ZRTonewrightUI

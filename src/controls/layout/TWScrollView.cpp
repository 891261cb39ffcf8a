#include "controls/layout/TWScrollView.hpp"

namespace ZRTonewrightUI {

ui::View TWScrollView::body(ui::Context& ctx) const {
    const auto surroundings = ctx.environment<ui::ColorSchemeKey>();
    ui::View scrolled = content ? content() : ui::View();
    return ui::ScrollView(ui::Axes::vertical, true, scrolled.environment<ui::ColorSchemeKey>(surroundings))
        .environment<ui::ColorSchemeKey>(ui::ColorScheme::dark);
}

} // namespace ZRTonewrightUI

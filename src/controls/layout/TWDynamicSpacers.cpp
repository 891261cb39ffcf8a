/*
 * Turns the size class in the environment into a size range for an invisible view, so a parent
 * passes only limits and never checks the class itself.
 */
#include "controls/layout/TWDynamicSpacers.hpp"

#include "controls/layout/TWSizeClass.hpp"

namespace ZRTonewrightUI {

ui::View TWDynamicVSpacerView::body(ui::Context& ctx) const {
    // With limits 12 and 24, regular gives a range of 12 to 24; another class gives 12 to 12, a
    // fixed height.
    const bool roomy = ctx.environment<TWVerticalSizeClassKey>() == TWVerticalSizeClass::regular;
    return ui::Color::clear().frame(ui::FlexibleFrame{
        .maxWidth = 1,
        .minHeight = minHeight,
        .maxHeight = roomy ? std::optional<double>(maxHeight) : minHeight,
    });
}

ui::View TWDynamicHSpacerView::body(ui::Context& ctx) const {
    // The test relies on the size classes being declared in ascending order.
    const bool roomy = ctx.environment<TWHorizontalSizeClassKey>() >= TWHorizontalSizeClass::large;
    return ui::Color::clear().frame(ui::FlexibleFrame{
        .minWidth = minWidth,
        .maxWidth = roomy ? std::optional<double>(maxWidth) : minWidth,
        .maxHeight = 1,
    });
}

ui::View TWVSpacer::body(ui::Context&) const {
    return ui::Spacer().frame(ui::FlexibleFrame{.maxHeight = ui::infinity});
}

ui::View TWSpacerContainerView::body(ui::Context&) const {
    return ui::ZStack(alignment, {ui::Color::clear().frame(10, std::nullopt), content});
}

} // namespace ZRTonewrightUI

/*
 * Weighs both size classes against their thresholds on each pass and calls the builder of the
 * winning arrangement, giving the other branch an empty view.
 */
#include "controls/layout/TWEditorAdaptiveContainerView.hpp"

#include <optional>

#include "controls/layout/TWViewBuilders.hpp"

namespace ZRTonewrightUI {

ui::View TWEditorAdaptiveContainerView::body(ui::Context& ctx) const {
    const auto horizontal = ctx.environment<TWHorizontalSizeClassKey>();
    const auto vertical = ctx.environment<TWVerticalSizeClassKey>();
    // No class ranks above xlarge, so the comparison alone could not succeed there; the equality
    // lifts the condition. With a threshold of medium, large passes and medium does not.
    const bool wideEnough = horizontalThreshold == TWHorizontalSizeClass::xlarge || horizontal > horizontalThreshold;
    const bool tallEnough = verticalThreshold == TWVerticalSizeClass::regular || vertical > verticalThreshold;
    const bool split = wideEnough && tallEnough;
    // Only the arrangement shown is built.
    ui::View horizontalSplit = split ? built(horizontalSplitContent).transition(ui::Transition::identity) : ui::View();
    ui::View verticalSplit = split ? ui::View() : built(verticalSplitContent).transition(ui::Transition::identity);
    return ui::If(split, horizontalSplit, verticalSplit).animation(std::nullopt, horizontal);
}

} // namespace ZRTonewrightUI

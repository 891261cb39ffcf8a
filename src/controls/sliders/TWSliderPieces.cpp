/*
 * Paints the slider pieces with the slider colours found in the environment at each drawing, so
 * one set of colours placed above a slider restyles its track, thumb and fill together.
 */
#include "controls/sliders/TWSliderPieces.hpp"

#include "vistaform/SliderColors.hpp"

namespace ZRTonewrightUI {

using ZRVistaformControls::SliderColorsKey;

ui::View TWSliderTrack::body(ui::Context& ctx) const {
    const auto colors = ctx.environment<SliderColorsKey>();
    const auto paint = ui::Paint(colors->track()).innerShadow(colors->trackShadow(), shadowBlur, shadowOffset.x, shadowOffset.y);
    return ui::RoundedRectangle(cornerRadius, ui::RoundedCornerStyle::continuous)
        .fill(paint, ui::FillStyle{.evenOdd = false, .antialiased = true});
}

ui::View TWSliderHandle::body(ui::Context& ctx) const {
    const auto colors = ctx.environment<SliderColorsKey>();
    // The order of the two frames matters: the inner one fixes the bar's size, the outer one grows
    // around it and pins it to the corner from which a caller's offset counts.
    return ui::RoundedRectangle(cornerRadius, ui::RoundedCornerStyle::continuous)
        .fill(colors->thumb())
        .frame(width, height)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading()});
}

ui::View TWSliderTrackFill::body(ui::Context& ctx) const {
    return ui::Rectangle().fill(ctx.environment<SliderColorsKey>()->trackFill());
}

} // namespace ZRTonewrightUI

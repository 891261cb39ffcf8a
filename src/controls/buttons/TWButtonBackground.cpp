/*
 * Draws the button plate and lays a label on it, sized by the metrics.
 */
#include "controls/buttons/TWButtonBackground.hpp"

namespace ZRTonewrightUI {

ui::View TWButtonBackground::body(ui::Context&) const {
    const auto shape = ui::RoundedRectangle(cornerRadius, ui::RoundedCornerStyle::continuous);
    // The border comes second so that it lies over the fill.
    return ui::ZStack({
        shape.fill(ui::Paint(color).dropShadow(shadow, shadowRadius, 0, shadowOffsetY)),
        shape.strokeBorder(border, borderWidth),
    });
}

} // namespace ZRTonewrightUI

namespace ZRTonewrightUI {

ui::View buttonFace(const ui::View& label, const ui::Color& labelColor, const TWButtonMetrics& metrics,
                    TWButtonBackground background) {
    // The order matters: paddings come before the frames and so count toward the least width and
    // the height, and the background comes last to cover the framed area.
    return label.foregroundColor(labelColor)
        .multilineTextAlignment(ui::TextAlignment::center)
        .padding(ui::Edges::horizontal, metrics.horizontalPadding)
        .padding(ui::Edges::vertical, metrics.verticalPadding)
        .frame(ui::FlexibleFrame{.minWidth = metrics.minWidth})
        .frame(std::nullopt, metrics.height)
        .background(std::move(background));
}

} // namespace ZRTonewrightUI

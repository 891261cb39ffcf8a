/*
 * Draws the grid from a callback that holds its own copy of the view, so drawing does not depend
 * on this view object still existing.
 */
#include "editors/synths/envelope/TWEnvelopeBackgroundView.hpp"

#include <cmath>

namespace ZRTonewrightUI {

ui::View TWEnvelopeBackgroundView::body(ui::Context&) const {
    const auto self = *this;
    return ui::Canvas([self](ui::GraphicsContext& context, ui::Size size) {
        if (self.lineCount <= 0) return;
        const double scale = context.displayScale();
        const auto snapped = [scale](double v) { return scale > 0 ? std::round(v * scale) / scale : v; };
        const double first = self.lineWidth / 2, last = size.height - self.lineWidth / 2;
        for (int i = 0; i < self.lineCount; ++i) {
            // A single line takes the top position, which also avoids a division by zero. With
            // height 101, width 1 and three lines, y is 0.5, 50.5 and 100.5 before snapping.
            const double y = self.lineCount == 1 ? first : first + (last - first) * i / (self.lineCount - 1);
            ui::Path line;
            line.move({snapped(0), snapped(y)});
            line.addLine({snapped(size.width), snapped(y)});
            context.stroke(line, self.color, self.lineWidth);
        }
    });
}

} // namespace ZRTonewrightUI

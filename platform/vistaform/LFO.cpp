/*
 * Draws a waveform on a gradient and lays draggable handles over its display. `body` reads the
 * colours and dimensions from the environment, then waits for the geometry, because the handle
 * positions depend on the size. The curve is sampled by `lfoLinePath`, while the handles get their
 * positions from the fractions of their value configurations. `placed` then puts the curve and the
 * handles at their computed rectangles.
 */
#include "vistaform/LFO.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "vistaform/DisplayHandleDrag.hpp"
#include "vistaform/PlacedLayout.hpp"

namespace ZRVistaformControls {

namespace {

constexpr double inset = LFO::handleDiameter / 2;

// Values -1...1 on the height, kept clear of the edges by half a handle.
double yFor(double value, double height) {
    // Infinities also go to the centre line, not to an edge.
    const double limited = std::isfinite(value) ? std::clamp(value, -1.0, 1.0) : 0.0;
    // At a height of 114 the usable part is 100, so 1 lands at y 7, 0 at 57 and -1 at 107. The
    // limit to 0 covers displays lower than a handle.
    const double usable = std::max(height - 2 * inset, 0.0);
    return inset + (1 - limited) / 2 * usable;
}

// The border is the larger circle showing round the smaller one: an outer width of 4 pads by 2,
// leaving a 10 point disc inside the 14 point handle.
ui::View handle(const LFOColors& colors, const LFODimensions& dimensions) {
    return ui::ZStack(ui::Alignment::center(), {ui::Circle().fill(colors.lineBorder),
                                                ui::View(ui::Circle().fill(colors.line)).padding(dimensions.lineOuterWidthDefault / 2)});
}

} // namespace

ui::Path lfoLinePath(const std::function<double(double)>& shape, ui::Size size) {
    ui::Path path;
    // Calling an empty function would throw, and the negated test also stops a NaN width.
    if (!shape || !(size.width > 0)) return path;
    // The extra sample closes the last interval: a width of 100 gives 101 points. Two is the least
    // that makes a line and keeps the divisor below from being zero.
    const int samples = std::max(2, static_cast<int>(std::ceil(size.width / LFO::sampleSpacing)) + 1);
    for (int i = 0; i < samples; ++i) {
        const double position = static_cast<double>(i) / (samples - 1);
        const ui::Point point{position * size.width, yFor(shape(position), size.height)};
        if (i == 0) {
            path.move(point);
        } else {
            path.addLine(point);
        }
    }
    return path;
}

ui::View LFO::body(ui::Context& ctx) const {
    const auto colors = ctx.environment<LFOColorsKey>();
    const auto dimensions = ctx.environment<LFODimensionsKey>();
    const auto shown = waveform;
    // Each handle has its own state key, so the two drags don't share a session.
    const auto phaseSession = ctx.state<std::shared_ptr<DisplayHandleDragSession>>("phaseDrag", std::make_shared<DisplayHandleDragSession>()).get();
    const auto symmetrySession =
        ctx.state<std::shared_ptr<DisplayHandleDragSession>>("symmetryDrag", std::make_shared<DisplayHandleDragSession>()).get();
    return ui::GeometryReader([shown, colors, dimensions, phaseSession, symmetrySession](const ui::GeometryProxy& proxy) {
        const ui::Size size = proxy.size;
        auto curve = ui::Canvas([shape = shown.shape, colors, dimensions](ui::GraphicsContext& context, ui::Size canvasSize) {
            ui::Path background;
            background.addRect({{0, 0}, canvasSize});
            context.fill(background, colors.backgroundGradient);
            const ui::Path line = lfoLinePath(shape, canvasSize);
            const ui::StrokeStyle round{.lineCap = ui::LineCap::round, .lineJoin = ui::LineJoin::round};
            auto outer = round;
            outer.lineWidth = dimensions.lineOuterWidthDefault;
            auto inner = round;
            inner.lineWidth = dimensions.lineInnerWidthDefault;
            // The wide border goes first and the thin line on top of it; with widths 4 and 1, 1.5
            // points of border show on each side.
            context.stroke(line, colors.lineBorder, outer);
            context.stroke(line, colors.line, inner);
        });
        // The curve fills the whole display, so it is kept out of hit testing and leaves the
        // pointer to the handles.
        std::vector<PlacedView> pieces{{ui::View(std::move(curve)).allowsHitTesting(false), {{0, 0}, size}}};
        // The distance a handle's leading edge can move: at a width of 214 it is 200, and a
        // fraction of 0.5 puts the handle's centre at 107, the middle. The drag gets the same
        // length.
        const double travel = std::max(size.width - handleDiameter, 0.0);
        // The phase handle rides the centre line across the whole width.
        const double phaseX = shown.phase.fraction() * travel;
        pieces.push_back({handle(colors, dimensions)
                              .accessibilityIdentifier("lfoPhaseHandle")
                              .gesture(displayHandleDrag(phaseSession, shown.phase, DisplayDragAxis::horizontal, travel)),
                          {{phaseX, size.height / 2 - inset}, {handleDiameter, handleDiameter}}});
        // The symmetry handle sits on the first cycle's peak row, over its half of the width.
        if (shown.symmetry) {
            // At a width of 214 this is 93, so the handle's trailing edge stops at 107, the middle
            // of the display. At y 0 its centre is half a handle down, where `yFor` puts the value
            // 1.
            const double half = std::max(size.width / 2 - handleDiameter, 0.0);
            const double symmetryX = shown.symmetry->fraction() * half;
            pieces.push_back({handle(colors, dimensions)
                                  .accessibilityIdentifier("lfoSymmetryHandle")
                                  .gesture(displayHandleDrag(symmetrySession, *shown.symmetry, DisplayDragAxis::horizontal, half)),
                              {{symmetryX, 0}, {handleDiameter, handleDiameter}}});
        }
        return placed(size, std::move(pieces));
    });
}

} // namespace ZRVistaformControls

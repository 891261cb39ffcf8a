/*
 * Draws an envelope as a stroked line with draggable handles on top. One geometry, worked out from
 * the values and the offered size, places the line, the points and the curve handles, and also
 * gives the drags their scale. A drag writes through the value configurations it began with and
 * leaves the view's own values alone. The drag sessions live in the context's state, one per point
 * index, so a rebuild in the middle of a drag can pick up the one in progress.
 */
#include "vistaform/Envelope.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "vistaform/DisplayHandleDrag.hpp"
#include "vistaform/HeldDrag.hpp"
#include "vistaform/Numeric.hpp"
#include "vistaform/PlacedLayout.hpp"

namespace ZRVistaformControls {

namespace {

// A curved segment is drawn as this many straight pieces; a straight one needs a single piece.
constexpr int curveSamples = 32;
// How far the strongest curve bends a segment.
constexpr double maximumBend = 24;

// Maps 0 to 0 and 1 to 1 for every k, so a bent segment still meets its end points. Positive k
// sags below the straight line, negative k bulges above it by the mirrored amount: at v = 0.5, k =
// 24 gives 4 / 20 = 0.2 and k = -24 gives 16 / 20 = 0.8. For v in 0...1 neither denominator falls
// below 8.
double bend(double v, double k) {
    if (k > 0) return 8 * v / (8 + k * (1 - v));
    if (k < 0) return v * (8 - k) / (8 - k * v);
    return v;
}

// A point's drag moves both of its coordinates that it may edit, as one edit of each.
struct PointDragSession {
    // Holds the configurations as they were at the press; a coordinate that may not be edited
    // stays empty and is neither written nor reported.
    struct Open {
        ui::Point start;
        std::optional<ValueConfiguration> x;
        std::optional<ValueConfiguration> y;
        double startX;
        double startY;
    };
    std::optional<Open> open;
};

// Each move is measured from the press, not from the previous event, so nothing accumulates: a
// pointer that overshoots the range must come back inside it before the value moves again.
ui::DragGesture pointDrag(std::shared_ptr<PointDragSession> session, const EnvelopeValue& value, double travel, double rise) {
    std::optional<ValueConfiguration> x, y;
    if (contains(value.editDirections, ui::Axes::horizontal)) x = value.xValue;
    if (contains(value.editDirections, ui::Axes::vertical)) y = value.yValue;
    return heldDrag(
        std::move(session),
        [x, y](const ui::DragValue& drag, PointDragSession& held) {
            held.open = PointDragSession::Open{drag.startLocation, x, y, x ? x->fraction() : 0, y ? y->fraction() : 0};
            if (held.open->x) held.open->x->onEditingChanged(true);
            // The first callback may have closed the session, so it is checked again before y is
            // touched.
            if (held.open && held.open->y) held.open->y->onEditingChanged(true);
        },
        [travel, rise](PointDragSession::Open& open, ui::Point location) {
            // The travel is zero when the display is no wider than its insets; the test avoids
            // dividing by it.
            if (open.x && travel > 0) {
                // With a start of 0.5 and a travel of 100 points, moving 30 points right gives
                // 0.8, and 70 points right is held at 1.
                const double fraction = clamped(open.startX + (location.x - open.start.x) / travel, {0.0, 1.0});
                if (fraction != open.x->fraction()) open.x->setFraction(fraction);
            }
            if (open.y && rise > 0) {
                // Screen y grows downwards, so the difference is taken the other way round to make
                // an upward drag raise the value.
                const double fraction = clamped(open.startY + (open.start.y - location.y) / rise, {0.0, 1.0});
                if (fraction != open.y->fraction()) open.y->setFraction(fraction);
            }
        },
        [](PointDragSession::Open& open) {
            // heldDrag has already emptied the session by now, so these run on the copy moved out
            // of it.
            if (open.x) open.x->onEditingChanged(false);
            if (open.y) open.y->onEditingChanged(false);
        });
}

// Only the height is bent; x advances evenly with t.
ui::Point along(ui::Point from, ui::Point to, double t, const std::optional<EnvelopeCurve>& curve) {
    const double bent = curve ? envelopeBend(curve->kind, t, curve->value.fraction()) : t;
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * bent};
}

// The border is a full disc behind the fill, and the padding leaves its rim visible: radii 7 and
// 8.5 show a rim of 1.5.
ui::View circle(double radius, const ui::Paint& fill, const ui::Color& border, double outerRadius) {
    return ui::ZStack(ui::Alignment::center(),
                      {ui::Circle().fill(border), ui::View(ui::Circle().fill(fill)).padding(std::max(outerRadius - radius, 0.0))});
}

} // namespace

// c = 0.5 gives k = 0, a straight line; 0 and 1 give the strongest bends, -24 and 24.
double envelopeBend(EnvelopeCurve::Kind kind, double t, double c) {
    const double k = (clamped(c, {0.0, 1.0}) * 2 - 1) * maximumBend;
    if (kind == EnvelopeCurve::Kind::plain) return bend(t, k);
    // Two half-size bends of opposite sign meet at (0.5, 0.5), so an s-curve's middle stays put
    // whatever c is. With c = 1, t = 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
    return t < 0.5 ? bend(2 * t, 2 * k) / 2 : 0.5 + bend(2 * t - 1, -2 * k) / 2;
}

// Both result vectors run parallel to the values, index for index. For example, a 317 by 117
// display with an inset of 8.5 leaves 300 by 100; among three values the first, proportional with
// x at 0.5 and y at 0.25, lands at (58.5, 83.5).
EnvelopeGeometry envelopeGeometry(const std::vector<EnvelopeValue>& values, ui::Size size, double inset) {
    EnvelopeGeometry geometry;
    const double width = std::max(size.width - 2 * inset, 0.0);
    const double height = std::max(size.height - 2 * inset, 0.0);
    const double share = values.empty() ? 0 : width / static_cast<double>(values.size());
    geometry.start = {inset, inset + height};
    geometry.travel = share;
    geometry.rise = height;
    ui::Point previous = geometry.start;
    for (const auto& value : values) {
        // Lengths add up from the previous point, so shortening one segment shifts all later
        // points left.
        const double length = value.segmentWidth == SegmentWidth::proportional ? share * value.xValue.fraction() : share;
        const ui::Point point{previous.x + length, inset + (1 - value.yValue.fraction()) * height};
        geometry.points.push_back(point);
        geometry.curveHandles.push_back(value.curve ? std::optional(along(previous, point, 0.5, value.curve)) : std::nullopt);
        previous = point;
    }
    return geometry;
}

ui::View Envelope::body(ui::Context& ctx) const {
    const auto colors = ctx.environment<EnvelopeColorsKey>();
    const auto dimensions = ctx.environment<EnvelopeDimensionsKey>();
    const auto points = values;
    const bool fill = fillRemainingSpaceWithHorizontalLine;
    std::vector<std::shared_ptr<PointDragSession>> pointSessions;
    std::vector<std::shared_ptr<DisplayHandleDragSession>> curveSessions;
    for (std::size_t i = 0; i < points.size(); ++i) {
        pointSessions.push_back(
            ctx.state<std::shared_ptr<PointDragSession>>("pointDrag" + std::to_string(i), std::make_shared<PointDragSession>()).get());
        curveSessions.push_back(ctx.state<std::shared_ptr<DisplayHandleDragSession>>("curveDrag" + std::to_string(i),
                                                                                   std::make_shared<DisplayHandleDragSession>())
                                    .get());
    }
    // The closure captures copies and the sessions fetched above, so it doesn't depend on this
    // Envelope.
    return ui::GeometryReader([points, fill, colors, dimensions, pointSessions, curveSessions](const ui::GeometryProxy& proxy) {
        const ui::Size size = proxy.size;
        const double inset = dimensions.handleOuterRadiusDefault;
        const auto geometry = envelopeGeometry(points, size, inset);
        auto line = ui::Canvas([points, fill, colors, dimensions, geometry](ui::GraphicsContext& context, ui::Size canvasSize) {
            ui::Path background;
            background.addRect({{0, 0}, canvasSize});
            context.fill(background, colors.backgroundGradient);
            ui::Path path;
            path.move(geometry.start);
            ui::Point previous = geometry.start;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const auto& curve = points[i].curve;
                if (curve) {
                    // Starts at 1 because the path already stands at the previous point; the last
                    // sample has t = 1 and lands on the segment's end.
                    for (int s = 1; s <= curveSamples; ++s) path.addLine(along(previous, geometry.points[i], double(s) / curveSamples, curve));
                } else {
                    path.addLine(geometry.points[i]);
                }
                previous = geometry.points[i];
            }
            // Runs to the canvas edge, past the inset; without points this is a flat line along
            // the bottom.
            if (fill) path.addLine({canvasSize.width, previous.y});
            const ui::StrokeStyle round{.lineCap = ui::LineCap::round, .lineJoin = ui::LineJoin::round};
            auto outer = round;
            outer.lineWidth = dimensions.lineOuterWidthDefault;
            auto inner = round;
            inner.lineWidth = dimensions.lineInnerWidthDefault;
            // The wider border goes first, so the thinner line on top leaves it showing on both
            // sides.
            context.stroke(path, colors.lineBorder, outer);
            context.stroke(path, colors.line, inner);
        });
        std::vector<PlacedView> pieces{{ui::View(std::move(line)).allowsHitTesting(false), {{0, 0}, size}}};
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& value = points[i];
            if (value.curve && geometry.curveHandles[i]) {
                const double r = dimensions.curveHandleRadiusDefault;
                // A larger hit area than the dot, so the handle can be caught.
                const double hit = 2 * dimensions.handleOuterRadiusDefault;
                const ui::Point c = *geometry.curveHandles[i];
                pieces.push_back({ui::View(ui::ZStack(ui::Alignment::center(), {ui::Color::clear(), ui::Circle().fill(colors.curveHandle).frame(2 * r, 2 * r)}))
                                      .contentShape(ui::Rectangle())
                                      .accessibilityIdentifier("envelopeCurveHandle" + std::to_string(i))
                                      .gesture(displayHandleDrag(curveSessions[i], value.curve->value, DisplayDragAxis::vertical, geometry.rise)),
                                  {{c.x - hit / 2, c.y - hit / 2}, {hit, hit}}});
            }
            // A point without a handle still shapes the line but can't be dragged.
            if (value.showHandle) {
                const double outer = dimensions.handleOuterRadiusDefault;
                const ui::Point p = geometry.points[i];
                pieces.push_back({circle(dimensions.handleInnerRadiusDefault, colors.handleGradient, colors.handleBorder, outer)
                                      .accessibilityIdentifier("envelopePoint" + std::to_string(i))
                                      .gesture(pointDrag(pointSessions[i], value, geometry.travel, geometry.rise)),
                                  {{p.x - outer, p.y - outer}, {2 * outer, 2 * outer}}});
            }
        }
        return placed(size, std::move(pieces));
    });
}

} // namespace ZRVistaformControls

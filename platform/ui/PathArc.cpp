/*
 * Appends a circular arc to the path as cubic curves: it settles the sweep's direction, joins the
 * start to any open subpath, then adds equal steps.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/Shapes.hpp"

namespace ui {

void Path::addArc(Point center, double radius, Angle startAngle, Angle endAngle, bool clockwise) {
    if (!std::isfinite(radius) || !std::isfinite(startAngle.radians) || !std::isfinite(endAngle.radians)) return;
    constexpr double fullTurn = 2 * std::numbers::pi;
    double sweep = endAngle.radians - startAngle.radians;
    // The sweep goes the asked way round, a full turn at most.
    if (std::abs(sweep) >= fullTurn) {
        sweep = clockwise ? fullTurn : -fullTurn;
    } else if (clockwise && sweep < 0) {
        // Clockwise means growing angles. One turn is enough, as the sweep is shorter than that
        // here: from 3π/2 to 0 gives -3π/2, which becomes π/2.
        sweep += fullTurn;
    } else if (!clockwise && sweep > 0) {
        sweep -= fullTurn;
    }
    const auto at = [&](double angle) { return Point{center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)}; };
    const Point start = at(startAngle.radians);
    if (elements_.empty() || elements_.back().kind == Element::Kind::close) move(start);
    else addLine(start);

    // Quarter turns or less per curve keep the cubic within a tiny fraction of the circle.
    const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    // A zero sweep still counts as one segment, so the divisor is at least 1.
    const double step = sweep / segments;
    // Carries the sign of the step, so the control points follow the direction of travel either
    // way round; a quarter turn gives about 0.552 of the radius.
    const double handle = 4.0 / 3.0 * std::tan(step / 4) * radius;
    double angle = startAngle.radians;
    for (int index = 0; index < segments; ++index) {
        const double next = angle + step;
        const Point from = at(angle);
        const Point to = at(next);
        const Point control1{from.x - handle * std::sin(angle), from.y + handle * std::cos(angle)};
        const Point control2{to.x + handle * std::sin(next), to.y - handle * std::cos(next)};
        addCurve(to, control1, control2);
        angle = next;
    }
}

} // namespace ui

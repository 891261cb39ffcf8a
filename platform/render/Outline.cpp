/*
 * Turns shapes placed in a frame into outlines, and outlines into paths, bounds and text. A shape
 * is inset first, then matched to an outline that keeps just its rectangle and corner settings, so
 * curves are worked out when a path is asked for. Rounded rectangles, capsules, circles and
 * ellipses share one corner routine and differ in the corner size they hand it.
 */
#include "render/Outline.hpp"

#include <algorithm>
#include <cmath>

#include "ui/AnyEquatable.hpp"

namespace render {
namespace {

// A quarter ellipse drawn with one cubic has its handles this far along the radius.
constexpr double circularHandle = 0.5522847498;
// A continuous corner spreads over this many radii and keeps its handles near the corner, so the
// curvature grows from zero at the edge instead of jumping to 1/r.
constexpr double continuousExtent = 1.528665;
constexpr double continuousHandle = 0.822;

// The comparisons are negated so that a NaN size counts as empty too. addRoundedRect relies on
// this check, since its clamps need a width and height that are not negative.
bool isEmpty(ui::Rect rect) {
    return !(rect.size.width > 0) || !(rect.size.height > 0) || !std::isfinite(rect.size.width) ||
           !std::isfinite(rect.size.height) || !std::isfinite(rect.origin.x) || !std::isfinite(rect.origin.y);
}

// Runs clockwise from the top edge, just past the left corner, with one line and one cubic per
// side. addCurve takes the end point first, then the two controls.
void addRoundedRect(ui::Path& path, ui::Rect rect, ui::Size corner, ui::RoundedCornerStyle style) {
    const double x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;
    // A corner size that is NaN or infinite counts as zero, not as the largest that fits.
    double rx = std::clamp(std::isfinite(corner.width) ? corner.width : 0.0, 0.0, w / 2);
    double ry = std::clamp(std::isfinite(corner.height) ? corner.height : 0.0, 0.0, h / 2);
    // A round corner held to the short side stays round.
    if (corner.width == corner.height) rx = ry = std::min(rx, ry);
    double handle = circularHandle;
    // Radius 5 in a 40 by 20 rectangle spreads to about 7.64, with handles about 6.28 long that
    // stop 1.36 short of the corner.
    if (style == ui::RoundedCornerStyle::continuous) {
        rx = std::min(rx * continuousExtent, w / 2);
        ry = std::min(ry * continuousExtent, h / 2);
        if (corner.width == corner.height) rx = ry = std::min(rx, ry);
        handle = continuousHandle;
    }
    // A corner flat in one direction has no curve to draw, so the plain rectangle stands in.
    if (rx <= 0 || ry <= 0) {
        path.addRect(rect);
        return;
    }
    const double hx = rx * handle, hy = ry * handle;
    path.move({x + rx, y});
    path.addLine({x + w - rx, y});
    path.addCurve({x + w, y + ry}, {x + w - rx + hx, y}, {x + w, y + ry - hy});
    path.addLine({x + w, y + h - ry});
    path.addCurve({x + w - rx, y + h}, {x + w, y + h - ry + hy}, {x + w - rx + hx, y + h});
    path.addLine({x + rx, y + h});
    path.addCurve({x, y + h - ry}, {x + rx - hx, y + h}, {x, y + h - ry + hy});
    path.addLine({x, y + ry});
    path.addCurve({x + rx, y}, {x, y + ry - hy}, {x + rx - hx, y});
    path.closeSubpath();
}

// Corners of half the size meet in the middle of each side: 40 by 20 gives radii 20 and 10, and
// the lines between them have no length.
void addEllipse(ui::Path& path, ui::Rect rect) {
    addRoundedRect(path, rect, {rect.size.width / 2, rect.size.height / 2}, ui::RoundedCornerStyle::circular);
}

ui::Rect circleRect(ui::Rect rect) {
    const double side = std::min(rect.size.width, rect.size.height);
    return {{rect.origin.x + (rect.size.width - side) / 2, rect.origin.y + (rect.size.height - side) / 2}, {side, side}};
}

std::string describeRect(ui::Rect rect) {
    return ui::describe(rect.origin.x) + " " + ui::describe(rect.origin.y) + " " + ui::describe(rect.size.width) + " " +
           ui::describe(rect.size.height);
}

} // namespace

// A positive amount takes that much off every side and a negative one adds it, about a fixed
// centre. 10 by 10 at the origin inset by 8 collapses to an empty rectangle at 5 5.
ui::Rect inset(ui::Rect rect, double amount) {
    const double width = std::max(0.0, rect.size.width - 2 * amount);
    const double height = std::max(0.0, rect.size.height - 2 * amount);
    return {{rect.origin.x + (rect.size.width - width) / 2, rect.origin.y + (rect.size.height - height) / 2}, {width, height}};
}

Outline Outline::of(const ui::Shape& shape, ui::Rect frame) {
    const ui::Rect rect = shape.insetAmount() != 0 ? inset(frame, shape.insetAmount()) : frame;
    switch (shape.kind()) {
    case ui::Shape::Kind::rectangle: return rectangle(rect);
    case ui::Shape::Kind::roundedRectangle: return roundedRectangle(rect, shape.cornerSize(), shape.cornerStyle());
    case ui::Shape::Kind::capsule: return capsule(rect, shape.cornerStyle());
    case ui::Shape::Kind::circle: return circle(rect);
    case ui::Shape::Kind::ellipse: return ellipse(rect);
    case ui::Shape::Kind::path: {
        // A shape's path is drawn in its frame's coordinates.
        ui::Path moved;
        // Each element holds its end point first and its controls after it, the order the path's
        // own methods take.
        for (const auto& element : shape.pathValue().elements()) {
            ui::Path::Element copy = element;
            for (auto& point : copy.points) point = {point.x + frame.origin.x, point.y + frame.origin.y};
            switch (copy.kind) {
            case ui::Path::Element::Kind::move: moved.move(copy.points[0]); break;
            case ui::Path::Element::Kind::line: moved.addLine(copy.points[0]); break;
            case ui::Path::Element::Kind::quadCurve: moved.addQuadCurve(copy.points[0], copy.points[1]); break;
            case ui::Path::Element::Kind::curve: moved.addCurve(copy.points[0], copy.points[1], copy.points[2]); break;
            case ui::Path::Element::Kind::close: moved.closeSubpath(); break;
            }
        }
        return of(std::move(moved));
    }
    }
    return rectangle(rect);
}

ui::Path Outline::toPath() const {
    // Must come before the empty check: an outline made from a path leaves its rectangle empty.
    if (kind == Kind::path) return path;
    ui::Path made;
    if (isEmpty(rect)) return made;
    switch (kind) {
    case Kind::rectangle: made.addRect(rect); break;
    case Kind::roundedRectangle: addRoundedRect(made, rect, cornerSize, cornerStyle); break;
    case Kind::capsule: {
        // In 40 by 20 the radius is 10. A continuous style cannot spread it further, because the
        // short side holds it to 10, so just the handles change.
        const double radius = std::min(rect.size.width, rect.size.height) / 2;
        addRoundedRect(made, rect, {radius, radius}, cornerStyle);
        break;
    }
    case Kind::circle: addEllipse(made, circleRect(rect)); break;
    case Kind::ellipse: addEllipse(made, rect); break;
    case Kind::path: break;
    }
    return made;
}

ui::Rect Outline::bounds() const {
    if (kind == Kind::circle) return circleRect(rect);
    if (kind != Kind::path) return rect;
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& element : path.elements()) {
        for (const auto& point : element.points) {
            // The first point seeds all four edges, so the zeros above count only for a path
            // without points.
            if (!any) {
                minX = maxX = point.x;
                minY = maxY = point.y;
                any = true;
            }
            minX = std::min(minX, point.x);
            minY = std::min(minY, point.y);
            maxX = std::max(maxX, point.x);
            maxY = std::max(maxY, point.y);
        }
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

std::string Outline::description() const {
    const std::string style = cornerStyle == ui::RoundedCornerStyle::continuous ? " continuous" : "";
    switch (kind) {
    case Kind::rectangle: return "rect " + describeRect(rect);
    case Kind::roundedRectangle: {
        std::string radius = ui::describe(cornerSize.width);
        if (cornerSize.height != cornerSize.width) radius += "x" + ui::describe(cornerSize.height);
        return "roundedRect " + describeRect(rect) + " radius " + radius + style;
    }
    case Kind::capsule: return "capsule " + describeRect(rect) + style;
    case Kind::circle: return "circle " + describeRect(circleRect(rect));
    case Kind::ellipse: return "ellipse " + describeRect(rect);
    case Kind::path: return "path " + path.description();
    }
    return {};
}

} // namespace render

/*
 * Builds paths and shape values, and turns shapes into views. The path helpers append to one
 * ordered element list, so a call continues after whatever was recorded before. Shape factories
 * set the fields their kind uses and leave the rest at their defaults; filling or stroking then
 * copies the shape, with its paint, into a ShapeView.
 */
#include "ui/Shapes.hpp"

#include <utility>

#include "ui/View.hpp"

namespace ui {

// The close makes the fourth side: 10 by 5 at the origin records M 0 0, L 10 0, L 10 5, L 0 5, Z.
void Path::addRect(Rect rect) {
    move(rect.origin);
    addLine({rect.origin.x + rect.size.width, rect.origin.y});
    addLine({rect.origin.x + rect.size.width, rect.origin.y + rect.size.height});
    addLine({rect.origin.x, rect.origin.y + rect.size.height});
    closeSubpath();
}

// Begins a new subpath and leaves it open; an empty list records nothing.
void Path::addLines(const std::vector<Point>& points) {
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (index == 0) {
            move(points[index]);
        } else {
            addLine(points[index]);
        }
    }
}

Shape Shape::roundedRectangle(double cornerRadius, RoundedCornerStyle style) {
    return roundedRectangle(Size{cornerRadius, cornerRadius}, style);
}

Shape Shape::roundedRectangle(Size cornerSize, RoundedCornerStyle style) {
    Shape shape(Kind::roundedRectangle);
    shape.cornerSize_ = cornerSize;
    shape.style_ = style;
    return shape;
}

Shape Shape::capsule(RoundedCornerStyle style) {
    Shape shape(Kind::capsule);
    shape.style_ = style;
    return shape;
}

Shape Shape::path(Path path) {
    Shape shape(Kind::path);
    shape.path_ = std::move(path);
    return shape;
}

Shape Shape::inset(double amount) const {
    Shape copy = *this;
    // Adds up over calls: inset(2) then inset(3) holds 5.
    copy.inset_ += amount;
    return copy;
}

// Each made in the view's block: a shape view is large, and moving one there would copy most of it.
View Shape::fill(const Paint& paint, FillStyle style) const { return View::inPlace<ShapeView>(*this, paint, style); }

View Shape::stroke(const Paint& paint, StrokeStyle style) const {
    return View::inPlace<ShapeView>(*this, paint, std::move(style), false);
}

View Shape::stroke(const Paint& paint, double lineWidth) const { return stroke(paint, StrokeStyle{lineWidth}); }

View Shape::strokeBorder(const Paint& paint, double lineWidth) const {
    return View::inPlace<ShapeView>(*this, paint, StrokeStyle{lineWidth}, true);
}

} // namespace ui

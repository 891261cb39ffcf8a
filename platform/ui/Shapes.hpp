#pragma once
// Shapes as values (for clipping, hit areas and canvases) and as views (filled or stroked).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/Color.hpp"

namespace ui {

enum class RoundedCornerStyle : std::uint8_t { circular, continuous };
enum class LineCap : std::uint8_t { butt, round, square };
enum class LineJoin : std::uint8_t { miter, round, bevel };

struct StrokeStyle {
    double lineWidth = 1;
    LineCap lineCap = LineCap::butt;
    LineJoin lineJoin = LineJoin::miter;
    double miterLimit = 10;
    std::vector<double> dash = {};
    double dashPhase = 0;
    friend bool operator==(const StrokeStyle&, const StrokeStyle&) = default;
};

struct FillStyle {
    bool evenOdd = false; // non-zero winding otherwise
    bool antialiased = true;
    friend bool operator==(const FillStyle&, const FillStyle&) = default;
};

// A recorded path of move, line, curve and close elements.
class Path {
public:
    struct Element {
        enum class Kind : std::uint8_t { move, line, quadCurve, curve, close } kind;
        std::vector<Point> points = {};
        friend bool operator==(const Element&, const Element&) = default;
    };

    void move(Point to) { elements_.push_back({Element::Kind::move, {to}}); }
    void addLine(Point to) { elements_.push_back({Element::Kind::line, {to}}); }
    void addQuadCurve(Point to, Point control) { elements_.push_back({Element::Kind::quadCurve, {to, control}}); }
    void addCurve(Point to, Point control1, Point control2) {
        elements_.push_back({Element::Kind::curve, {to, control1, control2}});
    }
    void closeSubpath() { elements_.push_back({Element::Kind::close, {}}); }
    // A circular arc from startAngle to endAngle, clockwise as seen on screen (y grows downwards),
    // recorded as curves; joined to the current point by a line, or begun with a move.
    void addArc(Point center, double radius, Angle startAngle, Angle endAngle, bool clockwise);
    void addRect(Rect rect);
    void addLines(const std::vector<Point>& points);

    const std::vector<Element>& elements() const { return elements_; }
    bool isEmpty() const { return elements_.empty(); }
    // "M 0 0 L 10 0 Z" style.
    std::string description() const;
    friend bool operator==(const Path&, const Path&) = default;

private:
    std::vector<Element> elements_ = {};
};

class Shape : public Modifiable<Shape> {
public:
    enum class Kind : std::uint8_t { rectangle, roundedRectangle, capsule, circle, ellipse, path };

    static constexpr std::string_view name = "Shape";

    static Shape rectangle() { return Shape(Kind::rectangle); }
    static Shape roundedRectangle(double cornerRadius, RoundedCornerStyle style = RoundedCornerStyle::circular);
    static Shape roundedRectangle(Size cornerSize, RoundedCornerStyle style = RoundedCornerStyle::circular);
    static Shape capsule(RoundedCornerStyle style = RoundedCornerStyle::circular);
    static Shape circle() { return Shape(Kind::circle); }
    static Shape ellipse() { return Shape(Kind::ellipse); }
    static Shape path(Path path);

    // Grown (negative) or shrunk (positive) by `amount` on every side.
    Shape inset(double amount) const;

    View fill(const Paint& paint, FillStyle style = {}) const;
    // Centred on the outline.
    View stroke(const Paint& paint, StrokeStyle style = {}) const;
    View stroke(const Paint& paint, double lineWidth) const;
    // Inside the outline.
    View strokeBorder(const Paint& paint, double lineWidth = 1) const;

    Kind kind() const { return kind_; }
    Size cornerSize() const { return cornerSize_; }
    RoundedCornerStyle cornerStyle() const { return style_; }
    double insetAmount() const { return inset_; }
    const Path& pathValue() const { return path_; }

    // "rectangle", "roundedRectangle(5, continuous)", "circle inset -1" ...
    std::string description() const;
    std::string attributes() const { return description(); }
    void expand(detail::Expansion&) const {}
    // Fills what it is offered; 10 by 10 where nothing is.
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    friend bool operator==(const Shape& a, const Shape& b) {
        return a.kind_ == b.kind_ && a.cornerSize_ == b.cornerSize_ && a.style_ == b.style_ && a.inset_ == b.inset_ &&
               a.path_ == b.path_;
    }

private:
    explicit Shape(Kind kind) : kind_(kind) {}

    Kind kind_;
    Size cornerSize_ = {};
    RoundedCornerStyle style_ = RoundedCornerStyle::circular;
    double inset_ = 0;
    Path path_;
};

inline Shape Rectangle() { return Shape::rectangle(); }
inline Shape RoundedRectangle(double cornerRadius, RoundedCornerStyle style = RoundedCornerStyle::circular) {
    return Shape::roundedRectangle(cornerRadius, style);
}
inline Shape Capsule() { return Shape::capsule(); }
inline Shape Circle() { return Shape::circle(); }

// A shape drawn as a view; a bare Shape fills with the foreground style.
struct ShapeView : Modifiable<ShapeView> {
    static constexpr std::string_view name = "ShapeView";
    // It fills what it is offered, whatever it draws.
    bool sameLayout(const ShapeView&) const { return true; }

    Shape shape;
    std::optional<Paint> fill = {};
    FillStyle fillStyle = {};
    std::optional<Paint> stroke = {};
    StrokeStyle strokeStyle = {};
    bool strokeInside = false;

    ShapeView(Shape s) : shape(std::move(s)) {} // NOLINT
    // Filled, or stroked (inside its outline or centred on it).
    ShapeView(const Shape& s, const Paint& fillPaint, FillStyle style) : shape(s), fill(fillPaint), fillStyle(style) {}
    ShapeView(const Shape& s, const Paint& strokePaint, StrokeStyle style, bool inside)
        : shape(s), stroke(strokePaint), strokeStyle(std::move(style)), strokeInside(inside) {}
    std::string attributes() const;
    void expand(detail::Expansion&) const {}
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
};

} // namespace ui

#pragma once
// The outline of a shape in a frame: kept as the shape it is (so dumps stay readable) and turned
// into a path for drawing.

#include <cstdint>
#include <string>

#include "ui/Geometry.hpp"
#include "ui/Shapes.hpp"

namespace render {

struct Outline {
    enum class Kind : std::uint8_t { rectangle, roundedRectangle, capsule, circle, ellipse, path };

    Kind kind = Kind::rectangle;
    ui::Rect rect = {};
    ui::Size cornerSize = {};
    ui::RoundedCornerStyle cornerStyle = ui::RoundedCornerStyle::circular;
    ui::Path path = {};

    static Outline rectangle(ui::Rect rect) { return {Kind::rectangle, rect}; }
    static Outline roundedRectangle(ui::Rect rect, ui::Size cornerSize,
                                    ui::RoundedCornerStyle style = ui::RoundedCornerStyle::circular) {
        return {Kind::roundedRectangle, rect, cornerSize, style};
    }
    static Outline capsule(ui::Rect rect, ui::RoundedCornerStyle style = ui::RoundedCornerStyle::circular) {
        return {Kind::capsule, rect, {}, style};
    }
    // The largest circle centred in the rectangle.
    static Outline circle(ui::Rect rect) { return {Kind::circle, rect}; }
    static Outline ellipse(ui::Rect rect) { return {Kind::ellipse, rect}; }
    static Outline of(ui::Path path) { return {Kind::path, {}, {}, ui::RoundedCornerStyle::circular, std::move(path)}; }
    // A shape placed in a frame, its inset applied.
    static Outline of(const ui::Shape& shape, ui::Rect frame);

    // Curves for corners and ellipses; continuous corners ease into their edges.
    ui::Path toPath() const;
    // The smallest rectangle holding the outline (for a path: its points, controls included).
    ui::Rect bounds() const;
    // "rect 0 0 40 20", "roundedRect 0 0 40 20 radius 5 continuous", "path M 0 0 L 4 4".
    std::string description() const;
};

// The rectangle grown by `amount` on every side (shrunk when negative), never below empty.
ui::Rect inset(ui::Rect rect, double amount);

} // namespace render

/*
 * Plain values for positions, sizes, insets, angles and sets of edges or axes, compared member by
 * member. The set enums hold one bit per basic member, so sets join with operator| and are tested
 * with contains. A rectangle keeps its origin and size, so code that needs a far edge adds the
 * two. No type here checks its numbers: a negative size or a NaN is stored as given.
 */
#pragma once
// Plane geometry in points (double), as views and layouts exchange it.

#include <cstdint>
#include <limits>
#include <numbers>

namespace ui {

inline constexpr double infinity = std::numeric_limits<double>::infinity();

struct Point {
    double x = 0;
    double y = 0;
    // Exact comparison of doubles: 0.1 + 0.2 differs from 0.3, and a NaN coordinate makes a point
    // unequal even to itself.
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    Point origin;
    Size size;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct EdgeInsets {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;
    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

// A set of edges; the named combinations are the ones modifiers take.
enum class Edges : std::uint8_t {
    none = 0,
    top = 1,
    leading = 2,
    bottom = 4,
    trailing = 8,
    horizontal = 2 | 8,
    vertical = 1 | 4,
    all = 15,
};
// The result need not be a named enumerator: top | leading is 3, which the fixed underlying type
// can hold.
constexpr Edges operator|(Edges a, Edges b) { return static_cast<Edges>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b)); }
// All bits of `edge` must be present: leading (2) does not contain horizontal (10), and any set
// contains none.
constexpr bool contains(Edges set, Edges edge) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(edge)) == static_cast<std::uint8_t>(edge);
}

enum class Axis : std::uint8_t { horizontal, vertical };

// A set of axes.
enum class Axes : std::uint8_t { none = 0, horizontal = 1, vertical = 2, both = 3 };
constexpr bool contains(Axes set, Axes axis) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(axis)) == static_cast<std::uint8_t>(axis);
}

// Holds radians, so Angle{180} is 180 radians while Angle::degrees(180) stores pi.
struct Angle {
    double radians = 0;
    static constexpr Angle degrees(double value) { return Angle{value * std::numbers::pi / 180.0}; }
    constexpr double degrees() const { return radians * 180.0 / std::numbers::pi; }
    friend bool operator==(const Angle&, const Angle&) = default;
};

// A point in a view's unit square: (0, 0) top leading, (1, 1) bottom trailing.
struct UnitPoint {
    double x = 0.5;
    double y = 0.5;
    friend bool operator==(const UnitPoint&, const UnitPoint&) = default;

    static constexpr UnitPoint top() { return {0.5, 0}; }
    static constexpr UnitPoint bottom() { return {0.5, 1}; }
    static constexpr UnitPoint center() { return {0.5, 0.5}; }
    static constexpr UnitPoint leading() { return {0, 0.5}; }
    static constexpr UnitPoint trailing() { return {1, 0.5}; }
    static constexpr UnitPoint topLeading() { return {0, 0}; }
    static constexpr UnitPoint bottomTrailing() { return {1, 1}; }
};

} // namespace ui

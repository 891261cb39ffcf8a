#pragma once
// Where display-list items can leave paint, in the coordinates they are drawn in: never smaller
// than what they draw (strokes with their joins and caps, text with glyphs that overhang their
// line box, shadows with their blur), so a layer of that size holds all of it.

#include <optional>
#include <vector>

#include "render/DisplayList.hpp"

namespace render {

// Left, top, right and bottom edges; a box that holds nothing is none.
struct Extent {
    double left, top, right, bottom;
    friend bool operator==(const Extent&, const Extent&) = default;
};

std::optional<Extent> paintedExtent(const Item& item);
std::optional<Extent> paintedExtent(const std::vector<Item>& items);

// How far past a shape's edge a shadow of `radius` offset by (x, y) can reach.
double shadowReach(double radius, double x, double y);

} // namespace render

#pragma once
// Which view is under a point, front to back, over the frames of the last layout.
//
//   - Open presentations lie above the whole window, a later one above an earlier one, and
//     below a sheet or an alert nothing takes points (ViewHost::handleOutsidePress deals with a
//     press outside the topmost presentation before anything is hit). In a
//     node, overlays lie above its content and the view's own drawing, backgrounds below them,
//     an outer modifier's further out; later children lie above earlier ones (a ZStack's last
//     child on top). Views outside their parent's frame are hit all the same.
//   - Views that draw (texts, images, shapes, colours, a clear one too, canvases, dividers,
//     sliders, text fields) are hit over their own rectangle inside their paddings and frames;
//     containers and controls made of other views only through those views; a spacer never.
//   - A modifier acts on what it holds: `.contentShape(shape)` makes that hit over the shape, and
//     nothing of it outside; `.allowsHitTesting(false)`, `.hidden()` and opacity 0 make it take
//     nothing, so hits pass to what is below. Views layout has not placed (a slider's label) and
//     candidates a view that fits does not show take nothing either; a scroll view's content
//     is hit only inside the scroll view.
//   - Disabled views are hit like any other: they block what is below them but act on nothing.
//
// A modifier's rectangle (a content shape's, a hover's, a gesture's) is the frame layout gives the
// view at that modifier (Node::frameAtModifier).

#include <cstdint>
#include <vector>

#include "ui/Geometry.hpp"
#include "ui/Node.hpp"
#include "ui/Shapes.hpp"

namespace ui {

class ViewHost;

enum class HitPurpose : std::uint8_t {
    press,
    hover,  // a view with onHover is also hit over its rectangle
    scroll, // a scroll view is also hit over its rectangle
};

// The view hit at `location` and its ancestors, innermost first, up to the root of its layer (the
// window's tree or a presentation's content). Empty when nothing is hit.
std::vector<NodePtr> hitChain(const ViewHost& host, Point location, HitPurpose purpose = HitPurpose::press);

bool contains(const Rect& rect, Point point);
// Whether `shape`, laid into `bounds`, covers `point`.
bool contains(const Shape& shape, const Rect& bounds, Point point);

} // namespace ui

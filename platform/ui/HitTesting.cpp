/*
 * Finds the node under a point and returns it with its ancestors. hitChain chooses the layers and
 * tries them from the top; hit then descends one tree, with frontToBack ordering a node's children
 * and Levels telling which of them its modifiers leave open. The contains overloads answer the
 * geometric part for frames and shapes. Nothing is kept between calls, so the answer rests on the
 * frames of the last layout, and nodes without a place are skipped.
 */
#include "ui/HitTesting.hpp"

#include <algorithm>
#include <cmath>

#include "ui/Canvas.hpp"
#include "ui/Color.hpp"
#include "ui/Containers.hpp"
#include "ui/Controls.hpp"
#include "ui/Image.hpp"
#include "ui/Modifiers.hpp"
#include "ui/Stacks.hpp"
#include "ui/Text.hpp"
#include "ui/ViewHost.hpp"

namespace ui {

namespace {

// ---- Shapes

Rect inset(const Rect& rect, double amount) {
    // Limited to half the side, so the rectangle shrinks to its middle instead of turning inside
    // out: 10 by 4 inset by 3 gives dx 3, dy 2 and a size of 4 by 0.
    const double dx = std::min(amount, rect.size.width / 2);
    const double dy = std::min(amount, rect.size.height / 2);
    return {{rect.origin.x + dx, rect.origin.y + dy}, {rect.size.width - 2 * dx, rect.size.height - 2 * dy}};
}

bool insideEllipse(Point centre, double rx, double ry, Point point) {
    // An ellipse without area holds nothing, and the divisions below need radii above zero.
    if (rx <= 0 || ry <= 0) return false;
    const double dx = (point.x - centre.x) / rx;
    const double dy = (point.y - centre.y) / ry;
    return dx * dx + dy * dy <= 1;
}

// A rectangle with corners rounded by `corner`, each axis at most half the side.
bool insideRoundedRect(const Rect& rect, Size corner, Point point) {
    // Comes first because it also proves both sides positive: std::clamp below needs an upper
    // bound that is not under its lower one.
    if (!contains(rect, point)) return false;
    const double rx = std::clamp(corner.width, 0.0, rect.size.width / 2);
    const double ry = std::clamp(corner.height, 0.0, rect.size.height / 2);
    const double left = rect.origin.x + rx, right = rect.origin.x + rect.size.width - rx;
    const double top = rect.origin.y + ry, bottom = rect.origin.y + rect.size.height - ry;
    // The nearest point of the inner rectangle spanned by the corner centres. In a 100 by 40
    // rectangle at (0, 0) with corner 10, point (3, 3) gives centre (10, 10) and 0.49 + 0.49 =
    // 0.98, inside; (2, 2) gives 1.28, outside.
    const double cx = std::clamp(point.x, left, right);
    const double cy = std::clamp(point.y, top, bottom);
    // Between the corner centres the rectangle holds; beyond them only the corner's ellipse.
    if (cx == point.x || cy == point.y) return true;
    return insideEllipse({cx, cy}, rx, ry, point);
}

// Curves as line segments, enough for a hit area.
constexpr int curveSegments = 16;

// Appends to `contours`, a new one per move, with the path's points shifted by `origin`. `start`
// remembers where the contour began so that a close can return there.
void flatten(const Path& path, Point origin, std::vector<std::vector<Point>>& contours) {
    Point current{}, start{};
    auto at = [origin](Point p) { return Point{origin.x + p.x, origin.y + p.y}; };
    for (const auto& element : path.elements()) {
        using Kind = Path::Element::Kind;
        switch (element.kind) {
        case Kind::move:
            current = start = at(element.points.at(0));
            contours.push_back({current});
            break;
        case Kind::line:
            if (contours.empty()) contours.push_back({current});
            current = at(element.points.at(0));
            contours.back().push_back(current);
            break;
        case Kind::quadCurve:
        case Kind::curve: {
            if (contours.empty()) contours.push_back({current});
            const Point from = current;
            // A curve's end point is stored first and its control points after it. A quadratic has
            // one control point, so index 2 is read for a cubic only.
            const Point to = at(element.points.at(0));
            const Point c1 = at(element.points.at(1));
            const Point c2 = element.kind == Kind::curve ? at(element.points.at(2)) : c1;
            for (int step = 1; step <= curveSegments; ++step) {
                // Starts at 1/16 since `from` is already in the contour; the last step has t = 1
                // and u = 0 and so ends on `to`.
                const double t = static_cast<double>(step) / curveSegments, u = 1 - t;
                Point p;
                if (element.kind == Kind::quadCurve) {
                    p = {u * u * from.x + 2 * u * t * c1.x + t * t * to.x, u * u * from.y + 2 * u * t * c1.y + t * t * to.y};
                } else {
                    p = {u * u * u * from.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * to.x,
                         u * u * u * from.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * to.y};
                }
                contours.back().push_back(p);
            }
            current = to;
            break;
        }
        case Kind::close:
            current = start;
            if (!contours.empty()) contours.back().push_back(start);
            break;
        }
    }
}

// Non-zero winding, as a path fills by default.
bool insidePath(const Path& path, Point origin, Point point) {
    std::vector<std::vector<Point>> contours;
    flatten(path, origin, contours);
    int winding = 0;
    for (const auto& contour : contours) {
        for (std::size_t index = 0; index < contour.size(); ++index) {
            const Point a = contour[index];
            // The index wraps round, so an open contour is closed by an edge from its last point
            // to its first. After an explicit close that edge has no length and crosses nothing.
            const Point b = contour[(index + 1) % contour.size()];
            // The sign tells on which side of the edge the point lies. For the square (0, 0), (10,
            // 0), (10, 10), (0, 10) and point (5, 5), the edge rising from (10, 0) gives 50 and
            // counts one; the edge back down from (0, 10) also gives 50, which is not negative, so
            // the winding stays 1.
            const double side = (b.x - a.x) * (point.y - a.y) - (point.x - a.x) * (b.y - a.y);
            // One end of the edge is inclusive and the other exclusive, so a contour passing
            // through a vertex at the point's height is not counted twice there.
            if (a.y <= point.y && b.y > point.y && side > 0) ++winding;
            if (a.y > point.y && b.y <= point.y && side < 0) --winding;
        }
    }
    return winding != 0;
}

// ---- Nodes

template <class R>
std::size_t outermostIndexOf(const Node& node) {
    // Modifiers are stored innermost first, so the search runs backwards. The result equals
    // modifiers.size() when there is none, which callers must test before using it as an index.
    const auto& modifiers = node.modifiers();
    for (std::size_t index = modifiers.size(); index-- > 0;) {
        if (modifiers[index].as<R>()) return index;
    }
    return modifiers.size();
}

// Hidden, not hit-testable or transparent.
bool passesHitsThrough(const Modifier& modifier) {
    if (modifier.as<Hidden>()) return true;
    if (const auto* hit = modifier.as<AllowsHitTesting>(); hit && !hit->enabled) return true;
    // Written as a negation so that a NaN opacity counts as transparent too.
    if (const auto* opacity = modifier.as<Opacity>(); opacity && !(opacity->value > 0)) return true;
    return false;
}

// Node kinds hit over their whole content frame. A drawing view missing from this list lets points
// fall through unless a content shape, a hover or one of its children takes them.
bool drawsItself(const Node& node) {
    return node.as<Text>() || node.as<Image>() || node.as<ShapeView>() || node.as<Shape>() || node.as<Color>() ||
           node.as<LinearGradient>() || node.as<Canvas>() || node.as<Divider>() || node.as<Slider>() ||
           node.as<TextField>();
}

// The children that take hits, front to back: overlays of outer modifiers first, then the content
// (later children first); the view's own drawing lies below those; then backgrounds, those of
// inner modifiers first.
struct Layers {
    // Borrowed pointers to the node's children, good only while the node keeps them.
    std::vector<Node*> above;
    std::vector<Node*> below;
};
Layers frontToBack(const Node& node) {
    std::vector<Node*> above, middle, below;
    for (const auto& child : node.children()) {
        switch (child->role()) {
        // Left out of both lists, so a point never reaches it.
        case ChildRole::accessibilityRepresentation: break;
        case ChildRole::overlay:
        case ChildRole::toolbar: above.push_back(child.get()); break;
        case ChildRole::background: below.push_back(child.get()); break;
        default: middle.push_back(child.get()); break;
        }
    }
    auto byModifier = [](const Node* a, const Node* b) { return a->attachingModifier().value_or(0) < b->attachingModifier().value_or(0); };
    // The swapped arguments sort outer modifiers first, and the stable sort keeps the child order
    // among those of one modifier. With content A, B and overlays from modifiers 0 and 2, `above`
    // becomes overlay 2, overlay 0, B, A.
    std::stable_sort(above.begin(), above.end(), [&](const Node* a, const Node* b) { return byModifier(b, a); });
    std::stable_sort(below.begin(), below.end(), byModifier);
    above.insert(above.end(), middle.rbegin(), middle.rend());
    return {std::move(above), std::move(below)};
}

// A modifier acts on the view inside it: the content (level -1) and what inner modifiers attach.
class Levels {
public:
    Levels(const Node& node, Point point) : node_(node), point_(point) {
        const auto& modifiers = node.modifiers();
        for (std::size_t index = 0; index < modifiers.size(); ++index) {
            // Later matches overwrite earlier ones, leaving the outermost modifier that passes
            // hits through.
            if (passesHitsThrough(modifiers[index])) cut_ = static_cast<std::ptrdiff_t>(index);
        }
    }

    // Whether what lies at `level` may take the point: no modifier outside it passes hits through,
    // and the point lies in every content shape outside it.
    bool open(std::ptrdiff_t level) const {
        // With three modifiers of which number 1 is hidden, cut_ is 1: the content (-1) and what
        // modifier 0 attached are closed, while levels 1 and 2 stay open.
        if (level < cut_) return false;
        const auto& modifiers = node_.modifiers();
        // Starts one past `level`, since a modifier acts on what is inside it; for the content,
        // -1, that is modifier 0.
        for (auto index = static_cast<std::size_t>(level + 1); index < modifiers.size(); ++index) {
            const auto* shape = modifiers[index].as<ContentShape>();
            if (shape && !contains(shape->shape, node_.frameAtModifier(index), point_)) return false;
        }
        return true;
    }

    // A content shape that covers the point and is open.
    bool inShape() const {
        const auto& modifiers = node_.modifiers();
        for (std::size_t index = 0; index < modifiers.size(); ++index) {
            const auto* shape = modifiers[index].as<ContentShape>();
            // open() looks only at modifiers outside `index`, so the shape's own area needs its
            // separate test.
            if (shape && open(static_cast<std::ptrdiff_t>(index)) && contains(shape->shape, node_.frameAtModifier(index), point_)) {
                return true;
            }
        }
        return false;
    }

private:
    // A reference, so a Levels must not outlive its node.
    const Node& node_;
    Point point_;
    // -1 when no modifier passes hits through; no level lies below it.
    std::ptrdiff_t cut_ = -1;
};

// Puts a child on the scale Levels uses: the index of the modifier that attached it, or -1 for the
// view's own content.
std::ptrdiff_t levelOf(const Node& child) {
    const auto modifier = child.attachingModifier();
    return modifier ? static_cast<std::ptrdiff_t>(*modifier) : -1;
}

// Returns the frontmost node that takes the point, or null. The order of the tests is the drawing
// order from front to back, so moving one changes which view wins.
const Node* hit(const Node& node, Point point, HitPurpose purpose) {
    // Returns before any child is visited, so the whole subtree of such a node takes nothing.
    if (!node.isAttached() || !node.isShown() || !node.isPlaced()) return nullptr;
    const Levels levels(node, point);
    const bool scrolls = node.as<ScrollView>() != nullptr;
    const bool insideScrollView = scrolls && contains(node.contentFrame(), point);
    auto hitChild = [&](const Node* child) -> const Node* {
        const bool content = child->role() == ChildRole::content;
        // Only content is confined to the scroll view's frame; overlays and backgrounds attached
        // to it can be hit outside.
        if (content && scrolls && !insideScrollView) return nullptr;
        if (!levels.open(levelOf(*child))) return nullptr;
        return hit(*child, point, purpose);
    };
    const auto layers = frontToBack(node);
    for (const Node* child : layers.above) {
        if (const Node* found = hitChild(child)) return found;
    }
    // Tried after the children in front, so a child inside the shape wins over the node that
    // carries it.
    if (levels.inShape()) return &node;
    if (purpose == HitPurpose::hover) {
        const auto index = outermostIndexOf<OnHover>(node);
        // Nothing of a view that passes hits through is hovered, whatever the hover's place.
        if (index < node.modifiers().size() && levels.open(-1) && levels.open(static_cast<std::ptrdiff_t>(index)) &&
            contains(node.frameAtModifier(index), point)) {
            return &node;
        }
    }
    if (levels.open(-1)) {
        // Reached only when no content child took the point, so a nested scroll view wins over the
        // one around it.
        if (purpose == HitPurpose::scroll && insideScrollView) return &node;
        if (drawsItself(node) && contains(node.contentFrame(), point)) return &node;
    }
    for (const Node* child : layers.below) {
        if (const Node* found = hitChild(child)) return found;
    }
    return nullptr;
}

} // namespace

// Left and top edges belong to the rectangle, right and bottom do not: a width of 10 from 0 holds
// 0 but not 10. Neighbours thus share no point, and an empty rectangle holds none.
bool contains(const Rect& rect, Point point) {
    return point.x >= rect.origin.x && point.x < rect.origin.x + rect.size.width && point.y >= rect.origin.y &&
           point.y < rect.origin.y + rect.size.height;
}

bool contains(const Shape& shape, const Rect& bounds, Point point) {
    const Rect rect = inset(bounds, shape.insetAmount());
    const Point centre{rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
    switch (shape.kind()) {
    case Shape::Kind::rectangle: return contains(rect, point);
    case Shape::Kind::roundedRectangle: return insideRoundedRect(rect, shape.cornerSize(), point);
    case Shape::Kind::capsule: {
        // Half the shorter side, so 100 by 40 gets ends of radius 20.
        const double radius = std::min(rect.size.width, rect.size.height) / 2;
        return insideRoundedRect(rect, {radius, radius}, point);
    }
    case Shape::Kind::circle: {
        // The circle sits in the middle: in 100 by 40 its radius is 20 around (50, 20), and (10,
        // 20) is outside it though within the bounds.
        const double radius = std::min(rect.size.width, rect.size.height) / 2;
        return insideEllipse(centre, radius, radius, point);
    }
    case Shape::Kind::ellipse: return insideEllipse(centre, rect.size.width / 2, rect.size.height / 2, point);
    case Shape::Kind::path: return insidePath(shape.pathValue(), bounds.origin, point);
    }
    return false;
}

std::vector<NodePtr> hitChain(const ViewHost& host, Point location, HitPurpose purpose) {
    std::vector<NodePtr> chain;
    // A NaN or infinite location would make the geometry below meaningless, so it hits nothing.
    if (!host.root() || !std::isfinite(location.x) || !std::isfinite(location.y)) return chain;
    // The window's tree, then the presentations bottom first; below a sheet or an alert nothing
    // takes points.
    std::vector<const Node*> layers{host.root().get()};
    for (const auto& presentation : host.presentations()) {
        // Clears before its own content is added, so a modal stays hittable itself. With a plain
        // presentation P, a modal S and a plain M opened in that order, S and M remain, and M is
        // tried first.
        if (isModal(presentation.kind)) layers.clear();
        if (presentation.content) layers.push_back(presentation.content.get());
    }
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const Node* found = hit(**layer, location, purpose);
        if (!found) continue;
        // Walks up from the hit node and stops at the layer's root, even if that root has a
        // parent. shared_from_this needs the nodes to be owned by shared pointers.
        for (const Node* current = found; current; current = current->parent()) {
            chain.push_back(std::const_pointer_cast<Node>(current->shared_from_this()));
            if (current == *layer) break;
        }
        // The first layer with a hit ends the search; chains of different layers are never joined.
        break;
    }
    return chain;
}

} // namespace ui

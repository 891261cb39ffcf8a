/*
 * Works out a box around what items paint, as an outer estimate with margins for strokes, glyphs
 * and shadows. Items are visited recursively: a group first unites the boxes of its children, then
 * its effect shrinks, moves or widens the result. An empty optional means that nothing is painted,
 * and it is also the answer for boxes whose edges are not finite.
 */
#include "render/ItemBounds.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {
namespace {

// The margin is added before the area is tested, so a box 0 wide at x = 10 gives nothing with no
// margin but spans 9 to 11 with a margin of 1.
std::optional<Extent> extentOf(ui::Rect box, double grow = 0) {
    const double left = box.origin.x - grow, top = box.origin.y - grow;
    const double right = box.origin.x + box.size.width + grow, bottom = box.origin.y + box.size.height + grow;
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) return std::nullopt;
    if (!(right > left) || !(bottom > top)) return std::nullopt;
    return Extent{left, top, right, bottom};
}

// An absent box changes nothing. The area is not tested, which transformed() relies on when it
// unites single points.
std::optional<Extent> unite(std::optional<Extent> a, std::optional<Extent> b) {
    if (!a) return b;
    if (!b) return a;
    return Extent{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right), std::max(a->bottom, b->bottom)};
}

// Here an absent box wins. Boxes that merely touch do not overlap: 0 to 10 and 10 to 20 meet with
// left and right both at 10, which gives none.
std::optional<Extent> intersect(std::optional<Extent> a, std::optional<Extent> b) {
    if (!a || !b) return std::nullopt;
    const Extent both{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right), std::min(a->bottom, b->bottom)};
    if (!(both.right > both.left) || !(both.bottom > both.top)) return std::nullopt;
    return both;
}

std::optional<Extent> withShadow(std::optional<Extent> shape, const std::optional<ui::ShadowStyle>& shadow) {
    // An inner shadow stays inside the shape.
    if (!shape || !shadow || shadow->inner) return shape;
    // The same reach is added on all four sides, whichever way the shadow is offset.
    const double reach = shadowReach(shadow->radius, shadow->x, shadow->y);
    if (!std::isfinite(reach)) return shape;
    return unite(shape, Extent{shape->left - reach, shape->top - reach, shape->right + reach, shape->bottom + reach});
}

// The corners carried through the transform.
std::optional<Extent> transformed(std::optional<Extent> inner, const Transform& t) {
    if (!inner) return std::nullopt;
    // Starts as the identity, and each kind sets only what it needs. The translation is chosen to
    // keep the anchor in place: scaling by 2 about x = 10 gives x0 = 10 - 20 = -10, so 10 stays at
    // 10 and 15 goes to 20.
    double xx = 1, xy = 0, yx = 0, yy = 1, x0 = 0, y0 = 0;
    switch (t.kind) {
    case Transform::Kind::offset: x0 = t.x, y0 = t.y; break;
    case Transform::Kind::scale:
        xx = t.x, yy = t.y;
        x0 = t.anchor.x - t.x * t.anchor.x, y0 = t.anchor.y - t.y * t.anchor.y;
        break;
    case Transform::Kind::rotation: {
        // With y pointing down, these signs turn clockwise on screen: 90 degrees takes (1, 0) to
        // (0, 1).
        const double c = std::cos(t.angle.radians), s = std::sin(t.angle.radians);
        xx = c, xy = -s, yx = s, yy = c;
        x0 = t.anchor.x - (c * t.anchor.x - s * t.anchor.y), y0 = t.anchor.y - (s * t.anchor.x + c * t.anchor.y);
        break;
    }
    }
    // All four corners are needed, since a rotation or negative scale changes which of them is
    // outermost. A 10 by 4 box at the origin, turned 90 degrees about it, spans -4 to 0 across and
    // 0 to 10 down.
    std::optional<Extent> out;
    for (const double x : {inner->left, inner->right}) {
        for (const double y : {inner->top, inner->bottom}) {
            const double px = xx * x + xy * y + x0, py = yx * x + yy * y + y0;
            out = unite(out, Extent{px, py, px, py});
        }
    }
    if (!out || !std::isfinite(out->left) || !std::isfinite(out->top) || !std::isfinite(out->right) || !std::isfinite(out->bottom)) {
        return std::nullopt;
    }
    // A collapsed scale draws nothing.
    if (!(out->right > out->left) || !(out->bottom > out->top)) return std::nullopt;
    return out;
}

// The request's own font counts even when every run brings another, so the result can be too large
// but not too small.
double largestPointSize(const ui::TextLayoutRequest& request) {
    double size = request.font.pointSize(request.typeSize);
    for (const auto& run : request.runs) {
        if (run.font) size = std::max(size, run.font->pointSize(request.typeSize));
    }
    return size;
}

} // namespace

// A negative radius counts as zero. Radius 4 with offset 0, 3 gives 6 + 2 + 3 = 11.
double shadowReach(double radius, double x, double y) {
    // The blur reaches three deviations (radius / 2) and a pixel of rounding, at any scale.
    return 1.5 * std::max(0.0, radius) + 2 + std::max(std::abs(x), std::abs(y));
}

std::optional<Extent> paintedExtent(const Item& item) {
    struct Visitor {
        std::optional<Extent> operator()(const FillItem& fill) const { return withShadow(extentOf(fill.outline.bounds()), fill.paint.shadow); }
        std::optional<Extent> operator()(const StrokeItem& stroke) const {
            const auto& style = stroke.style;
            // Written as a negated comparison beside the finite test, so zero, negative and NaN
            // widths all paint nothing.
            if (!std::isfinite(style.lineWidth) || !(style.lineWidth > 0)) return std::nullopt;
            // Miter joins reach up to the limit times half the line; square caps half the diagonal.
            const double limit = std::isfinite(style.miterLimit) && style.miterLimit >= 1 ? style.miterLimit : 10;
            // The root of two stays the floor even for miter joins, because a small limit does not
            // shorten square caps. Width 2 with limit 10 grows the box by 10; with round joins it
            // grows by about 1.41.
            const double factor = style.lineJoin == ui::LineJoin::miter ? std::max(limit, std::numbers::sqrt2) : std::numbers::sqrt2;
            const auto outline = stroke.outline.bounds();
            const double grow = factor * style.lineWidth / 2;
            // A line has no area, yet its stroke does.
            const std::optional<Extent> line =
                Extent{outline.origin.x - grow, outline.origin.y - grow, outline.origin.x + outline.size.width + grow,
                       outline.origin.y + outline.size.height + grow};
            if (!std::isfinite(line->left) || !std::isfinite(line->top) || !std::isfinite(line->right) || !std::isfinite(line->bottom)) {
                return std::nullopt;
            }
            return withShadow(line, stroke.paint.shadow);
        }
        // The margin follows the largest font: at 16 points it is 9 on each side.
        std::optional<Extent> operator()(const TextItem& text) const {
            // Glyphs may overhang their line box (italics, accents, wide strokes).
            return extentOf({text.origin, text.layout.size}, largestPointSize(text.request) / 2 + 1);
        }
        std::optional<Extent> operator()(const ImageItem& image) const { return image.image ? extentOf(image.frame) : std::nullopt; }
        std::optional<Extent> operator()(const Group& group) const {
            // The children are measured in the group's own coordinates, before its effect is
            // applied.
            const auto inner = paintedExtent(group.items);
            struct Effects {
                const std::optional<Extent>& inner;
                std::optional<Extent> operator()(const ClipEffect& clip) const { return intersect(inner, extentOf(clip.outline.bounds(), 1)); }
                // A layer with no opacity hides everything inside it, shadows included.
                std::optional<Extent> operator()(const OpacityEffect& layer) const { return layer.opacity > 0 ? inner : std::nullopt; }
                std::optional<Extent> operator()(const BlendEffect&) const { return inner; }
                std::optional<Extent> operator()(const TransformEffect& layer) const { return transformed(inner, layer.transform); }
                std::optional<Extent> operator()(const ShadowEffect& shadow) const {
                    // Wrapped as a style that is not inner, so a group's shadow gets the same
                    // margin as a paint's.
                    return withShadow(inner, ui::ShadowStyle{false, shadow.color, shadow.radius, shadow.x, shadow.y});
                }
            };
            return std::visit(Effects{inner}, group.effect);
        }
    };
    return std::visit(Visitor{}, item.value);
}

// Calls the overload for single items, which calls this one again for groups. An empty list paints
// nothing.
std::optional<Extent> paintedExtent(const std::vector<Item>& items) {
    std::optional<Extent> all;
    for (const auto& item : items) all = unite(all, paintedExtent(item));
    return all;
}

} // namespace render

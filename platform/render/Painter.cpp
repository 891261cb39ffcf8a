/*
 * Draws display-list items onto a Cairo context, choosing the drawing by item type and recursing
 * through groups. Fills, strokes, text and images set their own path and source between a save and
 * a restore; groups change the clip, the matrix or the target around their children. Opacity and
 * blending send the children to a layer: pushLayer may swap the current context for the layer's
 * own, and paintLayer closes the newest layer and puts the old context back. Shadows are alpha
 * masks blurred in device pixels, painted before what casts them, or on top of it when inner.
 */
#include "render/Painter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <mutex>

#include <pango/pangocairo.h>

#include "render/Blur.hpp"
#include "render/ChangedTiles.hpp"
#include "render/DecodedImage.hpp"
#include "render/ItemBounds.hpp"
#include "render/ScratchSurfaces.hpp"
#include "ui/PangoText.hpp"
#include "ui/PlainTextLine.hpp"

namespace render {
namespace {

bool finite(double value) { return std::isfinite(value); }

// A value outside the enum falls past the switch to Cairo's default cap; the join and operator
// maps below end the same way.
cairo_line_cap_t cairoCap(ui::LineCap cap) {
    switch (cap) {
    case ui::LineCap::butt: return CAIRO_LINE_CAP_BUTT;
    case ui::LineCap::round: return CAIRO_LINE_CAP_ROUND;
    case ui::LineCap::square: return CAIRO_LINE_CAP_SQUARE;
    }
    return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t cairoJoin(ui::LineJoin join) {
    switch (join) {
    case ui::LineJoin::miter: return CAIRO_LINE_JOIN_MITER;
    case ui::LineJoin::round: return CAIRO_LINE_JOIN_ROUND;
    case ui::LineJoin::bevel: return CAIRO_LINE_JOIN_BEVEL;
    }
    return CAIRO_LINE_JOIN_MITER;
}

cairo_operator_t cairoOperator(ui::BlendMode mode) {
    switch (mode) {
    case ui::BlendMode::normal: return CAIRO_OPERATOR_OVER;
    case ui::BlendMode::multiply: return CAIRO_OPERATOR_MULTIPLY;
    case ui::BlendMode::screen: return CAIRO_OPERATOR_SCREEN;
    case ui::BlendMode::overlay: return CAIRO_OPERATOR_OVERLAY;
    case ui::BlendMode::plusLighter: return CAIRO_OPERATOR_ADD;
    }
    return CAIRO_OPERATOR_OVER;
}

// Adds to whatever path the context already holds, so callers start a new one first. Elements keep
// their end point first while Cairo wants the controls first, hence the shuffled indices.
void appendPath(cairo_t* cairo, const ui::Path& path) {
    for (const auto& element : path.elements()) {
        const auto& p = element.points;
        switch (element.kind) {
        case ui::Path::Element::Kind::move: cairo_move_to(cairo, p[0].x, p[0].y); break;
        case ui::Path::Element::Kind::line: cairo_line_to(cairo, p[0].x, p[0].y); break;
        case ui::Path::Element::Kind::quadCurve: {
            // A quadratic is the cubic with its control two thirds of the way to each end.
            double x0 = p[1].x, y0 = p[1].y;
            // From (0, 0) to (12, 0) with control (6, 6), the cubic's controls are (4, 4) and (8,
            // 4). Without a current point the curve starts at its own control.
            if (cairo_has_current_point(cairo)) cairo_get_current_point(cairo, &x0, &y0);
            cairo_curve_to(cairo, x0 + 2.0 / 3.0 * (p[1].x - x0), y0 + 2.0 / 3.0 * (p[1].y - y0),
                           p[0].x + 2.0 / 3.0 * (p[1].x - p[0].x), p[0].y + 2.0 / 3.0 * (p[1].y - p[0].y), p[0].x, p[0].y);
            break;
        }
        case ui::Path::Element::Kind::curve: cairo_curve_to(cairo, p[1].x, p[1].y, p[2].x, p[2].y, p[0].x, p[0].y); break;
        case ui::Path::Element::Kind::close: cairo_close_path(cairo); break;
        }
    }
}

// Cairo stores path points in fixed point, which has no NaN or infinity, so one such point rules
// out the whole path.
bool pathIsFinite(const ui::Path& path) {
    for (const auto& element : path.elements()) {
        for (const auto& point : element.points) {
            if (!finite(point.x) || !finite(point.y)) return false;
        }
    }
    return true;
}

// A dash Cairo accepts: lengths finite and not negative, not all zero. Anything else strokes solid.
bool usableDash(const std::vector<double>& dash) {
    if (dash.empty()) return false;
    double total = 0;
    for (const double length : dash) {
        // A negative length, or a pattern that is all zeros, would put the context into an error
        // state, and nothing drawn after that would show.
        if (!finite(length) || length < 0) return false;
        total += length;
    }
    return total > 0;
}

// The corners of a rounded rectangle or capsule, where its outline leaves its rectangle: none
// for other outlines.
std::optional<std::array<Extent, 4>> cornerBoxes(const Outline& outline) {
    const ui::Rect rect = outline.rect;
    double width = 0, height = 0;
    if (outline.kind == Outline::Kind::roundedRectangle) {
        // The larger radius serves both directions, so a box can be bigger than an elliptical
        // corner but not smaller.
        width = std::max(outline.cornerSize.width, outline.cornerSize.height);
        height = width;
    } else if (outline.kind == Outline::Kind::capsule) {
        width = height = std::min(rect.size.width, rect.size.height) / 2;
    } else {
        return std::nullopt;
    }
    // A continuous corner eases in over a longer stretch of its edges.
    const double spread = outline.cornerStyle == ui::RoundedCornerStyle::continuous ? 1.53 : 1.0;
    // The 1.53 above rounds up the spread that Outline.cpp gives a continuous corner (1.528665)
    // and must not fall below it, or an item could touch the curve and still count as clear of it.
    // Radius 10 gives boxes of 15.3.
    width = std::min(width * spread, rect.size.width / 2);
    height = std::min(height * spread, rect.size.height / 2);
    const double left = rect.origin.x, top = rect.origin.y, right = left + rect.size.width, bottom = top + rect.size.height;
    // Without boxes the caller treats every item as touching a corner and clips with the true
    // outline.
    if (!finite(left) || !finite(top) || !finite(right) || !finite(bottom) || !finite(width) || !finite(height)) return std::nullopt;
    return std::array<Extent, 4>{Extent{left, top, left + width, top + height}, Extent{right - width, top, right, top + height},
                                 Extent{left, bottom - height, left + width, bottom}, Extent{right - width, bottom - height, right, bottom}};
}

} // namespace

// An outline with a point that is not finite adds nothing, so after a new path a fill draws
// nothing and a clip lets nothing through.
void Painter::appendPath(cairo_t* cairo, const Outline& outline) const {
    const ui::Path path = outline.toPath();
    if (pathIsFinite(path)) render::appendPath(cairo, path);
}

// False means there is nothing to paint: the colour did not resolve, or its alpha is zero,
// negative or NaN. The context then keeps its previous source, so callers must not paint.
bool Painter::setSource(const ui::Color& color) {
    const auto components = resolve(color, options_.namedColors);
    if (!components || !(components->alpha > 0)) return false;
    cairo_set_source_rgba(cairo_, components->red, components->green, components->blue, std::min(components->alpha, 1.0));
    return true;
}

// Gradient ends are given in units of the box: (0.5, 1) in a 40 by 20 box at (10, 10) is the point
// (30, 30). One stop that shows is enough for true. With a gradient the source may already be
// replaced when this returns false.
bool Painter::setSource(const ui::Paint& paint, ui::Rect box) {
    if (const auto* color = paint.color()) return setSource(*color);
    const auto& gradient = *paint.gradient();
    const auto at = [&](ui::UnitPoint unit) {
        return ui::Point{box.origin.x + unit.x * box.size.width, box.origin.y + unit.y * box.size.height};
    };
    const ui::Point start = at(gradient.start), end = at(gradient.end);
    if (!finite(start.x) || !finite(start.y) || !finite(end.x) || !finite(end.y) || gradient.stops.empty()) return false;
    cairo_pattern_t* pattern = cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
    bool visible = false;
    for (const auto& stop : gradient.stops) {
        // A stop whose colour does not resolve still takes its place, with default components, so
        // its neighbours do not blend across the gap.
        const auto components = resolve(stop.color, options_.namedColors).value_or(ui::Color::Components{});
        visible = visible || components.alpha > 0;
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(finite(stop.location) ? stop.location : 0.0, 0.0, 1.0), components.red,
                                          components.green, components.blue, std::min(components.alpha, 1.0));
    }
    cairo_set_source(cairo_, pattern);
    // The context holds its own reference, so this drops only the one made here.
    cairo_pattern_destroy(pattern);
    return visible;
}

// Draws the coverage into an alpha mask, blurs it, and paints the shadow's colour through it at
// the offset. The callback gets a context that already carries the current matrix, draws in user
// coordinates and runs at most once, on the recorder or on the mask. Bounds, when given, must hold
// everything it draws, as the mask is sized from them.
template <class Coverage>
void Painter::castShadow(Coverage&& coverage, const Shadow& shadow, std::optional<ui::Rect> bounds) {
    const auto components = resolve(shadow.color, options_.namedColors);
    if (!components || !(components->alpha > 0) || !finite(shadow.radius) || !finite(shadow.x) || !finite(shadow.y)) return;

    // Work in device pixels: find where the coverage lies (from its bounds, else from a
    // recording of it), and blur just that region.
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo_, &matrix);
    double x0 = 0, y0 = 0, inkWidth = 0, inkHeight = 0;
    cairo_surface_t* recording = nullptr;
    if (bounds) {
        // All four corners are transformed, since a rotation can make any of them the outermost: a
        // 10 by 10 square turned by 45 degrees is about 14.1 wide.
        double left = ui::infinity, top = ui::infinity, right = -ui::infinity, bottom = -ui::infinity;
        for (const auto& corner : {bounds->origin, ui::Point{bounds->origin.x + bounds->size.width, bounds->origin.y},
                                   ui::Point{bounds->origin.x, bounds->origin.y + bounds->size.height},
                                   ui::Point{bounds->origin.x + bounds->size.width, bounds->origin.y + bounds->size.height}}) {
            double x = corner.x, y = corner.y;
            cairo_matrix_transform_point(&matrix, &x, &y);
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
        }
        // A pixel of room for antialiasing.
        x0 = left - 1, y0 = top - 1, inkWidth = right - left + 2, inkHeight = bottom - top + 2;
    } else {
        // The recording has no limits of its own, and with the same matrix set its ink extents
        // come out in device pixels.
        recording = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
        cairo_t* recorder = cairo_create(recording);
        cairo_set_matrix(recorder, &matrix);
        coverage(recorder);
        cairo_destroy(recorder);
        cairo_recording_surface_ink_extents(recording, &x0, &y0, &inkWidth, &inkHeight);
    }

    double offsetX = shadow.x, offsetY = shadow.y;
    // A distance ignores the matrix's translation but follows its scale and rotation, so the
    // shadow's direction turns with the content.
    cairo_user_to_device_distance(cairo_, &offsetX, &offsetY);
    // A shadow's radius is about two standard deviations of its blur.
    const double deviceScale = std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
    // The scale is the square root of the determinant, so stretching by 2 and 8 counts as 4.
    // Radius 10 at a uniform scale of 2 gives a sigma of 10 and, for an outer shadow, a margin of
    // 32.
    const double sigma = std::max(0.0, shadow.radius) * deviceScale / 2;
    const double margin =
        std::ceil(3 * sigma) + 2 + (shadow.inner ? std::ceil(std::max(std::abs(offsetX), std::abs(offsetY))) : 0);
    // A region this long on either side gets no shadow. The limit also keeps width times height
    // well within an int.
    constexpr double largest = 8192;
    constexpr int largeMask = 256 * 256;
    // Only what lands inside the clip shows: the mask needs that much, and the blur's reach
    // (within the margin) around it so the edge of the region does not fade what shows.
    double clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    // Under the identity matrix the clip extents are device pixels, like the rest of the region;
    // the restore brings the matrix back.
    cairo_save(cairo_);
    cairo_identity_matrix(cairo_);
    cairo_clip_extents(cairo_, &clipLeft, &clipTop, &clipRight, &clipBottom);
    cairo_restore(cairo_);
    // The mask is painted shifted by the offset, so the clip is shifted back to find the part
    // needed. With the clip starting at 100, an offset of 6 and a margin of 32, nothing left of 62
    // is kept.
    const double left = std::floor(std::max(x0 - margin, clipLeft - offsetX - margin));
    const double top = std::floor(std::max(y0 - margin, clipTop - offsetY - margin));
    const double right = std::ceil(std::min(x0 + inkWidth + margin, clipRight - offsetX + margin));
    const double bottom = std::ceil(std::min(y0 + inkHeight + margin, clipBottom - offsetY + margin));
    if (finite(x0) && finite(y0) && inkWidth > 0 && inkHeight > 0 && right > left && bottom > top && right - left < largest &&
        bottom - top < largest) {
        const int width = static_cast<int>(right - left);
        const int height = static_cast<int>(bottom - top);
        const ScratchSurface scratch(CAIRO_FORMAT_A8, width, height);
        cairo_surface_t* mask = scratch.surface();
        // The recording is owned here, so this early return has to release it as well.
        if (!mask) {
            if (recording) cairo_surface_destroy(recording);
            return;
        }
        cairo_t* maskContext = cairo_create(mask);
        if (shadow.inner) {
            // Everything but the shape casts the shadow that falls inside it.
            cairo_paint(maskContext);
            // From here on, what is drawn is taken out of the solid mask by its alpha, so
            // half-covered edge pixels stay half solid.
            cairo_set_operator(maskContext, CAIRO_OPERATOR_DEST_OUT);
        }
        if (recording) {
            cairo_set_source_surface(maskContext, recording, -left, -top);
            cairo_paint(maskContext);
        } else {
            // The shift is in device pixels, so it goes straight into the matrix's translation,
            // which applies last; cairo_translate would scale and turn it.
            cairo_matrix_t shifted = matrix;
            shifted.x0 -= left;
            shifted.y0 -= top;
            cairo_set_matrix(maskContext, &shifted);
            coverage(maskContext);
        }
        cairo_destroy(maskContext);
        blurCoverage(mask, sigma, blurBuffers_);

        cairo_save(cairo_);
        // The mask and its offset are already in device pixels. Changing the matrix does not move
        // the clip, so the caller's clip still holds.
        cairo_identity_matrix(cairo_);
        cairo_set_source_rgba(cairo_, components->red, components->green, components->blue, std::min(components->alpha, 1.0));
        // A large mask is mostly nothing (an inner shadow's middle): only its tiles that hold
        // something are composited.
        const auto tiles = width * height >= largeMask ? tilesNotClear(mask) : std::nullopt;
        // No tile list means the mask is painted whole, either because it is small or because
        // tilesNotClear gave none. An empty list paints nothing.
        if (!tiles) {
            cairo_mask_surface(cairo_, mask, left + offsetX, top + offsetY);
        } else {
            for (const auto& tile : *tiles) {
                cairo_save(cairo_);
                // The tiles get the same shift as the mask, so each clip lies over the part of the
                // mask it was found in.
                clipToTiles(cairo_, {tile}, left + offsetX, top + offsetY);
                cairo_mask_surface(cairo_, mask, left + offsetX, top + offsetY);
                cairo_restore(cairo_);
            }
        }
        cairo_restore(cairo_);
    }
    if (recording) cairo_surface_destroy(recording);
}

// Opens a layer that holds what is drawn until paintLayer composites it. True leaves a save open
// on the context, and the caller must then call paintLayer once. False means nothing would show,
// and no layer or save is left open.
bool Painter::pushLayer(std::optional<Extent> extent) {
    if (!extent) return false;
    // The extent in device pixels, whole ones, inside the clip: a rectangular clip on pixel
    // edges costs nothing to draw through, and the layer is made only that large.
    double left = ui::infinity, top = ui::infinity, right = -ui::infinity, bottom = -ui::infinity;
    for (const double x : {extent->left, extent->right}) {
        for (const double y : {extent->top, extent->bottom}) {
            double deviceX = x, deviceY = y;
            cairo_user_to_device(cairo_, &deviceX, &deviceY);
            left = std::min(left, deviceX), top = std::min(top, deviceY), right = std::max(right, deviceX), bottom = std::max(bottom, deviceY);
        }
    }
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo_, &matrix);
    cairo_save(cairo_);
    cairo_identity_matrix(cairo_);
    double clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    cairo_clip_extents(cairo_, &clipLeft, &clipTop, &clipRight, &clipBottom);
    // Edges round outwards, so an extent from 10.4 to 20.2 becomes 10 to 21 and half-covered
    // pixels stay inside.
    left = std::floor(std::max(left, clipLeft)), top = std::floor(std::max(top, clipTop));
    right = std::ceil(std::min(right, clipRight)), bottom = std::ceil(std::min(bottom, clipBottom));
    // An extent wholly outside the clip ends up with its right edge not past its left, or its
    // bottom not past its top.
    if (!finite(left) || !finite(top) || !(right > left) || !(bottom > top)) {
        cairo_restore(cairo_);
        return false;
    }
    cairo_new_path(cairo_);
    cairo_rectangle(cairo_, left, top, right - left, bottom - top);
    cairo_clip(cairo_);
    // The clip stays until the caller's restore, after it has painted the layer.
    cairo_set_matrix(cairo_, &matrix);
    // Drawing into pixels, the layer is a kept surface of its own: the clip applies once, when
    // it is painted. Anything else (an SVG document) takes Cairo's group.
    cairo_surface_t* target = cairo_get_group_target(cairo_);
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
        auto scratch = std::make_unique<ScratchSurface>(CAIRO_FORMAT_ARGB32, static_cast<int>(right - left), static_cast<int>(bottom - top));
        if (scratch->surface()) {
            // The offset makes the surface's first pixel stand for device position (left, top), so
            // the layer draws with the same matrix as its parent.
            cairo_surface_set_device_offset(scratch->surface(), -left, -top);
            cairo_t* layer = cairo_create(scratch->surface());
            cairo_set_matrix(layer, &matrix);
            // The stack keeps the parent context and owns the scratch surface until the layer is
            // painted; meanwhile all drawing goes to the layer's context.
            layers_.push_back({cairo_, std::move(scratch)});
            cairo_ = layer;
            return true;
        }
    }
    // Also reached when no scratch surface could be had. Cairo redirects the same context here,
    // and the null parent tells paintLayer to pop a group instead.
    cairo_push_group(cairo_);
    layers_.push_back({nullptr, nullptr});
    return true;
}

// Composites the newest layer and closes it, so layers must be closed in the reverse of the order
// they were opened. Without a mode the context's current operator applies.
void Painter::paintLayer(std::optional<ui::BlendMode> mode, double opacity) {
    OpenLayer open = std::move(layers_.back());
    layers_.pop_back();
    cairo_pattern_t* layer = nullptr;
    cairo_surface_t* surface = nullptr;
    if (open.parent) {
        cairo_destroy(cairo_);
        cairo_ = open.parent;
        // The surface belongs to the local entry taken off the stack, which lives until this
        // method ends and so outlasts the painting below.
        surface = open.scratch->surface();
        cairo_surface_flush(surface);
        layer = cairo_pattern_create_for_surface(surface);
        cairo_matrix_t matrix;
        cairo_get_matrix(cairo_, &matrix);
        // A pattern's matrix leads from user space to the pattern's. Using the context's own
        // matrix cancels the transform, so each layer pixel lands unscaled on the device pixel it
        // stands for.
        cairo_pattern_set_matrix(layer, &matrix);
    } else {
        layer = cairo_pop_group(cairo_);
        // The surface still belongs to the pattern here, so it is not destroyed separately.
        if (cairo_pattern_get_surface(layer, &surface) != CAIRO_STATUS_SUCCESS) surface = nullptr;
    }
    // Only the tiles where the layer changes what is under it are composited.
    const auto tiles = mode == ui::BlendMode::multiply ? tilesChangedByMultiply(surface, cairo_get_group_target(cairo_))
                                                        : tilesNotClear(surface);
    cairo_set_source(cairo_, layer);
    if (mode) cairo_set_operator(cairo_, cairoOperator(*mode));
    if (!tiles) {
        cairo_paint_with_alpha(cairo_, opacity);
    } else {
        // One tile at a time: a clip of many rectangles at once is twice as slow to paint through.
        for (const auto& tile : *tiles) {
            cairo_save(cairo_);
            clipToTiles(cairo_, {tile});
            cairo_paint_with_alpha(cairo_, opacity);
            cairo_restore(cairo_);
        }
    }
    cairo_pattern_destroy(layer);
    // Matches the save made in pushLayer and drops its clip together with the source and operator
    // set here.
    cairo_restore(cairo_);
}

void Painter::draw(const std::vector<Item>& items) {
    // Order matters: later items paint over earlier ones.
    for (const auto& item : items) draw(item);
}

void Painter::draw(const Item& item) {
    std::visit([this](const auto& drawn) { draw(drawn); }, item.value);
}

// An outer shadow goes down first, then the paint, then an inner shadow clipped to the shape. The
// shadow's coverage uses a fresh context's opaque source, so its strength follows the shape and
// not the alpha of the paint.
void Painter::draw(const FillItem& item) {
    const auto fillShape = [&](cairo_t* cairo) {
        cairo_new_path(cairo);
        appendPath(cairo, item.outline);
        cairo_set_fill_rule(cairo, item.style.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_set_antialias(cairo, item.style.antialiased ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    };
    const auto& shadow = item.paint.shadow;
    if (shadow && !shadow->inner) {
        castShadow([&](cairo_t* cairo) { fillShape(cairo), cairo_fill(cairo); }, {shadow->color, shadow->radius, shadow->x, shadow->y, false},
                   item.outline.bounds());
    }
    cairo_save(cairo_);
    fillShape(cairo_);
    // The path is kept because the inner shadow's clip below uses it, whether or not the paint
    // showed.
    if (setSource(item.paint, item.paintBox)) cairo_fill_preserve(cairo_);
    if (shadow && shadow->inner) {
        cairo_clip(cairo_);
        castShadow([&](cairo_t* cairo) { fillShape(cairo), cairo_fill(cairo); }, {shadow->color, shadow->radius, shadow->x, shadow->y, true},
                   item.outline.bounds());
    }
    // Cairo's save and restore do not cover the path, so it is cleared by hand.
    cairo_new_path(cairo_);
    cairo_restore(cairo_);
}

void Painter::draw(const StrokeItem& item) {
    const auto& style = item.style;
    // A width that is zero, negative or not finite draws neither the line nor its shadow.
    if (!finite(style.lineWidth) || !(style.lineWidth > 0)) return;
    const auto strokeShape = [&](cairo_t* cairo) {
        cairo_new_path(cairo);
        appendPath(cairo, item.outline);
        cairo_set_line_width(cairo, style.lineWidth);
        cairo_set_line_cap(cairo, cairoCap(style.lineCap));
        cairo_set_line_join(cairo, cairoJoin(style.lineJoin));
        // Limits below 1 or not finite become 10, Cairo's own default.
        cairo_set_miter_limit(cairo, finite(style.miterLimit) && style.miterLimit >= 1 ? style.miterLimit : 10);
        if (usableDash(style.dash)) {
            cairo_set_dash(cairo, style.dash.data(), static_cast<int>(style.dash.size()), finite(style.dashPhase) ? style.dashPhase : 0);
        }
    };
    const auto& shadow = item.paint.shadow;
    if (shadow && !shadow->inner) {
        // The outline's bounds leave out the line's width, joins and caps, so no bounds are passed
        // and the ink is measured from a recording.
        castShadow([&](cairo_t* cairo) { strokeShape(cairo), cairo_stroke(cairo); }, {shadow->color, shadow->radius, shadow->x, shadow->y, false},
                   std::nullopt);
    }
    cairo_save(cairo_);
    strokeShape(cairo_);
    if (setSource(item.paint, item.paintBox)) cairo_stroke_preserve(cairo_);
    if (shadow && shadow->inner) {
        // The shadow is drawn whole into a group, then stroked with it, so it shows only on the line.
        cairo_new_path(cairo_);
        cairo_push_group(cairo_);
        castShadow([&](cairo_t* cairo) { strokeShape(cairo), cairo_stroke(cairo); }, {shadow->color, shadow->radius, shadow->x, shadow->y, true},
                   std::nullopt);
        cairo_pop_group_to_source(cairo_);
        // The path was cleared before the group began, so it is built again; the source is now the
        // group with the shadow.
        strokeShape(cairo_);
        cairo_stroke_preserve(cairo_);
    }
    cairo_new_path(cairo_);
    cairo_restore(cairo_);
}

// When no run has a colour of its own, whole lines are drawn in the item's colour; otherwise each
// line is drawn piece by piece.
void Painter::draw(const TextItem& item) {
    const auto& runs = item.request.runs;
    const bool oneColour = std::none_of(runs.begin(), runs.end(), [](const ui::TextRun& run) { return run.color.has_value(); });
    if (!finite(item.origin.x) || !finite(item.origin.y)) return;
    // Held to the end of the method, as both shaping and drawing use Pango objects.
    std::lock_guard guard(ui::pango::lock());
    const ui::pango::ShapedText shaped = ui::pango::shapeText(item.request);
    cairo_save(cairo_);
    cairo_new_path(cairo_);
    for (const auto& line : shaped.lines) {
        ui::pango::checkDrawnLine(line.line);
        double x = item.origin.x + line.origin.x;
        const double y = item.origin.y + line.origin.y;
        if (oneColour) {
            // Every line would use this same colour, so if it cannot show, the loop ends, and the
            // restore below still runs.
            if (!setSource(item.color)) break;
            cairo_move_to(cairo_, x, y);
            pango_cairo_show_layout_line(cairo_, line.line);
            continue;
        }
        // Runs of their own colour: each shaped item in the colour of the run it came from.
        const char* layoutText = pango_layout_get_text(line.line->layout);
        for (GSList* node = line.line->runs; node; node = node->next) {
            auto* glyphItem = static_cast<PangoGlyphItem*>(node->data);
            const auto offset = static_cast<std::size_t>(glyphItem->item->offset);
            // Finds the last run that starts at or before the item's byte offset: with starts at
            // 0, 5 and 9, offset 7 first finds 9, and one step back gives 5. The starts must be
            // sorted by byte.
            auto start = std::upper_bound(line.runStarts.begin(), line.runStarts.end(), offset,
                                          [](std::size_t byte, const ui::pango::RunStart& run) { return byte < run.byte; });
            const std::size_t run = start == line.runStarts.begin() ? 0 : std::prev(start)->run;
            // A run without a colour, or an index past the runs, falls back to the item's colour.
            const ui::Color& color = run < runs.size() && runs[run].color ? *runs[run].color : item.color;
            if (setSource(color)) {
                cairo_move_to(cairo_, x, y);
                pango_cairo_show_glyph_item(cairo_, layoutText, glyphItem);
            }
            // Advances even when the piece was not drawn, so a clear run leaves its gap. Pango
            // measures in units of 1/PANGO_SCALE.
            x += static_cast<double>(pango_glyph_string_get_width(glyphItem->glyphs)) / PANGO_SCALE;
        }
    }
    cairo_restore(cairo_);
}

void Painter::draw(const ImageItem& item) {
    if (!item.image) return;
    ui::Rect fitted;
    // The pattern is owned here from now on and released at the end; returning on null comes
    // before the save, so nothing is left open.
    cairo_pattern_t* pattern = imagePattern(cairo_, *item.image, item.frame, fitted);
    if (!pattern) return;
    cairo_save(cairo_);
    cairo_new_path(cairo_);
    cairo_rectangle(cairo_, fitted.origin.x, fitted.origin.y, fitted.size.width, fitted.size.height);
    cairo_clip(cairo_);
    if (!item.isTemplate) {
        cairo_set_source(cairo_, pattern);
        cairo_paint(cairo_);
    } else if (setSource(item.tint)) {
        // A template image gives only its alpha, through which the tint is painted.
        cairo_mask(cairo_, pattern);
    }
    cairo_restore(cairo_);
    cairo_pattern_destroy(pattern);
}

void Painter::draw(const Group& group) {
    struct Applier {
        Painter& painter;
        const Group& group;
        void operator()(const ClipEffect& clip) const {
            // This copy stays right across the loop: a nested layer swaps the painter's context
            // but puts it back before its draw returns.
            cairo_t* cairo = painter.cairo_;
            const auto& items = group.items;
            // Drawing through a curved clip costs a mask for every item; items clear of a rounded
            // rectangle's corners meet only its straight edges, which its rectangle clips alike.
            const auto corners = cornerBoxes(clip.outline);
            const auto clearOfCorners = [&](const Item& item) {
                // Without corner boxes no item counts as clear, so all of them go through one clip
                // with the true outline.
                if (!corners) return false;
                const auto extent = paintedExtent(item);
                // An item that paints nothing has no extent and counts as clear. Boxes that merely
                // share an edge do not overlap.
                return !extent || std::none_of(corners->begin(), corners->end(), [&](const Extent& corner) {
                    return extent->left < corner.right && corner.left < extent->right && extent->top < corner.bottom &&
                           corner.top < extent->bottom;
                });
            };
            // Neighbouring items of the same sort share a clip, and the drawing order is kept:
            // clear, clear, corner, clear makes three clips.
            for (std::size_t first = 0; first < items.size();) {
                const bool plain = clearOfCorners(items[first]);
                std::size_t end = first + 1;
                while (end < items.size() && clearOfCorners(items[end]) == plain) ++end;
                cairo_save(cairo);
                cairo_new_path(cairo);
                painter.appendPath(cairo, plain ? Outline::rectangle(clip.outline.rect) : clip.outline);
                cairo_set_antialias(cairo, clip.antialiased ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
                cairo_clip(cairo);
                // The setting above is meant for the clip's edge, so it is put back before the
                // items draw.
                cairo_set_antialias(cairo, CAIRO_ANTIALIAS_DEFAULT);
                for (std::size_t index = first; index < end; ++index) painter.draw(items[index]);
                // Clips can only shrink by intersecting, so this one has to go before the next
                // batch sets its own.
                cairo_restore(cairo);
                first = end;
            }
        }
        void operator()(const OpacityEffect& layer) const {
            // Written so that a NaN opacity also draws nothing.
            if (!(layer.opacity > 0)) return;
            if (layer.opacity >= 1) return painter.draw(group.items);
            // Items must fade as one: two overlapping opaque items faded singly at 0.5 would cover
            // 0.75 where they meet.
            if (!painter.pushLayer(paintedExtent(group.items))) return;
            painter.draw(group.items);
            painter.paintLayer(std::nullopt, layer.opacity);
        }
        void operator()(const BlendEffect& layer) const {
            if (layer.mode == ui::BlendMode::normal) return painter.draw(group.items);
            // These modes leave what lies under a clear source as it is, so the layer need not
            // reach beyond its contents.
            if (!painter.pushLayer(paintedExtent(group.items))) return;
            painter.draw(group.items);
            painter.paintLayer(layer.mode, 1);
        }
        // Every way out, early returns included, restores the context, so the transform does not
        // reach later items.
        void operator()(const TransformEffect& layer) const {
            const Transform& t = layer.transform;
            cairo_t* cairo = painter.cairo_;
            cairo_save(cairo);
            switch (t.kind) {
            case Transform::Kind::offset:
                if (!finite(t.x) || !finite(t.y)) return cairo_restore(cairo);
                cairo_translate(cairo, t.x, t.y);
                break;
            case Transform::Kind::scale:
                // A collapsed or unbounded scale shows nothing (and would break the context).
                if (!finite(t.x) || !finite(t.y) || t.x == 0 || t.y == 0 || !finite(t.anchor.x) || !finite(t.anchor.y)) {
                    return cairo_restore(cairo);
                }
                // Cairo applies the last call first: move the anchor to the origin, scale, move
                // back. With anchor (10, 10) and scale 2, the point (12, 10) lands on (14, 10) and
                // the anchor stays put.
                cairo_translate(cairo, t.anchor.x, t.anchor.y);
                cairo_scale(cairo, t.x, t.y);
                cairo_translate(cairo, -t.anchor.x, -t.anchor.y);
                break;
            case Transform::Kind::rotation:
                if (!finite(t.angle.radians) || !finite(t.anchor.x) || !finite(t.anchor.y)) return cairo_restore(cairo);
                cairo_translate(cairo, t.anchor.x, t.anchor.y);
                cairo_rotate(cairo, t.angle.radians);
                cairo_translate(cairo, -t.anchor.x, -t.anchor.y);
                break;
            }
            painter.draw(group.items);
            cairo_restore(cairo);
        }
        // The items are drawn twice, first by a separate painter that gathers their coverage and
        // then for real on top of the shadow. That painter has its own layer stack, and its target
        // is a recording, so its layers are Cairo groups.
        void operator()(const ShadowEffect& shadow) const {
            painter.castShadow(
                [&](cairo_t* cairo) {
                    Painter coverage(cairo, painter.options_);
                    coverage.draw(group.items);
                },
                {shadow.color, shadow.radius, shadow.x, shadow.y, false}, std::nullopt);
            painter.draw(group.items);
        }
    };
    std::visit(Applier{*this, group}, group.effect);
}

} // namespace render

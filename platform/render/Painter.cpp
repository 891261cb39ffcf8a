#include "render/Painter.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <mutex>

#include <pango/pangocairo.h>

#include "render/Blur.hpp"
#include "render/DecodedImage.hpp"
#include "ui/PangoText.hpp"

namespace render {
namespace {

bool finite(double value) { return std::isfinite(value); }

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

void appendPath(cairo_t* cairo, const ui::Path& path) {
    for (const auto& element : path.elements()) {
        const auto& p = element.points;
        switch (element.kind) {
        case ui::Path::Element::Kind::move: cairo_move_to(cairo, p[0].x, p[0].y); break;
        case ui::Path::Element::Kind::line: cairo_line_to(cairo, p[0].x, p[0].y); break;
        case ui::Path::Element::Kind::quadCurve: {
            // A quadratic is the cubic with its control two thirds of the way to each end.
            double x0 = p[1].x, y0 = p[1].y;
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
        if (!finite(length) || length < 0) return false;
        total += length;
    }
    return total > 0;
}

} // namespace

void Painter::appendPath(cairo_t* cairo, const Outline& outline) const {
    const ui::Path path = outline.toPath();
    if (pathIsFinite(path)) render::appendPath(cairo, path);
}

bool Painter::setSource(const ui::Color& color) {
    const auto components = resolve(color, options_.namedColors);
    if (!components || !(components->alpha > 0)) return false;
    cairo_set_source_rgba(cairo_, components->red, components->green, components->blue, std::min(components->alpha, 1.0));
    return true;
}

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
        const auto components = resolve(stop.color, options_.namedColors).value_or(ui::Color::Components{});
        visible = visible || components.alpha > 0;
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(finite(stop.location) ? stop.location : 0.0, 0.0, 1.0), components.red,
                                          components.green, components.blue, std::min(components.alpha, 1.0));
    }
    cairo_set_source(cairo_, pattern);
    cairo_pattern_destroy(pattern);
    return visible;
}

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
        recording = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
        cairo_t* recorder = cairo_create(recording);
        cairo_set_matrix(recorder, &matrix);
        coverage(recorder);
        cairo_destroy(recorder);
        cairo_recording_surface_ink_extents(recording, &x0, &y0, &inkWidth, &inkHeight);
    }

    double offsetX = shadow.x, offsetY = shadow.y;
    cairo_user_to_device_distance(cairo_, &offsetX, &offsetY);
    // A shadow's radius is about two standard deviations of its blur.
    const double deviceScale = std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
    const double sigma = std::max(0.0, shadow.radius) * deviceScale / 2;
    const double margin =
        std::ceil(3 * sigma) + 2 + (shadow.inner ? std::ceil(std::max(std::abs(offsetX), std::abs(offsetY))) : 0);
    constexpr double largest = 8192;
    if (finite(x0) && finite(y0) && inkWidth > 0 && inkHeight > 0 && inkWidth + 2 * margin < largest &&
        inkHeight + 2 * margin < largest) {
        const double left = std::floor(x0 - margin), top = std::floor(y0 - margin);
        const int width = static_cast<int>(std::ceil(x0 + inkWidth + margin) - left);
        const int height = static_cast<int>(std::ceil(y0 + inkHeight + margin) - top);
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
        cairo_t* maskContext = cairo_create(mask);
        if (shadow.inner) {
            // Everything but the shape casts the shadow that falls inside it.
            cairo_paint(maskContext);
            cairo_set_operator(maskContext, CAIRO_OPERATOR_DEST_OUT);
        }
        if (recording) {
            cairo_set_source_surface(maskContext, recording, -left, -top);
            cairo_paint(maskContext);
        } else {
            cairo_matrix_t shifted = matrix;
            shifted.x0 -= left;
            shifted.y0 -= top;
            cairo_set_matrix(maskContext, &shifted);
            coverage(maskContext);
        }
        cairo_destroy(maskContext);
        blurCoverage(mask, sigma);

        cairo_save(cairo_);
        cairo_identity_matrix(cairo_);
        cairo_set_source_rgba(cairo_, components->red, components->green, components->blue, std::min(components->alpha, 1.0));
        cairo_mask_surface(cairo_, mask, left + offsetX, top + offsetY);
        cairo_restore(cairo_);
        cairo_surface_destroy(mask);
    }
    if (recording) cairo_surface_destroy(recording);
}

void Painter::draw(const std::vector<Item>& items) {
    for (const auto& item : items) std::visit([this](const auto& drawn) { draw(drawn); }, item.value);
}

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
    if (setSource(item.paint, item.paintBox)) cairo_fill_preserve(cairo_);
    if (shadow && shadow->inner) {
        cairo_clip(cairo_);
        castShadow([&](cairo_t* cairo) { fillShape(cairo), cairo_fill(cairo); }, {shadow->color, shadow->radius, shadow->x, shadow->y, true},
                   item.outline.bounds());
    }
    cairo_new_path(cairo_);
    cairo_restore(cairo_);
}

void Painter::draw(const StrokeItem& item) {
    const auto& style = item.style;
    if (!finite(style.lineWidth) || !(style.lineWidth > 0)) return;
    const auto strokeShape = [&](cairo_t* cairo) {
        cairo_new_path(cairo);
        appendPath(cairo, item.outline);
        cairo_set_line_width(cairo, style.lineWidth);
        cairo_set_line_cap(cairo, cairoCap(style.lineCap));
        cairo_set_line_join(cairo, cairoJoin(style.lineJoin));
        cairo_set_miter_limit(cairo, finite(style.miterLimit) && style.miterLimit >= 1 ? style.miterLimit : 10);
        if (usableDash(style.dash)) {
            cairo_set_dash(cairo, style.dash.data(), static_cast<int>(style.dash.size()), finite(style.dashPhase) ? style.dashPhase : 0);
        }
    };
    const auto& shadow = item.paint.shadow;
    if (shadow && !shadow->inner) {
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
        strokeShape(cairo_);
        cairo_stroke_preserve(cairo_);
    }
    cairo_new_path(cairo_);
    cairo_restore(cairo_);
}

void Painter::draw(const TextItem& item) {
    const auto& runs = item.request.runs;
    const bool oneColour = std::none_of(runs.begin(), runs.end(), [](const ui::TextRun& run) { return run.color.has_value(); });
    if (!finite(item.origin.x) || !finite(item.origin.y)) return;
    std::lock_guard guard(ui::pango::lock());
    const ui::pango::ShapedText shaped = ui::pango::shapeText(item.request);
    cairo_save(cairo_);
    cairo_new_path(cairo_);
    for (const auto& line : shaped.lines) {
        double x = item.origin.x + line.origin.x;
        const double y = item.origin.y + line.origin.y;
        if (oneColour) {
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
            auto start = std::upper_bound(line.runStarts.begin(), line.runStarts.end(), offset,
                                          [](std::size_t byte, const ui::pango::RunStart& run) { return byte < run.byte; });
            const std::size_t run = start == line.runStarts.begin() ? 0 : std::prev(start)->run;
            const ui::Color& color = run < runs.size() && runs[run].color ? *runs[run].color : item.color;
            if (setSource(color)) {
                cairo_move_to(cairo_, x, y);
                pango_cairo_show_glyph_item(cairo_, layoutText, glyphItem);
            }
            x += static_cast<double>(pango_glyph_string_get_width(glyphItem->glyphs)) / PANGO_SCALE;
        }
    }
    cairo_restore(cairo_);
}

void Painter::draw(const ImageItem& item) {
    if (!item.image) return;
    ui::Rect fitted;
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
            cairo_t* cairo = painter.cairo_;
            cairo_save(cairo);
            cairo_new_path(cairo);
            painter.appendPath(cairo, clip.outline);
            cairo_set_antialias(cairo, clip.antialiased ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
            cairo_clip(cairo);
            cairo_set_antialias(cairo, CAIRO_ANTIALIAS_DEFAULT);
            painter.draw(group.items);
            cairo_restore(cairo);
        }
        void operator()(const OpacityEffect& layer) const {
            if (!(layer.opacity > 0)) return;
            if (layer.opacity >= 1) return painter.draw(group.items);
            cairo_push_group(painter.cairo_);
            painter.draw(group.items);
            cairo_pop_group_to_source(painter.cairo_);
            cairo_paint_with_alpha(painter.cairo_, layer.opacity);
        }
        void operator()(const BlendEffect& layer) const {
            if (layer.mode == ui::BlendMode::normal) return painter.draw(group.items);
            cairo_t* cairo = painter.cairo_;
            cairo_push_group(cairo);
            painter.draw(group.items);
            cairo_pop_group_to_source(cairo);
            cairo_save(cairo);
            cairo_set_operator(cairo, cairoOperator(layer.mode));
            cairo_paint(cairo);
            cairo_restore(cairo);
        }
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

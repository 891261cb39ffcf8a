/*
 * Builds small display lists by hand, renders them as bitmaps, PNG files or SVG text and checks
 * the result against positions and colours worked out from the geometry. DisplayListBuilder
 * collects fills, strokes and text inside pushed clips, opacities, blends, transforms and shadows;
 * finish() yields the list that the renderer takes. Bitmaps are read through pixel() and
 * inkBounds(), while SVG goes back through librsvg so that the two outputs can be compared as
 * pictures. Unusable sizes, missing folders and NaN or infinite numbers are covered as well.
 */
#include "render/Renderer.hpp"

#include <gtest/gtest.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <filesystem>
#include <map>

#include "RenderTesting.hpp"

namespace {

using namespace render::testing;
using render::DisplayListBuilder;
using render::Outline;

ui::Color rgb(const ui::Color::Components& c) { return ui::Color::rgb(c.red, c.green, c.blue, c.alpha); }

TEST(Renderer, FillsLandWhereTheOutlineIsAtEitherScale) {
    DisplayListBuilder builder({40, 30});
    builder.fill(Outline::rectangle({{10, 5}, {20, 10}}), rgb(red));
    // One list serves both scales, since its coordinates are points and the scale comes in at
    // rendering. At 2 the rectangle at 10 5, 20 by 10, becomes pixels 20 10, 40 by 20.
    const auto list = builder.finish();
    for (const double scale : {1.0, 2.0}) {
        const auto bitmap = draw(list, scale);
        EXPECT_EQ(bitmap.width(), 40 * scale);
        EXPECT_EQ(bitmap.height(), 30 * scale);
        EXPECT_EQ(bitmap.inkBounds(), (render::PixelBounds{static_cast<int>(10 * scale), static_cast<int>(5 * scale),
                                                            static_cast<int>(20 * scale), static_cast<int>(10 * scale)}))
            << scale;
        EXPECT_TRUE(near(bitmap.pixel(static_cast<int>(20 * scale), static_cast<int>(10 * scale)), red));
        EXPECT_TRUE(near(bitmap.pixel(0, 0), clear));
    }
}

TEST(Renderer, ShapesCoverWhatTheirGeometrySays) {
    struct Case {
        const char* name;
        Outline outline;
        ui::Point inside, outside;
    };
    // Each outside point is near the corner but beyond the curve. The circle has radius 10 about
    // 30 10, and pixel 22 1 is some 11 away from there. The capsule's left end has radius 10 about
    // 10 10, and pixel 1 1 is about 12 away. For the rounded corner, radius 8 about 8 8, that
    // pixel is about 9 away.
    const Case cases[] = {
        // A circle in a wide frame is centred; its frame's corners stay empty.
        {"circle", Outline::circle({{0, 0}, {60, 20}}), {30, 10}, {22, 1}},
        {"capsule", Outline::capsule({{0, 0}, {60, 20}}), {3, 10}, {1, 1}},
        {"rounded", Outline::roundedRectangle({{0, 0}, {60, 20}}, {8, 8}), {4, 10}, {1, 1}},
        {"continuous", Outline::roundedRectangle({{0, 0}, {60, 20}}, {8, 8}, ui::RoundedCornerStyle::continuous), {30, 1}, {1, 1}},
    };
    for (const auto& testCase : cases) {
        DisplayListBuilder builder({60, 20});
        builder.fill(testCase.outline, rgb(blue));
        const auto bitmap = draw(builder.finish());
        EXPECT_TRUE(near(bitmap.pixel(static_cast<int>(testCase.inside.x), static_cast<int>(testCase.inside.y)), blue)) << testCase.name;
        // Less than 0.2 and not exactly clear, because smoothing may leave a trace of ink in a
        // pixel close to the curve.
        EXPECT_LT(bitmap.pixel(static_cast<int>(testCase.outside.x), static_cast<int>(testCase.outside.y)).alpha, 0.2) << testCase.name;
    }
}

TEST(Renderer, StrokesDashesAndCaps) {
    ui::Path line;
    line.move({0, 10});
    line.addLine({40, 10});
    DisplayListBuilder builder({40, 20});
    // The numbers are width 4, miter limit 10 and dashes of 5 on, 5 off. Starting at x 0, the line
    // is drawn over 0 to 5 and 10 to 15 with a gap between, which is why pixels 2, 7 and 12 are
    // sampled.
    builder.stroke(Outline::of(line), rgb(green), ui::StrokeStyle{4, ui::LineCap::butt, ui::LineJoin::miter, 10, {5, 5}});
    const auto dashed = draw(builder.finish());
    EXPECT_TRUE(near(dashed.pixel(2, 10), green));
    EXPECT_TRUE(near(dashed.pixel(7, 10), clear));
    EXPECT_TRUE(near(dashed.pixel(12, 10), green));
    // A width of 4 about y 10 covers rows 8 to 11, so row 7 is just outside.
    EXPECT_TRUE(near(dashed.pixel(2, 7), clear)); // half the width each side

    // Dashes that Cairo would refuse stroke solid instead of breaking the picture.
    DisplayListBuilder odd({40, 20});
    // Cairo rejects a negative dash and a pattern of zeros only, and a context in error draws
    // nothing more. Pixel 7 was in a gap before, so green there now means a solid line.
    odd.stroke(Outline::of(line), rgb(green), ui::StrokeStyle{4, ui::LineCap::butt, ui::LineJoin::miter, 10, {-1, 2}});
    odd.stroke(Outline::of(line), rgb(green), ui::StrokeStyle{4, ui::LineCap::butt, ui::LineJoin::miter, 10, {0, 0}});
    EXPECT_TRUE(near(draw(odd.finish()).pixel(7, 10), green));

    ui::Path shortLine;
    shortLine.move({10, 10});
    shortLine.addLine({30, 10});
    DisplayListBuilder capped({40, 20});
    capped.stroke(Outline::of(shortLine), rgb(green), ui::StrokeStyle{6, ui::LineCap::round});
    const auto round = draw(capped.finish());
    EXPECT_TRUE(near(round.pixel(8, 10), green));
    // The round caps add half the width, 3, at each end: the line from 10 to 30 inks 7 to 33,
    // which is 26 wide, and rows 7 to 12. The threshold of 0.5 drops the faint pixels around the
    // caps.
    EXPECT_EQ(round.inkBounds(0.5), (render::PixelBounds{7, 7, 26, 6}));
}

TEST(Renderer, LinearGradientRunsAcrossItsBox) {
    DisplayListBuilder builder({100, 10});
    builder.fill(Outline::rectangle({{0, 0}, {100, 10}}),
                 ui::LinearGradient({rgb(red), rgb(blue)}, ui::UnitPoint::leading(), ui::UnitPoint::trailing()));
    const auto bitmap = draw(builder.finish());
    // A pixel is sampled at its centre, so the first is half a percent into the gradient and the
    // middle one 50.5 percent. The tolerance of 0.02 absorbs that.
    EXPECT_TRUE(near(bitmap.pixel(0, 5), red, 0.02));
    EXPECT_TRUE(near(bitmap.pixel(99, 5), blue, 0.02));
    EXPECT_TRUE(near(bitmap.pixel(50, 5), {0.5, 0, 0.5, 1}, 0.02));
}

TEST(Renderer, ClipOpacityAndMultiply) {
    DisplayListBuilder builder({30, 10});
    // The fill below is 30 wide, but the clip must hold it to the first 10 and leave the rest free
    // for the other two checks.
    builder.pushClip(Outline::rectangle({{0, 0}, {10, 10}}));
    builder.fill(Outline::rectangle({{0, 0}, {30, 10}}), rgb(red));
    builder.pop();
    builder.pushOpacity(0.5);
    // Faded one by one, two half-opaque fills would add up to an alpha of 0.75. Drawn into one
    // layer that is faded afterwards, they give 0.5.
    builder.fill(Outline::rectangle({{10, 0}, {10, 10}}), rgb(green));
    builder.fill(Outline::rectangle({{10, 0}, {10, 10}}), rgb(green)); // a layer fades as one: still half
    builder.pop();
    builder.fill(Outline::rectangle({{20, 0}, {10, 10}}), ui::Color::rgb(1, 1, 0));
    // This blend is still open when finish() is called, and its content is expected to draw all
    // the same.
    builder.pushBlend(ui::BlendMode::multiply);
    builder.fill(Outline::rectangle({{20, 0}, {10, 10}}), ui::Color::rgb(0, 1, 1));
    const auto bitmap = draw(builder.finish());
    EXPECT_TRUE(near(bitmap.pixel(5, 5), red));
    // The green channel stays 1 at half opacity, so pixel() gives colours that are not multiplied
    // by alpha.
    EXPECT_TRUE(near(bitmap.pixel(15, 5), {0, 1, 0, 0.5}));
    EXPECT_TRUE(near(bitmap.pixel(25, 5), green)); // yellow times cyan
}

TEST(Renderer, TransformsMoveWhatTheyHold) {
    struct Case {
        const char* name;
        render::Transform transform;
        render::PixelBounds bounds;
    };
    // A bar longer than it is high, so that a quarter turn shows in its bounds. Mirrored across a
    // box 40 wide, x 0 to 10 becomes 30 to 40. Turned by 90 degrees about 5 5, a point x y goes to
    // 10 - y, x, so the bar covers x 6 to 10 and y 0 to 10.
    const ui::Rect square{{0, 0}, {10, 4}};
    const Case cases[] = {
        {"offset", render::Transform::offset(5, 6), {5, 6, 10, 4}},
        {"flip", render::Transform::flip(true, false, {{0, 0}, {40, 20}}), {30, 0, 10, 4}},
        // A quarter turn clockwise about the centre of the bar stands it upright there.
        {"rotation", render::Transform::rotation(ui::Angle::degrees(90), {5, 5}), {6, 0, 4, 10}},
        {"scale", render::Transform::scale(2, 3, {0, 0}), {0, 0, 20, 12}},
    };
    for (const auto& testCase : cases) {
        DisplayListBuilder builder({40, 20});
        builder.pushTransform(testCase.transform);
        builder.fill(Outline::rectangle(square), rgb(red));
        const auto bounds = draw(builder.finish()).inkBounds(0.5);
        // An empty picture has no bounds, so this has to stop the test before the value is read.
        ASSERT_TRUE(bounds) << testCase.name;
        EXPECT_EQ(*bounds, testCase.bounds) << testCase.name;
    }
    // A collapsed scale shows nothing, and the rest of the list still draws.
    DisplayListBuilder collapsed({10, 10});
    // A scale of 0 can't be inverted, and Cairo puts a context into an error state when given such
    // a matrix. The blue square after the pop shows that drawing goes on.
    collapsed.pushTransform(render::Transform::scale(0, 1));
    collapsed.fill(Outline::rectangle({{0, 0}, {10, 10}}), rgb(red));
    collapsed.pop();
    collapsed.fill(Outline::rectangle({{0, 0}, {2, 2}}), rgb(blue));
    const auto afterCollapse = renderBitmap(collapsed.finish());
    ASSERT_TRUE(afterCollapse);
    EXPECT_EQ(afterCollapse->inkBounds(), (render::PixelBounds{0, 0, 2, 2}));
}

TEST(Renderer, DropShadowFallsBesideAndInnerShadowInside) {
    DisplayListBuilder builder({60, 40});
    // The arguments are colour, radius 2 and offset 6 0. The square spans x 10 to 20, so its
    // shadow spans 16 to 26: pixel 23 is in the shadow but outside the square, and pixel 7 is 9
    // away from the shadow's left edge.
    builder.pushShadow({ui::Color::black(), 2, 6, 0});
    builder.fill(Outline::rectangle({{10, 10}, {10, 10}}), rgb(red));
    builder.pop();
    // The inner shadow is moved down by 4, so it darkens a band from the top edge at y 5 to about
    // y 9. Row 6 lies in that band, row 25 far below it and row 3 above the shape.
    builder.fill(Outline::rectangle({{35, 5}, {20, 30}}),
                 ui::Paint(rgb(blue)).innerShadow(ui::Color::black(), 2, 0, 4));
    const auto bitmap = draw(builder.finish());
    EXPECT_TRUE(near(bitmap.pixel(15, 15), red));
    EXPECT_GT(bitmap.pixel(23, 15).alpha, 0.6); // right of the square, where the shadow is cast
    EXPECT_LT(bitmap.pixel(7, 15).alpha, 0.05); // nothing to its left
    // Inside the top edge the shadow darkens the fill; the middle keeps its colour; outside stays clear.
    EXPECT_LT(bitmap.pixel(45, 6).blue, 0.5);
    EXPECT_TRUE(near(bitmap.pixel(45, 25), blue));
    EXPECT_TRUE(near(bitmap.pixel(45, 3), clear));
}

class Palette : public render::NamedColorSource {
public:
    // Both the bundle and the name must match; anything else gives no colour, which is how the
    // test below gets an unknown one.
    std::optional<ui::Color::Components> components(std::string_view bundle, std::string_view name) const override {
        if (bundle == "Lib" && name == "Accent") return green;
        return std::nullopt;
    }
};

TEST(Renderer, NamedColoursComeFromTheSourceAndUnknownOnesDrawNothing) {
    DisplayListBuilder builder({30, 10});
    // The opacity is applied on top of the colour that the palette supplies, so green comes out at
    // half alpha.
    builder.fill(Outline::rectangle({{0, 0}, {10, 10}}), ui::Color::named("Accent", "Lib").opacity(0.5));
    builder.fill(Outline::rectangle({{10, 0}, {10, 10}}), ui::Color::named("Missing", "Lib"));
    // The palette would return nothing for this one: it is compared with the renderer's own table
    // of semantic colours.
    builder.fill(Outline::rectangle({{20, 0}, {10, 10}}), ui::Color::accentColor());
    const auto list = builder.finish();
    // Handed to the renderer as a plain pointer, so it has to live through the call to draw().
    const Palette palette;
    const auto bitmap = draw(list, 1, &palette);
    EXPECT_TRUE(near(bitmap.pixel(5, 5), {0, 1, 0, 0.5}));
    EXPECT_TRUE(near(bitmap.pixel(15, 5), clear));
    EXPECT_TRUE(near(bitmap.pixel(25, 5), *render::semanticComponents("accentColor")));
    EXPECT_TRUE(near(draw(list).pixel(5, 5), clear)); // no source, no named colours
}

TEST(Renderer, RefusesUnusableSizesAndScales) {
    // In order: an empty width, a negative height, an infinite width, a height that is not a
    // number, a width that is too large, and then a usable size with scales of 0 and 3, both out
    // of range.
    const std::pair<ui::Size, double> cases[] = {
        {{0, 10}, 1}, {{10, -1}, 1}, {{ui::infinity, 10}, 1}, {{10, std::nan("")}, 1}, {{20000, 10}, 1}, {{10, 10}, 0}, {{10, 10}, 3},
    };
    for (const auto& [size, scale] : cases) {
        const render::DisplayList list{size, {}};
        EXPECT_FALSE(renderBitmap(list, {scale})) << size.width << "x" << size.height << " @" << scale;
        EXPECT_FALSE(renderSvg(list, {scale}));
    }
    // The lower end of what is accepted: less than one pixel each way, yet not empty, so it still
    // renders.
    EXPECT_TRUE(renderBitmap(render::DisplayList{{0.5, 0.5}, {}}));
}

TEST(Renderer, WritesPngAndSvgFilesAndReportsWhenItCannot) {
    DisplayListBuilder builder({20, 10});
    builder.fill(Outline::circle({{0, 0}, {10, 10}}), rgb(red));
    // The clip matches the stroked rectangle exactly, so it cuts away the outer half of the line;
    // the pixel checks at the end rely on this.
    builder.pushClip(Outline::rectangle({{10, 0}, {10, 10}}));
    builder.stroke(Outline::rectangle({{10, 0}, {10, 10}}), rgb(blue), ui::StrokeStyle{2});
    const auto list = builder.finish();
    const auto folder = std::filesystem::path(::testing::TempDir()) / "tw-render-files";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(writePng(list, {2}, folder / "picture.png"));
    EXPECT_TRUE(writeSvg(list, {2}, folder / "picture.svg"));
    // The "missing" folder is not created, so the file can't be opened and both writers have to
    // report false.
    EXPECT_FALSE(writePng(list, {2}, folder / "missing" / "picture.png"));
    EXPECT_FALSE(writeSvg(list, {2}, folder / "missing" / "picture.svg"));

    // Read back: the PNG at twice the size, the SVG through librsvg at the same size with ink in
    // the same places.
    cairo_surface_t* png = cairo_image_surface_create_from_png((folder / "picture.png").c_str());
    // Cairo returns a surface even when reading fails, so the status tells whether the file was a
    // proper PNG, and the surface has to be destroyed either way.
    EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 40);
    EXPECT_EQ(cairo_image_surface_get_height(png), 20);
    cairo_surface_destroy(png);

    const auto svg = renderSvg(list, {2});
    ASSERT_TRUE(svg);
    EXPECT_NE(svg->find("<svg"), std::string::npos);
    EXPECT_NE(svg->find("<path"), std::string::npos);
    EXPECT_NE(svg->find("clip"), std::string::npos);
    // GLib expects an error pointer to be null before the call that may set it.
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file((folder / "picture.svg").c_str(), &error);
    ASSERT_TRUE(handle) << (error ? error->message : "");
    double width = 0, height = 0;
    EXPECT_TRUE(rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height));
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 20);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 20);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, 40, 20};
    EXPECT_TRUE(rsvg_handle_render_document(handle, cairo, &viewport, nullptr));
    cairo_destroy(cairo);
    // Cairo may hold back drawing, so the surface has to be flushed before its memory is read
    // directly.
    cairo_surface_flush(surface);
    // ARGB32 keeps a pixel in one 32-bit word with alpha in the top byte, so opaque red reads as
    // 0xFFFF0000 whatever the byte order of the machine.
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // The stride is in bytes; divided by 4 it counts pixels, as the indexing below needs.
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    // At twice the size the circle has radius 10 about pixel 10 10. The stroke is 4 pixels wide
    // along x 20 and the clip leaves 20 to 22 of it, so pixel 21 is blue and pixel 30, inside the
    // frame, is empty.
    EXPECT_EQ(data[10 * stride + 10], 0xFFFF0000u); // inside the circle
    EXPECT_EQ(data[1 * stride + 1], 0u);            // its corner
    EXPECT_EQ(data[10 * stride + 21], 0xFF0000FFu); // the clipped stroke's inner half
    EXPECT_EQ(data[10 * stride + 30], 0u);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    std::filesystem::remove_all(folder);
}

} // namespace

namespace {

// Numbers no layout should produce still must not break the picture: the item shows nothing
// and everything else draws.
TEST(Renderer, UnboundedNumbersDrawNothingAndBreakNothing) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing. A case may leave
        // pushed layers open; the loop closes them.
        void (*build)(DisplayListBuilder&);
    };
    // Each case puts an unusable number into a different part of the list: geometry, line width,
    // opacity, transform, shadow, gradient or text origin. In "huge shadow" the fill itself is
    // clear, so only the shadow with radius 1e9 could leave ink.
    const Case cases[] = {
        {"path with NaN", [](DisplayListBuilder& b) { ui::Path p; p.move({0, 0}); p.addLine({std::nan(""), 5}); b.fill(Outline::of(p), rgb(red)); }},
        {"rect with NaN", [](DisplayListBuilder& b) { b.fill(Outline::rectangle({{std::nan(""), 0}, {5, 5}}), rgb(red)); }},
        {"infinite corner", [](DisplayListBuilder& b) { b.fill(Outline::roundedRectangle({{0, 0}, {0, 5}}, {ui::infinity, 1}), rgb(red)); }},
        {"infinite line", [](DisplayListBuilder& b) { b.stroke(Outline::rectangle({{0, 0}, {5, 5}}), rgb(red), ui::StrokeStyle{ui::infinity}); }},
        {"NaN opacity", [](DisplayListBuilder& b) { b.pushOpacity(std::nan("")); b.fill(Outline::rectangle({{0, 0}, {5, 5}}), rgb(red)); }},
        {"NaN offset", [](DisplayListBuilder& b) { b.pushTransform(render::Transform::offset(std::nan(""), 0)); b.fill(Outline::rectangle({{0, 0}, {5, 5}}), rgb(red)); }},
        {"infinite rotation", [](DisplayListBuilder& b) { b.pushTransform(render::Transform::rotation(ui::Angle{ui::infinity})); b.fill(Outline::rectangle({{0, 0}, {5, 5}}), rgb(red)); }},
        {"huge shadow", [](DisplayListBuilder& b) { b.fill(Outline::rectangle({{0, 0}, {5, 5}}), ui::Paint(ui::Color::clear()).dropShadow(rgb(red), 1e9, 0, 0)); }},
        {"NaN shadow offset", [](DisplayListBuilder& b) { b.pushShadow({rgb(red), 2, std::nan(""), 0}); b.pop(); }},
        {"NaN gradient", [](DisplayListBuilder& b) {
             b.fill(Outline::rectangle({{0, 0}, {5, 5}}), ui::LinearGradient({{rgb(red), std::nan("")}}, {std::nan(""), 0}, {1, 1}));
         }},
        {"NaN text origin", [](DisplayListBuilder& b) {
             ui::TextLayoutRequest request;
             request.runs = {{"x", std::nullopt, std::nullopt}};
             b.text({std::nan(""), 0}, request, rgb(red));
         }},
    };
    for (const auto& testCase : cases) {
        DisplayListBuilder builder({20, 10});
        testCase.build(builder);
        while (builder.depth() > 0) builder.pop();
        // Drawn after the layers are popped; inside a NaN opacity or offset it would vanish along
        // with the item under test.
        builder.fill(Outline::rectangle({{10, 0}, {10, 10}}), rgb(blue));
        const auto bitmap = renderBitmap(builder.finish());
        ASSERT_TRUE(bitmap) << testCase.name;
        EXPECT_TRUE(near(bitmap->pixel(15, 5), blue)) << testCase.name;
        // The exact bounds show that the bad item left no ink: a red rectangle at 0 0 would make
        // them start at x 0 and not at 10.
        EXPECT_EQ(bitmap->inkBounds(), (render::PixelBounds{10, 0, 10, 10})) << testCase.name;
    }
}

} // namespace

namespace {

// Draws an SVG document with librsvg at its own size.
std::optional<render::Bitmap> readBack(const std::string& document) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
    // The caller learns only that reading failed, so the error is freed at once, before the early
    // return.
    if (error) g_error_free(error);
    if (!handle) return std::nullopt;
    double width = 0, height = 0;
    rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height);
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    // Starts out zeroed, which is fully transparent in ARGB32, so places the document does not
    // paint stay clear.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // The surface draws straight into `pixels` and does not own it, so the vector must keep its
    // size and place until the surface is destroyed. Four bytes per pixel already meet Cairo's
    // stride alignment, so rows need no padding.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, width, height};
    const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, nullptr);
    cairo_destroy(cairo);
    // Has to come before the pixels are moved into the bitmap, since destroying the surface ends
    // Cairo's use of that memory.
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    if (!drawn) return std::nullopt;
    return render::Bitmap(w, h, std::move(pixels));
}

TEST(Renderer, WhatSvgCannotSayIsAnImageAsSharpAsThePicture) {
    // Multiplied paint has no SVG of its own, so Cairo draws that part as an image.
    DisplayListBuilder builder({40, 20});
    builder.fill(Outline::rectangle({{0, 0}, {40, 20}}), rgb(blue));
    builder.pushBlend(ui::BlendMode::multiply);
    // Magenta times the blue beneath is 1*0, 0*0, 1*1, which is blue again. Painted without the
    // blend it would stay magenta, so a lost blend shows at once.
    builder.fill(Outline::rectangle({{10, 0}, {20, 20}}), ui::Color::rgb(1, 0, 1));
    builder.pop();
    builder.fill(Outline::circle({{30, 0}, {10, 10}}), rgb(red));
    const auto list = builder.finish();
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const auto svg = renderSvg(list, {scale});
        ASSERT_TRUE(svg);
        // Every image is at most one pixel per pixel of the document.
        std::size_t images = 0;
        // Searching on from at + 1 steps past the tag just found, or the loop would stop at the
        // same one forever.
        for (auto at = svg->find("<image"); at != std::string::npos; at = svg->find("<image", at + 1)) {
            ++images;
            const auto widthAt = svg->find("width=\"", at);
            ASSERT_NE(widthAt, std::string::npos);
            // 7 is the length of width=" and std::stod stops at the closing quote. At scale 2 the
            // limit is 80, the document's width in pixels; a larger image would hold more detail
            // than can be shown.
            EXPECT_LE(std::stod(svg->substr(widthAt + 7)), 40 * scale);
        }
        // Without this the loop above would pass on a document with no image at all.
        EXPECT_GT(images, 0u);
        // Read back, it shows what the bitmap shows.
        const auto bitmap = draw(list, scale);
        const auto back = readBack(*svg);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->width(), bitmap.width());
        // In points: plain blue, the multiplied strip, the middle of the red circle and the blue
        // below it, so both the image part and the shapes around it are compared.
        for (const auto& point : {std::pair{5.0, 10.0}, {20.0, 10.0}, {35.0, 5.0}, {35.0, 15.0}}) {
            const int x = static_cast<int>(point.first * scale), y = static_cast<int>(point.second * scale);
            // Slightly wider than the default tolerance, as the colours have been through a second
            // renderer.
            EXPECT_TRUE(near(back->pixel(x, y), bitmap.pixel(x, y), 3.0 / 255)) << point.first << " " << point.second;
        }
    }
}

} // namespace

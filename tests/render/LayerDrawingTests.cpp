// What makes drawing cheap must not change what it draws: layers the size of what they hold,
// composited only where they change something; curved clips only where an item meets a corner;
// shadows blurred only as far as the clip shows them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderTesting.hpp"
#include "render/ItemBounds.hpp"
#include "render/SystemSymbols.hpp"

namespace {

using namespace render::testing;
using render::DisplayListBuilder;
using render::Outline;

// Turns the pixel colours of the test helpers into paint, so what is drawn and what is expected
// come from the same constants.
ui::Color rgb(const ui::Color::Components& c) { return ui::Color::rgb(c.red, c.green, c.blue, c.alpha); }

ui::TextLayoutRequest text(std::string content, ui::Font font) {
    ui::TextLayoutRequest request;
    request.runs = {ui::TextRun{std::move(content)}};
    request.font = font;
    return request;
}

TEST(ItemBounds, HoldEverythingAnItemDraws) {
    struct Case {
        const char* name;
        std::function<void(DisplayListBuilder&)> draw;
    };
    ui::Path zigzag;
    zigzag.move({20, 40});
    // At (30, 20) the sides meet at about 53 degrees, so the miter tip reaches 2 / sin(26.6),
    // about 4.5, above the point, where half the line width is only 2. Bounds made from the points
    // and half the width would cut it off.
    zigzag.addLines({{30, 20}, {40, 40}, {50, 21}});
    const std::vector<Case> cases = {
        {"a fill with a drop shadow", [](DisplayListBuilder& b) {
             b.fill(Outline::rectangle({{30, 30}, {20, 10}}), ui::Paint(rgb(red)).dropShadow(ui::Color::black(), 6, 3, 5));
         }},
        {"a stroke with sharp miter joins", [&zigzag](DisplayListBuilder& b) {
             b.stroke(Outline::of(zigzag), rgb(red), ui::StrokeStyle{.lineWidth = 4, .miterLimit = 10});
         }},
        {"a stroke with square caps", [](DisplayListBuilder& b) {
             ui::Path line;
             line.move({25, 30});
             line.addLine({55, 45});
             // A square cap runs on for half the width, 3 here. On a slanted line its corners lie
             // 3 * sqrt(2), about 4.2, from the end point.
             b.stroke(Outline::of(line), rgb(red), ui::StrokeStyle{.lineWidth = 6, .lineCap = ui::LineCap::square});
         }},
        {"text with descenders and overhangs", [](DisplayListBuilder& b) {
             b.text({20, 25}, text("Wfjgy ÅÉ", ui::Font::system(16, ui::FontWeight::bold)), rgb(red));
         }},
        {"an image", [](DisplayListBuilder& b) {
             b.image({{30, 30}, {16, 16}}, render::SystemSymbols::standard().symbol("lock.fill"), true, rgb(red));
         }},
        {"a rotated, clipped group with a shadow", [](DisplayListBuilder& b) {
             // The clip is a circle about the same centre as the rotation, so turning leaves its
             // outline alone and moves only the shadow, whose offset turns with the group. The
             // bounds therefore have to carry the shadow through the transform.
             b.pushTransform(render::Transform::rotation(ui::Angle::degrees(30), {40, 40}));
             b.pushShadow({ui::Color::black(), 4, -2, 3});
             b.pushClip(Outline::circle({{28, 28}, {24, 24}}));
             b.fill(Outline::rectangle({{20, 20}, {40, 40}}), rgb(red));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayListBuilder builder({80, 80});
        c.draw(builder);
        const auto list = builder.finish();
        // The bounds are in points and may be looser than the ink, but not tighter: the checks run
        // one way only.
        const auto extent = render::paintedExtent(list.items);
        ASSERT_TRUE(extent);
        for (const double scale : {1.0, 2.0}) {
            const auto ink = draw(list, scale).inkBounds();
            ASSERT_TRUE(ink);
            // Multiplied by the scale and rounded outwards, because an edge that falls within a
            // pixel still tints the whole pixel. A left edge at 15.5 allows ink from pixel 15 at
            // scale 1.
            EXPECT_GE(ink->x, std::floor(extent->left * scale));
            EXPECT_GE(ink->y, std::floor(extent->top * scale));
            EXPECT_LE(ink->x + ink->width, std::ceil(extent->right * scale));
            EXPECT_LE(ink->y + ink->height, std::ceil(extent->bottom * scale));
        }
    }
    DisplayListBuilder nothing({10, 10});
    nothing.pushOpacity(0);
    // The fill has bounds of its own, but at opacity 0 none of it can show, so the group has to
    // report no extent at all and not an empty one at some place.
    nothing.fill(Outline::rectangle({{0, 0}, {10, 10}}), rgb(red));
    EXPECT_FALSE(render::paintedExtent(nothing.finish().items)) << "a clear group paints nowhere";
}

TEST(Layers, FadeAndBlendAsAWholeOnlyWhereTheyHoldSomething) {
    // Wide enough for many tiles; the layers hold a small square far from the picture's corner.
    DisplayListBuilder builder({120, 60});
    builder.fill(Outline::rectangle({{0, 0}, {60, 60}}), rgb(blue));
    builder.pushOpacity(0.5);
    builder.fill(Outline::rectangle({{40, 40}, {10, 10}}), rgb(red));
    // The same square twice tells a group fade from a fade of each item. As a whole the layer is
    // solid red at half strength, giving (0.5, 0, 0.5) over blue; faded one by one, the two would
    // leave only a quarter of the blue.
    builder.fill(Outline::rectangle({{40, 40}, {10, 10}}), rgb(red));
    builder.pop();
    // White multiplied leaves opaque paint as it is, and shows as itself over nothing.
    builder.pushBlend(ui::BlendMode::multiply);
    builder.fill(Outline::rectangle({{0, 0}, {120, 20}}), ui::Color::white());
    // Within the layer yellow covers the white as usual, and only the result is multiplied with
    // what lies below: (1, 1, 0) times (0, 0, 1) is black.
    builder.fill(Outline::rectangle({{10, 10}, {5, 5}}), ui::Color::rgb(1, 1, 0));
    builder.pop();
    const auto bitmap = draw(builder.finish(), 2);
    EXPECT_TRUE(near(bitmap.pixel(90, 90), {0.5, 0, 0.5, 1})) << "the faded square over blue";
    EXPECT_TRUE(near(bitmap.pixel(60, 60), blue)) << "beside it, the layer changed nothing";
    EXPECT_TRUE(near(bitmap.pixel(60, 10), blue)) << "white times blue";
    EXPECT_TRUE(near(bitmap.pixel(25, 25), {0, 0, 0, 1})) << "yellow times blue";
    EXPECT_TRUE(near(bitmap.pixel(200, 10), {1, 1, 1, 1})) << "white over nothing";
    // Beside the blue and below the white strip, where neither layer holds anything, so
    // compositing must leave the picture clear.
    EXPECT_TRUE(near(bitmap.pixel(200, 60), clear));
}

TEST(Layers, ARoundedClipCutsItsCornersAndItsEdgesWhateverItHolds) {
    DisplayListBuilder builder({100, 60});
    // The window spans x 10 to 90 and y 10 to 50. Each fill below meets it in a different way, so
    // a shortcut that skips the curved clip for some items is compared with places where the curve
    // matters.
    builder.pushClip(Outline::roundedRectangle({{10, 10}, {80, 40}}, {12, 12}, ui::RoundedCornerStyle::continuous));
    builder.fill(Outline::rectangle({{0, 0}, {100, 60}}), rgb(red));          // meets every corner
    builder.fill(Outline::rectangle({{40, 0}, {20, 60}}), rgb(green));        // crosses two edges, clear of the corners
    builder.fill(Outline::rectangle({{30, 20}, {40, 20}}), rgb(blue));        // inside
    builder.fill(Outline::rectangle({{0, 0}, {14, 14}}), ui::Color::white()); // in a corner only
    // Past a circular corner's reach, yet where a continuous one still curves.
    builder.fill(Outline::rectangle({{22.5, 10}, {1, 0.5}}), ui::Color::white());
    const auto bitmap = draw(builder.finish(), 2);
    // The point (11, 11) is covered by both the red and the white fill, so only the clip can keep
    // it clear.
    EXPECT_TRUE(near(bitmap.pixel(22, 22), clear)) << "outside the rounded corner";
    EXPECT_TRUE(near(bitmap.pixel(26, 60), red));
    // A circular corner of radius 12 would end at x 22 and leave this pixel, at 22.5, fully
    // opaque. An alpha below 0.9 shows that the clip treats the item as one that meets the corner.
    EXPECT_LT(bitmap.pixel(45, 20).alpha, 0.9) << "the continuous corner still curves away there";
    EXPECT_TRUE(near(bitmap.pixel(100, 10), clear)) << "above the top edge";
    // The pixel is the point (50, 10.5), half a point inside the window, while the green fill
    // itself begins at y 0. Together with the pixel at (50, 5) it places the straight edge
    // closely.
    EXPECT_TRUE(near(bitmap.pixel(100, 21), green)) << "just inside the top edge";
    EXPECT_TRUE(near(bitmap.pixel(100, 60), blue));
    EXPECT_TRUE(near(bitmap.pixel(100, 98), green)) << "just inside the bottom edge";
    EXPECT_TRUE(near(bitmap.pixel(100, 101), clear)) << "below it";
}

TEST(Layers, AShadowCutByAClipShowsAsItWouldUncut) {
    // A large shadowed panel, seen through a window onto its lower edge.
    const auto panel = [](DisplayListBuilder& builder) {
        builder.fill(Outline::roundedRectangle({{10, 10}, {300, 200}}, {10, 10}),
                     ui::Paint(rgb(blue)).dropShadow(ui::Color::black(), 12, 0, 4));
        builder.fill(Outline::rectangle({{20, 20}, {200, 150}}), ui::Paint(rgb(green)).innerShadow(ui::Color::black(), 6, 0, 3));
    };
    DisplayListBuilder whole({320, 240});
    panel(whole);
    DisplayListBuilder cut({320, 240});
    // The window's sides at x 150 and 250 are far from the panel's at 10 and 310. The shadow at
    // the window's edges thus depends on parts of the panel the clip hides, and a blur that
    // started at the clip would come out too light there.
    cut.pushClip(Outline::rectangle({{150, 150}, {100, 80}}));
    panel(cut);
    const auto wholeBitmap = draw(whole.finish(), 2);
    const auto cutBitmap = draw(cut.finish(), 2);
    // Pixels at scale 2. (302, 432) and (498, 432) are the points (151, 216) and (249, 216), in
    // the drop shadow just inside the window's sides; (310, 310) and (380, 330) lie in the green
    // near its lower edge, where the inner shadow falls.
    for (const auto& point : {std::pair{310, 310}, {302, 432}, {400, 424}, {498, 432}, {440, 438}, {380, 330}}) {
        SCOPED_TRACE(std::to_string(point.first) + " " + std::to_string(point.second));
        // The tolerance lets a channel differ by one step of 255, since a smaller blur may round
        // differently, but not by two.
        EXPECT_TRUE(near(cutBitmap.pixel(point.first, point.second), wholeBitmap.pixel(point.first, point.second), 1.5 / 255));
    }
    // The point (125, 125) is well inside the panel, so without the clip it would be painted.
    EXPECT_TRUE(near(cutBitmap.pixel(250, 250), clear)) << "outside the clip";
}

} // namespace

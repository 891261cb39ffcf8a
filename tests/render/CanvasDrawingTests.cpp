/*
 * Records drawing commands in a GraphicsContext, turns them into display list items with
 * appendCanvas, and checks both the list's text and the pixels drawn from it. Coordinates stay
 * relative to the canvas, and one transform group carries its place in the picture.
 */
#include "render/CanvasDrawing.hpp"

#include <gtest/gtest.h>

#include "RenderTesting.hpp"

namespace {

using namespace render::testing;

TEST(CanvasDrawing, CommandsBecomeItemsInOrderWhereTheCanvasStands) {
    ui::GraphicsContext context({40, 20}, 2);
    ui::Path bar;
    bar.addRect({{0, 0}, {10, 20}});
    context.fill(bar, ui::Color::rgb(1, 0, 0), ui::FillStyle{true, true});
    ui::Path line;
    line.move({0, 10});
    // The arc starts at (35, 10), so a line joins it to (0, 10). Angles grow clockwise with y
    // downward, hence the half circle passes (30, 15) before it ends at (25, 10).
    line.addArc({30, 10}, 5, ui::Angle{0}, ui::Angle::degrees(180), true);
    context.stroke(line, ui::LinearGradient({ui::Color::white(), ui::Color::black()}, ui::UnitPoint::leading(), ui::UnitPoint::trailing()),
                   ui::StrokeStyle{2, ui::LineCap::round});
    const ui::CanvasRecording recording{context.size(), context.displayScale(), context.commands()};

    render::DisplayListBuilder builder({60, 40});
    render::appendCanvas(builder, recording, {20, 10});
    render::appendCanvas(builder, ui::CanvasRecording{{40, 20}, 1, {}}, {0, 0}); // an empty canvas adds nothing
    const auto list = builder.finish();
    EXPECT_EQ(list.description(),
              "size 60 40\n"
              "transform offset 20 10\n"
              "  fill path M 0 0 L 10 0 L 10 20 L 0 20 Z #FF0000 box 0 0 40 20 evenOdd\n"
              "  stroke path M 0 10 L 35 10 C 30 15 35 12.7614 32.7614 15 C 25 10 27.2386 15 25 12.7614 gradient(#FFFFFF @0, #000000 @1) "
              "from 0 0.5 to 1 0.5 box 0 0 40 20 width 2 cap round\n");
    const auto bitmap = draw(list);
    // This pixel is (5, 4) in the canvas, within the bar; the next one lies 5 left of the canvas.
    EXPECT_TRUE(near(bitmap.pixel(25, 14), red));
    EXPECT_TRUE(near(bitmap.pixel(15, 20), clear));
}

} // namespace

/*
 * Pins down the text form of display lists and the geometry beneath it. A builder collects items
 * and nested groups, finish hands them over as a list, and description turns that list into lines
 * which are compared whole, so order, indentation and left-out defaults all matter. The later
 * tests go below the text, to the outlines placed in a frame and the points of their paths, with
 * arcs checked by trigonometry.
 */
#include "render/DisplayList.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "render/SystemSymbols.hpp"

namespace {

using render::DisplayListBuilder;
using render::Outline;

constexpr ui::Rect box{{0, 0}, {40, 20}};

TEST(DisplayList, DumpTable) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each one works
        // only on the builder it is handed.
        void (*build)(DisplayListBuilder&);
        const char* dump;
    };
    const Case cases[] = {
        {"shapes in order",
         [](DisplayListBuilder& b) {
             b.fill(Outline::rectangle(box), ui::Color::rgb(1, 0, 0));
             // Unequal corner radii print as 4x6, while equal ones print as a single number, as in
             // the clip further down.
             b.fill(Outline::roundedRectangle(box, {4, 6}), ui::Color::secondary());
             b.fill(Outline::capsule(box, ui::RoundedCornerStyle::continuous), ui::Color::named("Fill", "Lib").opacity(0.5));
             // A circle takes the short side as its diameter and is centred: in 40 by 20 it is 20
             // wide and starts at x 10.
             b.fill(Outline::circle(box), ui::Color::rgb(0, 0, 1), ui::FillStyle{true, false});
             b.fill(Outline::ellipse(box), ui::Color::clear());
         },
         "fill rect 0 0 40 20 #FF0000\n"
         "fill roundedRect 0 0 40 20 radius 4x6 secondary\n"
         "fill capsule 0 0 40 20 continuous named(\"Fill\") opacity 0.5\n"
         "fill circle 10 0 20 20 #0000FF evenOdd aliased\n"
         "fill ellipse 0 0 40 20 clear\n"},
        {"strokes carry their style",
         [](DisplayListBuilder& b) {
             b.stroke(Outline::rectangle(box), ui::Color::black(), ui::StrokeStyle{1.5});
             // The miter limit of 10 does not appear in the dump because it is the default,
             // whereas the 4 of the next stroke does. Butt caps and miter joins are left out in
             // the same way.
             b.stroke(Outline::rectangle(box), ui::Color::black(),
                      ui::StrokeStyle{2, ui::LineCap::round, ui::LineJoin::round, 10, {4, 2}, 1});
             b.stroke(Outline::rectangle(box), ui::Color::black(), ui::StrokeStyle{1, ui::LineCap::square, ui::LineJoin::miter, 4});
         },
         "stroke rect 0 0 40 20 #000000 width 1.5\n"
         "stroke rect 0 0 40 20 #000000 width 2 cap round join round dash 4 2 phase 1\n"
         "stroke rect 0 0 40 20 #000000 width 1 cap square miterLimit 4\n"},
        {"gradients and shadows ride on the paint",
         [](DisplayListBuilder& b) {
             // The gradient is laid out in the box given here, not in the shape. The box is 40
             // high and the rectangle 20, so the rectangle shows only the first half of the ramp,
             // from white to mid grey.
             b.fill(Outline::rectangle(box),
                    ui::LinearGradient({ui::Color::white(), ui::Color::black()}, ui::UnitPoint::top(), ui::UnitPoint::bottom()),
                    {}, ui::Rect{{0, 0}, {40, 40}});
             b.fill(Outline::circle(box), ui::Paint(ui::Color::white()).innerShadow(ui::Color::black().opacity(0.5), 3, 0, 1));
         },
         "fill rect 0 0 40 20 gradient(#FFFFFF @0, #000000 @1) from 0.5 0 to 0.5 1 box 0 0 40 40\n"
         "fill circle 10 0 20 20 #FFFFFF innerShadow(#000000 opacity 0.5, radius: 3, x: 0, y: 1)\n"},
        {"nested groups",
         [](DisplayListBuilder& b) {
             b.pushClip(Outline::roundedRectangle(box, {5, 5}, ui::RoundedCornerStyle::continuous));
             // A flip is stored as a scale of -1 about the centre of the box, here (20, 10), so
             // the box maps onto itself.
             b.pushTransform(render::Transform::flip(true, false, box));
             b.fill(Outline::rectangle({{0, 0}, {10, 10}}), ui::Color::white());
             b.pop();
             b.pushTransform(render::Transform::rotation(ui::Angle::degrees(90), {5, 5}));
             b.pushTransform(render::Transform::scale(2, 3));
             b.fill(Outline::rectangle({{0, 0}, {1, 1}}), ui::Color::white());
             // The three pops close the scale, the rotation and the clip in turn, which puts the
             // opacity group back at the outermost level.
             b.pop();
             b.pop();
             b.pop();
             // These three groups are left open on purpose: finish has to close them, and the dump
             // nests them just as if they had been popped.
             b.pushOpacity(0.25);
             b.pushBlend(ui::BlendMode::multiply);
             b.pushShadow({ui::Color::black(), 4, 0, 2});
             b.fill(Outline::rectangle(box), ui::Color::white());
         },
         "clip roundedRect 0 0 40 20 radius 5 continuous\n"
         "  transform scale -1 1 at 20 10\n"
         "    fill rect 0 0 10 10 #FFFFFF\n"
         "  transform rotate 90 at 5 5\n"
         "    transform scale 2 3 at 0 0\n"
         "      fill rect 0 0 1 1 #FFFFFF\n"
         "opacity 0.25\n"
         "  blend multiply\n"
         "    shadow #000000 radius 4 offset 0 2\n"
         "      fill rect 0 0 40 20 #FFFFFF\n"},
        {"text runs and images",
         [](DisplayListBuilder& b) {
             ui::TextLayoutRequest label;
             // The first run has no font or colour of its own and takes those of the request, so
             // the dump lists only the second one, with what it overrides.
             label.runs = {{"Swing ", std::nullopt, std::nullopt}, {"72%", ui::Font::caption().bold(), ui::Color::yellow()}};
             label.font = ui::Font::system(13, ui::FontWeight::medium);
             label.maxWidth = 200;
             label.lineLimit = 1;
             label.alignment = ui::TextAlignment::center;
             b.text({4, 6}, label, ui::Color::named("Label", "Lib"));
             b.image({{0, 0}, {24, 24}}, render::SystemSymbols::standard().symbol("checkmark"), true, ui::Color::primary());
             // A null image adds no item, which is why the expected text has just one image line.
             b.image({{0, 0}, {24, 24}}, nullptr, true, ui::Color::primary());
         },
         "text \"Swing 72%\" at 4 6 size 63 16 font system 13 medium color named(\"Label\") width 200 limit 1 align center"
         " run \"72%\" font caption bold color yellow\n"
         "image \"checkmark\" in 0 0 24 24 template primary\n"},
        {"wrapped and shortened text shows its lines",
         [](DisplayListBuilder& b) {
             ui::TextLayoutRequest request;
             request.runs = {{"Chord Rhythm Follow", std::nullopt, std::nullopt}};
             request.font = ui::Font::system(13);
             // The words need more than two lines of 60, so the second line ends in an ellipsis.
             // The measured 58 by 32 is the widest line kept by two lines of 16. Lines are listed
             // only when the text was wrapped or shortened.
             request.maxWidth = 60;
             request.lineLimit = 2;
             b.text({0, 0}, request, ui::Color::white());
         },
         "text \"Chord Rhythm Follow\" at 0 0 size 58 32 font system 13 regular color #FFFFFF width 60 limit 2"
         " lines \"Chord\" \"Rhythm\u2026\"\n"},
        {"a canvas path keeps its elements",
         [](DisplayListBuilder& b) {
             ui::Path path;
             path.move({0, 10});
             // Curves are written end point first and control points after it, both in these calls
             // and in the dump: Q 10 10 5 0 ends at (10, 10) and bends towards (5, 0).
             path.addQuadCurve({10, 10}, {5, 0});
             path.addCurve({20, 10}, {12, 20}, {18, 20});
             path.closeSubpath();
             b.fill(Outline::of(path), ui::Color::white());
         },
         "fill path M 0 10 Q 10 10 5 0 C 20 10 12 20 18 20 Z #FFFFFF\n"},
    };
    for (const auto& testCase : cases) {
        DisplayListBuilder builder({40, 20});
        testCase.build(builder);
        EXPECT_EQ(builder.finish().description(), std::string("size 40 20\n") + testCase.dump) << testCase.name;
    }
}

TEST(DisplayList, FinishClosesOpenGroupsAndAStrayPopDoesNothing) {
    DisplayListBuilder builder({10, 10});
    // Nothing is open yet, so this pop must leave the builder untouched for the pushes that
    // follow.
    builder.pop();
    builder.pushOpacity(0.5);
    builder.pushClip(Outline::rectangle({{0, 0}, {5, 5}}));
    builder.fill(Outline::rectangle({{0, 0}, {10, 10}}), ui::Color::white());
    EXPECT_EQ(builder.depth(), 2u);
    EXPECT_EQ(builder.finish().description(), "size 10 10\nopacity 0.5\n  clip rect 0 0 5 5\n    fill rect 0 0 10 10 #FFFFFF\n");
    // Finishing also empties the builder. A second finish gives a list of the same size without
    // items, so nothing carries over into the next list.
    EXPECT_EQ(builder.depth(), 0u);
    EXPECT_EQ(builder.finish().description(), "size 10 10\n");
}

TEST(Outline, ShapesPlacedInAFrame) {
    // The frame is wide and off the origin, so a mistake in centring or placing changes the
    // numbers. The circle is 10 across at (20, 20) and an inset of -1 grows it to 12 at (19, 19).
    // An inset of 20 exceeds half of either side, so the ellipse shrinks to no size at the centre
    // (25, 25) instead of turning negative. A path is moved to the frame's origin but not
    // stretched to its size.
    const ui::Rect frame{{10, 20}, {30, 10}};
    struct Case {
        ui::Shape shape;
        const char* description;
    };
    ui::Path triangle;
    triangle.move({0, 0});
    triangle.addLine({4, 4});
    const Case cases[] = {
        {ui::Shape::rectangle(), "rect 10 20 30 10"},
        {ui::Shape::roundedRectangle(3, ui::RoundedCornerStyle::continuous), "roundedRect 10 20 30 10 radius 3 continuous"},
        {ui::Shape::capsule().inset(2), "capsule 12 22 26 6"},
        {ui::Shape::circle().inset(-1), "circle 19 19 12 12"},
        {ui::Shape::ellipse().inset(20), "ellipse 25 25 0 0"},
        {ui::Shape::path(triangle), "path M 10 20 L 14 24"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(Outline::of(testCase.shape, frame).description(), testCase.description) << testCase.shape.description();
    }
}

// Every point a corner's curves pass through stays inside the frame, and the corners begin
// where their style says: a continuous corner spreads wider than a circular one.
TEST(Outline, CornersStayInsideTheFrameAndContinuousOnesSpreadWider) {
    const ui::Rect frame{{0, 0}, {100, 40}};
    // Checks control points as well as end points. A Bezier curve lies within the hull of its
    // points, so if they are all inside the frame, the whole curve is. The x it returns is where
    // the first straight edge begins, which is how far the corner reaches along the side.
    const auto firstLineStart = [&](ui::RoundedCornerStyle style, double radius) {
        const ui::Path path = Outline::roundedRectangle(frame, {radius, radius}, style).toPath();
        for (const auto& element : path.elements()) {
            for (const auto& point : element.points) {
                EXPECT_GE(point.x, 0);
                EXPECT_LE(point.x, 100);
                EXPECT_GE(point.y, 0);
                EXPECT_LE(point.y, 40);
            }
        }
        return path.elements().front().points.front().x;
    };
    EXPECT_DOUBLE_EQ(firstLineStart(ui::RoundedCornerStyle::circular, 8), 8);
    EXPECT_GT(firstLineStart(ui::RoundedCornerStyle::continuous, 8), 11);
    // A radius past half the short side is held to it.
    EXPECT_DOUBLE_EQ(firstLineStart(ui::RoundedCornerStyle::circular, 500), 20);
    // At the largest radius a continuous corner has no room left to spread, so it begins at 20,
    // half the short side, like the circular one.
    EXPECT_DOUBLE_EQ(firstLineStart(ui::RoundedCornerStyle::continuous, 500), 20);
    EXPECT_TRUE(Outline::rectangle({{0, 0}, {-5, 5}}).toPath().isEmpty());
}

TEST(PathArc, PointsLieOnTheCircleAndGoTheAskedWayRound) {
    struct Case {
        double start, end;
        bool clockwise;
        double sweep; // degrees, signed
    };
    // The sweep follows the direction asked for: from 0 to 90 it is 90 one way and -270 the other,
    // both ending at the same point. Two turns are held to one, and equal angles sweep nothing.
    const Case cases[] = {
        {0, 90, true, 90}, {0, 90, false, -270}, {90, 0, true, 270}, {0, 360, true, 360}, {0, 720, false, -360}, {10, 10, true, 0},
    };
    for (const auto& testCase : cases) {
        ui::Path path;
        path.addArc({50, 50}, 10, ui::Angle::degrees(testCase.start), ui::Angle::degrees(testCase.end), testCase.clockwise);
        ASSERT_EQ(path.elements().front().kind, ui::Path::Element::Kind::move);
        // Each curve covers at most 90 degrees, so -270 takes three, and a sweep of zero still
        // takes one. The small amount taken off keeps a rounding error in the division from asking
        // for one curve more.
        const int expectedCurves = std::max(1, static_cast<int>(std::ceil(std::abs(testCase.sweep) / 90 - 1e-9)));
        ASSERT_EQ(static_cast<int>(path.elements().size()), 1 + expectedCurves) << testCase.start << " " << testCase.end;
        const ui::Point end = path.elements().back().points.front();
        const double endAngle = (testCase.start + testCase.sweep) * std::numbers::pi / 180;
        EXPECT_NEAR(end.x, 50 + 10 * std::cos(endAngle), 1e-9);
        EXPECT_NEAR(end.y, 50 + 10 * std::sin(endAngle), 1e-9);
        // The middle of the first curve is on the circle too (a cubic's midpoint).
        const auto& curve = path.elements()[1].points;
        const ui::Point from = path.elements()[0].points[0];
        // A cubic at its middle is (P0 + 3 P1 + 3 P2 + P3) / 8, where curve[0] is the end point
        // P3. A cubic only comes close to a circle, so the radius is allowed to be 0.01 off, while
        // end points must fit to 1e-9.
        const double midX = (from.x + 3 * curve[1].x + 3 * curve[2].x + curve[0].x) / 8;
        const double midY = (from.y + 3 * curve[1].y + 3 * curve[2].y + curve[0].y) / 8;
        EXPECT_NEAR(std::hypot(midX - 50, midY - 50), 10, 0.01);
    }
    // After other elements the arc is joined by a line; unbounded input adds nothing.
    ui::Path joined;
    joined.move({0, 0});
    joined.addArc({50, 50}, 10, ui::Angle{0}, ui::Angle::degrees(45), true);
    EXPECT_EQ(joined.elements()[1].kind, ui::Path::Element::Kind::line);
    ui::Path none;
    none.addArc({0, 0}, ui::infinity, ui::Angle{0}, ui::Angle{1}, true);
    none.addArc({0, 0}, 1, ui::Angle{0}, ui::Angle{std::nan("")}, true);
    EXPECT_TRUE(none.isEmpty());
}

} // namespace

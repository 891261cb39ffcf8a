// What the default knob style draws: from its colours, at its size, pointing at the value.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "vistaform/Knob.hpp"
#include "vistaform/KnobStyle.hpp"

namespace {

using namespace ZRVistaformControls;
namespace t = ui::testing;

// One distinct colour per part, so each drawing command names the part it draws.
class PartColors final : public KnobColors {
public:
    ui::Color body() const override { return ui::Color::rgb(0.1, 0, 0); }
    ui::Color track() const override { return ui::Color::rgb(0.2, 0, 0); }
    ui::Color trackFill() const override { return ui::Color::rgb(0.3, 0, 0); }
    ui::Color indicator() const override { return ui::Color::rgb(0.4, 0, 0); }
    ui::Color borderTop() const override { return ui::Color::rgb(0.5, 0, 0); }
    ui::Color borderBottom() const override { return ui::Color::rgb(0.6, 0, 0); }
    ui::Color fillTop() const override { return ui::Color::rgb(0.7, 0, 0); }
    ui::Color fillBottom() const override { return ui::Color::rgb(0.8, 0, 0); }
    ui::Color shadow() const override { return ui::Color::rgb(0.9, 0, 0); }
};

// Holds copies, because the host that produced them is destroyed when draw returns.
struct Drawn {
    ui::Rect frame;
    std::vector<ui::DrawCommand> commands;
};

// Step 0 turns snapping off, so the indicator shows exactly the value passed in. The neutral value
// doubles as the default, which matters only to a reset. The angles of 32 and 328 degrees are the
// ones the expected directions below are worked out from.
Drawn draw(double value, ClosedRange<double> range, double neutral, KnobSize size = KnobSize::regular) {
    const DefaultKnobStyle style(size, ui::Angle::degrees(32), ui::Angle::degrees(328));
    ui::ViewHost host(Knob(ui::Binding<double>::constant(value), range, 0, neutral, neutral)
                          .modifier(knobStyle(style))
                          .modifier(knobColors(PartColors{})),
                      {200, 200});
    const auto canvas = t::findByType<ui::Canvas>(host);
    const auto* recording = canvas->resolved<ui::CanvasRecording>();
    // A canvas without a recording gives an empty list, which the assertions on the number of
    // commands then report.
    return {canvas->frame(), recording ? recording->commands : std::vector<ui::DrawCommand>{}};
}

// Null when the command is painted with a gradient, so callers either know the command's place in
// the order or test the pointer first.
const ui::Color* colorOf(const ui::DrawCommand& command) { return command.paint.color(); }

// The direction from the knob's centre to the end of the indicator, clockwise from straight down.
double indicatorDegrees(const Drawn& drawn) {
    // Relies on the indicator being the last command, and on its line ending at the tip rather
    // than at the centre.
    const auto& line = drawn.commands.back().path.elements();
    const auto tip = line.back().points.front();
    // The path is in the canvas's own coordinates, so the centre is half its size and the frame's
    // origin plays no part.
    const double x = tip.x - drawn.frame.size.width / 2;
    const double y = tip.y - drawn.frame.size.height / 2;
    // Swapping the arguments and negating x moves zero to straight down and makes angles grow
    // clockwise. A tip at (-r, 0), left of the centre, gives atan2(r, 0) = 90; one at (r, 0) gives
    // -90, which becomes 270 below.
    double degrees = std::atan2(-x, y) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

TEST(DefaultKnobStyle, EachSizeIsASquareOfItsDiameter) {
    for (auto [size, side] : std::vector<std::pair<KnobSize, double>>{{KnobSize::small, 40}, {KnobSize::regular, 50}}) {
        const auto drawn = draw(0.5, {0, 1}, 0, size);
        EXPECT_EQ(drawn.frame.size, (ui::Size{side, side}));
        EXPECT_EQ(diameter(size), side);
    }
}

TEST(DefaultKnobStyle, DrawsTrackFillBodyBorderAndIndicatorFromItsColours) {
    const auto drawn = draw(0.5, {0, 1}, 0);
    // The order is back to front, and the checks below go by index, so a different count has to
    // stop the test here.
    ASSERT_EQ(drawn.commands.size(), 6u);
    using Kind = ui::DrawCommand::Kind;
    EXPECT_EQ(drawn.commands[0].kind, Kind::stroke);
    EXPECT_EQ(*colorOf(drawn.commands[0]), PartColors{}.track());
    EXPECT_EQ(*colorOf(drawn.commands[1]), PartColors{}.trackFill());
    EXPECT_EQ(drawn.commands[2].kind, Kind::fill);
    EXPECT_EQ(*colorOf(drawn.commands[2]), PartColors{}.body());
    ASSERT_TRUE(drawn.commands[2].paint.shadow);
    // The body casts its shadow outwards; an inner one would be drawn inside its edge.
    EXPECT_FALSE(drawn.commands[2].paint.shadow->inner);
    EXPECT_EQ(drawn.commands[2].paint.shadow->color, PartColors{}.shadow());
    ASSERT_TRUE(drawn.commands[3].paint.gradient());
    // The first stop is the top colour and the last the bottom one, here and for the border, so a
    // flipped gradient fails.
    EXPECT_EQ(drawn.commands[3].paint.gradient()->stops.front().color, PartColors{}.fillTop());
    EXPECT_EQ(drawn.commands[3].paint.gradient()->stops.back().color, PartColors{}.fillBottom());
    ASSERT_TRUE(drawn.commands[4].paint.gradient());
    EXPECT_EQ(drawn.commands[4].paint.gradient()->stops.front().color, PartColors{}.borderTop());
    EXPECT_EQ(drawn.commands[4].paint.gradient()->stops.back().color, PartColors{}.borderBottom());
    EXPECT_EQ(*colorOf(drawn.commands[5]), PartColors{}.indicator());
}

TEST(DefaultKnobStyle, TheIndicatorPointsAtTheValueAndStopsAtTheEnds) {
    struct Case {
        double value;
        ClosedRange<double> range;
        double degrees;
    };
    // The middle of either range lands on 32 + 0.5 * 296 = 180. The empty range 3...3 and the
    // reversed 5...2 have no room to turn, so even a value above them leaves the indicator at its
    // start.
    const std::vector<Case> cases{
        {0, {0, 1}, 32}, {0.5, {0, 1}, 180}, {1, {0, 1}, 328}, {-4, {0, 1}, 32}, {9, {0, 1}, 328},
        {0, {-1, 1}, 180}, {7, {3, 3}, 32}, {7, {5, 2}, 32},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(indicatorDegrees(draw(c.value, c.range, c.range.lowerBound)), c.degrees, 1e-6) << c.value;
    }
}

TEST(DefaultKnobStyle, TheTrackFillsFromTheNeutralValueAndNotAtAllWhereTheValueIsNeutral) {
    const auto atNeutral = draw(0, {-1, 1}, 0);
    // The fill is left out altogether rather than drawn with no length, which leaves one command
    // fewer than the usual six.
    EXPECT_EQ(atNeutral.commands.size(), 5u);
    for (const auto& command : atNeutral.commands) {
        if (const auto* color = colorOf(command)) {
            EXPECT_NE(*color, PartColors{}.trackFill());
        }
    }
    // Left of the neutral centre: the fill runs from the value up to the top of the track.
    const auto below = draw(-0.5, {-1, 1}, 0);
    ASSERT_EQ(below.commands.size(), 6u);
    const auto& fill = below.commands[1].path.elements();
    const auto start = fill.front().points.front();
    const auto end = fill.back().points.front();
    // Only the radius is read from this style, so its angles are left at their defaults.
    const double radius = DefaultKnobStyle(KnobSize::regular, {}, {}).trackRadius();
    // The regular knob is 50 points wide, so its centre is at 25, and the neutral 0 sits at 180
    // degrees, directly above it.
    EXPECT_NEAR(end.x, 25, 1e-6) << "ends straight above the centre";
    EXPECT_NEAR(end.y, 25 - radius, 1e-6);
    EXPECT_LT(start.x, 25) << "starts on the left half, at the value";
}

TEST(DefaultKnobStyle, KnobsWithoutAStyleOrColoursUseTheLibrarysDefaults) {
    // With neither modifier applied, style and colours both come from the environment's defaults:
    // the regular size of 50 points, and the default track colour on the first command.
    ui::ViewHost host(Knob(ui::Binding<double>::constant(0.5), {0, 1}, 0, 0, 0), {200, 200});
    const auto canvas = t::findByType<ui::Canvas>(host);
    EXPECT_EQ(canvas->frame().size, (ui::Size{50, 50}));
    const auto& commands = canvas->resolved<ui::CanvasRecording>()->commands;
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(*commands.front().paint.color(), DefaultKnobColors{}.track());
}

} // namespace

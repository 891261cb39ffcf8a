/*
 * Hosts two background views in a test window and compares the strokes they record with expected
 * coordinates. One helper returns the canvas commands for a given size and display scale, and the
 * other reduces a command's path to comparable points. The tests index the commands, so the order
 * in which a view draws its lines matters.
 */
#include <gtest/gtest.h>

#include "editors/synths/envelope/TWEnvelopeBackgroundView.hpp"
#include "editors/synths/lfo/TWLFOView.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace t = ui::testing;

// Returns an empty list when there is no canvas or no recording, so callers check the count before
// they index.
std::vector<ui::DrawCommand> drawn(const ui::View& view, ui::Size size, double scale) {
    ui::ViewHost window(view.environment<ui::DisplayScaleKey>(scale), size);
    const auto canvas = t::findByType<ui::Canvas>(window);
    if (!canvas || !canvas->resolved<ui::CanvasRecording>()) return {};
    return canvas->resolved<ui::CanvasRecording>()->commands;
}

// Takes the first point of each path element, which for a straight line gives its start and its
// end.
std::vector<ui::Point> ends(const ui::DrawCommand& command) {
    std::vector<ui::Point> points;
    for (const auto& element : command.path.elements()) points.push_back(element.points.front());
    return points;
}

TEST(TWLFOBackgroundView, DrawsADashedLeadingEdgeAndACentreLineOnThePixels) {
    struct Case {
        double scale;
        double centre;
    };
    // A centre of 40.3 snaps to 40 on one pixel per point, to 40.5 on two.
    const Case cases[] = {{1, 40}, {2, 40.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const auto commands = drawn(TWLFOBackgroundView{ui::Color::white(), 1}, {300, 80.6}, c.scale);
        ASSERT_EQ(commands.size(), 2U);
        // The height of 80.6 rounds to 81 at scale 1; at scale 2 it becomes 161.2, then 161, then
        // 80.5.
        EXPECT_EQ(ends(commands[0]), (std::vector<ui::Point>{{0, 0}, {0, std::round(80.6 * c.scale) / c.scale}}));
        EXPECT_EQ(commands[0].strokeStyle.lineWidth, 2);
        EXPECT_EQ(commands[0].strokeStyle.dash, (std::vector<double>{1, 2}));
        EXPECT_EQ(commands[0].strokeStyle.dashPhase, 1);
        EXPECT_EQ(ends(commands[1]), (std::vector<ui::Point>{{2, c.centre}, {300, c.centre}}));
        EXPECT_EQ(commands[1].strokeStyle.lineWidth, 1);
        EXPECT_TRUE(commands[1].strokeStyle.dash.empty());
    }
}

TEST(TWEnvelopeBackgroundView, SpacesItsLinesEvenlyFromHalfALineInsideTheTopToTheBottom) {
    const auto commands = drawn(TWEnvelopeBackgroundView{ui::Color::white(), 3, 2}, {200, 102}, 1);
    ASSERT_EQ(commands.size(), 3U);
    // With a line width of 2 the first line sits at 1 and the last at 102 - 1 = 101, which leaves
    // gaps of 100 / 2 = 50.
    const double ys[] = {1, 51, 101};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(ends(commands[i]), (std::vector<ui::Point>{{0, ys[i]}, {200, ys[i]}})) << i;
    EXPECT_TRUE(drawn(TWEnvelopeBackgroundView{ui::Color::white(), 0, 1}, {200, 100}, 1).empty());
}

} // namespace

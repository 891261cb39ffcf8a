/*
 * Compares the ink of drawn text with the measurements that travel with it. A request goes into a
 * display list, and the finished list holds a text item whose layout gives size, line frames and
 * baselines; those numbers then say where pixels are expected. The last test looks for glyphs in
 * the SVG output instead.
 */
#include <gtest/gtest.h>

#include "RenderTesting.hpp"

namespace {

using namespace render::testing;

// By default the width is unbounded and no line limit is set. The pixel counts in the tests below
// depend on the font size chosen here.
ui::TextLayoutRequest request(std::vector<ui::TextRun> runs, double maxWidth = ui::infinity, std::optional<int> lineLimit = {}) {
    ui::TextLayoutRequest made;
    made.runs = std::move(runs);
    made.font = ui::Font::system(20, ui::FontWeight::semibold);
    made.maxWidth = maxWidth;
    made.lineLimit = lineLimit;
    return made;
}

// The ink of a text lies in the box its measurement gave, at either scale.
TEST(TextDrawing, InkLiesInTheMeasuredBox) {
    render::DisplayListBuilder builder({200, 80});
    builder.text({10, 5}, request({{"Drummer Kit", std::nullopt, std::nullopt}}), ui::Color::rgb(0, 0, 1));
    const auto list = builder.finish();
    // A reference into the list, which therefore has to outlive it.
    const auto& layout = std::get<render::TextItem>(list.items.front().value).layout;
    ASSERT_EQ(layout.lines.size(), 1u);
    for (const double scale : {1.0, 2.0}) {
        const auto bitmap = draw(list, scale);
        const auto ink = bitmap.inkBounds(0.3);
        ASSERT_TRUE(ink);
        // The slack is in points and grows with the scale, since a letter need not begin exactly
        // at its origin. The left edge may fall from 9 to 12 points, that is pixels 18 to 24 at
        // 2x.
        EXPECT_GE(ink->x, (10 - 1) * scale);
        EXPECT_LE(ink->x, (10 + 2) * scale);
        EXPECT_LE(ink->x + ink->width, (10 + layout.size.width + 1) * scale);
        EXPECT_GE(ink->x + ink->width, (10 + layout.size.width - 3) * scale);
        EXPECT_GE(ink->y, 5 * scale);
        // Capitals stand on the baseline; "D" reaches from cap height down to it.
        EXPECT_NEAR(ink->y + ink->height, (5 + layout.firstBaseline) * scale, scale);
        EXPECT_LE(ink->y + ink->height, (5 + layout.size.height) * scale);
    }
}

TEST(TextDrawing, WrappedLinesAreDrawnWhereTheyWereMeasured) {
    render::DisplayListBuilder builder({120, 120});
    builder.text({0, 0}, request({{"Kick Snare", std::nullopt, std::nullopt}}, 70), ui::Color::white());
    const auto list = builder.finish();
    const auto& layout = std::get<render::TextItem>(list.items.front().value).layout;
    ASSERT_EQ(layout.lines.size(), 2u);
    const auto bitmap = draw(list);
    // Ink on each line's band, none below the last.
    const auto inkInRows = [&](double top, double bottom) {
        int count = 0;
        // Bounds are cut to whole rows and the bottom one is excluded, so a band that ends at a
        // baseline stops above it.
        for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) count += bitmap.pixel(x, y).alpha > 0.5;
        }
        return count;
    };
    EXPECT_GT(inkInRows(layout.lines[0].frame.origin.y, layout.lines[0].baseline), 30);
    EXPECT_GT(inkInRows(layout.lines[1].frame.origin.y, layout.lines[1].baseline), 30);
    // The search starts a point below the measured height, so a soft edge on the last line is not
    // counted.
    EXPECT_EQ(inkInRows(layout.size.height + 1, 120), 0);
}

TEST(TextDrawing, RunsShowInTheirOwnColours) {
    render::DisplayListBuilder builder({200, 40});
    builder.text({0, 0}, request({{"HHHH", std::nullopt, std::nullopt}, {"HHHH", std::nullopt, ui::Color::rgb(1, 0, 0)}}),
                 ui::Color::rgb(0, 0, 1));
    const auto list = builder.finish();
    // Both runs hold the same letters in the same font, so the colour changes at half the width.
    const double middle = std::get<render::TextItem>(list.items.front().value).layout.size.width / 2;
    const auto bitmap = draw(list);
    int blueLeft = 0, redLeft = 0, blueRight = 0, redRight = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const auto pixel = bitmap.pixel(x, y);
            // Soft edges are passed over, leaving pixels whose colour is that of one run.
            if (pixel.alpha < 0.9) continue;
            const bool left = x < middle;
            if (pixel.blue > 0.9) ++(left ? blueLeft : blueRight);
            if (pixel.red > 0.9) ++(left ? redLeft : redRight);
        }
    }
    EXPECT_GT(blueLeft, 20);
    EXPECT_GT(redRight, 20);
    EXPECT_EQ(redLeft, 0);
    EXPECT_EQ(blueRight, 0);
}

TEST(TextDrawing, SvgHoldsTheGlyphs) {
    render::DisplayListBuilder builder({100, 30});
    builder.text({0, 0}, request({{"Bass", std::nullopt, std::nullopt}}), ui::Color::white());
    const auto svg = renderSvg(builder.finish());
    ASSERT_TRUE(svg);
    EXPECT_NE(svg->find("glyph"), std::string::npos);
}

} // namespace

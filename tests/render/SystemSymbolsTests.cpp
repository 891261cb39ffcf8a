/*
 * Looks symbols up by name, draws them at two pixels a point and judges them by where the ink
 * falls. A fixed set is listed by name, numbered circles answer to a pattern, and the waveform
 * images come from a table loaded from the source resources. The mirror test builds its own
 * pictures; the others go through drawSymbol and rest on its box.
 */
#include "render/SystemSymbols.hpp"

#include <gtest/gtest.h>

#include "RenderTesting.hpp"

namespace {

using namespace render::testing;

// Draws a symbol in a 24-point box at 2x inside a larger picture, so ink outside the box shows.
render::Bitmap drawSymbol(const std::shared_ptr<const render::ResolvedImage>& symbol) {
    // The box runs from 8 to 32 points each way, so at 2x it covers pixels 16 up to 64 of an
    // 80-pixel picture. The bounds in the tests below come from these numbers.
    render::DisplayListBuilder builder({40, 40});
    builder.image({{8, 8}, {24, 24}}, symbol, true, ui::Color::rgb(1, 1, 1));
    return draw(builder.finish(), 2);
}

TEST(SystemSymbols, EveryDrawnSymbolHasInkInsideItsBoxOnly) {
    const auto& symbols = render::SystemSymbols::standard();
    EXPECT_TRUE(symbols.table().malformedLines().empty());
    const std::vector<std::string> expected = {"checkmark",    "chevron.up.chevron.down", "ellipsis.circle", "hand.raised",
                                               "hand.raised.fill", "lock",             "lock.fill",       "lock.open",
                                               "lock.open.fill", "pencil",             "pencil.circle",   "pencil.circle.fill"};
    for (const auto& name : expected) {
        const auto symbol = symbols.symbol(name);
        ASSERT_TRUE(symbol) << name;
        EXPECT_EQ(symbol->size, (ui::Size{24, 24})) << name;
        const auto bitmap = drawSymbol(symbol);
        const auto ink = bitmap.inkBounds();
        ASSERT_TRUE(ink) << name;
        EXPECT_GE(ink->x, 16) << name;
        EXPECT_GE(ink->y, 16) << name;
        EXPECT_LE(ink->x + ink->width, 64) << name;
        EXPECT_LE(ink->y + ink->height, 64) << name;
        // Not a speck: every symbol spans most of its box one way or the other.
        EXPECT_GE(std::max(ink->width, ink->height), 30) << name;
    }
    // The comparison is exact, order included. Numbered circles are absent from the list although
    // lookup finds them.
    EXPECT_EQ(symbols.names(), expected);
}

TEST(SystemSymbols, NumberedCirclesAreMadeForAnyNumberUpToThreeFigures) {
    const auto& symbols = render::SystemSymbols::standard();
    for (const std::string_view name : {"0.circle", "1.circle", "7.circle.fill", "16.circle", "42.circle.fill", "999.circle"}) {
        const auto symbol = symbols.symbol(name);
        ASSERT_TRUE(symbol) << name;
        EXPECT_EQ(symbol->name, name);
        const auto ink = drawSymbol(symbol).inkBounds();
        ASSERT_TRUE(ink) << name;
        // The centre is at pixel 40 and the radius is 20.25 pixels, so the edge runs from 19.75 to
        // 60.25. Partly covered pixels count, which gives 19 up to 61, or 42 across, whatever the
        // number.
        EXPECT_EQ(*ink, (render::PixelBounds{19, 19, 42, 42})) << name; // the ring or disc, 2 x 10.125 around the centre
    }
    // Near misses: no number, a leading zero, four figures, a sign, a doubled or joined suffix,
    // another shape, a letter, and a slash, the character just before 0 in ASCII.
    for (const std::string_view name : {"circle", ".circle", "01.circle", "1000.circle", "-1.circle", "+1.circle", "1.circle.fill.fill",
                                        "1.square", "a.circle", "1.circlefill", "1/.circle"}) {
        EXPECT_FALSE(symbols.symbol(name)) << name;
    }
}

TEST(SystemSymbols, TheFiguresShowAndDiffer) {
    const auto& symbols = render::SystemSymbols::standard();
    const auto one = drawSymbol(symbols.symbol("1.circle"));
    const auto eight = drawSymbol(symbols.symbol("8.circle"));
    const auto filled = drawSymbol(symbols.symbol("8.circle.fill"));
    int differing = 0, holes = 0, figureInk = 0;
    // A 24-pixel square about the centre. Its corners lie about 17 pixels out, inside the circle's
    // radius of 20.25.
    for (int y = 28; y < 52; ++y) {
        for (int x = 28; x < 52; ++x) {
            const double a = one.pixel(x, y).alpha, b = eight.pixel(x, y).alpha;
            differing += std::abs(a - b) > 0.5;
            figureInk += b > 0.5;
            // Where the outline's figure has ink, the disc has a hole.
            holes += b > 0.9 && filled.pixel(x, y).alpha < 0.1;
        }
    }
    EXPECT_GT(figureInk, 40);
    EXPECT_GT(differing, 20);
    // A hole needs nearly full ink in one picture and nearly none in the other, which is stricter
    // than figureInk's half. Soft edges drop out, so only half the count is asked.
    EXPECT_GT(holes, figureInk / 2);
    EXPECT_TRUE(near(filled.pixel(40, 22), {1, 1, 1, 1})); // the disc itself, above the figure
}

TEST(SystemSymbols, TheLibraryImagesAreDrawnToo) {
    const auto table = render::ImageTable::load(sourceResources());
    EXPECT_TRUE(table.malformedLines().empty());
    for (const std::string_view name : {"waveform.shape.triangle", "waveform.shape.sine", "waveform.shape.pulse", "waveform.shape.random"}) {
        const auto image = table.image(name);
        ASSERT_TRUE(image) << name;
        const auto ink = drawSymbol(image).inkBounds();
        ASSERT_TRUE(ink) << name;
        EXPECT_GE(ink->width, 36) << name;
        EXPECT_GE(ink->y, 16) << name;
        EXPECT_LE(ink->y + ink->height, 64) << name;
    }
}

} // namespace

namespace {

// Symbols cut with masks once broke the picture when drawn mirrored.
TEST(SystemSymbols, MirroredSymbolsDrawAsTheMirrorImage) {
    const auto& symbols = render::SystemSymbols::standard();
    for (const std::string_view name : {"hand.raised.fill", "4.circle.fill", "pencil.circle.fill", "checkmark"}) {
        const auto symbol = symbols.symbol(name);
        render::DisplayListBuilder plain({24, 24}), mirrored({24, 24});
        plain.image({{0, 0}, {24, 24}}, symbol, true, ui::Color::white());
        mirrored.pushTransform(render::Transform::flip(true, false, {{0, 0}, {24, 24}}));
        mirrored.image({{0, 0}, {24, 24}}, symbol, true, ui::Color::white());
        const auto a = draw(plain.finish(), 2), b = draw(mirrored.finish(), 2);
        double difference = 0, ink = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                // Columns pair up from opposite edges of the 48-pixel picture: 0 with 47, 1 with
                // 46.
                difference += std::abs(a.pixel(x, y).alpha - b.pixel(47 - x, y).alpha);
                ink += a.pixel(x, y).alpha;
            }
        }
        // With little ink the relative limit below would mean little. At 500 of ink it allows a
        // summed difference of just under 10.
        EXPECT_GT(ink, 100) << name;
        EXPECT_LT(difference, ink * 0.02) << name;
    }
}

} // namespace

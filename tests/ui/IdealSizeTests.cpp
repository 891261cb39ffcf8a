/*
 * Checks the estimated ideal sizes of small views against lengths worked out from a character
 * count, an average advance and a line height. A table feeds one parameterized test: a row holds a
 * view, a proposal and an expected size, the test asks `ui::idealSize` under a default
 * environment, and the two axes are compared separately. A length may be absent, which stands for
 * an axis that cannot be estimated, and absence has to match as well. A last test leaves the table
 * and passes a font and a line limit through the environment argument.
 */
#include "ui/IdealSize.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/ui.hpp"

namespace {

using ui::estimate::averageAdvance;
using ui::estimate::lineHeight;

// Infinity on both axes offers free space, so ten characters at 10 points are expected on one
// line, where a width of 20 breaks the same text into three.
const ui::Size unbounded{ui::infinity, ui::infinity};

// The estimated length of `characters` characters at `points`.
double advance(double characters, double points) { return characters * averageAdvance * points; }

// Its content is known only by running `body`: the `composite` row expects no length on either
// axis, although the text inside would have one.
struct Composite {
    ui::View body(ui::Context&) const { return ui::Text("inside"); }
};

// `expected` keeps unknown apart from zero: `{}` leaves both lengths absent, as for a bare colour,
// while `{0, 0}` demands that both are present and zero, as for an empty text.
struct IdealCase {
    // Becomes part of the test's name, so it has to be unique in the suite and free of spaces,
    // which GoogleTest does not accept there.
    const char* name;
    ui::View view;
    ui::Size proposal;
    ui::IdealSize expected;
};

class IdealSizeEstimate : public ::testing::TestWithParam<IdealCase> {};

// Presence is asserted before the value is read. A failed assertion leaves only this helper, so a
// wrong width does not keep the caller from checking the height too.
void expectLength(const std::optional<double>& actual, const std::optional<double>& expected, const char* axis) {
    ASSERT_EQ(actual.has_value(), expected.has_value()) << axis;
    if (expected) {
        // The tolerance absorbs rounding, since a product such as `lineHeight * 22.0 * 23 / 17`
        // can differ in its last bits when multiplied in another order.
        EXPECT_NEAR(*actual, *expected, 1e-9) << axis;
    }
}

TEST_P(IdealSizeEstimate, IsWhatTheViewNeedsToShowAllOfItsContent) {
    const auto& c = GetParam();
    const auto size = ui::idealSize(c.view, ui::EnvironmentValues{}, c.proposal);
    expectLength(size.width, c.expected.width, "width");
    expectLength(size.height, c.expected.height, "height");
}

const ui::Font ten = ui::Font::system(10);

// In `codePoints` three code points take five bytes, and three advances are expected.
// `cutShortByItsLimit` spreads ten characters over two lines, five each, hence half the full
// advance. `paddingNarrowsTheWrap` has 40 less 10 on either side, so the text wraps at 20 and the
// padding brings the width back to 40. `flexibleIdeal` caps its ideal 30 at the maximum 20.
// `vstack` is 20 + 4 + 5 = 29 tall and as wide as its wider child.
INSTANTIATE_TEST_SUITE_P(
    Cases, IdealSizeEstimate,
    ::testing::Values(
        // Fixed frames are exact, whatever is inside and whatever is proposed.
        IdealCase{"fixedFrame", ui::Color::red().frame(114, 128), {50, 50}, {114, 128}},
        IdealCase{"fixedWidthOnly", ui::Color::red().frame(114), unbounded, {114, std::nullopt}},
        IdealCase{"fixedFrameAroundText", ui::Text("abcdefghij").font(ten).frame(std::nullopt, 40), unbounded,
                  {advance(10, 10), 40}},
        // Text: characters at the average advance, one line when the width is free.
        IdealCase{"bodyText", ui::Text("abcd"), unbounded, {advance(4, 13), lineHeight * 13}},
        IdealCase{"sizedFont", ui::Text("abcdefghij").font(ten), unbounded, {advance(10, 10), lineHeight * 10}},
        IdealCase{"codePoints", ui::Text("\xC3\xA9t\xC3\xA9").font(ten), unbounded, {advance(3, 10), lineHeight * 10}},
        IdealCase{"emptyText", ui::Text(""), unbounded, {0, 0}},
        IdealCase{"wideEnough", ui::Text("abcdefghij").font(ten), {60, 5}, {advance(10, 10), lineHeight * 10}},
        // Bounded in width it wraps; a line limit it would exceed makes it need more width.
        IdealCase{"wraps", ui::Text("abcdefghij").font(ten), {20, ui::infinity}, {20, 3 * lineHeight * 10}},
        IdealCase{"wrapsWithinItsLimit", ui::Text("abcdefghij").font(ten).lineLimit(3), {20, ui::infinity},
                  {20, 3 * lineHeight * 10}},
        IdealCase{"cutShortByItsLimit", ui::Text("abcdefghij").font(ten).lineLimit(2), {20, ui::infinity},
                  {advance(10, 10) / 2, 2 * lineHeight * 10}},
        IdealCase{"oneLineLimit", ui::Text("abcdefghij").font(ten).lineLimit(1), {20, ui::infinity},
                  {advance(10, 10), lineHeight * 10}},
        IdealCase{"noRoomAtAll", ui::Text("abcdefghij").font(ten), {0, ui::infinity}, {advance(10, 10), lineHeight * 10}},
        IdealCase{"limitAndFontFromAbove", ui::VStack({ui::Text("abcdefghij")}).font(ten).lineLimit(2), {20, ui::infinity},
                  {advance(10, 10) / 2, 2 * lineHeight * 10}},
        IdealCase{"textStyleScales", ui::Text("ab").font(ui::Font::title()).environment<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::xxxLarge),
                  unbounded, {advance(2, 22.0 * 23 / 17), lineHeight * 22.0 * 23 / 17}},
        IdealCase{"runsWithTheirOwnFonts",
                  ui::Text::attributed({{"ab", ui::Font::system(20), std::nullopt}, {"cd", std::nullopt, std::nullopt}}).font(ten),
                  unbounded, {advance(2, 20) + advance(2, 10), lineHeight * 20}},
        // Paddings add their insets and narrow what the content may use.
        IdealCase{"padding", ui::Text("abcd").font(ten).padding(5), unbounded, {advance(4, 10) + 10, lineHeight * 10 + 10}},
        IdealCase{"paddingNarrowsTheWrap", ui::Text("abcdefghij").font(ten).padding(ui::Edges::horizontal, 10), {40, ui::infinity},
                  {40, 3 * lineHeight * 10}},
        IdealCase{"paddingInsets", ui::Color::red().frame(10, 10).padding(ui::EdgeInsets{1, 2, 3, 4}), unbounded, {16, 14}},
        // Flexible frames: their ideal length, else the content's, within their bounds.
        IdealCase{"flexibleMinimum", ui::Text("abcd").font(ten).frame(ui::FlexibleFrame{.minWidth = 48}), unbounded,
                  {48, lineHeight * 10}},
        IdealCase{"flexibleIdeal", ui::Color::red().frame(ui::FlexibleFrame{.idealWidth = 30, .maxWidth = 20, .idealHeight = 5}),
                  unbounded, {20, 5}},
        IdealCase{"flexibleAroundUnknown", ui::Color::red().frame(ui::FlexibleFrame{.maxWidth = 20}), unbounded, {}},
        // Stacks add up along their axis and take the largest across.
        IdealCase{"vstack", ui::VStack(ui::alignment::hCenter, 4, {ui::Color::red().frame(10, 20), ui::Color::red().frame(30, 5)}),
                  unbounded, {30, 29}},
        IdealCase{"hstackDefaultSpacing", ui::HStack({ui::Color::red().frame(10, 20), ui::Color::red().frame(30, 5)}), unbounded,
                  {40 + ui::estimate::defaultStackSpacing, 20}},
        IdealCase{"zstack", ui::ZStack({ui::Color::red().frame(10, 20), ui::Color::red().frame(30, 5)}), unbounded, {30, 20}},
        IdealCase{"stackWithAnUnknownChild", ui::HStack({ui::Color::red().frame(10, 20), ui::Color::red().frame(std::nullopt, 5)}),
                  unbounded, {std::nullopt, 20}},
        IdealCase{"conditional", ui::If(false, ui::Color::red().frame(1, 1), ui::Color::red().frame(7, 8)), unbounded, {7, 8}},
        IdealCase{"empty", ui::EmptyView(), unbounded, {0, 0}},
        // What cannot be told without resolving or drawing: none.
        IdealCase{"composite", ui::View(Composite{}), unbounded, {}},
        IdealCase{"colour", ui::Color::red(), {10, 10}, {}},
        IdealCase{"image", ui::Image::system("lock.fill"), unbounded, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IdealSizeEnvironment, TextReadsTheEnvironmentItIsGiven) {
    // The text has no font or limit of its own, so both can only come from here. Without the limit
    // a width of 20 would wrap it; the full advance on one line shows that the limit was read, and
    // the height of a 10 point line that the font was.
    const auto environment = ui::EnvironmentValues{}.with<ui::FontKey>(ten).with<ui::LineLimitKey>(1);
    const auto size = ui::idealSize(ui::Text("abcdefghij"), environment, {20, ui::infinity});
    // Both lengths are dereferenced below, which is undefined for an empty optional, so the test
    // stops here if either is absent.
    ASSERT_TRUE(size.width && size.height);
    EXPECT_NEAR(*size.width, advance(10, 10), 1e-9);
    EXPECT_NEAR(*size.height, lineHeight * 10, 1e-9);
}

} // namespace

/*
 * Checks that the font roles map to system text styles, compare and hash by value, and reach a
 * text through font(). The shared fonts are compared by address, since they must be built only
 * once.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "controls/style/TWFont.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using ZRTonewrightUI::TWFont;

TEST(TWFont, EachRoleIsADynamicTextStyle) {
    const struct {
        TWFont role;
        ui::TextStyle style;
    } cases[] = {
        {TWFont::accent, ui::TextStyle::title2},
        {TWFont::title, ui::TextStyle::title3},
        {TWFont::label1, ui::TextStyle::body},
        {TWFont::label2, ui::TextStyle::subheadline},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.role.font(), ui::Font::system(c.style)) << int(c.role.rawValue());
    }
    // The default label font is the label1 role itself, not a fifth role.
    EXPECT_EQ(TWFont::defaultLabelFont, TWFont::label1);
}

TEST(TWFont, RolesHashByValue) {
    std::unordered_set<TWFont> roles{TWFont::accent, TWFont::title, TWFont::label1, TWFont::label2,
                                     TWFont::defaultLabelFont};
    // Five entries go in and four remain, because defaultLabelFont equals label1 and must hash
    // alike.
    EXPECT_EQ(roles.size(), 4u);
}

TEST(TWFont, SharedBodyFontsAreBuiltOnce) {
    EXPECT_EQ(&TWFont::bodyFont(), &TWFont::bodyFont());
    EXPECT_EQ(&TWFont::beveledButtonFont(), &TWFont::beveledButtonFont());
    EXPECT_EQ(TWFont::bodyFont(), ui::Font::body());
}

TEST(TWFont, FontOfATextSetsTheRolesFontAndChains) {
    // The line limit is added to what font() returns, so both modifiers must be found on the one
    // text.
    ui::ViewHost host(font(ui::Text("Swing"), TWFont::label2).lineLimit(1), {800, 600});
    auto text = ui::testing::findByText(host, "Swing");
    ASSERT_TRUE(ui::testing::modifier<ui::FontModifier>(text));
    EXPECT_EQ(ui::testing::modifier<ui::FontModifier>(text)->font, ui::Font::subheadline());
    EXPECT_TRUE(ui::testing::modifier<ui::LineLimit>(text));
}

} // namespace

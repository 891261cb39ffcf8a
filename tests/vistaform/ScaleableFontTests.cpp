/*
 * Fonts that follow the user's text size are checked twice: directly, by asking for the font at a
 * given size, and through the modifier, where probes read the font that arrives in the environment
 * below it.
 */
#include <gtest/gtest.h>

#include "EnvironmentProbe.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/ScaleableFont.hpp"

namespace {

using namespace ZRVistaformControls;

TEST(ScaleableFont, IsItsSizeAtTheStandardTextSizeAndScalesLikeBodyText) {
    const auto font = ScaleableFont::system(13, ui::FontWeight::medium);
    EXPECT_EQ(font.font(), ui::Font::system(13, ui::FontWeight::medium));
    // The size grows by the ratio to the standard 17: 13 * 23 / 17 is about 17.59, and 13 * 14 /
    // 17 below is about 10.71.
    EXPECT_DOUBLE_EQ(font.font(ui::DynamicTypeSize::xxxLarge).size, 13 * 23 / 17.0);
    EXPECT_DOUBLE_EQ(font.font(ui::DynamicTypeSize::xSmall).size, 13 * 14 / 17.0);
    EXPECT_EQ(ScaleableFont::system(11, ui::FontWeight::bold, ui::FontDesign::monospaced).font().design,
              ui::FontDesign::monospaced);
}

TEST(ScaleableFont, TheModifierSetsTheFontForTheTextSizeBelowWithinItsRange) {
    const auto font = ScaleableFont::system(11, ui::FontWeight::bold);
    auto [standard, seenStandard] = vistaform_testing::makeProbe<ui::FontKey>();
    auto [large, seenLarge] = vistaform_testing::makeProbe<ui::FontKey>();
    auto [capped, seenCapped] = vistaform_testing::makeProbe<ui::FontKey>();
    // Later modifiers wrap earlier ones, so the text size set last is seen first. In the third
    // stack xxxLarge is limited to large before the font is computed, which leaves it at 11.
    ui::ViewHost host(ui::VStack({
                          ui::VStack({standard}).modifier(scaleableFont(font)),
                          ui::VStack({large})
                              .modifier(scaleableFont(font))
                              .environment<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::xxLarge),
                          ui::VStack({capped})
                              .modifier(scaleableFont(font))
                              .dynamicTypeSize(ui::DynamicTypeSize::xSmall, ui::DynamicTypeSize::large)
                              .environment<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::xxxLarge),
                      }),
                      {800, 600});
    // Two layers of optional: the outer tells whether the probe ran, the inner whether a font is
    // set.
    ASSERT_TRUE(seenStandard->has_value() && (*seenStandard)->has_value());
    EXPECT_EQ(***seenStandard, ui::Font::system(11, ui::FontWeight::bold));
    EXPECT_DOUBLE_EQ((**seenLarge)->size, 11 * 21 / 17.0);
    EXPECT_DOUBLE_EQ((**seenCapped)->size, 11);
}

} // namespace

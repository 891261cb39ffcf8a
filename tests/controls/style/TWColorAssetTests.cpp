/*
 * Checks how a colour becomes red, green, blue and alpha. A colour named in the library's bundle
 * is looked up in the given table and one made of components needs none; in both the colour's own
 * opacity multiplies the alpha. Other colours give no components.
 */
#include <gtest/gtest.h>

#include "controls/style/TWColorAsset.hpp"

namespace {

using namespace ZRTonewrightUI;

TEST(ResolvedComponents, AppliesTheColoursOpacityToTheTablesValue) {
    const auto table = TWColorAssetTable::parse("TWEditorYellow\t#FF000080\n");
    const auto dimmed = namedColor(TWColorAsset::TWEditorYellow).opacity(0.5);
    const auto components = resolvedComponents(dimmed, table);
    ASSERT_TRUE(components);
    EXPECT_DOUBLE_EQ(components->red, 1);
    EXPECT_DOUBLE_EQ(components->alpha, 128 / 255.0 * 0.5);
}

TEST(ResolvedComponents, ComponentColoursNeedNoTable) {
    const auto components = resolvedComponents(ui::Color::rgb(0, 1, 0, 0.5).opacity(0.5), TWColorAssetTable());
    ASSERT_TRUE(components);
    EXPECT_DOUBLE_EQ(components->green, 1);
    // The two opacities multiply: 0.5 * 0.5 = 0.25.
    EXPECT_DOUBLE_EQ(components->alpha, 0.25);
}

TEST(ResolvedComponents, LeavesOtherBundlesMissingNamesAndPlatformColoursToTheirOwners) {
    const auto table = TWColorAssetTable::parse("TWEditorYellow\t#FFFFFF\n");
    // The table does hold this name, so only the bundle can make the lookup fail.
    EXPECT_EQ(resolvedComponents(ui::Color::named("TWEditorYellow", "HostApp"), table), std::nullopt);
    EXPECT_EQ(resolvedComponents(namedColor(TWColorAsset::TWEditorOff), table), std::nullopt);
    EXPECT_EQ(resolvedComponents(ui::Color::red(), table), std::nullopt);
}

} // namespace

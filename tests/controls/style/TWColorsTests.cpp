/*
 * Ties the palette in code to the shipped colour table. The asset list and the table must name the
 * same colours, palette members must resolve to assets of the library's bundle, and members that
 * share a colour must stay equal to their source. The step fills and the border gradients are
 * checked value by value.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "controls/style/TWColorAsset.hpp"
#include "controls/style/TWColors.hpp"

namespace {

namespace TWColors = ZRTonewrightUI::TWColors;
using ZRTonewrightUI::TWColorAsset;

TEST(TWColors, EveryAssetTheCodeNamesIsInTheShippedTable) {
    const auto& table = ZRTonewrightUI::colorAssetTable();
    EXPECT_TRUE(table.malformedLines().empty());
    std::set<std::string> named;
    for (TWColorAsset asset : ZRTonewrightUI::allColorAssets) {
        const auto& color = ZRTonewrightUI::namedColor(asset);
        EXPECT_EQ(color.assetName(), ZRTonewrightUI::assetName(asset));
        // Resolving without a table argument must succeed for each asset, so a name the shipped
        // table lacks fails here under its own name.
        EXPECT_TRUE(ZRTonewrightUI::resolvedComponents(color).has_value()) << color.assetName();
        named.insert(color.assetName());
    }
    // The set drops repeats, so two assets sharing one name would bring the count below 86. Adding
    // or removing an asset means changing this number together with the table.
    EXPECT_EQ(named.size(), 86u);
    // And the table holds nothing the code cannot name.
    const auto names = table.names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), named);
}

TEST(TWColors, PaletteMembersAreNamedAssetsOfTheLibrarysBundle) {
    EXPECT_EQ(TWColors::editorViewBackground2(), ui::Color::named("TWEditorViewBackground2", "ZRTonewrightUI"));
    EXPECT_EQ(TWColors::SegmentedControl::background(), TWColors::Slider::track());
    // The asset's spelling differs from the member's. Colours are looked up by that string, so
    // correcting it in one place alone would lose the colour.
    EXPECT_EQ(TWColors::VariationPopover::circleSeparator().assetName(), "VariationPopoverCircleSeperator");
}

TEST(TWColors, RepeatedMembersTakeTheirSourcesValue) {
    EXPECT_EQ(TWColors::SegmentedControl::selection(), TWColors::yellow());
    EXPECT_EQ(TWColors::SegmentedControl::divider(), TWColors::EditorPicker::divider());
    EXPECT_EQ(TWColors::SegmentedControl::borderGradient(), TWColors::controlBorderGradient());
}

TEST(TWColors, StepFillGivesOneMemberPerState) {
    EXPECT_EQ(TWColors::ManualMode::stepFill(true, true), TWColors::ManualMode::stepOn());
    EXPECT_EQ(TWColors::ManualMode::stepFill(true, false), TWColors::ManualMode::stepOff());
    EXPECT_EQ(TWColors::ManualMode::stepFill(false, true), TWColors::ManualMode::stepOnDisabled());
    EXPECT_EQ(TWColors::ManualMode::stepFill(false, false), TWColors::ManualMode::stepOffDisabled());
    // The comparisons above would still pass if two of the members named the same asset; four
    // distinct names rule that out.
    const std::set<std::string> distinct{
        TWColors::ManualMode::stepFill(true, true).assetName(), TWColors::ManualMode::stepFill(true, false).assetName(),
        TWColors::ManualMode::stepFill(false, true).assetName(),
        TWColors::ManualMode::stepFill(false, false).assetName()};
    EXPECT_EQ(distinct.size(), 4u);
}

TEST(TWColors, GradientsRunTopToBottomInTwoEvenStops) {
    const auto& border = TWColors::controlBorderGradient();
    // Fatal, because the stops are indexed below.
    ASSERT_EQ(border.stops.size(), 2u);
    EXPECT_EQ(border.stops[0].color, ui::Color::white().opacity(0.03));
    EXPECT_EQ(border.stops[1].color, ui::Color::black().opacity(0.03));
    EXPECT_EQ(border.stops[0].location, 0);
    EXPECT_EQ(border.stops[1].location, 1);
    EXPECT_EQ(border.start, ui::UnitPoint::top());
    EXPECT_EQ(border.end, ui::UnitPoint::bottom());
    const auto& area = TWColors::editorAreaBorderGradient();
    ASSERT_EQ(area.stops.size(), 2u);
    EXPECT_EQ(area.stops[0].color.assetName(), "TWEditorViewBorderTop");
    EXPECT_EQ(area.stops[1].color.assetName(), "TWEditorViewBorderBottom");
}

} // namespace

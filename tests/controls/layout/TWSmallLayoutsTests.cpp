/*
 * Checks two small layouts: one lays a menu over a display near its trailing edge, the other is a
 * row aligned on a custom guide.
 */
#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWAlignmentGuides.hpp"
#include "controls/layout/TWEditorMoreMenuZStackLayout.hpp"
#include "controls/layout/TWVariationIconCenterAlignedHStack.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::contentChildren;
namespace testing = ui::testing;

TEST(TWEditorMoreMenuZStackLayout, PutsTheMenuAtTheTrailingEdge32PointsIn) {
    ui::ViewHost host(TWEditorMoreMenuZStackLayout(controls_testing::boxBuilder(300, 100, "display"),
                                                   controls_testing::boxBuilder(20, 20, "more")),
                      {300, 100});
    EXPECT_EQ(controls_testing::frameOf(host, "display"), (ui::Rect{{0, 0}, {300, 100}}));
    // 300 - 32 - 20 gives x = 248, and (100 - 20) / 2 gives y = 40.
    EXPECT_EQ(controls_testing::frameOf(host, "more"), (ui::Rect{{248, 40}, {20, 20}})) << "32 in from the trailing edge, centred";
}

TEST(TWVariationIconCenterAlignedHStack, AlignsItsRowOnTheVariationIconGuide) {
    ui::ViewHost host(TWVariationIconCenterAlignedHStack{ui::Text("row")}, {800, 600});
    auto stack = testing::findByType<ui::HStack>(host);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->as<ui::HStack>()->alignment, variationIconCenter());
    EXPECT_EQ(stack->as<ui::HStack>()->spacing, 0);
    const auto parts = contentChildren(stack);
    // The row's content comes second; before it stands a view 1 point wide, which takes part in
    // the alignment too. With spacing 0 it adds only that point to the width.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(testing::modifier<ui::FixedFrame>(parts[0])->width, 1);
    EXPECT_EQ(testing::text(parts[1]), "row");
}

} // namespace

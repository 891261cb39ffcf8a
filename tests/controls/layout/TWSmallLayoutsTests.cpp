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
    ui::ViewHost host(TWEditorMoreMenuZStackLayout(controls_testing::text("display"), controls_testing::text("more")),
                      {800, 600});
    auto stack = testing::findByType<ui::ZStack>(host);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->as<ui::ZStack>()->alignment, ui::Alignment::center());
    const auto layers = contentChildren(stack);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(testing::text(layers[0]), "display");
    ASSERT_TRUE(layers[1]->as<ui::HStack>());
    EXPECT_EQ(layers[1]->as<ui::HStack>()->spacing, 0);
    const auto* padding = testing::modifier<ui::Padding>(layers[1]);
    ASSERT_TRUE(padding);
    EXPECT_EQ(padding->edges, ui::Edges::horizontal);
    EXPECT_EQ(padding->length, 32);
    const auto row = contentChildren(layers[1]);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_TRUE(row[0]->as<ui::Spacer>());
    EXPECT_EQ(testing::text(row[1]), "more");
}

TEST(TWVariationIconCenterAlignedHStack, AlignsItsRowOnTheVariationIconGuide) {
    ui::ViewHost host(TWVariationIconCenterAlignedHStack{ui::Text("row")}, {800, 600});
    auto stack = testing::findByType<ui::HStack>(host);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->as<ui::HStack>()->alignment, variationIconCenter());
    EXPECT_EQ(stack->as<ui::HStack>()->spacing, 0);
    const auto parts = contentChildren(stack);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(testing::modifier<ui::FixedFrame>(parts[0])->width, 1);
    EXPECT_EQ(testing::text(parts[1]), "row");
}

} // namespace

/*
 * Shows one labelled pair, "Speed" and "Standard", under each labelled-content style and inspects
 * the tree that results. The checks cover the stack's kind and spacing, the order of the modifiers
 * around it, and how many elements assistive technologies meet. The modifier lists run from the
 * innermost outwards, so their order tells whether a padding lies inside a frame or outside it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "controls/ControlsTesting.hpp"
#include "controls/style/TWLabeledContentStyles.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::contentChildren;
namespace testing = ui::testing;

// The label and the content stay the same for every style, so differences between the tests come
// from the style alone.
ui::View labelled(std::shared_ptr<const ui::LabeledContentStyle> style) {
    return ui::LabeledContent("Speed", ui::Text("Standard")).labeledContentStyle(std::move(style));
}

TEST(TWVerticalLabeledContentStyle, StacksTheLabelAboveTheContent) {
    ui::ViewHost host(labelled(std::make_shared<TWVerticalLabeledContentStyle>(ui::alignment::leading)), {800, 600});
    auto stack = testing::findByType<ui::VStack>(host);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->as<ui::VStack>()->alignment, ui::alignment::leading);
    EXPECT_EQ(stack->as<ui::VStack>()->spacing, 4);
    // The texts are listed in tree order, so this also proves that the label comes first.
    EXPECT_EQ(testing::texts(stack), (std::vector<std::string>{"Speed", "Standard"}));
}

TEST(TWMenuPickerHorizontalLabelStyle, IsA32PointRowAnnouncedAsOneElement) {
    ui::ViewHost host(labelled(std::make_shared<TWMenuPickerHorizontalLabelStyle>(8)), {800, 600});
    auto row = testing::findByType<ui::HStack>(host);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->as<ui::HStack>()->spacing, 8);
    EXPECT_EQ(testing::modifier<ui::Padding>(row)->edges, ui::Edges::top);
    EXPECT_EQ(testing::modifier<ui::Padding>(row)->length, 8);
    EXPECT_EQ(testing::modifier<ui::FixedFrame>(row)->height, 32);
    // Padded inside the 32-point row.
    EXPECT_EQ(controls_testing::modifierNames(row),
              (std::vector<std::string>{"padding", "frame", "accessibilityElement"}));
    const auto tree = testing::accessibilityTree(host.root());
    // The row's accessibilityElement modifier merges label and content: one element without
    // children, whose label must contain both texts. The exact joined wording is left open.
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_TRUE(tree[0].children.empty());
    ASSERT_TRUE(tree[0].properties.label);
    EXPECT_NE(tree[0].properties.label->find("Speed"), std::string::npos) << *tree[0].properties.label;
    EXPECT_NE(tree[0].properties.label->find("Standard"), std::string::npos) << *tree[0].properties.label;
}

TEST(TWMenuPickerHorizontalSpacedLabelStyle, SpreadsLabelAndContentAndAddsNoGrouping) {
    ui::ViewHost host(labelled(std::make_shared<TWMenuPickerHorizontalSpacedLabelStyle>()), {800, 600});
    auto row = testing::findByType<ui::HStack>(host);
    ASSERT_TRUE(row);
    // The stack adds no spacing of its own; the Spacer between label and content takes up the free
    // width and pushes them apart.
    EXPECT_EQ(row->as<ui::HStack>()->spacing, 0);
    const auto parts = contentChildren(row);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_TRUE(parts[1]->as<ui::Spacer>());
    EXPECT_EQ(testing::modifier<ui::Padding>(row)->length, 8);
    EXPECT_EQ(testing::modifier<ui::FixedFrame>(row)->height, 32);
    EXPECT_EQ(controls_testing::modifierNames(row), (std::vector<std::string>{"padding", "frame"}));
    // Without the grouping modifier the label and the content stay two separate elements, unlike
    // in the plain horizontal style.
    EXPECT_EQ(testing::accessibilityTree(host.root()).size(), 2u);
}

TEST(TWMenuPickerVerticalCenteredLabelStyle, IsAtLeast90By50WithTheDefaultPaddings) {
    ui::ViewHost host(labelled(std::make_shared<TWMenuPickerVerticalCenteredLabelStyle>()), {800, 600});
    auto stack = testing::findByType<ui::VStack>(host);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->as<ui::VStack>()->alignment, ui::alignment::hCenter);
    EXPECT_EQ(stack->as<ui::VStack>()->spacing, 1);
    // Top and bottom differ, so there are two paddings, and modifiers() returns them in the order
    // they were applied.
    const auto paddings = testing::modifiers<ui::Padding>(stack);
    ASSERT_EQ(paddings.size(), 2u);
    EXPECT_EQ(paddings[0]->edges, ui::Edges::top);
    EXPECT_EQ(paddings[0]->length, 6);
    EXPECT_EQ(paddings[1]->edges, ui::Edges::bottom);
    EXPECT_EQ(paddings[1]->length, 12);
    const auto* frame = testing::modifier<ui::FlexibleFrame>(stack);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->minWidth, 90);
    EXPECT_EQ(frame->minHeight, 50);
    EXPECT_EQ(frame->alignment, ui::Alignment::center());
    // The frame comes last and so wraps the paddings: the 6 points above and 12 below count
    // towards the minimum height of 50, leaving 32 for the stack before the frame has to grow.
    EXPECT_EQ(controls_testing::modifierNames(stack), (std::vector<std::string>{"padding", "padding", "frame"}));
    EXPECT_EQ(testing::accessibilityTree(host.root()).size(), 2u);
}

} // namespace

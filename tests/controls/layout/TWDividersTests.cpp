#include <gtest/gtest.h>

#include "controls/layout/TWDividers.hpp"
#include "controls/style/TWColors.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace testing = ui::testing;

ui::NodePtr colorNode(const ui::ViewHost& host) { return testing::findByType<ui::Color>(host); }

TEST(Dividers, AreOnePointLinesAcrossOrDownTheSpaceOffered) {
    ui::ViewHost across(TWEditorViewDivider{}, {800, 600});
    auto line = colorNode(across);
    EXPECT_EQ(*line->as<ui::Color>(), TWColors::editorViewDivider());
    const auto* frame = testing::modifier<ui::FixedFrame>(line);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->height, 1);
    EXPECT_EQ(frame->width, std::nullopt);

    ui::ViewHost down(TWControlDivider{}, {800, 600});
    line = colorNode(down);
    EXPECT_EQ(*line->as<ui::Color>(), TWColors::divider());
    frame = testing::modifier<ui::FixedFrame>(line);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, 1);
    EXPECT_EQ(frame->height, std::nullopt);
}

TEST(TWGridRowEditorViewDivider, SizesNoGridCell) {
    ui::ViewHost host(TWGridRowEditorViewDivider{}, {800, 600});
    auto divider = testing::findByType<TWEditorViewDivider>(host);
    ASSERT_TRUE(divider);
    ASSERT_TRUE(testing::modifier<ui::GridCellUnsizedAxes>(divider));
    EXPECT_EQ(testing::modifier<ui::GridCellUnsizedAxes>(divider)->axes, ui::Axes::both);
    EXPECT_EQ(testing::modifier<ui::LayoutPriority>(divider)->value, 1);
}

} // namespace

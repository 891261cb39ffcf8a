#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWEditorMainPanelControlsLayouts.hpp"
#include "controls/layout/TWEditorPanelContainers.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::childTexts;
using controls_testing::contentChildren;
using controls_testing::text;
namespace testing = ui::testing;

// The row inside the side-panel controls container: gap, two columns, trailing spacer.
ui::NodePtr columnsRow(const ui::ViewHost& host) {
    auto container = testing::findByType<TWEditorSidePanelControlsContainerView>(host);
    EXPECT_TRUE(container);
    return testing::findByType<ui::HStack>(container);
}

TEST(TWEditorMainPanelControlsViewLayout, PlacesTwoColumnsOf114AfterATwelvePointGap) {
    ui::ViewHost host(TWEditorMainPanelControlsViewLayout(text("left"), text("right")), {800, 600});
    auto row = columnsRow(host);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->as<ui::HStack>()->spacing, 0);
    // Its own frame comes first; the padding container bounds the height outside it.
    const auto frames = testing::modifiers<ui::FlexibleFrame>(row);
    ASSERT_FALSE(frames.empty());
    const auto* rowFrame = frames.front();
    EXPECT_EQ(rowFrame->maxWidth, ui::infinity);
    EXPECT_EQ(rowFrame->alignment.horizontal, ui::alignment::leading);

    const auto parts = contentChildren(row);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_TRUE(parts[0]->as<ui::Color>());
    EXPECT_EQ(testing::modifier<ui::FixedFrame>(parts[0])->width, 12);
    for (int column : {1, 2}) {
        ASSERT_TRUE(parts[column]->as<ui::VStack>());
        EXPECT_EQ(parts[column]->as<ui::VStack>()->alignment, ui::alignment::hCenter);
        EXPECT_EQ(parts[column]->as<ui::VStack>()->spacing, 0);
        EXPECT_EQ(testing::modifier<ui::FixedFrame>(parts[column])->width, 114);
    }
    EXPECT_EQ(testing::text(parts[1]), "left");
    EXPECT_EQ(testing::text(parts[2]), "right");
    ASSERT_TRUE(parts[3]->as<ui::Spacer>());
    EXPECT_EQ(parts[3]->as<ui::Spacer>()->minLength, 0);
    EXPECT_EQ(testing::modifier<ui::FlexibleFrame>(parts[3])->maxWidth, 10);
}

TEST(TWEditorMainPanelControlsView, PushesTheLeftControlsToTopAndFoot) {
    ui::ViewHost host(TWEditorMainPanelControlsView(text("fill amount"), text("fill complexity"), text("swing")),
                      {800, 600});
    const auto parts = contentChildren(columnsRow(host));
    ASSERT_EQ(parts.size(), 4u);
    auto leftGroup = testing::findByType<ui::Group>(parts[1]);
    ASSERT_TRUE(leftGroup);
    const auto left = contentChildren(leftGroup);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(testing::text(left[0]), "fill amount");
    ASSERT_TRUE(left[1]->as<ui::Spacer>());
    EXPECT_EQ(left[1]->as<ui::Spacer>()->minLength, 0);
    EXPECT_EQ(testing::text(left[2]), "fill complexity");
    EXPECT_EQ(testing::texts(parts[2]), std::vector<std::string>{"swing"});
}

TEST(TWEditorMainPanelControlsView, CallsEachBuilderOnceAtCreation) {
    int calls = 0;
    auto counted = [&calls] { ++calls; return ui::View(ui::Text("control")); };
    const TWEditorMainPanelControlsView view(counted, counted, counted);
    EXPECT_EQ(calls, 3);
    ui::ViewHost host(view, {800, 600});
    host.update();
    EXPECT_EQ(calls, 3);
}

TEST(TWEditorMainPanelControlsCompactView, IsOneTopAlignedRow158High) {
    int builds = 0;
    TWEditorMainPanelControlsCompactView compact{
        .leftView = [&builds] { ++builds; return ui::View(ui::Text("left")); },
        .middleView = text("middle"),
        .rightView = text("right"),
    };
    EXPECT_EQ(builds, 0);
    ui::ViewHost host(compact, {800, 600});
    EXPECT_EQ(builds, 1);
    auto row = testing::findByType<ui::HStack>(host);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->as<ui::HStack>()->alignment, ui::alignment::top);
    EXPECT_EQ(row->as<ui::HStack>()->spacing, 10);
    const auto* frame = testing::modifier<ui::FixedFrame>(row);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->height, 158);
    EXPECT_EQ(frame->width, std::nullopt);
    const auto parts = contentChildren(row);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(childTexts(row), (std::vector<std::string>{"left", "middle", "right"}));
    // The right view is centred in a column of its own.
    ASSERT_TRUE(parts[2]->as<ui::VStack>());
    EXPECT_EQ(parts[2]->as<ui::VStack>()->alignment, ui::alignment::hCenter);
    EXPECT_EQ(parts[2]->as<ui::VStack>()->spacing, std::nullopt);
}

} // namespace

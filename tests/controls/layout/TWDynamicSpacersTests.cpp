#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWDynamicSpacers.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::underSizeClasses;
namespace testing = ui::testing;

using H = TWHorizontalSizeClass;
using V = TWVerticalSizeClass;

// The one flexible frame the spacer draws its clear view in.
ui::FlexibleFrame spacerFrame(const ui::View& spacer, H horizontal, V vertical) {
    ui::ViewHost host(underSizeClasses(spacer, horizontal, vertical), {800, 600});
    auto clear = testing::find(host.root(), [](const ui::Node& node) { return node.as<ui::Color>() != nullptr; });
    EXPECT_TRUE(clear);
    const auto frames = testing::modifiers<ui::FlexibleFrame>(clear);
    EXPECT_EQ(frames.size(), 1u);
    return frames.empty() ? ui::FlexibleFrame{} : *frames.front();
}

TEST(TWDynamicVSpacerView, KeepsToItsMinimumBelowRegular) {
    for (V vertical : controls_testing::allVerticalClasses()) {
        const auto frame = spacerFrame(TWDynamicVSpacerView{0, 4}, H::xlarge, vertical);
        EXPECT_EQ(frame.maxWidth, 1);
        EXPECT_EQ(frame.minHeight, 0);
        EXPECT_EQ(frame.maxHeight, vertical == V::regular ? 4 : 0) << vertical.description();
    }
}

TEST(TWDynamicVSpacerView, WithoutAMinimumIsUnboundedInShortSpace) {
    const auto regular = spacerFrame(TWDynamicVSpacerView{std::nullopt, 24}, H::xlarge, V::regular);
    EXPECT_EQ(regular.minHeight, std::nullopt);
    EXPECT_EQ(regular.maxHeight, 24);
    const auto compact = spacerFrame(TWDynamicVSpacerView{std::nullopt, 24}, H::xlarge, V::compact);
    EXPECT_EQ(compact.minHeight, std::nullopt);
    EXPECT_EQ(compact.maxHeight, std::nullopt);
}

TEST(TWDynamicHSpacerView, GrowsOnlyFromLargeOn) {
    for (H horizontal : controls_testing::allHorizontalClasses()) {
        const auto frame = spacerFrame(TWDynamicHSpacerView{24, 64}, horizontal, V::regular);
        EXPECT_EQ(frame.minWidth, 24);
        EXPECT_EQ(frame.maxWidth, horizontal >= H::large ? 64 : 24) << horizontal.description();
        EXPECT_EQ(frame.maxHeight, 1);
    }
    EXPECT_EQ(spacerFrame(TWDynamicHSpacerView{std::nullopt, 64}, H::medium, V::regular).maxWidth, std::nullopt);
}

TEST(TWVSpacer, MayTakeAllTheHeightOffered) {
    ui::ViewHost host(TWVSpacer{}, {800, 600});
    auto spacer = testing::findByType<ui::Spacer>(host);
    ASSERT_TRUE(spacer);
    EXPECT_EQ(spacer->as<ui::Spacer>()->minLength, std::nullopt);
    ASSERT_TRUE(testing::modifier<ui::FlexibleFrame>(spacer));
    EXPECT_EQ(testing::modifier<ui::FlexibleFrame>(spacer)->maxHeight, ui::infinity);
}

TEST(TWSpacerContainerView, LaysItsContentOverATenPointClearView) {
    ui::ViewHost host(TWSpacerContainerView(ui::Alignment::leading(), controls_testing::text("1")), {800, 600});
    auto stack = testing::findByType<ui::ZStack>(host);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->as<ui::ZStack>()->alignment, ui::Alignment::leading());
    const auto children = controls_testing::contentChildren(stack);
    ASSERT_EQ(children.size(), 2u);
    ASSERT_TRUE(children[0]->as<ui::Color>());
    EXPECT_EQ(testing::modifier<ui::FixedFrame>(children[0])->width, 10);
    EXPECT_EQ(testing::text(children[1]), "1");

    ui::ViewHost centred(TWSpacerContainerView(controls_testing::text("2")), {800, 600});
    EXPECT_EQ(testing::findByType<ui::ZStack>(centred)->as<ui::ZStack>()->alignment, ui::Alignment::center());
}

} // namespace

/*
 * Checks a container that stacks a spacer, its content and a second spacer with no gap of its own
 * between them. The tests host it in a ViewHost and read children and modifiers back from the view
 * tree, so the limits are compared as declared, not as laid-out frames. Default limits and limits
 * given by the caller are tested apart, and the vertical size class is set around the container
 * where the spacers depend on it.
 */
#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWAdaptiveVerticalPaddingContainer.hpp"
#include "controls/layout/TWDynamicSpacers.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::underSizeClasses;
namespace testing = ui::testing;

TEST(TWAdaptiveVerticalPaddingContainer, BoundsTheContentAndLetsItWinSpaceFirst) {
    ui::ViewHost host(TWAdaptiveVerticalPaddingContainer{.content = ui::Text("controls")}, {800, 2000});
    auto content = testing::findByText(host, "controls");
    const auto* frame = testing::modifier<ui::FlexibleFrame>(content);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->minHeight, 80);
    EXPECT_EQ(frame->maxHeight, 230);
    ASSERT_TRUE(testing::modifier<ui::LayoutPriority>(content));
    EXPECT_EQ(testing::modifier<ui::LayoutPriority>(content)->value, 3);
    // Comparing the whole list also catches an extra modifier on the content, or the frame and the
    // priority changing places.
    EXPECT_EQ(controls_testing::modifierNames(content), (std::vector<std::string>{"frame", "layoutPriority"}));

    auto stack = testing::findByType<ui::VStack>(host);
    EXPECT_EQ(stack->as<ui::VStack>()->spacing, 0);
    const auto children = controls_testing::contentChildren(stack);
    ASSERT_EQ(children.size(), 3u);
    EXPECT_TRUE(children[0]->as<TWDynamicVSpacerView>());
    EXPECT_EQ(children[1], content);
    EXPECT_TRUE(children[2]->as<TWDynamicVSpacerView>());
}

TEST(TWAdaptiveVerticalPaddingContainer, SpacersBreatheUpTo24OnlyAtRegular) {
    for (TWVerticalSizeClass vertical : controls_testing::allVerticalClasses()) {
        ui::ViewHost host(underSizeClasses(TWAdaptiveVerticalPaddingContainer{.content = ui::Text("controls")},
                                           TWHorizontalSizeClass::xlarge, vertical),
                          {800, 600});
        const auto spacers = testing::findAllByType<TWDynamicVSpacerView>(host);
        ASSERT_EQ(spacers.size(), 2u);
        for (const auto& spacer : spacers) {
            auto clear = testing::findByType<ui::Color>(spacer);
            const auto* frame = testing::modifier<ui::FlexibleFrame>(clear);
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->minHeight, 12);
            // Outside regular the maximum drops to the minimum, so a spacer of 12 to 12 has no
            // room to grow.
            EXPECT_EQ(frame->maxHeight, vertical == TWVerticalSizeClass::regular ? 24 : 12) << vertical.description();
        }
    }
}

TEST(TWAdaptiveVerticalPaddingContainer, TakesItsOwnLimits) {
    // The values run first spacer minimum and maximum, second spacer minimum and maximum, then the
    // content; four different numbers expose any swap.
    ui::ViewHost host(TWAdaptiveVerticalPaddingContainer{1, 2, 3, 4, ui::Text("controls")}, {800, 600});
    const auto spacers = testing::findAllByType<TWDynamicVSpacerView>(host);
    ASSERT_EQ(spacers.size(), 2u);
    EXPECT_EQ(spacers[0]->as<TWDynamicVSpacerView>()->minHeight, 1);
    EXPECT_EQ(spacers[0]->as<TWDynamicVSpacerView>()->maxHeight, 2);
    EXPECT_EQ(spacers[1]->as<TWDynamicVSpacerView>()->minHeight, 3);
    EXPECT_EQ(spacers[1]->as<TWDynamicVSpacerView>()->maxHeight, 4);
}

} // namespace

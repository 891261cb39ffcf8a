/*
 * Checks spacers whose upper limit depends on the size class, a plain vertical spacer, and a
 * container that lays content over a clear view. The spacer tests go through gapAfter, which lays
 * out a real stack in a window of a given size and measures the space left between two boxes.
 * TWSizeClassReader derives the class from that window, so sizes one point apart can test both
 * sides of a threshold. The container is checked through its view tree instead.
 */
#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWDynamicSpacers.hpp"
#include "controls/layout/TWSizeClassReader.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::box;
using controls_testing::frameOf;
using controls_testing::underSizeClasses;
using ui::Axis;
namespace testing = ui::testing;

using H = TWHorizontalSizeClass;
using V = TWVerticalSizeClass;

// Where the view after the spacer starts in a stack of box, spacer, box, in the editor container.
double gapAfter(const ui::View& spacer, Axis axis, ui::Size window) {
    // Stack spacing is 0, so the whole distance between the boxes comes from the spacer.
    const ui::View row = axis == Axis::horizontal
                             ? ui::View(ui::HStack(ui::alignment::vCenter, 0, {box(10, 10, "before"), spacer, box(10, 10, "after")}))
                             : ui::View(ui::VStack(ui::alignment::hCenter, 0, {box(10, 10, "before"), spacer, box(10, 10, "after")}));
    ui::ViewHost host(TWSizeClassReader{row}, window);
    const auto after = frameOf(host, "after");
    // The stack starts at the window's origin and the first box is 10 long, so taking 10 off the
    // second box's start leaves the gap.
    return (axis == Axis::horizontal ? after.origin.x : after.origin.y) - 10;
}

TEST(TWDynamicVSpacerView, KeepsToItsMinimumBelowRegular) {
    // 227 high is compact, 228 regular.
    EXPECT_EQ(gapAfter(TWDynamicVSpacerView{0, 4}, Axis::vertical, {300, 172}), 0);
    EXPECT_EQ(gapAfter(TWDynamicVSpacerView{0, 4}, Axis::vertical, {300, 227}), 0);
    EXPECT_EQ(gapAfter(TWDynamicVSpacerView{0, 4}, Axis::vertical, {300, 228}), 4);
    EXPECT_EQ(gapAfter(TWDynamicVSpacerView{12, 24}, Axis::vertical, {300, 227}), 12);
}

TEST(TWDynamicVSpacerView, WithoutAMinimumIsUnboundedInShortSpace) {
    EXPECT_EQ(gapAfter(TWDynamicVSpacerView{std::nullopt, 24}, Axis::vertical, {300, 400}), 24);
    // Below regular the minimum serves as the upper limit; with none given nothing caps the
    // spacer, and it takes 200 - 10 - 10 = 180.
    EXPECT_EQ(gapAfter(TWDynamicVSpacerView{std::nullopt, 24}, Axis::vertical, {300, 200}), 180) << "compact: all there is";
}

TEST(TWDynamicHSpacerView, GrowsOnlyFromLargeOn) {
    // 786 wide is medium, 787 large.
    EXPECT_EQ(gapAfter(TWDynamicHSpacerView{24, 64}, Axis::horizontal, {444, 300}), 24);
    EXPECT_EQ(gapAfter(TWDynamicHSpacerView{24, 64}, Axis::horizontal, {786, 300}), 24);
    EXPECT_EQ(gapAfter(TWDynamicHSpacerView{24, 64}, Axis::horizontal, {787, 300}), 64);
    EXPECT_EQ(gapAfter(TWDynamicHSpacerView{24, 64}, Axis::horizontal, {1016, 300}), 64);
    // The same holds across: without a minimum, a width below large leaves the spacer uncapped at
    // 500 - 20 = 480, far beyond its maximum of 64.
    EXPECT_EQ(gapAfter(TWDynamicHSpacerView{std::nullopt, 64}, Axis::horizontal, {500, 300}), 480);
}

TEST(TWVSpacer, MayTakeAllTheHeightOffered) {
    EXPECT_EQ(gapAfter(TWVSpacer{}, Axis::vertical, {300, 500}), 480);
    // The two boxes alone need 20 of the 10 offered, yet the spacer still keeps 8, so the stack
    // runs past the window.
    EXPECT_EQ(gapAfter(TWVSpacer{}, Axis::vertical, {300, 10}), 8) << "never less than a spacer's minimum";
}

TEST(TWSpacerContainerView, LaysItsContentOverATenPointClearView) {
    ui::ViewHost host(TWSpacerContainerView(ui::Alignment::leading(), controls_testing::text("1")), {800, 600});
    auto stack = testing::findByType<ui::ZStack>(host);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->as<ui::ZStack>()->alignment, ui::Alignment::leading());
    const auto children = controls_testing::contentChildren(stack);
    ASSERT_EQ(children.size(), 2u);
    // The clear view comes first in the ZStack and so lies behind the content.
    ASSERT_TRUE(children[0]->as<ui::Color>());
    EXPECT_EQ(testing::modifier<ui::FixedFrame>(children[0])->width, 10);
    EXPECT_EQ(testing::text(children[1]), "1");

    // Leaving out the alignment argument must give a centred stack.
    ui::ViewHost centred(TWSpacerContainerView(controls_testing::text("2")), {800, 600});
    EXPECT_EQ(testing::findByType<ui::ZStack>(centred)->as<ui::ZStack>()->alignment, ui::Alignment::center());
}

} // namespace

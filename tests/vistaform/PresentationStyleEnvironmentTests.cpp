/*
 * Probes at three depths of one view tree record the presentation style that reaches them, which
 * shows the default value and how nested writes shadow each other.
 */
#include <gtest/gtest.h>

#include "EnvironmentProbe.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace {

using namespace ZRVistaformControls;

TEST(PresentationStyle, StartsAutomaticAndTheNearestWriteWins) {
    auto [outside, seenOutside] = vistaform_testing::makeProbe<PresentationStyleKey>();
    auto [inner, seenInner] = vistaform_testing::makeProbe<PresentationStyleKey>();
    auto [outer, seenOuter] = vistaform_testing::makeProbe<PresentationStyleKey>();
    // The innermost probe sits under both writes and must see sheet, the nearer one; the first
    // probe is a sibling outside both.
    ui::ViewHost host(ui::VStack({
                          outside,
                          ui::VStack({outer, ui::VStack({inner}).modifier(presentationStyle(PresentationStyle::sheet))})
                              .modifier(presentationStyle(PresentationStyle::popover)),
                      }),
                      {800, 600});
    EXPECT_EQ(*seenOutside, PresentationStyle::automatic);
    EXPECT_EQ(*seenOuter, PresentationStyle::popover);
    EXPECT_EQ(*seenInner, PresentationStyle::sheet);
}

} // namespace

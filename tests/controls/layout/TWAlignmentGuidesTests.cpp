/*
 * Checks the shared alignment guides and the helper that lays one view over another by matching an
 * anchor on each. The guides are evaluated directly on hand-made dimensions, while the helper is
 * laid out with two fixed boxes whose frames are compared. The base's frame is checked beside the
 * overlay's because an overlay that sticks out must neither move nor resize its base.
 */
#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"

#include "controls/layout/TWAlignmentGuides.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace testing = ui::testing;

TEST(AlignmentGuides, AreSharedAndDefaultToCentreAndFirstBaseline) {
    EXPECT_EQ(variationIconCenter(), variationIconCenter());
    EXPECT_NE(variationIconCenter(), verticalDividerToLabel());
    EXPECT_TRUE(variationIconCenter().isCustom());
    const ui::ViewDimensions text{.width = 80, .height = 20, .firstTextBaseline = 15};
    // The centre is half of the height, 20 / 2 = 10, and differs from the baseline of 15, so
    // mixing up the two guides would show.
    EXPECT_EQ(variationIconCenter().defaultValue(text), 10);
    EXPECT_EQ(verticalDividerToLabel().defaultValue(text), 15);
    // A view without text has its baseline at its foot.
    EXPECT_EQ(verticalDividerToLabel().defaultValue(ui::ViewDimensions{.width = 10, .height = 30}), 30);
}

TEST(OverlayWithAlignmentGuides, PutsTheOverlaysAnchorOnTheBasesAnchor) {
    const struct {
        const char* name;
        ui::HorizontalAlignment baseX;
        ui::VerticalAlignment baseY;
        ui::HorizontalAlignment overlayX;
        ui::VerticalAlignment overlayY;
        // The origin is the base's anchor minus the overlay's anchor within itself: (100 - 0, 0 -
        // 10), then (100 - 10, 0 - 5), then (50 - 10, 25 - 5).
        ui::Point origin; // of the 20 x 10 overlay on the 100 x 50 base at the window's corner
    } cases[] = {
        {"cornerOnCorner", ui::alignment::trailing, ui::alignment::top, ui::alignment::leading, ui::alignment::bottom, {100, -10}},
        {"centreOnCorner", ui::alignment::trailing, ui::alignment::top, ui::alignment::hCenter, ui::alignment::vCenter, {90, -5}},
        {"centreOnCentre", ui::alignment::hCenter, ui::alignment::vCenter, ui::alignment::hCenter, ui::alignment::vCenter, {40, 20}},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(overlayWithAlignmentGuides(controls_testing::box(100, 50, "base"), c.baseX, c.baseY, c.overlayX, c.overlayY,
                                                     controls_testing::box(20, 10, "badge")),
                          {100, 50});
        EXPECT_EQ(controls_testing::frameOf(host, "base"), (ui::Rect{{0, 0}, {100, 50}})) << c.name;
        EXPECT_EQ(controls_testing::frameOf(host, "badge"), (ui::Rect{c.origin, {20, 10}})) << c.name;
    }
}

} // namespace

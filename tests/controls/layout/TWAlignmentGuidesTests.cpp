#include <gtest/gtest.h>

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
    EXPECT_EQ(variationIconCenter().defaultValue(text), 10);
    EXPECT_EQ(verticalDividerToLabel().defaultValue(text), 15);
    // A view without text has its baseline at its foot.
    EXPECT_EQ(verticalDividerToLabel().defaultValue(ui::ViewDimensions{.width = 10, .height = 30}), 30);
}

TEST(OverlayWithAlignmentGuides, PutsTheOverlaysAnchorOnTheBasesAnchor) {
    ui::ViewHost host(overlayWithAlignmentGuides(ui::Text("base"), ui::alignment::trailing, ui::alignment::top,
                                                 ui::alignment::leading, ui::alignment::bottom, ui::Text("badge")),
                      {800, 600});
    const auto horizontalGuide = ui::HorizontalAlignment::custom<TWOverlayAlignmentGuide>();
    const auto verticalGuide = ui::VerticalAlignment::custom<TWOverlayAlignmentGuide>();

    auto base = testing::findByText(host, "base");
    const ui::ViewDimensions baseSize{.width = 100, .height = 40};
    const auto* baseX = testing::modifier<ui::HorizontalAlignmentGuide>(base);
    const auto* baseY = testing::modifier<ui::VerticalAlignmentGuide>(base);
    ASSERT_TRUE(baseX && baseY);
    EXPECT_EQ(baseX->guide, horizontalGuide);
    EXPECT_EQ(baseY->guide, verticalGuide);
    EXPECT_EQ(baseX->value(baseSize), 100); // trailing edge
    EXPECT_EQ(baseY->value(baseSize), 0);   // top edge

    const auto* overlay = testing::modifier<ui::Overlay>(base);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->alignment, (ui::Alignment{horizontalGuide, verticalGuide}));
    auto badge = testing::findByText(host, "badge");
    const ui::ViewDimensions badgeSize{.width = 16, .height = 12};
    EXPECT_EQ(testing::modifier<ui::HorizontalAlignmentGuide>(badge)->value(badgeSize), 0);  // leading edge
    EXPECT_EQ(testing::modifier<ui::VerticalAlignmentGuide>(badge)->value(badgeSize), 12); // bottom edge
    EXPECT_EQ(TWOverlayAlignmentGuide::defaultValue(badgeSize), 0);
}

} // namespace

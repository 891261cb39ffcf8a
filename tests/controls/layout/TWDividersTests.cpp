/*
 * Checks that the dividers are single-colour lines, one point thick, and that the grid row variant
 * wraps the editor divider with grid settings. The first test runs both plain dividers through one
 * table; the second looks at the modifiers on the wrapped divider and then at the line inside it.
 */
#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWDividers.hpp"
#include "controls/style/TWColors.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace testing = ui::testing;

TEST(Dividers, AreOnePointLinesAcrossOrDownTheSpaceOffered) {
    const struct {
        const char* name;
        ui::View divider;
        ui::Color color;
        // An empty dimension means the frame leaves that axis open, so the line takes its length
        // from the space offered; the 1 is its thickness.
        std::optional<double> width;
        std::optional<double> height;
    } cases[] = {
        {"editor view divider", TWEditorViewDivider{}, TWColors::editorViewDivider(), std::nullopt, 1},
        {"control divider", TWControlDivider{}, TWColors::divider(), 1, std::nullopt},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(c.divider, {800, 600});
        auto line = testing::findByType<ui::Color>(host);
        ASSERT_TRUE(line) << c.name;
        EXPECT_EQ(*line->as<ui::Color>(), c.color) << c.name;
        const auto* frame = testing::modifier<ui::FixedFrame>(line);
        ASSERT_TRUE(frame) << c.name;
        EXPECT_EQ(frame->width, c.width) << c.name;
        EXPECT_EQ(frame->height, c.height) << c.name;
    }
}

TEST(TWGridRowEditorViewDivider, SizesNoGridCell) {
    ui::ViewHost host(TWGridRowEditorViewDivider{}, {800, 600});
    auto divider = testing::findByType<TWEditorViewDivider>(host);
    ASSERT_TRUE(divider);
    ASSERT_TRUE(testing::modifier<ui::GridCellUnsizedAxes>(divider));
    // Unsized on both axes, the divider should not make its grid cell wider or taller on its own
    // account.
    EXPECT_EQ(testing::modifier<ui::GridCellUnsizedAxes>(divider)->axes, ui::Axes::both);
    EXPECT_EQ(testing::modifier<ui::LayoutPriority>(divider)->value, 1);
    EXPECT_EQ(testing::modifier<ui::FixedFrame>(testing::findByType<ui::Color>(divider))->height, 1);
}

} // namespace

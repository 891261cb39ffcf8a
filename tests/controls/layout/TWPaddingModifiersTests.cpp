/*
 * Applies each padding helper in the table to a text and checks that it leaves a single padding
 * with the expected edges and length.
 */
#include <gtest/gtest.h>

#include "controls/layout/TWPaddingModifiers.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace testing = ui::testing;

TEST(PaddingModifiers, PadTheirEdgesByTheStandardAmounts) {
    const struct {
        // Plain function pointers, so a helper must keep exactly this signature to fit the table.
        ui::View (*apply)(const ui::View&);
        ui::Edges edges;
        double length;
    } cases[] = {
        {&defaultTopPadding, ui::Edges::top, 6},
        {&defaultBottomPadding, ui::Edges::bottom, 12},
        {&defaultSynthEditorHorizontalPadding, ui::Edges::horizontal, 32},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(c.apply(ui::Text("control")), {800, 600});
        const auto paddings = testing::modifiers<ui::Padding>(testing::findByText(host, "control"));
        // Asserted before the first entry is read.
        ASSERT_EQ(paddings.size(), 1u);
        EXPECT_EQ(paddings[0]->edges, c.edges);
        EXPECT_EQ(paddings[0]->length, c.length);
    }
}

} // namespace

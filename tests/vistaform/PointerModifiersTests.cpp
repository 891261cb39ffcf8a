#include <gtest/gtest.h>

#include <vector>

#include "ui/testing/Inspector.hpp"
#include "vistaform/PointerModifiers.hpp"

namespace {

using namespace ZRVistaformControls;
namespace testing = ui::testing;

TEST(WithHoverEffect, RecordsTheEffectAndReportsHover) {
    std::vector<bool> reports;
    ui::ViewHost host(withHoverEffect(ui::Text("Row"), InternalHoverEffect::highlight,
                                      [&reports](bool inside) { reports.push_back(inside); }),
                      {800, 600});
    auto row = testing::findByText(host, "Row");
    const auto* record = testing::modifier<HoverEffectModifier>(row);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->effect, InternalHoverEffect::highlight);
    EXPECT_FALSE(record->contentShape.has_value());
    EXPECT_TRUE(testing::hover(host, row, true));
    EXPECT_TRUE(testing::hover(host, row, false));
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST(WithHoverEffect, TheShapeFormAlsoSetsTheHitArea) {
    const auto shape = ui::RoundedRectangle(2).inset(-8);
    ui::ViewHost host(withHoverEffect(ui::Text("Cell"), InternalHoverEffect::brighten, shape, [](bool) {}), {800, 600});
    auto cell = testing::findByText(host, "Cell");
    ASSERT_TRUE(testing::modifier<ui::ContentShape>(cell));
    EXPECT_EQ(testing::modifier<ui::ContentShape>(cell)->shape, shape);
    EXPECT_EQ(testing::modifier<HoverEffectModifier>(cell)->contentShape, shape);
}

TEST(Flipped, MirrorsAlongTheChosenAxes) {
    ui::ViewHost host(ui::VStack({
                          flipped(ui::Text("Right hand"), true, false),
                          flipped(ui::Text("Upside down"), false, true),
                          flipped(ui::Text("Unchanged"), false, false),
                      }),
                      {800, 600});
    const auto* right = testing::modifier<ui::ScaleEffect>(testing::findByText(host, "Right hand"));
    ASSERT_TRUE(right);
    EXPECT_EQ(right->x, -1);
    EXPECT_EQ(right->y, 1);
    const auto* down = testing::modifier<ui::ScaleEffect>(testing::findByText(host, "Upside down"));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->x, 1);
    EXPECT_EQ(down->y, -1);
    EXPECT_EQ(testing::modifier<ui::ScaleEffect>(testing::findByText(host, "Unchanged")), nullptr);
}

TEST(AcceptsFirstMouse, IsRecordedOnTheControl) {
    ui::ViewHost host(ui::Button("Go", [] {}).modifier(acceptsFirstMouse()), {800, 600});
    EXPECT_TRUE(testing::modifier<AcceptsFirstMouseModifier>(testing::findByType<ui::Button>(host)));
}

} // namespace

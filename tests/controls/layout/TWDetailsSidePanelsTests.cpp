#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWDetailsSidePanels.hpp"
#include "controls/layout/TWEditorMainPanelControlsLayouts.hpp"
#include "controls/layout/TWSizeClassReader.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::boxBuilder;
using controls_testing::contentChildren;
using controls_testing::frameOf;
using controls_testing::text;
using controls_testing::underSizeClasses;
namespace testing = ui::testing;

TWDetailsEditorSidePanelControlsLayout twoColumns() {
    return TWDetailsEditorSidePanelControlsLayout(text("feel"), text("speed"), text("dynamics"), text("humanize"));
}

TWEditorDetailsPanelControlsCompactView compact() {
    return TWEditorDetailsPanelControlsCompactView(text("feel"), text("speed"), text("dynamics"), text("humanize"));
}

// The texts of the two columns of the two-column layout.
std::pair<std::vector<std::string>, std::vector<std::string>> columns(const ui::ViewHost& host) {
    // Goes through the inner layout to its row, whose four children hold the two columns in the
    // middle, at indexes 1 and 2. A change to the row's outer children would shift these indexes.
    auto layout = testing::findByType<TWEditorMainPanelControlsViewLayout>(host);
    EXPECT_TRUE(layout);
    auto row = testing::findByType<ui::HStack>(layout);
    const auto parts = contentChildren(row);
    EXPECT_EQ(parts.size(), 4u);
    // EXPECT_EQ records a failure but carries on, and ASSERT_EQ cannot be used in a function that
    // returns a value, so this return keeps the indexing below in range. The caller then gets two
    // empty columns.
    if (parts.size() != 4) return {};
    return {testing::texts(parts[1]), testing::texts(parts[2])};
}

TEST(TWDetailsEditorSidePanelControlsLayout, PutsFeelOverSpeedAndDynamicsOverHumanize) {
    ui::ViewHost host(twoColumns(), {800, 600});
    const auto [left, right] = columns(host);
    EXPECT_EQ(left, (std::vector<std::string>{"feel", "speed"}));
    EXPECT_EQ(right, (std::vector<std::string>{"dynamics", "humanize"}));
}

TEST(TWDetailsEditorSidePanelControlsLayout, EndsSpeedTwelvePointsAboveTheFootAndHumanizeAtIt) {
    // At vertical class regular, 400 high: columns 230 high from 24 down, so their foot is at 254.
    ui::ViewHost host(TWSizeClassReader{TWDetailsEditorSidePanelControlsLayout(boxBuilder(50, 20, "feel"), boxBuilder(50, 20, "speed"),
                                                                               boxBuilder(50, 20, "dynamics"),
                                                                               boxBuilder(50, 20, "humanize"))},
                      {300, 400});
    // With the foot at 24 + 230 = 254, speed starts at 254 - 12 - 20 = 222 and humanize at 254 -
    // 20 = 234. Across, the first column ends at 44 + 50 = 94 and the second starts 64 further on,
    // at 158.
    EXPECT_EQ(frameOf(host, "feel"), (ui::Rect{{44, 24}, {50, 20}}));
    EXPECT_EQ(frameOf(host, "speed"), (ui::Rect{{44, 222}, {50, 20}})) << "ends 12 above the foot";
    EXPECT_EQ(frameOf(host, "dynamics"), (ui::Rect{{158, 24}, {50, 20}}));
    EXPECT_EQ(frameOf(host, "humanize"), (ui::Rect{{158, 234}, {50, 20}})) << "ends at the foot";
}

TEST(TWDetailsEditorSidePanelControlsLayout, IsOneLabelledGroupThatContainsTheFourControls) {
    ui::ViewHost host(twoColumns(), {800, 600});
    const auto tree = testing::accessibilityTree(host.root());
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0].role, ui::AccessibilityRole::group);
    EXPECT_EQ(tree[0].properties.label, "Details Panel");
    std::vector<std::string> inside;
    // An element without text adds an empty string instead of being skipped, so an unexpected
    // child still breaks the comparison below.
    for (const auto& element : tree[0].children) inside.push_back(testing::text(element.node).value_or(""));
    EXPECT_EQ(inside, (std::vector<std::string>{"feel", "speed", "dynamics", "humanize"}));
}

TEST(TWEditorDetailsPanelControlsCompactView, IsTwoColumnsAtXsmallAndOneRowOfFourAbove) {
    for (TWHorizontalSizeClass horizontal : controls_testing::allHorizontalClasses()) {
        ui::ViewHost host(underSizeClasses(compact(), horizontal), {800, 600});
        if (horizontal == TWHorizontalSizeClass::xsmall) {
            EXPECT_TRUE(testing::findByType<TWDetailsEditorSidePanelControlsLayout>(host));
            const auto [left, right] = columns(host);
            EXPECT_EQ(left, (std::vector<std::string>{"feel", "speed"}));
            EXPECT_EQ(right, (std::vector<std::string>{"dynamics", "humanize"}));
            continue;
        }
        EXPECT_FALSE(testing::findByType<TWDetailsEditorSidePanelControlsLayout>(host)) << horizontal.description();
        auto row = testing::findByType<ui::HStack>(host);
        ASSERT_TRUE(row);
        // The row swaps the middle two controls relative to the constructor's order, which is
        // feel, speed, dynamics, humanize. Reading the columns across, top pair first, gives the
        // row's order.
        EXPECT_EQ(controls_testing::childTexts(row), (std::vector<std::string>{"feel", "dynamics", "speed", "humanize"}));
        // The row carries no group label.
        for (const auto& element : testing::accessibilityTree(host.root())) {
            EXPECT_NE(element.properties.label, "Details Panel");
        }
    }
}

TEST(TWEditorDetailsPanelControlsCompactView, ItsRowIs128HighAndFollowsTheControlsInWidth) {
    // The window's width decides: 322 is xsmall, 323 small.
    const auto boxes = [] {
        return TWEditorDetailsPanelControlsCompactView(boxBuilder(50, 20, "feel"), boxBuilder(50, 20, "speed"),
                                                       boxBuilder(50, 20, "dynamics"), boxBuilder(50, 20, "humanize"));
    };
    ui::ViewHost row(TWSizeClassReader{boxes()}, {323, 400});
    EXPECT_EQ(testing::findByType<ui::HStack>(row)->frame(), (ui::Rect{{0, 0}, {230, 128}}));
    // Four boxes of 50 with three gaps of 10 make the 230 width, so each box starts 60 after the
    // one before. Centring 20 in 128 leaves (128 - 20) / 2 = 54 above.
    EXPECT_EQ(frameOf(row, "feel"), (ui::Rect{{0, 54}, {50, 20}}));
    EXPECT_EQ(frameOf(row, "dynamics"), (ui::Rect{{60, 54}, {50, 20}}));
    EXPECT_EQ(frameOf(row, "speed"), (ui::Rect{{120, 54}, {50, 20}}));
    EXPECT_EQ(frameOf(row, "humanize"), (ui::Rect{{180, 54}, {50, 20}}));

    ui::ViewHost twoColumns(TWSizeClassReader{boxes()}, {322, 400});
    // One point less in width brings back the columns, with the same frames as the side panel has
    // on its own in a window 300 wide and 400 high.
    EXPECT_EQ(frameOf(twoColumns, "speed"), (ui::Rect{{44, 222}, {50, 20}}));
    EXPECT_EQ(frameOf(twoColumns, "humanize"), (ui::Rect{{158, 234}, {50, 20}}));
}

} // namespace

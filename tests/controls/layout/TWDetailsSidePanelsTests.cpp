#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWDetailsSidePanels.hpp"
#include "controls/layout/TWEditorMainPanelControlsLayouts.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::contentChildren;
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
    auto layout = testing::findByType<TWEditorMainPanelControlsViewLayout>(host);
    EXPECT_TRUE(layout);
    auto row = testing::findByType<ui::HStack>(layout);
    const auto parts = contentChildren(row);
    EXPECT_EQ(parts.size(), 4u);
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
    ui::ViewHost host(twoColumns(), {800, 600});
    auto left = testing::findByType<TWDetailsEditorSidePanelControlsLeftLayout>(host);
    ASSERT_TRUE(left);
    auto outer = testing::findByType<ui::VStack>(left);
    const auto halves = contentChildren(outer);
    ASSERT_EQ(halves.size(), 2u);
    const auto upper = contentChildren(halves[0]);
    ASSERT_EQ(upper.size(), 2u);
    EXPECT_EQ(testing::text(upper[0]), "feel");
    EXPECT_EQ(upper[1]->as<ui::Spacer>()->minLength, 0);
    const auto lower = contentChildren(halves[1]);
    ASSERT_EQ(lower.size(), 3u);
    EXPECT_EQ(lower[0]->as<ui::Spacer>()->minLength, std::nullopt);
    EXPECT_EQ(testing::text(lower[1]), "speed");
    ASSERT_TRUE(lower[2]->as<ui::Spacer>());
    EXPECT_EQ(lower[2]->as<ui::Spacer>()->minLength, 12);
    EXPECT_EQ(testing::modifier<ui::FlexibleFrame>(lower[2])->maxHeight, 12);

    // Dynamics at the top of the right column, humanize at its foot with nothing below it.
    auto group = testing::findAllByType<ui::Group>(host).back();
    const auto right = contentChildren(group);
    ASSERT_EQ(right.size(), 3u);
    EXPECT_EQ(testing::text(right[0]), "dynamics");
    ASSERT_TRUE(right[1]->as<ui::Spacer>());
    EXPECT_EQ(right[1]->as<ui::Spacer>()->minLength, 0);
    EXPECT_EQ(testing::text(right[2]), "humanize");
}

TEST(TWDetailsEditorSidePanelControlsLayout, IsOneLabelledGroupThatContainsTheFourControls) {
    ui::ViewHost host(twoColumns(), {800, 600});
    const auto tree = testing::accessibilityTree(host.root());
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0].role, ui::AccessibilityRole::group);
    EXPECT_EQ(tree[0].properties.label, "Details Panel");
    std::vector<std::string> inside;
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
        EXPECT_EQ(row->as<ui::HStack>()->alignment, ui::alignment::top);
        EXPECT_EQ(row->as<ui::HStack>()->spacing, 10);
        EXPECT_EQ(testing::modifier<ui::FixedFrame>(row)->height, 128);
        EXPECT_EQ(controls_testing::childTexts(row),
                  (std::vector<std::string>{"feel", "dynamics", "speed", "humanize"}));
        // The row carries no group label.
        for (const auto& element : testing::accessibilityTree(host.root())) {
            EXPECT_NE(element.properties.label, "Details Panel");
        }
    }
}

} // namespace

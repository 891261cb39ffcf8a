#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWEditorPanelContainers.hpp"
#include "controls/layout/TWSizeClassReader.hpp"
#include "controls/style/TWColors.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::box;
using controls_testing::boxBuilder;
using controls_testing::frameOf;
namespace testing = ui::testing;

// As the editor container hosts them: size classes from the window, placed at its top leading corner.
ui::View inContainer(const ui::View& view) { return TWSizeClassReader{view}; }

// The background behind the node: its colour, under the safe areas, over the node's whole frame.
void expectBackground(const ui::NodePtr& node, const ui::Color& color) {
    const auto* background = testing::modifier<ui::Background>(node);
    ASSERT_TRUE(background);
    ASSERT_TRUE(background->view.as<ui::Color>());
    EXPECT_EQ(*background->view.as<ui::Color>(), color);
    EXPECT_EQ(background->ignoresSafeAreaEdges, ui::Edges::all);
    const auto drawn = testing::child(node, ui::ChildRole::background);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->frame(), node->frame());
}

TEST(TWEditorMainRegularContentView, Is428To460WideAndAtLeast212Tall) {
    const struct {
        ui::Size window;
        double contentHeight;
        ui::Size size;
    } cases[] = {
        {{400, 600}, 50, {428, 212}}, {{445, 600}, 50, {445, 212}}, {{800, 600}, 50, {460, 212}}, {{800, 600}, 300, {460, 300}},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(inContainer(TWEditorMainRegularContentView{box(100, c.contentHeight, "main")}), c.window);
        EXPECT_EQ(frameOf(host, "main"), (ui::Rect{{0, 0}, c.size})) << c.window.width << " " << c.contentHeight;
        expectBackground(testing::findByIdentifier(host, "main"), TWColors::editorViewBackground2());
    }
}

TEST(TWEditorMainNarrowContainerView, IsExactly460WideFromLargeOnAndAtMost460Below) {
    // xsmall, small, medium (twice), large, xlarge: narrower below 460 only up to medium.
    const struct {
        double window;
        double width;
    } cases[] = {{322, 322}, {444, 444}, {445, 445}, {786, 460}, {787, 460}, {1016, 460}};
    for (const auto& c : cases) {
        ui::ViewHost host(inContainer(TWEditorMainNarrowContainerView(boxBuilder(100, 50, "main"))), {c.window, 600});
        EXPECT_EQ(frameOf(host, "main"), (ui::Rect{{0, 0}, {c.width, 212}})) << c.window;
        expectBackground(testing::findByIdentifier(host, "main"), TWColors::editorViewBackground2());
    }
    // Exactly 460 at large, even where less is offered to the content inside.
    ui::ViewHost large(ui::View(TWEditorMainNarrowContainerView(boxBuilder(100, 50, "main")))
                           .environment<TWHorizontalSizeClassKey>(TWHorizontalSizeClass::large),
                       {300, 600});
    EXPECT_EQ(frameOf(large, "main").size, (ui::Size{460, 212}));
}

TEST(SidePanelContentViews, CentreAColumnOf240To260OnABandUpTo460) {
    const struct {
        const char* name;
        ui::View panel;
        ui::Size window;
        ui::Rect band;
        ui::Rect controls;
    } cases[] = {
        // Beside the main content the band takes the full height; below it, only the controls'.
        {"regular", TWEditorSidePanelRegularContentView{box(100, 50, "panel")}, {500, 300}, {{0, 0}, {460, 300}}, {{180, 125}, {100, 50}}},
        {"narrow", TWEditorSidePanelNarrowContentView{box(100, 50, "panel")}, {500, 300}, {{0, 0}, {460, 50}}, {{180, 0}, {100, 50}}},
        // 250 offered: column and band 250; less than 240: the column keeps its 240.
        {"regularAt250", TWEditorSidePanelRegularContentView{box(100, 50, "panel")}, {250, 300}, {{0, 0}, {250, 300}}, {{75, 125}, {100, 50}}},
        {"narrowAt200", TWEditorSidePanelNarrowContentView{box(100, 50, "panel")}, {200, 300}, {{0, 0}, {240, 50}}, {{70, 0}, {100, 50}}},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(inContainer(c.panel), c.window);
        const auto panel = testing::findByIdentifier(host, "panel");
        ASSERT_TRUE(panel) << c.name;
        EXPECT_EQ(panel->frame(), c.band) << c.name;
        EXPECT_EQ(panel->contentFrame(), c.controls) << c.name;
        expectBackground(panel, TWColors::editorViewBackground1());
    }
}

TEST(TWEditorSidePanelControlsContainerView, StartsTwelveBelowTheTopAndGrowsItsPaddingsOnlyAtRegular) {
    // The controls' block wins the height first, 80 to 230; what is left goes to the paddings, at
    // regular up to 24 each, else 12 above and nothing below.
    const struct {
        double height;
        ui::Rect block;
    } cases[] = {
        {172, {{0, 12}, {100, 160}}},  // minimal
        {227, {{0, 12}, {100, 215}}},  // compact: 12 above, nothing below
        {228, {{0, 12}, {100, 216}}},  // regular, but the block takes all but the top minimum
        {266, {{0, 18}, {100, 230}}},  // the block at its most, the rest shared by the paddings
        {400, {{0, 24}, {100, 230}}},  // room to spare: 24 each
    };
    for (const auto& c : cases) {
        ui::ViewHost host(inContainer(TWEditorSidePanelControlsContainerView{box(100, 50, "controls")}), {300, c.height});
        EXPECT_EQ(frameOf(host, "controls"), c.block) << c.height;
    }
}

} // namespace

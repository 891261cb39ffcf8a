/*
 * Checks the frames that the main panel's control layouts give to boxes of known size, in the
 * two-column form and in the compact row. The views are hosted inside a size class reader, because
 * the paddings around the two columns depend on the vertical class. Frames are compared in the
 * host's coordinates, so each expected number includes the offsets of the containers around it.
 * Two tests also fix when the builders run, which differs between the two forms.
 */
#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWEditorMainPanelControlsLayouts.hpp"
#include "controls/layout/TWEditorPanelContainers.hpp"
#include "controls/layout/TWSizeClassReader.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::box;
using controls_testing::boxBuilder;
using controls_testing::contentChildren;
using controls_testing::frameOf;
namespace testing = ui::testing;

// The row inside the side-panel controls container: gap, two columns, trailing spacer.
ui::NodePtr columnsRow(const ui::ViewHost& host) {
    auto container = testing::findByType<TWEditorSidePanelControlsContainerView>(host);
    // GoogleTest's ASSERT macros need a function returning void, so a missing container is only
    // recorded here and the calling test goes on.
    EXPECT_TRUE(container);
    return testing::findByType<ui::HStack>(container);
}

// In the editor container at vertical class regular, 300 wide and 400 high: the block of controls
// is 230 high from 24 below the top.
ui::ViewHost hosted(const ui::View& view) { return ui::ViewHost(TWSizeClassReader{view}, {300, 400}); }

TEST(TWEditorMainPanelControlsViewLayout, PlacesTwoColumnsOf114AfterATwelvePointGap) {
    auto host = hosted(TWEditorMainPanelControlsViewLayout(boxBuilder(50, 20, "left"), boxBuilder(60, 30, "right")));
    const auto parts = contentChildren(columnsRow(host));
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0]->frame(), (ui::Rect{{0, 24}, {12, 230}})) << "the leading gap";
    // Children are centred on the row's middle, 24 + 230 / 2 = 139: a height of 20 starts at 129,
    // one of 30 at 124.
    EXPECT_EQ(parts[1]->frame(), (ui::Rect{{12, 129}, {114, 20}}));
    EXPECT_EQ(parts[2]->frame(), (ui::Rect{{126, 124}, {114, 30}}));
    EXPECT_EQ(parts[3]->frame(), (ui::Rect{{240, 139}, {10, 0}})) << "the trailing spacer, at most 10";
    // Each control centred in its column, whatever it measures.
    EXPECT_EQ(frameOf(host, "left"), (ui::Rect{{44, 129}, {50, 20}}));
    // The right column starts at 12 + 114 = 126, and (114 - 60) / 2 = 27 more gives 153.
    EXPECT_EQ(frameOf(host, "right"), (ui::Rect{{153, 124}, {60, 30}}));
    // The row spans the width it is offered, leading-aligned.
    EXPECT_EQ(columnsRow(host)->frame(), (ui::Rect{{0, 24}, {300, 230}}));
    // The content is 12 + 114 + 114 + 10 = 250 wide, so 50 of the 300 stay free on the trailing
    // side.
    EXPECT_EQ(columnsRow(host)->contentFrame(), (ui::Rect{{0, 24}, {250, 230}}));
}

TEST(TWEditorMainPanelControlsView, PushesTheLeftControlsToTopAndFoot) {
    auto host = hosted(TWEditorMainPanelControlsView(boxBuilder(50, 20, "fill amount"), boxBuilder(50, 20, "fill complexity"),
                                                     boxBuilder(60, 30, "swing")));
    EXPECT_EQ(frameOf(host, "fill amount"), (ui::Rect{{44, 24}, {50, 20}}));
    // The column ends at 24 + 230 = 254, less the box's 20 gives 234.
    EXPECT_EQ(frameOf(host, "fill complexity"), (ui::Rect{{44, 234}, {50, 20}})) << "at the foot of the 230-point column";
    EXPECT_EQ(frameOf(host, "swing"), (ui::Rect{{153, 124}, {60, 30}})) << "the right column as it is";
}

// The builders run in the constructor, before there is a host, and are not called again by hosting
// or updating. What they read is therefore fixed when the view is created.
TEST(TWEditorMainPanelControlsView, CallsEachBuilderOnceAtCreation) {
    int calls = 0;
    auto counted = [&calls] { ++calls; return ui::View(ui::Text("control")); };
    const TWEditorMainPanelControlsView view(counted, counted, counted);
    EXPECT_EQ(calls, 3);
    ui::ViewHost host(view, {800, 600});
    host.update();
    EXPECT_EQ(calls, 3);
}

TEST(TWEditorMainPanelControlsCompactView, IsOneTopAlignedRow158High) {
    int builds = 0;
    TWEditorMainPanelControlsCompactView compact{
        .leftView = [&builds] { ++builds; return box(30, 40, "left"); },
        .middleView = boxBuilder(30, 50, "middle"),
        .rightView = boxBuilder(30, 60, "right"),
    };
    // Unlike the two-column view, this one keeps its builders and runs them only when it is
    // hosted.
    EXPECT_EQ(builds, 0);
    ui::ViewHost host(TWSizeClassReader{compact}, {800, 600});
    EXPECT_EQ(builds, 1);
    auto row = testing::findByType<ui::HStack>(host);
    ASSERT_TRUE(row);
    // Three widths of 30 and two gaps of 10 make 110.
    EXPECT_EQ(row->frame(), (ui::Rect{{0, 0}, {110, 158}})) << "as wide as its views, 10 apart";
    // Tops aligned; the row of 60 centred in the 158.
    EXPECT_EQ(frameOf(host, "left"), (ui::Rect{{0, 49}, {30, 40}}));
    // The tallest box sets the common top, (158 - 60) / 2 = 49, and the shorter ones keep it
    // instead of being centred themselves.
    EXPECT_EQ(frameOf(host, "middle"), (ui::Rect{{40, 49}, {30, 50}}));
    EXPECT_EQ(frameOf(host, "right"), (ui::Rect{{80, 49}, {30, 60}}));
    const auto parts = contentChildren(row);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[2]->frame(), (ui::Rect{{80, 49}, {30, 60}})) << "the right view's own column";
}

} // namespace

/*
 * Lays out the editor area at chosen window sizes or size classes and compares the frames and
 * nodes that result. Most tests go through hosted(), where the size classes follow from the
 * window; two others set the classes directly with underSizeClasses, so that window and class can
 * disagree. The arrangement is recognised by the scroll view, which belongs to the stacked form,
 * and by the container types and identifiers present. The last test checks the split view by
 * itself in a row and in a column.
 */
#include "shell/TWEditorAreaContainerView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWEditorAreaClipShape.hpp"
#include "controls/layout/TWEditorPanelContainers.hpp"
#include "controls/layout/TWSizeClassReader.hpp"
#include "shell/ShellLayoutTesting.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::frameOf;
using controls_testing::underSizeClasses;
namespace t = ui::testing;
using shell_layout_test::frameText;
using shell_layout_test::part;
using shell_layout_test::text;

// When a vector is passed, the parts log their names in it as they are built, so a test can check
// both the order and the number of builds.
TWEditorAreaContainerView page(std::vector<std::string>* built = nullptr) {
    return TWEditorAreaContainerView(TWEditorAreaSidePanels(part("regular", built), part("alternative", built)),
                                     part("main", built));
}

// As the root layout offers it: at most 720 wide, from the editor's size classes.
ui::View hosted(const ui::View& view) {
    // The reader stands outside the 720 limit, so it takes the size class from the whole window. A
    // window 1016 wide counts as xlarge although the container is offered 720; with the two
    // swapped, the container could not get past the class of a 720 wide space.
    return TWSizeClassReader{view.frame(ui::FlexibleFrame{.maxWidth = 720})};
}

// Stand-ins as wide as offered and of a fixed height: 100 for the main editor, 60 for the panels.
TWEditorAreaContainerView fixedHeightPage() {
    // The width is left open so that the measured width is the one the container offered. The
    // inner lambda copies id and height because the container calls it after standIn has returned.
    const auto standIn = [](const std::string& id, double height) {
        return [=] { return ui::View(ui::Color::blue().frame(std::nullopt, height).accessibilityIdentifier(id)); };
    };
    // The main editor's 100 is below the 212 the area must have, so a height of 212 in the results
    // comes from the container's minimum and not from the content.
    return TWEditorAreaContainerView(TWEditorAreaSidePanels(standIn("regular", 60), standIn("alternative", 60)),
                                     standIn("main", 100));
}

// Gives "none" when the container type is absent, so a wrong arrangement shows up as a readable
// mismatch with the expected frame instead of a null access.
template <class Container>
std::string areaFrame(const ui::ViewHost& host) {
    const auto node = t::findByType<Container>(host);
    return node ? text(node->frame()) : "none";
}

TEST(TWEditorAreaContainerView, SideBySideOnlyAboveLargeWhateverTheHeight) {
    // The origins come from centring. Side by side, the main editor starts at (400 - 212) / 2 =
    // 94, and at (227 - 212) / 2 = 7.5; at height 172 it is the taller one, so the panel moves
    // down by (212 - 172) / 2 = 20. Stacked, the band starts at (720 - 460) / 2 = 130, or at 0
    // once the width offered is below 460. Windows 1016 and 1015 wide lie on either side of the
    // switch.
    const struct {
        ui::Size window;
        bool sideBySide;
        ui::Rect main;
        ui::Rect panel;
    } cases[] = {
        // xlarge: main 460 and panel 260 in the 720 offered, the main editor at least 212 high and
        // centred on the row, the panel as high as offered; also at the minimal and compact heights.
        {{1016, 400}, true, {{0, 94}, {460, 212}}, {{460, 0}, {260, 400}}},
        {{1400, 300}, true, {{0, 44}, {460, 212}}, {{460, 0}, {260, 300}}},
        {{1016, 172}, true, {{0, 0}, {460, 212}}, {{460, 20}, {260, 172}}},
        {{1016, 227}, true, {{0, 7.5}, {460, 212}}, {{460, 0}, {260, 227}}},
        // large and below: stacked in a scroll view, the panels below the main editor at their own
        // height on a band of up to 460; the main editor exactly 460 at large, at most 460 below.
        {{1015, 400}, false, {{130, 0}, {460, 212}}, {{130, 212}, {460, 60}}},
        {{787, 400}, false, {{130, 0}, {460, 212}}, {{130, 212}, {460, 60}}},
        {{786, 400}, false, {{130, 0}, {460, 212}}, {{130, 212}, {460, 60}}},
        {{445, 400}, false, {{0, 0}, {445, 212}}, {{0, 212}, {445, 60}}},
        {{322, 400}, false, {{0, 0}, {322, 212}}, {{0, 212}, {322, 60}}},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(hosted(fixedHeightPage()), c.window);
        const auto label = std::to_string(c.window.width) + "x" + std::to_string(c.window.height);
        EXPECT_EQ(t::findByType<ui::ScrollView>(host) == nullptr, c.sideBySide) << label;
        if (c.sideBySide) {
            EXPECT_EQ(areaFrame<TWEditorMainRegularContentView>(host), text(c.main)) << label;
            // The regular and narrow wrappers are different types, so finding a frame here also
            // proves which arrangement was chosen.
            EXPECT_EQ(areaFrame<TWEditorSidePanelRegularContentView>(host), text(c.panel)) << label;
            // Both panel forms exist from creation, but just the one that suits the arrangement
            // may be on screen; the other must not be in the tree.
            EXPECT_FALSE(t::findByIdentifier(host, "alternative")) << label;
        } else {
            EXPECT_EQ(areaFrame<TWEditorMainNarrowContainerView>(host), text(c.main)) << label;
            EXPECT_EQ(areaFrame<TWEditorSidePanelNarrowContentView>(host), text(c.panel)) << label;
            EXPECT_FALSE(t::findByIdentifier(host, "regular")) << label;
        }
        // Checked in both branches, since the clip shape belongs to the area whichever way it is
        // arranged.
        EXPECT_TRUE(t::findByType<TWEditorAreaClipShapeModifierDeskora>(host)) << label;
    }
}

TEST(TWEditorAreaContainerView, OnlyTheStackedArrangementScrollsAPageTallerThanTheSpace) {
    // Stacked, the page needs 212 + 60 = 272, more than the 150 available. The scroll view itself
    // must take the 150 of the window and let its content run over, not grow to 272. One point
    // more in width gives the side by side form, which has no scroll view even at this height.
    for (const double width : {1016.0, 1015.0}) {
        ui::ViewHost host(hosted(fixedHeightPage()), {width, 150});
        const auto scroll = t::findByType<ui::ScrollView>(host);
        EXPECT_EQ(scroll != nullptr, width < 1016) << width;
        if (scroll) {
            EXPECT_EQ(scroll->frame().size.height, 150);
        }
    }
}

TEST(TWEditorAreaContainerView, InTheStackedArrangementAtLargeTheMainEditorIsExactly460) {
    // The window is 400 wide in all three cases, so the class alone makes the difference: large
    // keeps 460 and runs past the window, while medium and xsmall shrink to 400.
    const struct {
        TWHorizontalSizeClass sizeClass;
        double width;
    } cases[] = {{TWHorizontalSizeClass::large, 460}, {TWHorizontalSizeClass::medium, 400}, {TWHorizontalSizeClass::xsmall, 400}};
    for (const auto& c : cases) {
        ui::ViewHost host(underSizeClasses(page(), c.sizeClass), {400, 600});
        EXPECT_TRUE(t::findByType<ui::ScrollView>(host)) << c.sizeClass.description();
        EXPECT_EQ(frameOf(host, "main").size.width, c.width) << c.sizeClass.description();
    }
}

TEST(TWEditorAreaContainerView, AChangeOfSizeClassRewrapsTheViewsBuiltOnceAtCreation) {
    std::vector<std::string> built;
    // No host exists yet at this point, so whatever is logged here was built by the constructor
    // and not by a layout pass.
    const auto container = page(&built);
    // Both panel forms, the regular first, then the main editor.
    EXPECT_EQ(built, (std::vector<std::string>{"regular", "alternative", "main"}));

    ui::ViewHost host(hosted(container), {1016, 400});
    EXPECT_TRUE(t::findByIdentifier(host, "regular"));
    // One point less moves the window from xlarge to large. The update has to come before the
    // lookups, which read the tree as last laid out.
    host.setWindowSize({1015, 400});
    host.update();
    EXPECT_TRUE(t::findByIdentifier(host, "alternative"));
    EXPECT_FALSE(t::findByIdentifier(host, "regular"));
    // The alternative panel now on screen is the one built at creation; a fourth entry would mean
    // that switching had called a builder again and lost the state of the earlier view.
    EXPECT_EQ(built.size(), 3u) << "nothing built again";
}

TEST(TWEditorAreaContainerView, LowerThresholdsLetTheVerticalClassDecideToo) {
    // Both classes must lie above their threshold, and being equal is not enough. With compact and
    // medium as thresholds, large with compact fails on the vertical class, medium with regular
    // fails on the horizontal one, and xlarge with minimal shows that a wide class cannot make up
    // for a low one.
    const struct {
        TWHorizontalSizeClass horizontal;
        TWVerticalSizeClass vertical;
        bool sideBySide;
    } cases[] = {
        {TWHorizontalSizeClass::large, TWVerticalSizeClass::compact, false},
        {TWHorizontalSizeClass::large, TWVerticalSizeClass::regular, true},
        {TWHorizontalSizeClass::medium, TWVerticalSizeClass::regular, false},
        {TWHorizontalSizeClass::xlarge, TWVerticalSizeClass::minimal, false},
    };
    for (const auto& c : cases) {
        const TWEditorAreaContainerView container(TWVerticalSizeClass::compact, TWHorizontalSizeClass::medium,
                                                  TWEditorAreaSidePanels(part("regular"), part("alternative")), part("main"));
        // The window stays at 720 by 400 throughout, so the outcome can depend on nothing but the
        // two classes set here.
        ui::ViewHost host(underSizeClasses(container, c.horizontal, c.vertical), {720, 400});
        EXPECT_EQ(t::findByType<ui::ScrollView>(host) == nullptr, c.sideBySide)
            << c.horizontal.description() << " " << c.vertical.description();
    }
}

TEST(TWEditorSplitSidePanelView, TakesTheAxisOfTheEnclosingStackAndServesTheContentFirst) {
    const TWEditorSplitSidePanelView split(part("content"), part("panel"));
    // The split view sets no axis itself: the same value is placed in a row and then in a column.
    // In the row the panel moves along x and stays at y 0; in the column it is the other way
    // round.
    ui::ViewHost row(ui::HStack(ui::alignment::top, 0, {split}), {300, 100});
    EXPECT_EQ(frameOf(row, "content").origin, (ui::Point{0, 0}));
    EXPECT_EQ(frameOf(row, "panel").origin.y, 0);
    EXPECT_GT(frameOf(row, "panel").origin.x, 0);
    ui::ViewHost column(ui::VStack(ui::alignment::leading, 0, {split}), {300, 100});
    EXPECT_EQ(frameOf(column, "panel").origin.x, 0);
    EXPECT_GT(frameOf(column, "panel").origin.y, 0);

    // Fixed content wider than half: the content keeps its width, the panel gets the rest.
    const TWEditorSplitSidePanelView wide([] { return ui::View(ui::ZStack({ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 0, .maxWidth = 220}).accessibilityIdentifier("content")})); },
                                          part("panel"));
    ui::ViewHost narrow(ui::HStack(ui::alignment::top, 0, {wide}), {300, 100});
    EXPECT_EQ(frameOf(narrow, "content").size.width, 220);
    EXPECT_EQ(frameOf(narrow, "panel").size.width, 80);
}

} // namespace

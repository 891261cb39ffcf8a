/*
 * Builds three drummer layouts from placeholder boxes, hosts each in a window of fixed size and
 * checks the frames and accessibility tree that result. The placeholders carry identifiers, and
 * the tests look views up by these, so a box's identifier must match the string used in the
 * assertion. Size classes are injected around the layout separately from the window size, so a
 * case has to supply both. The tests share only the small builder functions and no state.
 */
#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "editors/drummers/shared/TWDrummerGridRowViews.hpp"
#include "editors/drummers/shared/TWSharedDrummerDetailsEditorLayout.hpp"
#include "editors/drummers/shared/TWSharedDrummerLayout.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::boxBuilder;
using controls_testing::frameOf;
using controls_testing::underSizeClasses;
namespace t = ui::testing;

// The view sets no size of its own, so its frame shows what the layout gave it. The lambda
// captures the identifier by copy because it is called after the argument may be gone.
std::function<ui::View()> flexible(const std::string& id) {
    return [id] { return ui::View(ui::Color::red()).accessibilityIdentifier(id); };
}

// Left boxes are 32 high and right boxes 60, so vertical alignment within a row shows up in the
// frames; with equal heights, top and centre alignment would look the same.
TWSharedDrummerLayout mainLayout(const TWSharedDrummerLayoutAccessibilityIdentifiers& identifiers) {
    return TWSharedDrummerLayout{.accessibilityIdentifiers = identifiers,
                                 .topLeft = boxBuilder(80, 32, "topLeft"),
                                 .topRight = boxBuilder(300, 60, "topRight"),
                                 .centerLeft = boxBuilder(80, 32, "centerLeft"),
                                 .centerRight = boxBuilder(300, 60, "centerRight"),
                                 .bottomLeft = boxBuilder(80, 32, "bottomLeft"),
                                 .bottomRight = boxBuilder(300, 60, "bottomRight")};
}

TEST(TWSharedDrummerLayout, NamesItsRowsFromTopToBottomAndPutsEachPairInOneRow) {
    for (const auto* identifiers : {&TWSharedDrummerLayoutAccessibilityIdentifiers::electronicDrummer(),
                                    &TWSharedDrummerLayoutAccessibilityIdentifiers::percussion()}) {
        // Both identifier sets are held to the same expected tree, so a changed row name in either
        // one fails here.
        ui::ViewHost host(underSizeClasses(mainLayout(*identifiers), TWHorizontalSizeClass::large), {900, 400});
        EXPECT_EQ(t::dumpAccessibilityTree(host),
                  "group id=\"perc\"\n  group id=\"topLeft\"\n  group id=\"topRight\"\n"
                  "group id=\"systems\"\n  group id=\"centerLeft\"\n  group id=\"centerRight\"\n"
                  "group id=\"accents\"\n  group id=\"bottomLeft\"\n  group id=\"bottomRight\"\n");
        // Starting at 0 makes the first row pass the same strict check as the others: its right
        // box must begin below the window's top edge.
        double previousBottom = 0;
        for (const auto& [left, right] : {std::pair{"topLeft", "topRight"}, {"centerLeft", "centerRight"}, {"bottomLeft", "bottomRight"}}) {
            SCOPED_TRACE(left);
            const ui::Rect l = frameOf(host, left), r = frameOf(host, right);
            // With the box sizes used here, the left box starts 14 below the right one: 16 and 30
            // are the half heights.
            EXPECT_DOUBLE_EQ(l.origin.y + l.size.height / 2, r.origin.y + r.size.height / 2) << "centred on one line";
            EXPECT_LE(l.origin.x + l.size.width, r.origin.x) << "buttons left of the picker";
            EXPECT_GT(r.origin.y, previousBottom) << "a divider between rows";
            // The right box is the taller of the pair, so its bottom edge marks the end of the
            // row's contents.
            previousBottom = r.origin.y + r.size.height;
        }
    }
}

TEST(TWSharedDrummerLayout, PadsTheLastPickerUnlessThePageIsLargeAndRegular) {
    struct Case {
        TWHorizontalSizeClass horizontal;
        TWVerticalSizeClass vertical;
        double padding;
    };
    // Zero padding needs both a large or xlarge width and a regular height. Losing either
    // condition gives 3, as large with compact and medium with regular show.
    const Case cases[] = {
        {TWHorizontalSizeClass::large, TWVerticalSizeClass::regular, 0},   {TWHorizontalSizeClass::xlarge, TWVerticalSizeClass::regular, 0},
        {TWHorizontalSizeClass::large, TWVerticalSizeClass::compact, 3},   {TWHorizontalSizeClass::xlarge, TWVerticalSizeClass::minimal, 3},
        {TWHorizontalSizeClass::medium, TWVerticalSizeClass::regular, 3},  {TWHorizontalSizeClass::xsmall, TWVerticalSizeClass::regular, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.horizontal.description() + " " + c.vertical.description());
        ui::ViewHost host(underSizeClasses(mainLayout(TWSharedDrummerLayoutAccessibilityIdentifiers::percussion()), c.horizontal, c.vertical),
                          {900, 400});
        const auto picker = t::findByIdentifier(host, "bottomRight");
        // The picker's own frame stays 60 high, so the padding is measured on its parent, 63 in
        // the padded cases. The assertion ends the test before a missing view or parent is
        // dereferenced.
        ASSERT_TRUE(picker && picker->parent());
        EXPECT_DOUBLE_EQ(picker->parent()->frame().size.height, 60 + c.padding) << "the cell holds the padded picker";
        EXPECT_DOUBLE_EQ(t::findByIdentifier(host, "topRight")->parent()->frame().size.height, 60) << "the other rows are not padded";
    }
}

TWSharedDrummerDetailsEditorLayout detailsLayout() { return {flexible("ranges"), flexible("phrase")}; }

TEST(TWSharedDrummerDetailsEditorLayout, StacksBelowMediumWidthAndSetsTheSlidersSideBySideFromIt) {
    struct Case {
        TWHorizontalSizeClass horizontal;
        TWVerticalSizeClass vertical;
        ui::Size window;
        ui::Rect ranges;
        ui::Rect phrase;
    };
    // Stacked: 8 in from the sides, the sliders' height by width class, the phrase slider 148 by
    // 134 with 12 above and below it (its frame holds that padding), centred in a regular page.
    // Side by side: 296 and 110 wide, 16 apart, 20 in from the leading edge.
    const Case cases[] = {
        {TWHorizontalSizeClass::xsmall, TWVerticalSizeClass::regular, {300, 500}, {{8, 93.5}, {284, 155}}, {{76, 248.5}, {148, 158}}},
        {TWHorizontalSizeClass::small, TWVerticalSizeClass::regular, {400, 500}, {{8, 93.5}, {384, 155}}, {{126, 248.5}, {148, 158}}},
        {TWHorizontalSizeClass::medium, TWVerticalSizeClass::regular, {700, 500}, {{20, 0}, {296, 500}}, {{332, 0}, {110, 500}}},
        {TWHorizontalSizeClass::medium, TWVerticalSizeClass::minimal, {700, 160}, {{20, 0}, {296, 133}}, {{332, 0}, {110, 133}}},
        {TWHorizontalSizeClass::large, TWVerticalSizeClass::regular, {900, 500}, {{20, 0}, {296, 500}}, {{332, 0}, {110, 500}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.horizontal.description() + " " + c.vertical.description());
        ui::ViewHost host(underSizeClasses(detailsLayout(), c.horizontal, c.vertical), c.window);
        for (const auto& [id, expected] : {std::pair{"ranges", c.ranges}, {"phrase", c.phrase}}) {
            const ui::Rect actual = frameOf(host, id);
            EXPECT_EQ(actual, expected) << id << " at " << actual.origin.x << "," << actual.origin.y << " " << actual.size.width << "x"
                                        << actual.size.height;
        }
    }
}

// The buttons arrive as a bare group, so the spacing and insets measured here come from the row
// itself.
TEST(TWSharedDrummerToggleButtonsLayoutView, SetsTheButtons16ApartAnd24InAsOneContainingElement) {
    const TWSharedDrummerToggleButtonsLayoutView row{[] {
        return ui::View(ui::Group({controls_testing::box(32, 32, "snare"), controls_testing::box(32, 32, "kick")}));
    }};
    // The window is wider than the 128 the row needs, which shows that the row keeps its own width
    // and doesn't stretch.
    ui::ViewHost host(ui::View(row).accessibilityIdentifier("row"), {300, 100});
    const ui::Rect whole = frameOf(host, "row"), snare = frameOf(host, "snare"), kick = frameOf(host, "kick");
    EXPECT_DOUBLE_EQ(whole.size.width, 24 + 32 + 16 + 32 + 24);
    EXPECT_DOUBLE_EQ(snare.origin.x, whole.origin.x + 24);
    EXPECT_DOUBLE_EQ(kick.origin.x, snare.origin.x + 32 + 16);
    EXPECT_EQ(t::dumpAccessibilityTree(host), "group id=\"row\"\n  group id=\"snare\"\n  group id=\"kick\"\n");
}

} // namespace

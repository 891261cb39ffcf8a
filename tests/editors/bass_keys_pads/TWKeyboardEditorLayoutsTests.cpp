// The keyboard players' page layouts: where each slot lands in tall and short areas, the variation
// row with and without its trailing spacer, and how the menu columns line up with their divider.

#include "editors/bass_keys_pads/keyboard/TWKeyboardEditorLayouts.hpp"

#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWDividers.hpp"
#include "controls/style/TWLabeledContentStyles.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::box;
using controls_testing::boxBuilder;
using controls_testing::frameOf;
namespace t = ui::testing;

// Makes a slot without a size of its own, unlike the fixed boxes, so its measured height is the
// one the layout grants. The identifier is captured by copy, which lets the builder outlive the
// argument.
std::function<ui::View()> flexible(const std::string& id) {
    return [id] { return ui::View(ui::Color::red()).accessibilityIdentifier(id); };
}

double bottomOf(const ui::Rect& rect) { return rect.origin.y + rect.size.height; }

// Header, divider and column are stacked, and the numbers show who gives way first. At 260 the
// column keeps its full 201 and the divider takes 1, leaving 58 for the header. At 240 the header
// stays at 58 and the column shrinks to 181. At 150 the content is 58 + 1 + 153 = 212 and
// overflows the window.
TEST(TWKeyboardMainEditorLayout, KeepsTheHeaderAndTheColumnWithinTheirHeightsAndTheColumnWinsHeightFirst) {
    struct Case {
        double windowHeight;
        double top;    // the header's height
        double column; // from the header's divider to the column's foot
    };
    // The middle (34) and the bottom (100) with the spacers' minimums (12 + 14 + 12) need 172.
    const Case cases[] = {
        {500, 76, 201}, // taller than both maximums: centred
        {300, 76, 201},
        {260, 58, 201}, // the column is offered height before the header
        {240, 58, 181},
        {150, 58, 153}, // neither is framed below its minimum
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowHeight);
        const TWKeyboardMainEditorLayout layout(flexible("top"), boxBuilder(300, 34, "middle"), boxBuilder(200, 100, "bottom"));
        ui::ViewHost host(ui::View(layout).accessibilityIdentifier("page"), {600, c.windowHeight});
        const auto top = frameOf(host, "top"), middle = frameOf(host, "middle"), bottom = frameOf(host, "bottom");
        const auto divider = t::findByType<TWEditorViewDivider>(host)->frame();
        EXPECT_EQ(top.size.height, c.top);
        EXPECT_EQ(divider.origin.y, bottomOf(top));
        EXPECT_EQ(divider.size.width, 600) << "the divider spans the page";
        // The upper limits on the gaps hold at all heights, whereas the lower limits below depend
        // on the column having room.
        EXPECT_LE(middle.origin.y - bottomOf(divider), 30);
        EXPECT_LE(bottom.origin.y - bottomOf(middle), 32);
        // The boxes and minimum gaps need 34 + 100 + 38 = 172. The 153 of the shortest window
        // cannot hold them, so the minimums are not demanded there.
        if (c.column >= 172) {
            EXPECT_GE(middle.origin.y - bottomOf(divider), 12);
            EXPECT_GE(bottom.origin.y - bottomOf(middle), 14);
        }
        // The column carries no identifier, so it is reached as the parent of the middle slot;
        // another container around that slot would break this lookup.
        const auto column = t::findByIdentifier(host, "middle")->parent();
        ASSERT_TRUE(column);
        EXPECT_EQ(column->frame().size.height, c.column);
        EXPECT_EQ(column->frame().origin.y, bottomOf(divider));
        EXPECT_EQ(column->frame().size.width, 394) << "at most 394 wide, centred";
        EXPECT_EQ(column->frame().origin.x, (600 - 394) / 2.0);
        EXPECT_EQ(middle.origin.x, (600 - 300) / 2.0);
        const double content = c.top + 1 + c.column;
        // The 1 in the sum is the divider. At 500 the content is 76 + 1 + 201 = 278, so it starts
        // at 111. Content higher than the window has no spare room to share out, so its position
        // is left unchecked.
        if (content <= c.windowHeight) {
            EXPECT_EQ(top.origin.y, (c.windowHeight - content) / 2) << "centred vertically";
        }
    }
}

TEST(TWKeyboardVariationRowLayout, SetsTheHands12ApartAnd48InThenThePickerAndOnlyOnRequestASpacer) {
    for (const bool trailingSpacer : {true, false}) {
        SCOPED_TRACE(trailingSpacer);
        const TWKeyboardVariationRowLayout row(boxBuilder(32, 32, "left"), boxBuilder(32, 32, "right"), boxBuilder(200, 60, "picker"),
                                               trailingSpacer);
        ui::ViewHost host(ui::View(row).accessibilityIdentifier("row"), {700, 76});
        const auto whole = frameOf(host, "row"), left = frameOf(host, "left"), right = frameOf(host, "right"),
                   picker = frameOf(host, "picker");
        // Without the spacer the row is only as wide as its parts, 372; with it the row fills the
        // 700 of the window. The positions below are measured from the row's own edge, so they
        // hold in both cases.
        EXPECT_EQ(whole.size.width, trailingSpacer ? 700 : 48 + 32 + 12 + 32 + 48 + 200);
        EXPECT_EQ(left.origin.x, whole.origin.x + 48);
        EXPECT_EQ(right.origin.x, left.origin.x + 32 + 12);
        EXPECT_EQ(picker.origin.x, right.origin.x + 32 + 48);
        // Half of the icon's 32 and half of the picker's 60 put both centres on the same line.
        EXPECT_EQ(left.origin.y + 16, picker.origin.y + 30) << "the icons on the picker's centre";
        EXPECT_EQ(right.origin.y, left.origin.y);
    }
}

struct MenuColumns {
    double leftTitleHeight, rightTitleHeight;
};

TEST(TWKeyboardTwoColumnMenusLayout, LinesTheColumnsUpOnTheirTitlesAndTheDivider2BelowThem) {
    // Equal titles, a taller right one and a taller left one: alignment by bottom edge or centre
    // would pass with the first pair but fail with the other two.
    for (const auto& c : {MenuColumns{16, 16}, MenuColumns{16, 30}, MenuColumns{30, 12}}) {
        SCOPED_TRACE(std::to_string(c.leftTitleHeight) + " " + std::to_string(c.rightTitleHeight));
        const TWKeyboardTwoColumnMenusLayout layout(boxBuilder(60, c.leftTitleHeight, "leftTitle"),
                                                    boxBuilder(60, c.rightTitleHeight, "rightTitle"), boxBuilder(150, 32, "leftTop"),
                                                    boxBuilder(150, 32, "leftBottom"), boxBuilder(150, 32, "rightTop"),
                                                    boxBuilder(150, 32, "rightBottom"));
        ui::ViewHost host(ui::View(layout).accessibilityIdentifier("menus"), {400, 200});
        const auto leftTitle = frameOf(host, "leftTitle"), rightTitle = frameOf(host, "rightTitle");
        const auto divider = t::findByType<TWControlDivider>(host)->frame();
        EXPECT_EQ(leftTitle.origin.y, rightTitle.origin.y) << "the titles' top edges on one line";
        // Measured from the top edge of the titles, not from their foot, so the divider stays put
        // whatever the title heights are.
        EXPECT_EQ(divider.origin.y, leftTitle.origin.y + 2);
        EXPECT_EQ(divider.size, (ui::Size{1, 75}));
        for (const auto& [title, top, bottom] : {std::tuple{leftTitle, "leftTop", "leftBottom"}, {rightTitle, "rightTop", "rightBottom"}}) {
            SCOPED_TRACE(top);
            // The first letter of the slot's name selects the column's title height. Each menu
            // starts under its own title: with titles of 16 and 30 the padded heights are 20 and
            // 34, so the right menus begin 14 lower than the left ones.
            EXPECT_EQ(title.size.height, (top[0] == 'l' ? c.leftTitleHeight : c.rightTitleHeight) + 4) << "padded 4 below";
            EXPECT_EQ(frameOf(host, top).origin.y, bottomOf(title));
            EXPECT_EQ(frameOf(host, top).origin.x, title.origin.x) << "leading-aligned";
            EXPECT_EQ(frameOf(host, bottom).origin.y, bottomOf(frameOf(host, top)));
        }
        const auto* dividerSlot = t::findByType<TWControlDivider>(host)->parent();
        EXPECT_LE(dividerSlot->frame().size.width, 32);
        // The divider's slot is the whole gap between the columns, so the right menus start at the
        // left edge plus 150 plus the width of that slot, with no further spacing.
        EXPECT_EQ(frameOf(host, "rightTop").origin.x, frameOf(host, "leftTop").origin.x + 150 + dividerSlot->frame().size.width);
        // The style is read from a menu's environment, which shows that the layout passes it down
        // to its content.
        EXPECT_TRUE(std::dynamic_pointer_cast<const TWMenuPickerHorizontalSpacedLabelStyle>(
            t::findByIdentifier(host, "rightBottom")->environment().get<ui::LabeledContentStyleKey>()))
            << "the menus take the spaced label style";
    }
}

TEST(TWKeyboardMainEditorMenusLayout, HasOneContentPerColumnTheDividerItIsGivenAndTheExtraViewBelow) {
    const auto page = TWKeyboardMainEditorMenusLayout::make(boxBuilder(60, 16, "leftTitle"), boxBuilder(60, 20, "rightTitle"),
                                                            boxBuilder(150, 40, "left"), boxBuilder(150, 40, "right"),
                                                            boxBuilder(300, 34, "below"));
    ui::ViewHost host(ui::View(page), {400, 300});
    const auto divider = t::findByType<TWControlDivider>(host)->frame();
    EXPECT_EQ(divider.size, (ui::Size{1, 43}));
    EXPECT_EQ(divider.origin.y, frameOf(host, "leftTitle").origin.y + 2);
    EXPECT_EQ(frameOf(host, "rightTitle").origin.y, frameOf(host, "leftTitle").origin.y);
    EXPECT_EQ(frameOf(host, "left").origin.y, bottomOf(frameOf(host, "leftTitle")));
    // The extra view must clear whichever part reaches lowest, so the expected position is the
    // largest of the three feet and not that of a chosen column.
    const double menusBottom = std::max({bottomOf(frameOf(host, "left")), bottomOf(frameOf(host, "right")), bottomOf(divider)});
    EXPECT_EQ(frameOf(host, "below").origin.y, menusBottom) << "directly below the menus";
    // The 300 wide box in a 400 wide window leaves 50 on each side.
    EXPECT_EQ(frameOf(host, "below").origin.x, 50) << "centred";
}

TEST(TWKeyboardDetailsEditorLayout, CentresTheControlsAndGivesTheLowerOneTheCentredLabelStyle) {
    struct Case {
        double windowHeight;
        double topY;
    };
    // Where there is room the group is 24 + 230 + 36 high, centred; inside it 12 of padding and a
    // spacer of at most 40 lie above the top control.
    const Case cases[] = {{500, (500 - 290) / 2.0 + 24 + 12 + 40}, {300, 0}};
    // At 500 the group begins at 105, and 24, 12 and 40 more put the knob at 181. A topY of 0
    // marks the height for which no exact position is expected; the widths and the gap are still
    // checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowHeight);
        const TWKeyboardDetailsEditorLayout layout(boxBuilder(100, 100, "knob"), boxBuilder(120, 50, "menu"));
        ui::ViewHost host(ui::View(layout).accessibilityIdentifier("details"), {600, c.windowHeight});
        const auto knob = frameOf(host, "knob"), menu = frameOf(host, "menu");
        // The layout fills the window it is given, however small its two controls are.
        EXPECT_EQ(frameOf(host, "details").size, (ui::Size{600, c.windowHeight}));
        EXPECT_EQ(knob.origin.x, 250);
        EXPECT_EQ(menu.origin.x, 240);
        // The space between the controls may shrink or grow with the window, but only from 2 to
        // 15.
        EXPECT_GE(menu.origin.y - bottomOf(knob), 2);
        EXPECT_LE(menu.origin.y - bottomOf(knob), 15);
        if (c.topY > 0) {
            EXPECT_EQ(knob.origin.y, c.topY);
        }
    }
    const TWKeyboardDetailsEditorLayout layout(boxBuilder(100, 100, "knob"), boxBuilder(120, 50, "menu"));
    ui::ViewHost host(ui::View(layout), {600, 400});
    EXPECT_TRUE(std::dynamic_pointer_cast<const TWMenuPickerVerticalCenteredLabelStyle>(
        t::findByIdentifier(host, "menu")->environment().get<ui::LabeledContentStyleKey>()));
    // The knob must not inherit the style: it belongs to the lower control alone and not to the
    // layout as a whole.
    EXPECT_FALSE(std::dynamic_pointer_cast<const TWMenuPickerVerticalCenteredLabelStyle>(
        t::findByIdentifier(host, "knob")->environment().get<ui::LabeledContentStyleKey>()));
}

} // namespace

/*
 * Checks the measured geometry of three synth editor layouts: a row of fixed columns, a details
 * page and a display page. Each test builds the layout from boxes of known size, lays it out in a
 * host of a given window size, then finds the boxes by identifier and compares their frames with
 * sums of paddings, gaps and row heights. Expected numbers are written as those sums, so a changed
 * constant in a layout shows up as one wrong term. A few tests also look into the view tree or the
 * accessibility dump, where frames alone cannot tell the cases apart.
 */
#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWDividers.hpp"
#include "editors/synths/layouts/TWEditorSynthDisplayFixedSizeColumnsHStack.hpp"
#include "editors/synths/layouts/TWEditorSynthDisplayView.hpp"
#include "editors/synths/layouts/TWSynthDetailsEditorAreaViewContentLayout.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::box;
using controls_testing::boxBuilder;
using controls_testing::frameOf;
namespace t = ui::testing;

double midX(const ui::Rect& r) { return r.origin.x + r.size.width / 2; }
double midY(const ui::Rect& r) { return r.origin.y + r.size.height / 2; }
double maxY(const ui::Rect& r) { return r.origin.y + r.size.height; }

// The row is hosted on a leading-aligned line so its own width shows.
ui::View onLine(const ui::View& row) {
    // The spacer absorbs the width the row leaves over. In a window 1000 wide a two-column row
    // then measures its own 288 and not the window's width.
    return ui::HStack(ui::alignment::top, 0, {row.accessibilityIdentifier("row"), ui::Spacer(0)});
}

TEST(TWEditorSynthDisplayFixedSizeColumnsHStack, SetsColumns90WideWithGapsOfAtMost44InsidePaddingOf32) {
    struct Case {
        const char* name;
        bool threeColumns;
        double windowWidth;
        double gap;
    };
    // With room to spare the gaps stop at 44, so three columns measure 64 + 270 + 88 = 422 of the
    // 1000 offered. The tight windows are sized to leave exactly 20 per gap: 264 for one gap, 374
    // for two.
    const Case cases[] = {
        {"two columns, room to spare", false, 1000, 44},
        {"three columns, room to spare", true, 1000, 44},
        {"two columns, tight", false, 64 + 180 + 20, 20},
        {"three columns, tight", true, 64 + 270 + 40, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = c.threeColumns ? TWEditorSynthDisplayFixedSizeColumnsHStack(boxBuilder(40, 20, "left"), boxBuilder(60, 30, "center"),
                                                                                     boxBuilder(80, 40, "right"))
                                        : TWEditorSynthDisplayFixedSizeColumnsHStack(boxBuilder(40, 20, "left"), boxBuilder(80, 40, "right"));
        ui::ViewHost host(onLine(row), {c.windowWidth, 200});
        const ui::Rect whole = frameOf(host, "row");
        const int columns = c.threeColumns ? 3 : 2;
        EXPECT_DOUBLE_EQ(whole.size.width, 64 + 90 * columns + c.gap * (columns - 1));
        // The identifiers stand in column order, so the index below doubles as the column number
        // and "right" is 1 or 2 depending on the form.
        std::vector<std::string> ids{"left"};
        if (c.threeColumns) ids.push_back("center");
        ids.push_back("right");
        for (std::size_t i = 0; i < ids.size(); ++i) {
            SCOPED_TRACE(ids[i]);
            // The first centre lies 32 of padding plus half a column in, and each further one a
            // column and a gap later: 77, 211 and 345 from the row's edge at a gap of 44. The
            // boxes are 40, 60 and 80 wide, so a column that hugged its content would miss these
            // centres.
            EXPECT_DOUBLE_EQ(midX(frameOf(host, ids[i])), whole.origin.x + 32 + 45 + static_cast<double>(i) * (90 + c.gap))
                << "centred in its column";
        }
    }
}

TEST(TWEditorSynthDisplayFixedSizeColumnsHStack, HoldsAnEmptyCentreOnlyInTheThreeColumnForm) {
    const TWEditorSynthDisplayFixedSizeColumnsHStack two(boxBuilder(10, 10, "l"), boxBuilder(10, 10, "r"));
    // A centre builder that returns an empty view still counts as a centre: what matters is which
    // constructor ran, not what the builder yields.
    const TWEditorSynthDisplayFixedSizeColumnsHStack three(boxBuilder(10, 10, "l"), [] { return ui::View(); }, boxBuilder(10, 10, "r"));
    EXPECT_FALSE(two.center.has_value());
    EXPECT_TRUE(three.center.has_value());
    for (const auto* row : {&two, &three}) {
        ui::ViewHost host(ui::View(*row), {800, 100});
        const auto stack = t::findByType<ui::HStack>(host);
        // Three columns with an item in each of the two gaps make 5 children, two columns with one
        // gap make 3. An empty centre therefore still takes its place in the row.
        EXPECT_EQ(controls_testing::contentChildren(stack).size(), row->center ? 5U : 3U);
    }
}

TEST(TWEditorSynthDisplayFixedSizeColumnsHStack, KeepsWideContentWholeAndCentredOverItsColumn) {
    // Wrapped, so the identified frame is the content's own, inside the column's.
    const TWEditorSynthDisplayFixedSizeColumnsHStack row([] { return ui::View(ui::ZStack(ui::Alignment::center(), {box(150, 20, "wide")})); },
                                                         boxBuilder(20, 20, "right"));
    ui::ViewHost host(onLine(row), {1000, 100});
    const ui::Rect whole = frameOf(host, "row"), wide = frameOf(host, "wide");
    EXPECT_DOUBLE_EQ(whole.size.width, 64 + 90 + 44 + 90) << "the wide content does not widen its column";
    EXPECT_DOUBLE_EQ(wide.size.width, 150) << "nor is it compressed";
    // Content of 150 over a column of 90 sticks out by 30 on both sides. It spans 2 to 152 from
    // the row's edge, short of the right column, which starts at 32 + 90 + 44 = 166.
    EXPECT_DOUBLE_EQ(midX(wide), whole.origin.x + 32 + 45);
}

TEST(TWEditorSynthDisplayFixedSizeColumnsHStack, AlignsColumnsOfDifferentHeightsAsAsked) {
    struct Case {
        const char* name;
        // No value selects the constructor without an alignment argument, so the layout's own
        // default is what gets measured.
        std::optional<ui::VerticalAlignment> alignment;
        bool topsLevel;
    };
    const Case cases[] = {{"default", std::nullopt, false}, {"top", ui::alignment::top, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = c.alignment ? TWEditorSynthDisplayFixedSizeColumnsHStack(*c.alignment, boxBuilder(20, 20, "short"), boxBuilder(20, 60, "tall"))
                                     : TWEditorSynthDisplayFixedSizeColumnsHStack(boxBuilder(20, 20, "short"), boxBuilder(20, 60, "tall"));
        ui::ViewHost host(onLine(row), {800, 200});
        const ui::Rect shortBox = frameOf(host, "short"), tallBox = frameOf(host, "tall");
        if (c.topsLevel) {
            EXPECT_DOUBLE_EQ(shortBox.origin.y, tallBox.origin.y);
        } else {
            // Level centres put the top of the 20 high box 20 below the top of the 60 high one, so
            // this cannot hold together with level tops.
            EXPECT_DOUBLE_EQ(midY(shortBox), midY(tallBox));
        }
    }
}

// Builds the details page with both rows 60 high, the height that the vertical sums in the tests
// below rely on. Either headline may be absent.
TWSynthDetailsEditorAreaViewContentLayout details(std::optional<std::string> topHeadline, std::optional<std::string> middleHeadline) {
    return TWSynthDetailsEditorAreaViewContentLayout(boxBuilder(300, 60, "top"), boxBuilder(300, 60, "bottom"), boxBuilder(24, 24, "more"),
                                                     std::move(topHeadline), std::move(middleHeadline));
}

TEST(TWSynthDetailsEditorAreaViewContentLayout, PutsTheMoreMenuAtTheTrailingEdgeOverTheHeaderWithOrWithoutAHeadline) {
    ui::ViewHost with(ui::View(details("Accent Settings", "Pattern")), {600, 400});
    ui::ViewHost without(ui::View(details(std::nullopt, "Pattern")), {600, 400});
    for (const auto* host : {&with, &without}) {
        const ui::Rect more = frameOf(*host, "more");
        EXPECT_DOUBLE_EQ(more.origin.x + more.size.width, 600 - 32);
        EXPECT_LT(more.origin.y, frameOf(*host, "top").origin.y) << "over the header, above the top row";
    }
    const auto text = t::findByText(with, "Accent Settings");
    ASSERT_TRUE(text);
    EXPECT_LE(maxY(text->frame()), frameOf(with, "top").origin.y) << "the headline above the top row";
    // The 85 is (400 - 278) / 2 + 24: the content of 230 with its two gaps of 24 is centred in the
    // page, and the top row starts right after the upper gap.
    EXPECT_DOUBLE_EQ(frameOf(without, "top").origin.y, 85) << "no header height: the top row follows the top gap";
}

TEST(TWSynthDetailsEditorAreaViewContentLayout, KeepsTheLineOfAMissingMiddleHeadlineHiddenFromEveryone) {
    ui::ViewHost shown(ui::View(details("Top", "Middle")), {600, 400});
    ui::ViewHost missing(ui::View(details("Top", std::nullopt)), {600, 400});
    EXPECT_DOUBLE_EQ(frameOf(shown, "bottom").origin.y, frameOf(missing, "bottom").origin.y) << "the bottom row does not move";
    // Shows that a present middle headline does reach the dump, which gives its absence from the
    // other page's dump a meaning.
    EXPECT_NE(t::dumpAccessibilityTree(shown).find("Middle"), std::string::npos);
    const std::string tree = t::dumpAccessibilityTree(missing);
    EXPECT_EQ(tree.find("Middle"), std::string::npos);
    const auto texts = t::findAllByType<ui::Text>(missing);
    // The count must hold before texts[1] is read. The missing headline still has a text view,
    // which keeps the line's height and so the bottom row's place.
    ASSERT_EQ(texts.size(), 2U) << "the top headline and the empty middle one";
    EXPECT_FALSE(t::isEnabled(texts[1]));
}

TEST(TWSynthDetailsEditorAreaViewContentLayout, GivesTheFreeHeightToTheGapBetweenTheRows) {
    struct Case {
        double height;
        double topGap;
        double bottomGap;
    };
    // The container holds its content to at most 230 high between gaps of 24, centred in the page;
    // inside, the rows of 60 keep a 12 gap below the bottom one and the rest lies between them.
    const Case cases[] = {{400, (400 - 278) / 2.0 + 24, (400 - 278) / 2.0 + 24}, {900, (900 - 278) / 2.0 + 24, (900 - 278) / 2.0 + 24}};
    // Both pages are taller than 278, so the extra height falls outside the container: the top row
    // starts at 85 in the page of 400 and at 335 in the page of 900.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        ui::ViewHost host(ui::View(details(std::nullopt, std::nullopt)), {600, c.height});
        const ui::Rect top = frameOf(host, "top"), bottom = frameOf(host, "bottom");
        EXPECT_DOUBLE_EQ(top.origin.y, c.topGap);
        EXPECT_DOUBLE_EQ(c.height - maxY(bottom), 12 + c.bottomGap);
        // The distance between the rows is 98 at both heights. At 400 the top row spans 85 to 145
        // and the bottom one 243 to 303, which leaves 12 + 85 = 97 below it.
        EXPECT_DOUBLE_EQ(bottom.origin.y - (top.origin.y + 60), 230 - 12 - 60 - 60 - 0) << "less the middle headline's line";
    }
}

TWEditorSynthDisplayView displayPage() {
    return TWEditorSynthDisplayView(boxBuilder(200, 32, "top"), boxBuilder(200, 30, "middle"),
                                    [] { return ui::View(ui::Color::blue()).accessibilityIdentifier("display"); }, boxBuilder(24, 24, "more"));
}

TEST(TWEditorSynthDisplayView, GivesHeightToTheDisplaySectionBeforeTheTopRow) {
    struct Case {
        double height;
        double topRow;   // from the page's top to the divider
        double section;  // below the divider
    };
    // The divider is 1 high: the section fills to 201 first, then the top row to 76.
    const Case cases[] = {{150, 57, 153}, {250, 57, 192}, {270, 68, 201}, {600, 76, 201}};
    // At 150 the least heights, 57 + 1 + 153 = 211, exceed the page and are kept all the same. At
    // 250 the section has taken the spare 39, at 270 it is full and the top row has grown by 11,
    // and at 600 both are full at a total of 278.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        ui::ViewHost host(ui::View(displayPage()), {700, c.height});
        const ui::Rect top = frameOf(host, "top"), middle = frameOf(host, "middle"), display = frameOf(host, "display");
        const ui::Rect more = frameOf(host, "more");
        const auto divider = t::findByType<TWEditorViewDivider>(host);
        ASSERT_TRUE(divider);
        // The identified frames hold their paddings: 8 above and 5 below the middle, 10 below the display.
        const double sectionTop = middle.origin.y;
        EXPECT_DOUBLE_EQ(sectionTop, maxY(divider->frame()));
        EXPECT_DOUBLE_EQ(middle.size.height, 8 + 30 + 5);
        // The box "top" is smaller than its row, so the row's height is taken as twice the
        // distance from the box's centre to the divider: 34 gives 68. Measuring from the divider
        // also works where the content is taller than the page.
        EXPECT_DOUBLE_EQ(2 * (divider->frame().origin.y - midY(top)), c.topRow) << "the top row's height, its content centred";
        // The section runs from the middle's padded top to the display's padded bottom. At 201 the
        // middle takes 43 of it and the display 158.
        EXPECT_DOUBLE_EQ(maxY(display) - sectionTop, c.section) << "the section's height";
        EXPECT_DOUBLE_EQ(midY(more), midY(top)) << "the menu on the top row";
        EXPECT_DOUBLE_EQ(more.origin.x + more.size.width, 700 - 32);
        EXPECT_DOUBLE_EQ(display.origin.x, 32);
        EXPECT_DOUBLE_EQ(display.size.width, 700 - 64);
        EXPECT_DOUBLE_EQ(display.origin.y, maxY(middle));
    }
}

TEST(TWEditorSynthDisplayView, KeepsTheDisplaySectionWholeWhereThePageOffersNoHeight) {
    // A scroll view leaves its content's height open, so the page falls back to its least heights
    // although the window is 500 high.
    ui::ViewHost host(ui::View(ui::ScrollView(ui::View(displayPage()))), {700, 500});
    const ui::Rect middle = frameOf(host, "middle"), display = frameOf(host, "display");
    EXPECT_DOUBLE_EQ(maxY(display) - middle.origin.y, 153) << "the section at its least";
    // The 43 is the middle with its paddings, 8 + 30 + 5, which leaves 110 for the display.
    EXPECT_DOUBLE_EQ(display.size.height, 153 - 43) << "the display takes the rest of it, padding included";
}

} // namespace

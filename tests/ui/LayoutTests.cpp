/*
 * Lays out small views in a host of a given window size and checks where they end up, how often
 * they are measured and when their bodies run again. The first part compares frames with numbers
 * worked out by hand, in tables for stacks, modifiers and grids, and then text against
 * `ui::layoutText`. The incremental part changes a published model, calls `update`, and compares
 * the result with a host built afresh from the changed views, node by node. Counters and logs
 * shared with probe views show what was measured on the way. Hosts that are updated go through
 * their first layout before the change, so that there are earlier measurements to keep or discard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rx/Published.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

// The usual building block: a fixed frame makes its size independent of what it is offered, and
// the identifier lets `expectFrames` find it.
ui::View box(double width, double height, const std::string& id) {
    return ui::Color::red().frame(width, height).accessibilityIdentifier(id);
}

// A cell that is a view of its own, 20 by 10.
struct BoxCell {
    ui::View body(ui::Context&) const { return box(20, 10, "s"); }
};

// The frame of the node identified `id`, with its modifiers, or inside them when asked for as
// "id.content". A literal: the tables build hundreds of these, and a string each adds a third to their compile time.
struct Expected {
    std::string_view id;
    ui::Rect frame;
};

// `window` is what the root view is offered. A root smaller or larger than the window is centred
// in it, so windows are often chosen to be exactly as large as the result.
struct FrameCase {
    const char* name;
    ui::View view;
    ui::Size window;
    std::vector<Expected> frames;
};

std::string describe(const ui::Rect& r) {
    return "{" + std::to_string(r.origin.x) + ", " + std::to_string(r.origin.y) + ", " + std::to_string(r.size.width) + ", " +
           std::to_string(r.size.height) + "}";
}

// Looks up nodes by identifier in a host that is already laid out. A missing identifier ends the
// check at that entry, so later ones in the list go unreported.
void expectFrames(const ui::ViewHost& host, const std::vector<Expected>& frames) {
    for (const auto& expected : frames) {
        const bool inner = expected.id.ends_with(".content");
        // Cuts off ".content", which is 8 characters long: "a.content" looks up "a" and compares
        // the frame inside its modifiers.
        const auto id = inner ? expected.id.substr(0, expected.id.size() - 8) : expected.id;
        const auto node = t::findByIdentifier(host, id);
        ASSERT_TRUE(node) << id;
        const auto actual = inner ? node->contentFrame() : node->frame();
        // Compared exactly, without a tolerance. The tables keep to values such as 7.5 or 35.5,
        // which a double holds without rounding.
        EXPECT_EQ(actual, expected.frame) << expected.id << " is " << describe(actual);
    }
}

class LayoutFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(LayoutFrames, PlaceEveryViewWhereTheToolkitWould) {
    ui::ViewHost host(GetParam().view, GetParam().window);
    expectFrames(host, GetParam().frames);
}

struct CustomGuide {
    static constexpr std::string_view name = "customGuide";
    // Half the height, so a view that does not set this guide is lined up by its vertical centre.
    static double defaultValue(const ui::ViewDimensions& d) { return d.height / 2; }
};

struct TwoBoxes {
    // The body is a group and not a stack, so the two boxes become children of whatever stack
    // holds this view, with that stack's spacing between them.
    ui::View body(ui::Context&) const { return ui::Group({box(10, 10, "first"), box(10, 10, "second")}); }
};

// 40 to 200 wide, as a page's main content frames itself.
struct FramedPanel {
    std::string id;
    ui::View body(ui::Context&) const {
        // The identifier is put on inside the frame, so looking it up gives the node with the
        // frame around it, between 40 and 200 wide.
        return ui::Color::red().accessibilityIdentifier(id).frame(ui::FlexibleFrame{.minWidth = 40, .maxWidth = 200});
    }
};

// Its subviews one below and right of the other, each at its ideal size.
struct Diagonal final : ui::Layout {
    // Ideal sizes are added up on both axes, whatever is proposed: 10 by 20 and 30 by 5 make 40 by
    // 25.
    ui::Size sizeThatFits(ui::ProposedSize, const ui::LayoutSubviews& subviews) const override {
        ui::Size size;
        for (const auto& subview : subviews) {
            const auto ideal = subview.sizeThatFits(ui::ProposedSize::unspecified());
            size = {size.width + ideal.width, size.height + ideal.height};
        }
        return size;
    }
    void placeSubviews(ui::Rect bounds, ui::ProposedSize, const ui::LayoutSubviews& subviews) const override {
        // Starts at the bounds' origin rather than at zero, since the layout may be placed
        // anywhere. The second view begins where the first one's ideal size ends: after 10 by 20
        // it is placed at (10, 20).
        ui::Point origin = bounds.origin;
        for (const auto& subview : subviews) {
            subview.place(origin, ui::ProposedSize::unspecified());
            const auto ideal = subview.sizeThatFits(ui::ProposedSize::unspecified());
            origin = {origin.x + ideal.width, origin.y + ideal.height};
        }
    }
};

const ui::Alignment topLeading = ui::Alignment::topLeading();
const auto customGuide = ui::VerticalAlignment::custom<CustomGuide>();

struct CustomColumnGuide {
    static constexpr std::string_view name = "customColumnGuide";
    static double defaultValue(const ui::ViewDimensions& d) { return d.width / 2; }
};
const auto columnGuide = ui::HorizontalAlignment::custom<CustomColumnGuide>();
// Gives the same value as the guide's default, yet setting it on a view makes a difference: a row
// passes on a guide that one of its children sets, and without one is lined up by its own middle.
const auto centreOfColumn = [](const ui::ViewDimensions& d) { return d.width / 2; };

// A composite whose body marks the column guide 10 points in; its parent framed it wider.
struct MarkedColumn {
    // The explicit 10 differs from the default, which would be 20 for a box 40 wide, so the frames
    // tell whether the guide got out of the body.
    ui::View body(ui::Context&) const {
        return box(40, 10, "marked").alignmentGuide(columnGuide, [](const ui::ViewDimensions&) { return 10.0; });
    }
};

// A composite around a text, framed to its own size with the text's baseline as alignment.
struct LabelText {
    ui::View body(ui::Context&) const { return ui::Text("Label").accessibilityIdentifier("label"); }
};

// How length is shared: the fixed child takes its 100 of 300 first and leaves 200. With
// priorities, lower minimums are kept back, so 200 less 30 and 25 leaves 145. A spacer's default
// minimum is 8, so a view wanting 300 of 180 gets 172; one that stops at 150 leaves the spacer 30.
// Default spacing between other views is also 8, as in 10 + 8 + 30 = 48, and a spacer has none
// beside it.
std::vector<FrameCase> stackCases() {
    // How guides line up: in `customGuideWithItsDefault` the first box marks 10 and the second
    // defaults to 10 / 2 = 5, so the second starts 5 lower. In `aGuideFromAGroupInARowOfAColumn`
    // the mark lies 10 + 3 + 5 = 18 into the row and the middle of the top box at 25, so the row
    // starts at 7. In `aColumnWithoutTextHasItsFirstChildsBaseline` the baselines are 6 and 10,
    // which puts the column 4 down.
    return {
        FrameCase{"hstackDefaultSpacingCentred", ui::HStack({box(10, 20, "a"), box(30, 5, "b")}), {48, 20},
                  {{"a", {{0, 0}, {10, 20}}}, {"b", {{18, 7.5}, {30, 5}}}}},
        FrameCase{"vstackLeadingWithSpacing", ui::VStack(ui::alignment::leading, 4, {box(10, 20, "a"), box(30, 5, "b")}), {30, 29},
                  {{"a", {{0, 0}, {10, 20}}}, {"b", {{0, 24}, {30, 5}}}}},
        FrameCase{"vstackTrailing", ui::VStack(ui::alignment::trailing, 0, {box(10, 20, "a"), box(30, 5, "b")}), {30, 25},
                  {{"a", {{20, 0}, {10, 20}}}, {"b", {{0, 20}, {30, 5}}}}},
        FrameCase{"leastFlexibleFirst",
                  ui::HStack(ui::alignment::vCenter, 0,
                             {ui::Color::red().accessibilityIdentifier("a"), ui::Color::red().frame(100).accessibilityIdentifier("b")}),
                  {300, 50}, {{"a", {{0, 0}, {200, 50}}}, {"b", {{200, 0}, {100, 50}}}}},
        FrameCase{"equalShares",
                  ui::HStack(ui::alignment::vCenter, 0,
                             {ui::Color::red().accessibilityIdentifier("a"), ui::Color::red().accessibilityIdentifier("b"),
                              ui::Color::red().accessibilityIdentifier("c")}),
                  {300, 30}, {{"a", {{0, 0}, {100, 30}}}, {"b", {{100, 0}, {100, 30}}}, {"c", {{200, 0}, {100, 30}}}}},
        FrameCase{"priorityFirstLowerMinimumsKeptBack",
                  ui::HStack(ui::alignment::vCenter, 0,
                             {ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 40}).accessibilityIdentifier("a"),
                              ui::Color::red().layoutPriority(1).accessibilityIdentifier("b")}),
                  {300, 10}, {{"a", {{0, 0}, {40, 10}}}, {"b", {{40, 0}, {260, 10}}}}},
        FrameCase{"spacerTakesTheRestWithNoSpacingBesideIt",
                  ui::HStack({box(10, 10, "a"), ui::Spacer().accessibilityIdentifier("s"), box(10, 10, "b")}), {100, 10},
                  {{"a", {{0, 0}, {10, 10}}}, {"s", {{10, 5}, {80, 0}}}, {"b", {{90, 0}, {10, 10}}}}},
        FrameCase{"spacerKeepsItsMinimum",
                  ui::VStack(ui::alignment::hCenter, 0, {box(10, 40, "a"), ui::Spacer(12).accessibilityIdentifier("s"), box(10, 40, "b")}),
                  {10, 92}, {{"a", {{0, 0}, {10, 40}}}, {"s", {{5, 40}, {0, 12}}}, {"b", {{0, 52}, {10, 40}}}}},
        // A view that needs 150 of 180 gets it beside a spacer, which takes the rest.
        FrameCase{"aLessFlexibleViewGetsWhatItNeedsBeforeASpacer",
                  ui::HStack({ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 20, .maxWidth = 150}).accessibilityIdentifier("a"),
                              ui::Spacer().accessibilityIdentifier("s")}),
                  {180, 10}, {{"a", {{0, 0}, {150, 10}}}, {"s", {{150, 5}, {30, 0}}}}},
        FrameCase{"aSpacerBesideAViewThatNeedsMoreKeepsItsMinimum",
                  ui::HStack({ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 20, .maxWidth = 300}).accessibilityIdentifier("a"),
                              ui::Spacer().accessibilityIdentifier("s")}),
                  {180, 10}, {{"a", {{0, 0}, {172, 10}}}, {"s", {{172, 5}, {8, 0}}}}},
        FrameCase{"spacersOnBothSidesShareWhatIsLeft",
                  ui::HStack({ui::Spacer().accessibilityIdentifier("s1"),
                              ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 20, .maxWidth = 150}).accessibilityIdentifier("a"),
                              ui::Spacer().accessibilityIdentifier("s2")}),
                  {180, 10}, {{"s1", {{0, 5}, {15, 0}}}, {"a", {{15, 0}, {150, 10}}}, {"s2", {{165, 5}, {15, 0}}}}},
        FrameCase{"aFullyFlexibleViewSharesEquallyWithASpacer",
                  ui::HStack({ui::Color::red().accessibilityIdentifier("a"), ui::Spacer().accessibilityIdentifier("s")}), {180, 10},
                  {{"a", {{0, 0}, {90, 10}}}, {"s", {{90, 5}, {90, 0}}}}},
        FrameCase{"aSpacerOfHigherPriorityLeavesTheOthersTheirMinimum",
                  ui::HStack({ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 20, .maxWidth = 150}).accessibilityIdentifier("a"),
                              ui::Spacer().layoutPriority(1).accessibilityIdentifier("s")}),
                  {180, 10}, {{"a", {{0, 0}, {20, 10}}}, {"s", {{20, 5}, {160, 0}}}}},
        // A row of views that grow without end is itself without end across: it is the more
        // flexible child and leaves the fixed one its height first.
        FrameCase{"aRowOfGrowingViewsTakesWhatItsColumnLeaves",
                  ui::VStack(ui::alignment::hCenter, 0,
                             {box(10, 10, "a"), ui::HStack(ui::alignment::vCenter, 4,
                                                           {ui::Color::red().frame(ui::FlexibleFrame{.minHeight = 40, .maxHeight = ui::infinity})
                                                                .accessibilityIdentifier("b"),
                                                            ui::Color::red().frame(ui::FlexibleFrame{.minHeight = 40, .maxHeight = ui::infinity})
                                                                .accessibilityIdentifier("c")})}),
                  {30, 100}, {{"a", {{10, 0}, {10, 10}}}, {"b", {{0, 10}, {13, 90}}}, {"c", {{17, 10}, {13, 90}}}}},
        FrameCase{"zstackAligned", ui::ZStack(ui::Alignment::bottomTrailing(), {box(40, 30, "a"), box(10, 10, "b")}), {40, 30},
                  {{"a", {{0, 0}, {40, 30}}}, {"b", {{30, 20}, {10, 10}}}}},
        // Its one layer fills it, wherever the layer's guide lies.
        FrameCase{"zstackLayerWithANegativeGuideFillsIt",
                  ui::ZStack(ui::Alignment::topLeading(),
                             {box(20, 10, "a").alignmentGuide(ui::alignment::leading, [](const ui::ViewDimensions&) { return -10.0; })}),
                  {20, 10}, {{"a", {{0, 0}, {20, 10}}}}},
        // Layers that grow without end make a stack without end, which takes what its column leaves.
        FrameCase{"growingLayersTakeWhatTheirColumnLeaves",
                  ui::VStack(ui::alignment::hCenter, 0,
                             {box(10, 10, "a"),
                              ui::ZStack({ui::Color::red().frame(ui::FlexibleFrame{.minHeight = 40, .maxHeight = ui::infinity})
                                              .accessibilityIdentifier("b"),
                                          box(10, 10, "c")})}),
                  {30, 100}, {{"a", {{10, 0}, {10, 10}}}, {"b", {{0, 10}, {30, 90}}}, {"c", {{10, 50}, {10, 10}}}}},
        FrameCase{"customGuideWithItsDefault",
                  ui::HStack(customGuide, std::nullopt,
                             {box(10, 40, "a").alignmentGuide(customGuide, [](const ui::ViewDimensions&) { return 10.0; }),
                              box(10, 10, "b")}),
                  {28, 40}, {{"a", {{0, 0}, {10, 40}}}, {"b", {{18, 5}, {10, 10}}}}},
        // A row's marker lines up under a view of another stack: the row takes the guide from it.
        FrameCase{"customGuideAlongARowFromItsChild",
                  ui::VStack(columnGuide, 0,
                             {box(50, 10, "top"),
                              ui::HStack(ui::alignment::vCenter, 0, {box(30, 4, "left"), box(20, 4, "mark").alignmentGuide(columnGuide, centreOfColumn)})}),
                  {65, 14}, {{"top", {{15, 0}, {50, 10}}}, {"left", {{0, 10}, {30, 4}}}, {"mark", {{30, 10}, {20, 4}}}}},
        FrameCase{"customGuideAlongAColumnFromItsChild",
                  ui::HStack(customGuide, std::nullopt,
                             {box(10, 40, "tall").alignmentGuide(customGuide, [](const ui::ViewDimensions&) { return 10.0; }),
                              ui::VStack(ui::alignment::hCenter, 0,
                                         {box(10, 6, "a"), box(10, 4, "b").alignmentGuide(customGuide, [](const ui::ViewDimensions& d) {
                                              // The box is 4 tall and lies under one of 6, so its
                                              // mark is at 6 + 2 = 8 in the column. The tall box
                                              // marks 10, which moves the column down by 2.
                                              return d.height / 2;
                                          })})}),
                  {28, 40}, {{"tall", {{0, 0}, {10, 40}}}, {"a", {{18, 2}, {10, 6}}}, {"b", {{18, 8}, {10, 4}}}}},
        FrameCase{"aRowWithoutTheGuideIsCentredOnIt",
                  ui::VStack(columnGuide, 0, {box(50, 10, "top"), ui::HStack(ui::alignment::vCenter, 0, {box(30, 4, "left"), box(20, 4, "right")})}),
                  {50, 14}, {{"top", {{0, 0}, {50, 10}}}, {"left", {{0, 10}, {30, 4}}}, {"right", {{30, 10}, {20, 4}}}}},
        FrameCase{"groupsForEachAndConditionalsOpenUp",
                  ui::VStack(ui::alignment::hCenter, 0,
                             {ui::Group({box(10, 10, "a"), box(10, 10, "b")}),
                              ui::ForEachIndex(2, [](std::size_t i) { return box(10, 10, "row" + std::to_string(i)); }),
                              ui::If(true, box(10, 10, "c")), ui::If(false, box(10, 10, "never"))}),
                  {10, 50},
                  {{"a", {{0, 0}, {10, 10}}},
                   {"b", {{0, 10}, {10, 10}}},
                   {"row0", {{0, 20}, {10, 10}}},
                   {"row1", {{0, 30}, {10, 10}}},
                   {"c", {{0, 40}, {10, 10}}}}},
        // A composite passes on the guides its body sets, through the frame and padding put on it.
        FrameCase{"aCompositePassesOnItsBodysGuide",
                  ui::VStack(columnGuide, 0,
                             {ui::View(MarkedColumn{}).padding(ui::Edges::leading, 5).frame(60, std::nullopt, ui::Alignment::leading()),
                              box(20, 10, "b")}),
                  {60, 20}, {{"marked", {{5, 0}, {40, 10}}}, {"b", {{5, 10}, {20, 10}}}}},
        // The priority set on a composite counts, as it does on the view its body makes.
        FrameCase{"aCompositeKeepsItsPriority",
                  ui::HStack(ui::alignment::vCenter, 0,
                             {ui::View(FramedPanel{"a"}).layoutPriority(1), ui::Color::red().accessibilityIdentifier("b")}),
                  {300, 10}, {{"a", {{0, 0}, {200, 10}}}, {"b", {{200, 0}, {100, 10}}}}},
        FrameCase{"aCompositeBodyOpensUp", ui::HStack({ui::View(TwoBoxes{}), box(10, 10, "third")}), {46, 10},
                  {{"first", {{0, 0}, {10, 10}}}, {"second", {{18, 0}, {10, 10}}}, {"third", {{36, 0}, {10, 10}}}}},
        FrameCase{"customLayout", ui::CustomLayout(std::make_shared<Diagonal>(), {box(10, 20, "a"), box(30, 5, "b")}), {40, 25},
                  {{"a", {{0, 0}, {10, 20}}}, {"b", {{10, 20}, {30, 5}}}}},
        // A fixed frame takes its size unmeasured; it still goes first, then the bounded frame, then the fill.
        FrameCase{"fixedBoundedAndFlexibleChildrenMixed",
                  ui::HStack(ui::alignment::vCenter, 0,
                             {box(30, 10, "a"), ui::Color::red().accessibilityIdentifier("b"),
                              ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 20, .maxWidth = 50}).accessibilityIdentifier("c")}),
                  {200, 10}, {{"a", {{0, 0}, {30, 10}}}, {"b", {{30, 0}, {120, 10}}}, {"c", {{150, 0}, {50, 10}}}}},
        FrameCase{"aPaddedFixedFrameBesideASpacerWithAMinimum",
                  ui::VStack({box(10, 10, "p").padding(5), ui::Spacer(30).accessibilityIdentifier("s"), ui::Color::red().accessibilityIdentifier("c")}),
                  {20, 100},
                  {{"p", {{0, 0}, {20, 20}}}, {"p.content", {{5, 5}, {10, 10}}}, {"s", {{10, 20}, {0, 40}}}, {"c", {{0, 60}, {20, 40}}}}},
        FrameCase{"aPriorityKeepsBackTheMinimumsOfAFixedAndABoundedChild",
                  ui::HStack(ui::alignment::vCenter, 0,
                             {ui::Color::red().layoutPriority(1).accessibilityIdentifier("a"), box(30, 10, "b"),
                              ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 25}).accessibilityIdentifier("c")}),
                  {200, 10}, {{"a", {{0, 0}, {145, 10}}}, {"b", {{145, 0}, {30, 10}}}, {"c", {{175, 0}, {25, 10}}}}},
        // Guides set deep down still reach the column: through a group and a padding, and through a composite.
        FrameCase{"aGuideFromAGroupInARowOfAColumn",
                  ui::VStack(columnGuide, 0,
                             {box(50, 10, "top"),
                              ui::HStack(ui::alignment::vCenter, 0,
                                         {box(10, 4, "l"),
                                          ui::Group({box(20, 4, "inner")
                                                         .alignmentGuide(columnGuide, [](const ui::ViewDimensions&) { return 5.0; })
                                                         .padding(ui::Edges::leading, 3)})})}),
                  {50, 14},
                  {{"top", {{0, 0}, {50, 10}}}, {"l", {{7, 10}, {10, 4}}}, {"inner", {{17, 10}, {23, 4}}}, {"inner.content", {{20, 10}, {20, 4}}}}},
        FrameCase{"aGuideFromACompositeInARowOfAColumn",
                  ui::VStack(columnGuide, 0, {box(50, 10, "top"), ui::HStack(ui::alignment::vCenter, 0, {box(10, 10, "l"), ui::View(MarkedColumn{})})}),
                  {55, 20}, {{"top", {{0, 0}, {50, 10}}}, {"l", {{5, 10}, {10, 10}}}, {"marked", {{15, 10}, {40, 10}}}}},
        // A column without text has the first baseline of its first child: that child's height.
        FrameCase{"aColumnWithoutTextHasItsFirstChildsBaseline",
                  ui::HStack(ui::alignment::firstTextBaseline, 0, {ui::VStack(ui::alignment::hCenter, 0, {box(10, 6, "v1"), box(10, 20, "v2")}), box(10, 10, "b")}),
                  {20, 30}, {{"v1", {{0, 4}, {10, 6}}}, {"v2", {{0, 10}, {10, 20}}}, {"b", {{10, 0}, {10, 10}}}}}
    };
}

// The case's `name` becomes the last part of the test's name, so names must be unique within a
// table and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stacks, LayoutFrames, ::testing::ValuesIn(stackCases()),
    [](const auto& info) { return std::string(info.param.name); });

// Frames narrower or wider than the window are centred: a minimum of 100 in a window of 80 starts
// at -10, and content 50 wide in a frame of 20 at -15. Insets are given as top, leading, bottom,
// trailing, so 1, 2, 3, 4 around 10 by 10 makes 16 by 14 with the content at (2, 1). An ideal 30
// by 5 under `fixedSize` in 100 by 100 lands at (35, 47.5).
std::vector<FrameCase> modifierCases() {
    // In the scroll view the row is 101 tall at least. Two boxes of 1 leave 99 for three spacers,
    // 33 each, so the boxes are at 33 and at 33 + 1 + 33 = 67, and the fixed box 30 tall is
    // centred at 35.5. An offset shows only in the content's frame: the node's own frame and its
    // neighbour stay where they are.
    return {
        FrameCase{"fixedFrameAlignsItsContent", ui::Color::red().frame(10, 10).frame(50, 40, topLeading).accessibilityIdentifier("a"),
                  {50, 40}, {{"a", {{0, 0}, {50, 40}}}, {"a.content", {{0, 0}, {10, 10}}}}},
        FrameCase{"fixedWidthOnlyTakesTheHeightOffered", ui::Color::red().frame(30).accessibilityIdentifier("a"), {100, 40},
                  {{"a", {{35, 0}, {30, 40}}}}},
        FrameCase{"flexibleFrameClampsTheProposal",
                  ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 100, .maxWidth = 200}).accessibilityIdentifier("a"), {300, 50},
                  {{"a", {{50, 0}, {200, 50}}}}},
        FrameCase{"flexibleFrameMinimumWins",
                  ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 100, .maxWidth = 200}).accessibilityIdentifier("a"), {80, 50},
                  {{"a", {{-10, 0}, {100, 50}}}}},
        FrameCase{"flexibleFrameToInfinityAligned",
                  box(20, 20, "a").frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                  {300, 20}, {{"a", {{0, 0}, {300, 20}}}, {"a.content", {{0, 0}, {20, 20}}}}},
        FrameCase{"flexibleFrameWithoutBoundsIsItsContent",
                  ui::Color::red().frame(20, 20).frame(ui::FlexibleFrame{.alignment = topLeading}).accessibilityIdentifier("a"),
                  {100, 100}, {{"a", {{40, 40}, {20, 20}}}}},
        FrameCase{"idealSizesUnderFixedSize",
                  ui::Color::red().frame(ui::FlexibleFrame{.idealWidth = 30, .idealHeight = 5}).fixedSize().accessibilityIdentifier("a"),
                  {100, 100}, {{"a", {{35, 47.5}, {30, 5}}}}},
        // Where the proposal leaves an axis open the frame is its minimum at least, and content
        // that can grow fills it rather than floating in it at its ideal size.
        FrameCase{"flexibleFrameMinimumFilledUnderAnOpenProposal",
                  ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 100, .minHeight = 50}).fixedSize().accessibilityIdentifier("a"),
                  {200, 100}, {{"a", {{50, 25}, {100, 50}}}, {"a.content", {{50, 25}, {100, 50}}}}},
        FrameCase{"flexibleFrameMinimumSharedBySpacersInAScrollView",
                  ui::ScrollView(ui::HStack(ui::alignment::vCenter, 0,
                                            {box(20, 30, "fixed"),
                                             ui::VStack(ui::alignment::hCenter, 0,
                                                        {ui::Spacer(), box(10, 1, "first"), ui::Spacer(), box(10, 1, "second"), ui::Spacer()})})
                                     .frame(ui::FlexibleFrame{.minHeight = 101})),
                  {30, 60}, {{"fixed", {{0, 35.5}, {20, 30}}}, {"first", {{20, 33}, {10, 1}}}, {"second", {{20, 67}, {10, 1}}}}},
        FrameCase{"fixedSizeOnOneAxis",
                  ui::Color::red()
                      .frame(ui::FlexibleFrame{.idealWidth = 50})
                      .fixedSize(true, false)
                      .frame(20, 10)
                      .accessibilityIdentifier("a"),
                  {20, 10}, {{"a", {{0, 0}, {20, 10}}}, {"a.content", {{-15, 0}, {50, 10}}}}},
        FrameCase{"paddingPerEdge", ui::Color::red().frame(10, 10).padding(ui::EdgeInsets{1, 2, 3, 4}).accessibilityIdentifier("a"),
                  {16, 14}, {{"a", {{0, 0}, {16, 14}}}, {"a.content", {{2, 1}, {10, 10}}}}},
        FrameCase{"paddingNarrowsTheProposal", ui::Color::red().padding(ui::Edges::horizontal, 10).accessibilityIdentifier("a"),
                  {100, 20}, {{"a", {{0, 0}, {100, 20}}}, {"a.content", {{10, 0}, {80, 20}}}}},
        FrameCase{"defaultPadding", ui::Color::red().frame(10, 10).padding().accessibilityIdentifier("a"), {42, 42},
                  {{"a.content", {{16, 16}, {10, 10}}}}},
        FrameCase{"backgroundTakesTheContentsSize",
                  ui::Color::red().frame(30, 20).padding(5).background(ui::Color::blue().accessibilityIdentifier("bg")), {40, 30},
                  {{"bg", {{0, 0}, {40, 30}}}}},
        FrameCase{"overlayAligned",
                  ui::Color::red().frame(30, 20).overlay(box(10, 10, "ov"), ui::Alignment::topTrailing()), {30, 20},
                  {{"ov", {{20, 0}, {10, 10}}}}},
        FrameCase{"offsetMovesThePlacementNotTheSize",
                  ui::HStack(ui::alignment::vCenter, 0, {box(10, 10, "a").offset(5, 7), box(10, 10, "b")}), {20, 10},
                  {{"a", {{0, 0}, {10, 10}}}, {"a.content", {{5, 7}, {10, 10}}}, {"b", {{10, 0}, {10, 10}}}}},
        FrameCase{"hiddenKeepsItsPlace", ui::HStack(ui::alignment::vCenter, 0, {box(10, 10, "a").hidden(), box(10, 10, "b")}),
                  {20, 10}, {{"a", {{0, 0}, {10, 10}}}, {"b", {{10, 0}, {10, 10}}}}},
        FrameCase{"aspectRatioFits",
                  ui::Color::red().aspectRatio(2.0, ui::ContentMode::fit).accessibilityIdentifier("a"), {100, 100},
                  {{"a", {{0, 25}, {100, 50}}}}}
    };
}

INSTANTIATE_TEST_SUITE_P(Modifiers, LayoutFrames, ::testing::ValuesIn(modifierCases()),
    [](const auto& info) { return std::string(info.param.name); });

// In `columnsAndRows` the second column starts at 20 + 8 = 28 and is 30 wide, so a cell of 10 in
// it is centred at 38. In `aSpanWidensTheLastColumnItCovers` a span of 50 over two columns leaves
// the first at 10 and gives the second 50 - 10 - 8 = 32, which centres its cell at 18 + 11 = 29.
std::vector<FrameCase> gridCases() {
    // For growing rows, 10 + 1 + 10 out of 41 leaves 20. Where both rows can grow they end at 20
    // each and the line lies at 20. Where the first stops at 15 the last becomes 41 - 16 = 25
    // tall, and its box of 10 is centred at 16 + 7.5 = 23.5. Where the first already needs 20, the
    // last takes what is left and also ends at 20.
    return {
        // Columns 20 and 30 wide, rows 20 and 10 tall, 8 apart; cells centred.
        FrameCase{"columnsAndRows",
                  ui::Grid({ui::GridRow({box(10, 10, "a"), box(30, 20, "b")}), ui::GridRow({box(20, 10, "c"), box(10, 10, "d")})}),
                  {58, 38},
                  {{"a", {{5, 5}, {10, 10}}}, {"b", {{28, 0}, {30, 20}}}, {"c", {{0, 28}, {20, 10}}}, {"d", {{38, 28}, {10, 10}}}}},
        FrameCase{"aSpanWidensTheLastColumnItCovers",
                  ui::Grid({ui::GridRow({box(10, 10, "a"), box(10, 10, "b")}), ui::GridRow({box(50, 10, "s").gridCellColumns(2)})}),
                  {50, 28}, {{"a", {{0, 0}, {10, 10}}}, {"b", {{29, 0}, {10, 10}}}, {"s", {{0, 18}, {50, 10}}}}},
        FrameCase{"aSpanOnACompositeCellCounts",
                  ui::Grid({ui::GridRow({box(10, 10, "a"), box(10, 10, "b")}), ui::GridRow({ui::View(BoxCell{}).gridCellColumns(2)})}),
                  {28, 28}, {{"s", {{4, 18}, {20, 10}}}}},
        FrameCase{"unsizedCellsTakeTheirCell",
                  ui::Grid({ui::GridRow({box(40, 10, "a")}),
                            ui::GridRow({ui::Color::red().gridCellUnsizedAxes(ui::Axes::both).accessibilityIdentifier("u")})}),
                  {40, 18}, {{"a", {{0, 0}, {40, 10}}}, {"u", {{0, 18}, {40, 0}}}}},
        FrameCase{"aViewOutsideRowsSpansAllColumns",
                  ui::Grid(ui::Alignment::center(), 4, 2,
                           {ui::GridRow({box(10, 10, "a"), box(10, 10, "b")}),
                            ui::Color::red().frame(std::nullopt, 1).accessibilityIdentifier("line")}),
                  {24, 13}, {{"b", {{14, 0}, {10, 10}}}, {"line", {{0, 12}, {24, 1}}}}},
        FrameCase{"rowAndColumnAlignments",
                  ui::Grid({ui::GridRow(ui::alignment::top, {box(10, 10, "a").gridColumnAlignment(ui::alignment::leading), box(10, 30, "b")}),
                            ui::GridRow({box(30, 10, "c"), box(10, 10, "d")})}),
                  {48, 48}, {{"a", {{0, 0}, {10, 10}}}, {"c", {{0, 38}, {30, 10}}}, {"d", {{38, 38}, {10, 10}}}}},
        // Rows 10, 1 and 10 tall given 41: the two rows that can grow take 10 more each.
        FrameCase{"rowsThatCanGrowShareTheHeightLeft",
                  ui::Grid(ui::Alignment::center(), 0, 0,
                           {ui::GridRow({ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 10, .maxWidth = 10, .minHeight = 10,
                                                                                  .maxHeight = ui::infinity})
                                             .accessibilityIdentifier("a"),
                                         box(10, 10, "b")}),
                            ui::Color::red().frame(std::nullopt, 1).accessibilityIdentifier("line"),
                            ui::GridRow({ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 10, .maxWidth = 10, .minHeight = 10,
                                                                                  .maxHeight = ui::infinity}),
                                         box(10, 10, "d")})}),
                  {20, 41},
                  {{"a", {{0, 0}, {10, 20}}}, {"b", {{10, 5}, {10, 10}}}, {"line", {{0, 20}, {20, 1}}}, {"d", {{10, 26}, {10, 10}}}}},
        // The first row stops at 15; the rest of the share goes to the last.
        FrameCase{"aRowGrowsNoFurtherThanItsTallestCell",
                  ui::Grid(ui::Alignment::center(), 0, 0,
                           {ui::GridRow({ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 10, .maxWidth = 10, .minHeight = 10,
                                                                                  .maxHeight = 15}),
                                         box(10, 10, "b")}),
                            ui::Color::red().frame(std::nullopt, 1).accessibilityIdentifier("line"),
                            ui::GridRow({ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 10, .maxWidth = 10, .minHeight = 10,
                                                                                  .maxHeight = ui::infinity}),
                                         box(10, 10, "d")})}),
                  {20, 41}, {{"b", {{10, 2.5}, {10, 10}}}, {"line", {{0, 15}, {20, 1}}}, {"d", {{10, 23.5}, {10, 10}}}}},
        // Rows needing 20 and 10 given 41: both end 20 tall, as a stack would make them.
        FrameCase{"rowsThatCanGrowComeOutEquallyTall",
                  ui::Grid(ui::Alignment::center(), 0, 0,
                           {ui::GridRow({ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 10, .maxWidth = 10, .minHeight = 10,
                                                                                  .maxHeight = ui::infinity}),
                                         box(10, 20, "b")}),
                            ui::Color::red().frame(std::nullopt, 1).accessibilityIdentifier("line"),
                            ui::GridRow({ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 10, .maxWidth = 10, .minHeight = 10,
                                                                                  .maxHeight = ui::infinity}),
                                         box(10, 10, "d")})}),
                  {20, 41}, {{"b", {{10, 0}, {10, 20}}}, {"line", {{0, 20}, {20, 1}}}, {"d", {{10, 26}, {10, 10}}}}}
    };
}

INSTANTIATE_TEST_SUITE_P(Grids, LayoutFrames, ::testing::ValuesIn(gridCases()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutText, TakesItsIdealWidthUpToTheProposalAndWrapsWithinIt) {
    const ui::Text line("Humanize Amount");
    ui::ViewHost host(ui::View(line).accessibilityIdentifier("t"), {400, 100});
    // Measured with no width given, under a default environment as in the host, which makes it the
    // size the text takes wherever it fits.
    const auto ideal = ui::layoutText(ui::textLayoutRequest(line, {})).size;
    // 400 by 100 is more than the text needs, so its frame is the ideal size centred in the
    // window, not the window.
    EXPECT_EQ(t::findByIdentifier(host, "t")->frame(),
              (ui::Rect{{(400 - ideal.width) / 2, (100 - ideal.height) / 2}, ideal}));

    // The same host is narrowed to 50, so the text has to be laid out again at a width it was not
    // measured for before.
    host.setWindowSize({50, 200});
    const auto wrapped = ui::layoutText(ui::textLayoutRequest(line, {}, 50)).size;
    const auto frame = t::findByIdentifier(host, "t")->frame();
    // Only an upper bound, because wrapped lines need not fill the width they are given; the
    // height is compared exactly.
    EXPECT_LE(frame.size.width, 50);
    EXPECT_EQ(frame.size.height, wrapped.height);
    EXPECT_GT(wrapped.height, ideal.height) << "more than one line";
}

// One text laid out again for each window in turn, its measurements kept from the windows before,
// takes the size a fresh host of that window gives it; the first window leaves it its ideal size.
TEST(LayoutText, MeasuredAgainForOtherWindowsTakesWhatAFreshLayoutGives) {
    struct Case {
        const char* name;
        ui::View text;
    };
    const Case cases[] = {
        {"oneLine", ui::Text("Humanize Amount")},
        {"twoParagraphs", ui::Text("Humanize\nAmount of the swing")},
        {"oneLineCutAtItsTail", ui::View(ui::Text("Humanize Amount of the swing")).lineLimit(1)},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(c.text, {ui::infinity, ui::infinity});
        // With an infinite window nothing limits the text, so the root's width is its natural one.
        // The windows below are chosen around it.
        const double ideal = host.root()->frame().size.width;
        // The sequence goes just above, exactly at and just below the ideal width, then far below
        // and back, since these are the places where a kept measurement could be taken for the
        // wrong width. Two windows also limit the height to 12, and the last returns to a width
        // seen before.
        const ui::Size windows[] = {{ideal + 10, ui::infinity}, {ideal, ui::infinity}, {ideal - 1, ui::infinity}, {40, ui::infinity},
                                    {ideal + 0.5, ui::infinity}, {ideal + 10, 12},         {40, 12},                {ideal, ui::infinity}};
        for (const auto& window : windows) {
            host.setWindowSize(window);
            // Has measured nothing yet, so its size cannot come from an earlier window and serves
            // as the reference.
            ui::ViewHost fresh(c.text, window);
            EXPECT_EQ(host.root()->frame().size, fresh.root()->frame().size)
                << c.name << " in a window " << window.width << " by " << window.height;
        }
    }
}

// A text measured first for a width, as a stack's narrowest probe measures it, keeps the natural
// size it went through: later windows, narrower or wider, give it what laying it out gives.
TEST(LayoutText, MeasuredFirstForAWidthTakesWhatLayingItOutGivesInLaterWindows) {
    const struct {
        const char* name;
        ui::Text text;
    } cases[] = {
        {"oneLine", ui::Text("Humanize Amount")},
        {"twoParagraphs", ui::Text("Humanize\nAmount of the swing")},
    };
    for (const auto& c : cases) {
        const auto natural = ui::layoutText(ui::textLayoutRequest(c.text, {})).size;
        // The natural size holds as long as it fits; below that the text is laid out at the given
        // width. The width is capped as well, so at 0 the expected frame is 0 wide but keeps the
        // height of the laid out text.
        auto expected = [&](double width) {
            const auto laidOut = natural.width <= width ? natural : ui::layoutText(ui::textLayoutRequest(c.text, {}, width)).size;
            return ui::Size{std::min(laidOut.width, width), laidOut.height};
        };
        // Includes 0, the narrowest probe possible, and the natural width with a step to either
        // side of it. The host's first measurement is thus once too narrow, once exact and once
        // generous.
        const double firstWidths[] = {0, 40, natural.width - 1, natural.width, natural.width + 10};
        for (const double first : firstWidths) {
            ui::ViewHost host(ui::View(c.text), {first, ui::infinity});
            EXPECT_EQ(host.root()->frame().size, expected(first)) << c.name << " first at " << first;
            // Goes through the widths from wide to narrow in one host, so the measurements of the
            // earlier windows are still around when the later ones are laid out.
            for (const double width : {natural.width + 10, natural.width, 40.0, natural.width - 1, 0.0}) {
                host.setWindowSize({width, ui::infinity});
                // The message names both widths, as the outcome may depend on which of them was
                // measured first.
                EXPECT_EQ(host.root()->frame().size, expected(width)) << c.name << " first at " << first << ", then at " << width;
            }
        }
    }
}

// A text inside a layout modifier measured first with no width to offer (an unbounded window) is
// the modifier's size, not the text's: a later window takes what a fresh layout gives.
TEST(LayoutText, FramedAndMeasuredFirstWithoutAWidthTakesWhatAFreshLayoutGives) {
    const ui::Text line("Humanize Amount");
    // Three modifiers whose size differs from the text's in different ways: one grows to the width
    // offered, one grows only up to 400, and the padding adds 12 on both axes.
    const struct {
        const char* name;
        ui::View view;
    } cases[] = {
        {"flexibleToInfinity", ui::View(line).frame(ui::FlexibleFrame{.maxWidth = ui::infinity})},
        {"boundedFlexible", ui::View(line).frame(ui::FlexibleFrame{.minWidth = 20, .maxWidth = 400})},
        {"padded", ui::View(line).padding(6)},
    };
    // 300 and 500 lie on either side of the bounded frame's maximum of 400, 40 is a narrow window,
    // and the last one limits the height as well.
    const ui::Size windows[] = {{300, ui::infinity}, {500, ui::infinity}, {40, ui::infinity}, {300, 12}};
    for (const auto& c : cases) {
        // No width is offered in this first layout. The size kept from it includes the modifier
        // and must not be used later as if it were the text's natural size.
        ui::ViewHost host(c.view, {ui::infinity, ui::infinity});
        for (const auto& window : windows) {
            host.setWindowSize(window);
            host.update();
            ui::ViewHost fresh(c.view, window);
            EXPECT_EQ(host.root()->frame().size, fresh.root()->frame().size)
                << c.name << " in a window " << window.width << " by " << window.height;
        }
    }
}

TEST(LayoutText, BesideASpacerTakesItsIdealWidthWhenItFits) {
    const ui::Text line("Detroit Garage");
    const auto ideal = ui::layoutText(ui::textLayoutRequest(line, {})).size;
    // 180 less the 8 a spacer keeps at least is 172. A text longer than that would be squeezed,
    // and the test would be about something else.
    ASSERT_LT(ideal.width, 172) << "the fixture must fit beside the spacer's minimum";
    // Half of 180 is 90. A row that merely halved its width would cut a text longer than that, so
    // only such a text tells the two behaviours apart.
    ASSERT_GT(ideal.width, 90) << "the fixture must be wider than half the row";
    ui::ViewHost host(ui::HStack({ui::View(line).accessibilityIdentifier("t"), ui::Spacer().accessibilityIdentifier("s")}), {180, 40});
    EXPECT_EQ(t::findByIdentifier(host, "t")->frame(), (ui::Rect{{0, (40 - ideal.height) / 2}, ideal})) << "one line";
    // The spacer begins right at the text's end, without spacing, and takes the rest of the 180.
    // It has no height and lies on the middle of the row, at 40 / 2 = 20.
    EXPECT_EQ(t::findByIdentifier(host, "s")->frame(), (ui::Rect{{ideal.width, 20}, {180 - ideal.width, 0}}));
}

TEST(LayoutText, FollowsTheFontAndLineLimitAbove) {
    const ui::Text line("Humanize Amount");
    // Holds the same font and limit that the modifiers on the stack pass down, so `layoutText`
    // gets directly what the text in the host has to inherit.
    const auto environment = ui::EnvironmentValues{}.with<ui::FontKey>(ui::Font::system(20)).with<ui::LineLimitKey>(1);
    ui::ViewHost host(ui::VStack({ui::View(line).accessibilityIdentifier("t")}).font(ui::Font::system(20)).lineLimit(1), {60, 200});
    const auto expected = ui::layoutText(ui::textLayoutRequest(line, environment, 60)).size;
    // The line is limited to one, and its measured width may still exceed the 60 offered, so the
    // expectation caps it there.
    EXPECT_EQ(t::findByIdentifier(host, "t")->frame().size, (ui::Size{std::min(60.0, expected.width), expected.height}));
}

TEST(LayoutText, AStackAlignsTextsOnTheirFirstBaselines) {
    const ui::Text small("small");
    const ui::Text large("large");
    // The outer frame fills the window and aligns to its top leading corner. The row therefore
    // starts at (0, 0) and the frames can be compared without the centring.
    ui::ViewHost host(ui::HStack(ui::alignment::firstTextBaseline, 0,
                                 {ui::View(small).font(ui::Font::system(10)).accessibilityIdentifier("small"),
                                  ui::View(large).font(ui::Font::system(30)).accessibilityIdentifier("large")})
                          .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = topLeading}),
                      {400, 200});
    const auto smallMetrics = ui::layoutText(ui::textLayoutRequest(small, ui::EnvironmentValues{}.with<ui::FontKey>(ui::Font::system(10))));
    const auto largeMetrics = ui::layoutText(ui::textLayoutRequest(large, ui::EnvironmentValues{}.with<ui::FontKey>(ui::Font::system(30))));
    const auto smallFrame = t::findByIdentifier(host, "small")->frame();
    const auto largeFrame = t::findByIdentifier(host, "large")->frame();
    // The larger font has the deeper first baseline, so its text defines the top of the row and
    // the small one is moved down to meet it.
    EXPECT_EQ(largeFrame.origin.y, 0);
    // A baseline is measured from its text's own top, so the frame's origin has to be added before
    // the two can be compared.
    EXPECT_DOUBLE_EQ(smallFrame.origin.y + smallMetrics.firstBaseline, largeFrame.origin.y + largeMetrics.firstBaseline);
    // The stack's spacing is 0, so the second text starts exactly where the first one's width
    // ends.
    EXPECT_EQ(largeFrame.origin.x, smallMetrics.size.width);
}

TEST(LayoutText, AMenuOrPickerTriggerHasItsLabelsBaselines) {
    // A caption beside a trigger in a larger font lines up with the trigger's label.
    const auto selection = ui::Binding<int>::constant(1);
    const struct {
        const char* name;
        ui::View trigger;
    } cases[] = {
        {"menu", ui::Menu("Sync", ui::Button("Free", [] {}))},
        {"picker", ui::Picker("Sync", selection, ui::Group({ui::Text("Free").tag(1)})).pickerStyle(ui::PickerStyle::menu)},
    };
    const ui::Text caption("caption");
    // Measures a text by itself in a font of the given size, as the reference for the baselines
    // inside the host.
    const auto metrics = [](const ui::Text& text, double size) {
        return ui::layoutText(ui::textLayoutRequest(text, ui::EnvironmentValues{}.with<ui::FontKey>(ui::Font::system(size))));
    };
    for (const auto& c : cases) {
        // The same row is built once on first and once on last baselines; the metric read in the
        // comparison below has to be the matching one.
        for (const bool first : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (first ? " first" : " last"));
            ui::ViewHost host(ui::HStack(first ? ui::alignment::firstTextBaseline : ui::alignment::lastTextBaseline, 0,
                                         {ui::View(caption).font(ui::Font::system(10)).accessibilityIdentifier("caption"),
                                          ui::View(c.trigger).font(ui::Font::system(20))})
                                  .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = topLeading}),
                              {400, 200});
            // Finds the label within the trigger. Its frame already includes whatever the trigger
            // puts around the label, so the comparison does not need to know the trigger's own
            // margins.
            const auto label = t::findByText(host, "Sync");
            ASSERT_TRUE(label);
            const auto captionMetrics = metrics(caption, 10);
            const auto labelMetrics = metrics(ui::Text("Sync"), 20);
            EXPECT_DOUBLE_EQ(t::findByIdentifier(host, "caption")->frame().origin.y +
                                 (first ? captionMetrics.firstBaseline : captionMetrics.lastBaseline),
                             label->frame().origin.y + (first ? labelMetrics.firstBaseline : labelMetrics.lastBaseline));
        }
    }
}

TEST(LayoutText, AVerticalStackHasTheFirstBaselineOfItsFirstChildAndTheLastOfItsLast) {
    // A caption beside two stacked values lines up with the first value, or with the last.
    const ui::Text caption("caption");
    const ui::Text top("111");
    const ui::Text bottom("888");
    const auto metrics = [](const ui::Text& text, double size) {
        return ui::layoutText(ui::textLayoutRequest(text, ui::EnvironmentValues{}.with<ui::FontKey>(ui::Font::system(size))));
    };
    for (const bool first : {true, false}) {
        // Selects which of the stack's two guides the caption is aligned on, and with it the value
        // it must meet: the upper one for the first baseline, the lower one for the last.
        const auto guide = first ? ui::alignment::firstTextBaseline : ui::alignment::lastTextBaseline;
        // The caption at 10 points sits beside values at 20 points, so an alignment by tops or
        // centres would not give equal baselines.
        ui::ViewHost host(ui::HStack(guide, 0,
                                     {ui::View(caption).font(ui::Font::system(10)).accessibilityIdentifier("caption"),
                                      ui::VStack(ui::alignment::leading, 4,
                                                 {ui::View(top).font(ui::Font::system(20)).accessibilityIdentifier("top"),
                                                  ui::View(bottom).font(ui::Font::system(20)).accessibilityIdentifier("bottom")})})
                              .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = topLeading}),
                          {400, 200});
        const auto captionFrame = t::findByIdentifier(host, "caption")->frame();
        const auto valueFrame = t::findByIdentifier(host, first ? "top" : "bottom")->frame();
        const double captionBaseline = captionFrame.origin.y + (first ? metrics(caption, 10).firstBaseline : metrics(caption, 10).lastBaseline);
        // Uses the chosen value's own frame, so the 4 points of spacing and the height of the
        // first value are already contained in the origin when the last baseline is checked.
        const double valueBaseline = valueFrame.origin.y + (first ? metrics(top, 20).firstBaseline : metrics(bottom, 20).lastBaseline);
        EXPECT_DOUBLE_EQ(captionBaseline, valueBaseline) << (first ? "first" : "last");
    }
}

TEST(LayoutScrollView, OffersItsContentNoBoundAlongItsAxisAndMovesItByTheOffset) {
    // The content is 300 tall in a window of 100 and keeps that height, as its axis is not
    // bounded. Across the axis it is centred: (100 - 50) / 2 = 25.
    ui::ViewHost host(ui::ScrollView(ui::VStack({box(50, 300, "a")})).accessibilityIdentifier("scroll"), {100, 100});
    const auto scroll = t::findByIdentifier(host, "scroll");
    EXPECT_EQ(scroll->frame(), (ui::Rect{{0, 0}, {100, 100}}));
    EXPECT_EQ(t::findByIdentifier(host, "a")->frame(), (ui::Rect{{25, 0}, {50, 300}}));

    // The frame moves against the offset: scrolling down by 50 puts the content's top at -50. The
    // test calls no `update` before it reads the frame.
    host.setContentOffset(scroll, {0, 50});
    EXPECT_EQ(t::findByIdentifier(host, "a")->frame(), (ui::Rect{{25, -50}, {50, 300}}));
    // The furthest useful offset is 300 - 100 = 200, so 1000 stops at that. Below, a negative
    // offset ends at 0.
    host.setContentOffset(scroll, {0, 1000});
    EXPECT_EQ(t::findByIdentifier(host, "a")->frame(), (ui::Rect{{25, -200}, {50, 300}})) << "no further than the content's end";
    host.setContentOffset(scroll, {0, -5});
    EXPECT_EQ(t::findByIdentifier(host, "a")->frame(), (ui::Rect{{25, 0}, {50, 300}}));
    // Moves away from 0 first; otherwise a reset by the following call could not be told from a
    // call that was ignored.
    host.setContentOffset(scroll, {0, 50});
    host.setContentOffset(scroll, {0, std::nan("")});
    EXPECT_EQ(t::findByIdentifier(host, "a")->frame(), (ui::Rect{{25, 0}, {50, 300}})) << "no number is no offset";
}

TEST(LayoutScrollView, AHorizontalOneLeavesTheHeightBounded) {
    // The colour fixes only its width of 500. Its height comes from the proposal, so the expected
    // 40 shows that the window's height was passed on unchanged across the scrolling axis.
    ui::ViewHost host(ui::ScrollView(ui::Axes::horizontal, true, ui::HStack({ui::Color::red().frame(500).accessibilityIdentifier("a")})),
                      {100, 40});
    EXPECT_EQ(t::findByIdentifier(host, "a")->frame(), (ui::Rect{{0, 0}, {500, 40}}));
}

TEST(LayoutAccessibility, AnElementsFrameIsItsNodesFrame) {
    ui::ViewHost host(ui::HStack(ui::alignment::vCenter, 0,
                                 {ui::Button([] {}, ui::Color::red().frame(30, 20)).accessibilityIdentifier("go"), box(10, 10, "b")}),
                      {40, 20});
    const auto tree = ui::buildAccessibilityTree(host);
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree[0].frame, (ui::Rect{{0, 0}, {30, 20}}));
    // The middle of the element's frame: 30 by 20 at the origin gives (15, 10).
    EXPECT_EQ(ui::activationLocation(tree[0]), (ui::Point{15, 10}));
}

TEST(LayoutAccessibility, AnOffsetMovesTheElementWhereTheViewIsDrawn) {
    const struct {
        const char* name;
        ui::View button;
        // The frame the accessibility element should report, which includes the offsets. They add
        // up, as in 5 - 2 = 3 across and 0 + 3 = 3 down, and an offset inside a padding of 2 moves
        // the padded 34 by 24 frame by the same 4.
        ui::Rect element;
    } cases[] = {
        {"one offset", ui::Button([] {}, ui::Color::red().frame(30, 20)).offset(5, 7).accessibilityIdentifier("go"), {{5, 7}, {30, 20}}},
        {"offsets add up", ui::Button([] {}, ui::Color::red().frame(30, 20)).offset(5, 0).offset(-2, 3).accessibilityIdentifier("go"),
         {{3, 3}, {30, 20}}},
        {"inside a padding", ui::Button([] {}, ui::Color::red().frame(30, 20)).offset(4, 4).padding(2).accessibilityIdentifier("go"),
         {{4, 4}, {34, 24}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pinned to the top leading corner, the button would start at (0, 0) without its offset,
        // so the origins in the table are the offsets themselves.
        ui::ViewHost host(ui::HStack(ui::alignment::top, 0, {c.button, box(10, 10, "b")}).frame(ui::FlexibleFrame{
                              .maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = topLeading}),
                          {100, 60});
        const auto tree = ui::buildAccessibilityTree(host);
        ASSERT_FALSE(tree.empty());
        EXPECT_EQ(tree[0].frame, c.element);
        const auto node = t::findByIdentifier(host, "go");
        ASSERT_TRUE(node);
        // Drawn there: the button's label sits inside the element.
        const auto label = node->contentFrame();
        // Four comparisons check that the label lies within the element on all sides, so that a
        // wrong origin or a wrong size is noticed on either axis.
        EXPECT_GE(label.origin.x, c.element.origin.x);
        EXPECT_GE(label.origin.y, c.element.origin.y);
        EXPECT_LE(label.origin.x + label.size.width, c.element.origin.x + c.element.size.width);
        EXPECT_LE(label.origin.y + label.size.height, c.element.origin.y + c.element.size.height);
    }
}

// ---- Views resolved during layout

TEST(LayoutGeometryReader, BuildsItsContentForItsSizeOnlyWhenTheSizeChanges) {
    // Shared with the reader's closure. It grows by one size whenever the content is built, so its
    // length counts the builds.
    auto builds = std::make_shared<std::vector<ui::Size>>();
    auto reader = ui::GeometryReader([builds](const ui::GeometryProxy& proxy) {
        builds->push_back(proxy.size);
        return box(proxy.size.width / 2, 10, "half");
    });
    // The reader gets 800 less 10 on either side, 780, and a fixed height of 200, which is centred
    // in 600 and so starts at 200. The content half as wide is 390 and begins after the padding,
    // at 10.
    ui::ViewHost host(ui::VStack({ui::View(reader).padding(ui::Edges::horizontal, 10).frame(std::nullopt, 200)}), {800, 600});
    EXPECT_EQ(*builds, (std::vector<ui::Size>{{780, 200}}));
    EXPECT_EQ(t::findByIdentifier(host, "half")->frame(), (ui::Rect{{10, 200}, {390, 10}}));

    // Only the window's height changes. The frame around the reader stays 200 tall and 780 wide
    // inside, so the closure must not run a second time.
    host.setWindowSize({800, 500});
    EXPECT_EQ(builds->size(), 1u) << "the same size: the body stays";
    // Now the width changes as well: 400 - 20 = 380, and the content becomes 190 wide.
    host.setWindowSize({400, 300});
    EXPECT_EQ(builds->back(), (ui::Size{380, 200}));
    EXPECT_EQ(t::findByIdentifier(host, "half")->frame().size, (ui::Size{190, 10}));
}

TEST(LayoutCanvas, DrawsAtTheSizeItIsGiven) {
    // The drawing closure does nothing, as only the size handed to the recording matters: the
    // frame's 120 by 30 and not the window's 300 by 300.
    ui::ViewHost host(ui::Canvas([](ui::GraphicsContext&, ui::Size) {}).frame(120, 30), {300, 300});
    const auto* recording = host.root()->resolved<ui::CanvasRecording>();
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->size, (ui::Size{120, 30}));
}

// ---- Incremental layout

class RowModel : public rx::ObservableObject {
public:
    // Takes the owning object so that setting it notifies that object's observers. It does so even
    // when the new value equals the old, which one test below relies on.
    rx::Published<double> height{this, 10};
};

struct ObservedRow {
    std::shared_ptr<RowModel> model;
    std::string id;
    ui::View body(ui::Context& ctx) const {
        // Ties the row to its own model: a change there has this body run again, and the views
        // around it need not be resolved.
        ctx.observe(model);
        // The second colour is 5 by 5, so the model alone decides the row's height as long as its
        // value is at least 5. The width is 20 + 8 + 5 = 33.
        return ui::HStack({ui::Color::red().frame(20, model->height.get()), ui::Color::blue().frame(5, 5)}).accessibilityIdentifier(id);
    }
};

struct RowsFixture {
    std::vector<std::shared_ptr<RowModel>> models;
    // Every row has a model of its own, so a test can change a single row and see what happens to
    // the others.
    explicit RowsFixture(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) models.push_back(std::make_shared<RowModel>());
    }
    ui::View root() const {
        // The closure gets its own copy of the list, so the views do not refer back to the
        // fixture.
        auto rows = models;
        return ui::VStack(ui::alignment::leading, 0, {ui::ForEachIndex(rows.size(), [rows](std::size_t i) {
                                                          return ui::View(ObservedRow{rows[i], "row" + std::to_string(i)});
                                                      })})
            .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading()});
    }
};

TEST(LayoutIncremental, AChangeThatKeepsItsSizeMeasuresOnlyTheChangedView) {
    RowsFixture fixture(20);
    ui::ViewHost host(fixture.root(), {400, 800});
    // `measureCount` keeps counting, so the first layout's share is remembered and subtracted
    // later.
    const auto first = host.measureCount();
    const auto lastRow = t::findByIdentifier(host, "row19")->frame();

    fixture.models[5]->height.set(10); // notifies, though nothing changes
    host.update();
    // One row of the twenty is measured again: a twentieth of the first layout.
    EXPECT_LE(host.measureCount() - first, first / 20 + 1);
    EXPECT_EQ(t::findByIdentifier(host, "row19")->frame(), lastRow);
}

TEST(LayoutIncremental, AChangeOfSizeMovesTheViewsAfterIt) {
    RowsFixture fixture(20);
    ui::ViewHost host(fixture.root(), {400, 800});
    const auto before = t::findByIdentifier(host, "row6")->frame();
    const auto above = t::findByIdentifier(host, "row4")->frame();

    // From 10 to 30, so the rows after it move down by 20 while those before it stay in place.
    fixture.models[5]->height.set(30);
    host.update();
    EXPECT_EQ(t::findByIdentifier(host, "row5")->frame().size.height, 30);
    EXPECT_EQ(t::findByIdentifier(host, "row6")->frame().origin.y, before.origin.y + 20) << "pushed down by the growth";
    EXPECT_EQ(t::findByIdentifier(host, "row4")->frame(), above);
}

// A row that shows one view or two as its model says: its list in the stack changes.
struct SwitchingRow {
    std::shared_ptr<RowModel> model;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(model);
        // At 10 the row is a single box; above that it is a group of two, which the outer stack
        // takes as two children of its own. The number of views the stack arranges thus changes
        // without the stack being resolved again.
        return ui::If(model->height.get() > 10, ui::Group({box(20, 10, "extra1"), box(20, 10, "extra2")}), box(20, 10, "single"));
    }
};

TEST(LayoutIncremental, ARowThatChangesItsViewsRearrangesItsStack) {
    auto model = std::make_shared<RowModel>();
    ui::ViewHost host(ui::VStack(ui::alignment::leading, 0, {box(20, 10, "top"), ui::View(SwitchingRow{model}), box(20, 10, "bottom")})
                          .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = topLeading}),
                      {100, 100});
    // Two boxes of 10 lie above it.
    EXPECT_EQ(t::findByIdentifier(host, "bottom")->frame().origin.y, 20);

    model->height.set(30);
    host.update();
    EXPECT_EQ(t::findByIdentifier(host, "extra1")->frame(), (ui::Rect{{0, 10}, {20, 10}}));
    EXPECT_EQ(t::findByIdentifier(host, "extra2")->frame(), (ui::Rect{{0, 20}, {20, 10}}));
    // The two boxes of the group replace the single one, so "bottom" moves from 20 to 30.
    EXPECT_EQ(t::findByIdentifier(host, "bottom")->frame().origin.y, 30);

    model->height.set(10);
    host.update();
    // Once the model is back at 10, the group's nodes must be gone from the tree and not merely
    // out of the way.
    EXPECT_FALSE(t::findByIdentifier(host, "extra1"));
    EXPECT_EQ(t::findByIdentifier(host, "single")->frame(), (ui::Rect{{0, 10}, {20, 10}}));
    EXPECT_EQ(t::findByIdentifier(host, "bottom")->frame().origin.y, 20);
}

struct ObservedBackground {
    std::shared_ptr<RowModel> model;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(model);
        // The frame follows the model on both axes, so a change resizes the background in its
        // width and height alike.
        return ui::Color::blue().frame(model->height.get(), model->height.get()).accessibilityIdentifier("fill");
    }
};

TEST(LayoutIncremental, AnAttachedViewThatChangesLeavesItsAnchorWhereItIs) {
    auto model = std::make_shared<RowModel>();
    ui::ViewHost host(ui::HStack(ui::alignment::top, 0, {box(40, 40, "anchor").background(ObservedBackground{model}), box(10, 10, "after")}),
                      {50, 40});
    // Centred on its anchor of 40 by 40: (40 - 10) / 2 = 15. After the growth to 30 it is at (40 -
    // 30) / 2 = 5.
    EXPECT_EQ(t::findByIdentifier(host, "fill")->frame(), (ui::Rect{{15, 15}, {10, 10}}));
    model->height.set(30);
    host.update();
    EXPECT_EQ(t::findByIdentifier(host, "fill")->frame(), (ui::Rect{{5, 5}, {30, 30}}));
    // A background takes no part in its anchor's size, so the box after the anchor stays at 40.
    EXPECT_EQ(t::findByIdentifier(host, "after")->frame(), (ui::Rect{{40, 0}, {10, 10}}));
}

// A view that moves its top guide once the model grows, keeping its size.
struct ObservedGuide {
    std::shared_ptr<RowModel> model;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(model);
        auto view = box(10, 10, "moved");
        // A top guide of -6 lies 6 above the view's own top, so a stack aligning on it has to
        // place the view 6 lower. The box itself stays 10 by 10.
        if (model->height.get() > 10) return view.alignmentGuide(ui::alignment::top, [](const ui::ViewDimensions&) { return -6.0; });
        return view;
    }
};

TEST(LayoutIncremental, AViewWhoseGuideMovesIsPlacedAgainByItsStack) {
    auto model = std::make_shared<RowModel>();
    // With the taller box at 20, the moved one fits at 6 + 10 = 16, so the stack's size does not
    // change either. Only placement can show the new guide.
    ui::ViewHost host(ui::HStack(ui::alignment::top, 0, {box(10, 20, "tall"), ui::View(ObservedGuide{model})}), {20, 20});
    EXPECT_EQ(t::findByIdentifier(host, "moved")->frame(), (ui::Rect{{10, 0}, {10, 10}}));
    model->height.set(30);
    host.update();
    EXPECT_EQ(t::findByIdentifier(host, "moved")->frame(), (ui::Rect{{10, 6}, {10, 10}}));
    EXPECT_EQ(t::findByIdentifier(host, "tall")->frame(), (ui::Rect{{0, 0}, {10, 20}}));
}

// A body that is the case's view at the model's step: the first at 0, the changed one at 1.
class StepModel : public rx::ObservableObject {
public:
    rx::Published<int> step{this, 0};
};

struct Stepped {
    std::shared_ptr<StepModel> model;
    // Called with the current step each time the body runs, so one view type serves all the cases
    // below.
    std::function<ui::View(int)> make;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(model);
        return make(model->step.get());
    }
};

// Walks both trees in step and compares the outer and the inner frame of each pair of nodes.
// `path` collects type names on the way down, so a failure tells where in the tree it happened.
void expectSameFrames(const ui::Node& actual, const ui::Node& expected, const std::string& path) {
    EXPECT_EQ(actual.frame(), expected.frame()) << path << " is " << describe(actual.frame());
    EXPECT_EQ(actual.contentFrame(), expected.contentFrame()) << path;
    // Has to hold before the loop, which indexes both lists by the size of the first. A failure
    // leaves only this level, and the siblings of this node are still compared by the caller.
    ASSERT_EQ(actual.children().size(), expected.children().size()) << path;
    for (std::size_t i = 0; i < actual.children().size(); ++i) {
        expectSameFrames(*actual.children()[i], *expected.children()[i], path + "/" + std::string(actual.children()[i]->typeName()));
    }
}

// A view of a fixed size that notes the proposals it is measured for.
struct Probe : ui::Modifiable<Probe> {
    static constexpr std::string_view name = "Probe";
    // Shared, so copies of the probe made while views are built and kept all write to the log the
    // test reads.
    std::shared_ptr<std::vector<ui::ProposedSize>> measured;
    ui::Size size;
    Probe(std::shared_ptr<std::vector<ui::ProposedSize>> log, ui::Size fixed) : measured(std::move(log)), size(fixed) {}
    void expand(ui::detail::Expansion&) const {}
    ui::Size sizeThatFits(ui::ProposedSize proposal, const ui::LayoutContent&) const {
        measured->push_back(proposal);
        return size;
    }
    // Compares only the size: two probes made at different steps count as equal for layout,
    // whatever log they write to. That is what allows an earlier measurement to be kept.
    bool sameLayout(const Probe& other) const { return size == other.size; }
};

struct KeptLayoutCase {
    const char* name;
    // The views at a step, with the probe among them.
    std::function<ui::View(int step, ui::View probe)> make;
    // For a proposal it had answered before the change.
    bool probeMeasuredAgain;
};

class LayoutKept : public ::testing::TestWithParam<KeptLayoutCase> {};

// After the change every frame is where a fresh layout of the changed views puts it, and a view
// that did not change, in an environment that did not, is not measured again.
TEST_P(LayoutKept, MeasuresAgainOnlyWhatChangedAndLaysOutAsAFreshTree) {
    const auto& c = GetParam();
    using Proposals = std::vector<ui::ProposedSize>;
    // Builds the same tree for the updated host and for the fresh one, which differ only in the
    // model and the log they are given.
    const auto root = [&c](std::shared_ptr<StepModel> model, std::shared_ptr<Proposals> measured) {
        auto make = c.make;
        return ui::View(Stepped{std::move(model), [make, measured](int step) {
                                    // The fixed frame keeps the changing part at 200 by 100, so
                                    // what it is offered is the same at both steps.
                                    return make(step, Probe(measured, {30, 12})).frame(200, 100);
                                }});
    };
    auto model = std::make_shared<StepModel>();
    auto measured = std::make_shared<Proposals>();
    ui::ViewHost host(root(model, measured), {300, 200});
    // Taken after the first layout; the `nothing` case must not add a single measurement to it.
    const auto before = host.measureCount();
    // Moves the proposals of the first layout out and leaves the log empty, so that afterwards it
    // holds only what the change caused.
    const Proposals answered = std::exchange(*measured, {});
    model->step.set(1);
    host.update();
    // Looks for a proposal that was already answered. One the probe had not seen before does not
    // count, because a changed neighbour may leave it another length, for which it has to be
    // measured.
    const bool again = std::any_of(measured->begin(), measured->end(), [&answered](const ui::ProposedSize& proposal) {
        return std::find(answered.begin(), answered.end(), proposal) != answered.end();
    });
    EXPECT_EQ(again, c.probeMeasuredAgain);
    // Compares the characters through a `string_view`; comparing the two `const char*` would
    // compare addresses.
    if (c.name == std::string_view("nothing")) {
        EXPECT_EQ(host.measureCount(), before);
    }

    auto changed = std::make_shared<StepModel>();
    changed->step.set(1);
    // Starts at step 1 with a log of its own, so it has no earlier measurements and does not add
    // to the proposals checked above.
    ui::ViewHost fresh(root(changed, std::make_shared<Proposals>()), {300, 200});
    expectSameFrames(*host.root(), *fresh.root(), "root");
}

// Most cases put the changing view and the probe side by side, 4 apart and aligned at the top, so
// the changing view's width decides where the probe starts.
ui::View pair(ui::View first, ui::View second) { return ui::HStack(ui::alignment::top, 4, {std::move(first), std::move(second)}); }

// Digits of one width each: another number of as many digits keeps its size.
ui::View digits(const char* text) { return ui::Text(text).font(ui::Font::body().monospacedDigit()); }

// The flag says whether the probe is asked again for a proposal it had answered. It is false where
// the change lies beside the probe or is only a colour, and true in the last four cases, which
// alter the probe's own modifiers, its font or line limit from above, or its place among its
// siblings.
std::vector<KeptLayoutCase> changeCases() {
    return {
        KeptLayoutCase{"nothing", [](int, ui::View probe) { return pair(ui::Text("swing").padding(4), probe); }, false},
        KeptLayoutCase{"aTextsString", [](int step, ui::View probe) { return pair(ui::Text(step ? "swing and shuffle" : "swing"), probe); },
                       false},
        KeptLayoutCase{"aTextsColour",
                       [](int step, ui::View probe) {
                           // Only the colour differs, which leaves the text's size alone; the
                           // probe must not be drawn into a new measurement by it.
                           return pair(ui::Text("swing").foregroundColor(step ? ui::Color::red() : ui::Color::blue()), probe);
                       },
                       false},
        KeptLayoutCase{"aPadding", [](int step, ui::View probe) { return pair(ui::Text("swing").padding(step ? 10 : 4), probe); }, false},
        KeptLayoutCase{"aModifierAdded",
                       [](int step, ui::View probe) {
                           // The plain text is wrapped in a `ui::View` so that both branches of
                           // the conditional have one type.
                           return pair(step ? ui::Text("swing").opacity(0.5) : ui::View(ui::Text("swing")), probe);
                       },
                       false},
        KeptLayoutCase{"aStacksSpacing",
                       [](int step, ui::View probe) {
                           return pair(ui::VStack(ui::alignment::leading, step ? 12 : 2, {ui::Text("swing"), ui::Text("feel")}), probe);
                       },
                       false},
        KeptLayoutCase{"aViewOfAnotherType",
                       [](int step, ui::View probe) { return pair(step ? ui::View(ui::Circle()) : ui::View(ui::Text("swing")), probe); },
                       false},
        KeptLayoutCase{"aViewLessAfterIt",
                       [](int step, ui::View probe) {
                           // The probe comes first at both steps and only the text after it goes
                           // away, so it keeps its place. The last case of this table is the
                           // opposite: there the view before the probe goes away.
                           return ui::HStack(ui::alignment::top, 4,
                                             step ? std::vector<ui::View>{probe} : std::vector<ui::View>{probe, ui::Text("swing")});
                       },
                       false},
        KeptLayoutCase{"aLayoutPriority",
                       [](int step, ui::View probe) {
                           // Both texts are meant to wrap, so which of them has priority decides
                           // how the width is divided, while neither of them changes its content.
                           return ui::HStack({ui::Text("a long text that wraps").layoutPriority(step ? 1 : 0),
                                              ui::Text("another text that wraps"), probe});
                       },
                       false},
        KeptLayoutCase{"aSpacersMinimum",
                       [](int step, ui::View probe) { return ui::HStack({ui::Text("swing"), ui::Spacer(step ? 40 : 4), probe}); }, false},
        KeptLayoutCase{"aBackgroundsAlignment",
                       [](int step, ui::View probe) {
                           // Moves the 4 by 4 background from the text's middle to its corner. The
                           // text's size, and with it the probe's position, must stay as it was.
                           return pair(ui::Text("swing").background(ui::Color::red().frame(4, 4),
                                                                    step ? ui::Alignment::topLeading() : ui::Alignment::center()),
                                       probe);
                       },
                       false},
        KeptLayoutCase{"aButtonsLabel",
                       [](int step, ui::View probe) { return pair(ui::Button(step ? "Load the pattern" : "Load", [] {}), probe); }, false},
        KeptLayoutCase{"aColourOnIt",
                       [](int step, ui::View probe) {
                           // The probe carries this modifier at both steps and only the colour in
                           // it differs. In `aModifierOnIt`, by contrast, a modifier is added, and
                           // a new measurement is expected.
                           return pair(ui::Text("swing"), probe.foregroundColor(step ? ui::Color::red() : ui::Color::blue()));
                       },
                       false},
        KeptLayoutCase{"aTintAboveIt",
                       [](int step, ui::View probe) { return pair(ui::Text("swing"), probe).tint(step ? ui::Color::red() : ui::Color::blue()); },
                       false},
        // Its row grows across the stack's axis only: its width and the probe's share hold.
        KeptLayoutCase{"aSiblingsLengthAcrossTheAxis",
                       [](int step, ui::View probe) { return pair(ui::Color::red().frame(20, step ? 30 : 10), probe); }, false},
        KeptLayoutCase{"aNestedFlexibleFramesBound",
                       [](int step, ui::View probe) {
                           // The inner frame's bound goes from 30 to 120, so the text wraps
                           // differently, while the outer frame keeps its minimum of 50 and its
                           // open maximum at both steps.
                           return pair(ui::Text("swing and shuffle")
                                           .frame(ui::FlexibleFrame{.maxWidth = step ? 120.0 : 30.0})
                                           .frame(ui::FlexibleFrame{.minWidth = 50, .maxWidth = ui::infinity}),
                                       probe);
                       },
                       false},
        // The text takes what it needs first once it has the higher priority: the framed probe is
        // offered what is left, a length it was not asked for before.
        KeptLayoutCase{"aPriorityThatChangesWhatIsLeft",
                       [](int step, ui::View probe) {
                           return ui::HStack({ui::Text("a long text that wraps at the width it is offered").layoutPriority(step ? 1 : 0),
                                              probe.frame(ui::FlexibleFrame{.maxWidth = ui::infinity})});
                       },
                       false},
        KeptLayoutCase{"aCustomGuideThatMoves",
                       [](int step, ui::View probe) {
                           // The text's guide goes from its leading to its trailing edge. The
                           // probe does not set the guide and is lined up by its middle, 30 / 2 =
                           // 15, so the text changes sides while both sizes hold.
                           return ui::VStack(columnGuide, 0,
                                             {ui::Text("swing").alignmentGuide(columnGuide,
                                                                               [step](const ui::ViewDimensions& d) { return step ? d.width : 0.0; }),
                                              probe});
                       },
                       false},
        // Changes inside a view that keeps its view, modifiers and children: what holds there
        // is taken from what was measured, what does not is measured again.
        KeptLayoutCase{"aTextThatKeepsItsSizeInANestedStack",
                       [](int step, ui::View probe) { return pair(ui::VStack({digits(step ? "12" : "34"), ui::Text("feel")}), probe); }, false},
        KeptLayoutCase{"aTextThatGrowsInANestedStack",
                       [](int step, ui::View probe) {
                           // Unlike the case before it, the text gets longer, so the inner
                           // column's size may change and the probe may move; the frames are still
                           // compared with a fresh layout.
                           return pair(ui::VStack({ui::Text(step ? "swing and shuffle" : "swing"), ui::Text("feel")}), probe);
                       },
                       false},
        KeptLayoutCase{"aTextThatKeepsItsSizeOnARowsBaseline",
                       [](int step, ui::View probe) {
                           // The number keeps its size inside the column, but the row aligns on a
                           // baseline that it takes from that column. A kept size must therefore
                           // still come with the right baseline.
                           return ui::HStack(ui::alignment::firstTextBaseline, 4,
                                             {ui::VStack({digits(step ? "12" : "34"), ui::Text("feel")}),
                                              ui::Text("swing").font(ui::Font::title()), probe});
                       },
                       false},
        // Which line has the larger font moves the first baseline, not the size (digits of one
        // width each): the row lines the texts up again.
        KeptLayoutCase{"aTextThatKeepsItsSizeButMovesItsBaseline",
                       [](int step, ui::View probe) {
                           const auto title = ui::Font::title().monospacedDigit();
                           const auto body = ui::Font::body().monospacedDigit();
                           // The two lines swap their fonts: the larger is the first line at one
                           // step and the second at the other. The sum of the heights stays while
                           // the first baseline moves, so comparing sizes alone would miss the
                           // change.
                           return ui::HStack(ui::alignment::firstTextBaseline, 4,
                                             {ui::Text::attributed({{"12\n", step ? title : body}, {"34", step ? body : title}}),
                                              ui::Text("swing"), probe});
                       },
                       false},
        KeptLayoutCase{"aBaselineThatMovesInANestedColumn",
                       [](int step, ui::View probe) {
                           const auto title = ui::Font::title().monospacedDigit();
                           const auto body = ui::Font::body().monospacedDigit();
                           // The same swap one level deeper: the row learns of the moved baseline
                           // only through the column around the number.
                           return ui::HStack(ui::alignment::firstTextBaseline, 4,
                                             {ui::VStack({ui::Text::attributed({{"12\n", step ? title : body}, {"34", step ? body : title}}),
                                                          ui::Text("feel")}),
                                              ui::Text("swing"), probe});
                       },
                       false},
        KeptLayoutCase{"aSpacersMinimumInANestedStack",
                       [](int step, ui::View probe) {
                           // The minimum goes from 4 to 30 between two texts of the column, a
                           // change of the spacer alone that no text takes part in.
                           return pair(ui::VStack({ui::Text("swing"), ui::Spacer(step ? 30 : 4), ui::Text("feel")}), probe);
                       },
                       false},
        KeptLayoutCase{"aGroupsViewsInANestedStack",
                       [](int step, ui::View probe) {
                           // The group has one view or two, and the column takes them as its own
                           // children, so its list changes although its single child is the group
                           // at both steps.
                           return pair(ui::VStack({ui::Group(step ? std::vector<ui::View>{ui::Text("swing"), ui::Text("feel")}
                                                                   : std::vector<ui::View>{ui::Text("swing")})}),
                                       probe);
                       },
                       false},
        KeptLayoutCase{"groupsInGroupsInANestedStack",
                       [](int step, ui::View probe) {
                           // Here the view added lies two groups deep, so the column's list has to
                           // be gathered anew through both of them.
                           return pair(ui::VStack({ui::Text("swing"),
                                                   ui::Group({ui::Group(step ? std::vector<ui::View>{ui::Text("feel"), ui::Text("shuffle")}
                                                                             : std::vector<ui::View>{ui::Text("feel")})})}),
                                       probe);
                       },
                       false},
        KeptLayoutCase{"aLayoutPriorityInANestedStack",
                       [](int step, ui::View probe) {
                           // The frame's maximum of 120 keeps the two texts short of width, so
                           // that the priority has something to decide within the nested row.
                           return pair(ui::HStack({ui::Text("a long text that wraps").layoutPriority(step ? 1 : 0),
                                                   ui::Text("another text that wraps")})
                                           .frame(ui::FlexibleFrame{.maxWidth = 120}),
                                       probe);
                       },
                       false},
        KeptLayoutCase{"aCandidateOfAViewThatFits",
                       [](int step, ui::View probe) {
                           // Only the first candidate's text changes, and the frame offers at most
                           // 80. Which candidate is shown may thus change with the step, and the
                           // comparison with the fresh tree checks that choice.
                           return pair(ui::ViewThatFits(ui::Axes::horizontal,
                                                        {ui::Text(step ? "a caption too long for its place" : "a caption"), ui::Text("cap")})
                                           .frame(ui::FlexibleFrame{.maxWidth = 80}),
                                       probe);
                       },
                       false},
        KeptLayoutCase{"aGridCellsTextThatKeepsItsSize",
                       [](int step, ui::View probe) {
                           // The changed cell shares its column with "swing" and its row with
                           // "feel", so a kept size of the cell has to leave the other cells where
                           // they are.
                           return pair(ui::Grid({ui::GridRow({digits(step ? "12" : "34"), ui::Text("feel")}),
                                                 ui::GridRow({ui::Text("swing"), box(10, 10, "cell")})}),
                                       probe);
                       },
                       false},
        KeptLayoutCase{"anAttachedViewsSize",
                       [](int step, ui::View probe) {
                           // The background goes from 10 to 30 wide. It hangs on the text and does
                           // not count towards its size, so neither the column nor the probe may
                           // move.
                           return pair(ui::VStack({ui::Text("swing").background(ui::Color::red().frame(step ? 30 : 10, 4))}), probe);
                       },
                       false},
        KeptLayoutCase{"aModifierOnIt", [](int step, ui::View probe) { return pair(ui::Text("swing"), step ? probe.opacity(0.5) : probe); },
                       true},
        KeptLayoutCase{"aFontAboveIt", [](int step, ui::View probe) { return pair(ui::Text("swing"), probe).font(step ? ui::Font::title() : ui::Font::body()); },
                       true},
        KeptLayoutCase{"aWriteAboveIt",
                       [](int step, ui::View probe) { return pair(ui::Text("swing"), probe).environment<ui::LineLimitKey>(step ? 1 : 2); },
                       true},
        KeptLayoutCase{"itsPlaceAmongItsSiblings",
                       [](int step, ui::View probe) {
                           // The text before the probe goes away, which makes the probe the first
                           // child instead of the second. Its measurement is expected anew here.
                           return ui::HStack(ui::alignment::top, 4,
                                             step ? std::vector<ui::View>{probe} : std::vector<ui::View>{ui::Text("swing"), probe});
                       },
                       true}
    };
}

INSTANTIATE_TEST_SUITE_P(Changes, LayoutKept, ::testing::ValuesIn(changeCases()),
    [](const auto& info) { return std::string(info.param.name); });

struct ReclassifiedCase {
    const char* name;
    // A stack at a step, the changing view first in it: it stays one node. Bare at some step, so
    // that a view without modifiers is noted afresh too.
    std::function<ui::View(int step)> make;
};

class LayoutReclassified : public ::testing::TestWithParam<ReclassifiedCase> {};

// The stack's first child: the body's stack is the root's one child.
ui::NodePtr changingView(const ui::ViewHost& host) { return host.root()->children()[0]->children()[0]; }

// What layout notes of a node when it is resolved (its fixed size, whether it opens up, its
// priority, the guides it sets) follows its modifiers as they change and change back.
TEST_P(LayoutReclassified, ANodeWhoseModifiersChangeLaysOutAsAFreshOne) {
    const auto& c = GetParam();
    const auto root = [&c](std::shared_ptr<StepModel> model) { return ui::View(Stepped{std::move(model), c.make}); };
    auto model = std::make_shared<StepModel>();
    ui::ViewHost host(root(model), {200, 100});
    // Kept to compare identity: if the host replaced the node, it would be resolved from scratch
    // and the test would no longer cover a change on an existing one.
    const auto node = changingView(host);
    // The model starts at 0, so the modifier is gained, lost and gained again, all on the same
    // node and in the same host.
    for (const int step : {1, 0, 1}) {
        model->step.set(step);
        host.update();
        EXPECT_EQ(changingView(host), node) << "step " << step << ": the node is kept";
        auto fresh = std::make_shared<StepModel>();
        fresh->step.set(step);
        // Built at the current step directly, so what layout notes of its nodes comes from this
        // step's modifiers alone.
        ui::ViewHost expected(root(fresh), {200, 100});
        expectSameFrames(*host.root(), *expected.root(), "step " + std::to_string(step));
    }
}

// A text and a fixed box follow the changing view without spacing, so a wrong width of the first
// child shows in the position of the other two.
ui::View row(ui::View changing) { return ui::HStack(ui::alignment::top, 0, {std::move(changing), ui::Text("swing"), box(30, 12, "after")}); }

// Each case changes something that a stack reads before it divides its length. In
// `aPaddingAroundAFixedFrame` step 0 has an offset of 6, which leaves the width at 20, and step 1
// a padding of 6, which makes it 32: a modifier is exchanged for another in the same position.
std::vector<ReclassifiedCase> reclassifiedCases() {
    return {
        {"aFixedFrameGained", [](int step) { return row(step ? ui::Color::red().frame(20, 20) : ui::View(ui::Color::red())); }},
        // Its least length stays the fixed one; its largest is no longer it.
        {"aFixedFrameMadeFlexible",
         [](int step) {
             // At step 0 the frame is exactly 20 by 20. At step 1 the height stays at 20 but the
             // width may grow without end, so a fixed size noted earlier would give the row a view
             // that is too narrow.
             return row(step ? ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 20, .maxWidth = ui::infinity, .minHeight = 20, .maxHeight = 20})
                             : ui::Color::red().frame(20, 20));
         }},
        {"aPaddingAroundAFixedFrame",
         [](int step) { return row(step ? ui::Color::red().frame(20, 20).padding(6) : ui::Color::red().frame(20, 20).offset(6, 0)); }},
        {"aFixedFrameAroundAFlexibleOne",
         [](int step) {
             // Flexible by itself, between 10 and no limit. The fixed frame added around it at
             // step 1 makes the whole 20 by 20 and hides that flexibility from the row.
             const auto flexible = ui::Color::red().frame(ui::FlexibleFrame{.minWidth = 10, .maxWidth = ui::infinity});
             return row(step ? flexible.frame(20, 20) : flexible);
         }},
        {"aPaddingOnAViewThatOpensUp", [](int step) { return row(step ? ui::View(TwoBoxes{}).padding(4) : ui::View(TwoBoxes{})); }},
        {"aPriorityOnAViewThatOpensUp",
         [](int step) {
             // The composite opens up into two boxes, so the priority set on it has to reach the
             // row together with both of them, and to go away with the modifier.
             return ui::HStack(ui::alignment::top, 0,
                               {step ? ui::View(TwoBoxes{}).layoutPriority(1) : ui::View(TwoBoxes{}),
                                ui::Text("a long text that wraps at the width it is offered")});
         }},
        {"aPriority",
         [](int step) {
             // Both texts are long enough to compete for the 200 of the window, so the one with
             // the priority changes how they wrap.
             const auto text = ui::Text("a long text that wraps");
             return ui::HStack(ui::alignment::top, 0, {step ? text.layoutPriority(1) : ui::View(text), ui::Text("another long text that wraps")});
         }},
        {"aGuideGained",
         [](int step) {
             // The guide at -8 lowers the box by 8, to end at 18. That is within the 30 of the
             // tall box, so the row's height is the same and only the box's position tells whether
             // the guide was noted.
             const auto marked = ui::Color::red().frame(10, 10);
             return ui::HStack(ui::alignment::top, 0,
                               {step ? marked.alignmentGuide(ui::alignment::top, [](const ui::ViewDimensions&) { return -8.0; }) : marked,
                                box(10, 30, "tall")});
         }},
    };
}

INSTANTIATE_TEST_SUITE_P(Changes, LayoutReclassified, ::testing::ValuesIn(reclassifiedCases()),
    [](const auto& info) { return std::string(info.param.name); });

// A number measured at every width the window passed through, more proposals than its cache
// keeps, then changed so that it keeps its size where it fits (as many digits and one space) but
// wraps elsewhere: once the window is narrow again the frames are a fresh layout's.
TEST(LayoutIncremental, AViewMeasuredForMoreProposalsThanItKeepsTakesWhatAFreshLayoutGivesAfterAChange) {
    const struct {
        const char* name;
        // Puts the changing number into containers, so the same run covers a row aligned on
        // baselines and one of plain nested stacks.
        std::function<ui::View(ui::View)> around;
    } cases[] = {
        {"aColumnOnARowsBaseline",
         [](ui::View number) { return ui::HStack(ui::alignment::firstTextBaseline, 4, {ui::VStack({std::move(number), ui::Text("level")}), ui::Text("swing")}); }},
        {"nestedStacks",
         [](ui::View number) { return ui::VStack({ui::HStack({ui::VStack({std::move(number), ui::Text("level")}), ui::Text("swing")}), ui::Text("feel")}); }},
    };
    constexpr double narrow = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = [&c](std::shared_ptr<StepModel> model) {
            auto around = c.around;
            // Both strings have five digits of one width and one space, so they are equally long
            // on one line. The space is in another place, so they break differently when they have
            // to wrap.
            return ui::View(Stepped{std::move(model), [around](int step) { return around(digits(step ? "12 345" : "1 2345")); }});
        };
        auto model = std::make_shared<StepModel>();
        ui::ViewHost host(root(model), {narrow, 200});
        // Goes through twelve widths, 63 to 96 in steps of 3, to fill the number's kept
        // measurements with more than they hold before the change is made.
        for (int width = 1; width <= 12; ++width) host.setWindowSize({narrow + 3 * width, 200});
        // At 400 there is room for the number on one line, so the change made here does not alter
        // its size at the current width.
        host.setWindowSize({400, 200});
        model->step.set(1);
        host.update();
        // Back at the first width, where the old string had been measured. An answer kept from
        // that time would show the old line break.
        host.setWindowSize({narrow, 200});

        auto changed = std::make_shared<StepModel>();
        changed->step.set(1);
        ui::ViewHost fresh(root(changed), {narrow, 200});
        expectSameFrames(*host.root(), *fresh.root(), "root");
    }
}

// A view that observes the change inside containers that do not: only it is resolved again, and
// the containers around it are measured again from it outwards. Each case's frames after the
// change are a fresh layout's.
TEST(LayoutIncremental, AViewResolvedAgainInsideItsContainersTakesWhatAFreshLayoutGives) {
    const struct {
        const char* name;
        // Builds the containers, which do not observe the model and so are not resolved when it
        // changes.
        std::function<ui::View(ui::View)> around;
        // Builds the view at a step; it is the body of the one view that observes.
        std::function<ui::View(int)> inside;
    } cases[] = {
        // The column's width is the first row's: the grid keeps its size, the cell does not.
        {"aGridCellThatGrowsWithinItsColumn",
         [](ui::View changing) {
             // The longer text in the first row sets the column's width at both steps, so the grid
             // has the same size although the cell below has grown from "sw" to "swung".
             return ui::Grid({ui::GridRow({ui::Text("swing and shuffle"), ui::Text("feel")}), ui::GridRow({std::move(changing), box(10, 10, "cell")})});
         },
         [](int step) { return ui::Text(step ? "swung" : "sw"); }},
        {"aStackInAGridCellThatGrowsWithinItsColumn",
         [](ui::View changing) {
             // Puts a stack between the grid and the changed text: the text after it has to move,
             // even though the grid around them keeps its size.
             return ui::Grid({ui::GridRow({ui::Text("swing and shuffle"), ui::Text("feel")}),
                              ui::GridRow({ui::HStack({std::move(changing), ui::Text("x")}), box(10, 10, "cell")})});
         },
         [](int step) { return ui::Text(step ? "swung" : "sw"); }},
        // The first candidate fits once it is short, as wide as the second: the view that fits
        // keeps its size and shows the other candidate.
        {"aCandidateOfAViewThatFitsThatComesToFit",
         [](ui::View changing) {
             // Ten digits do not fit in 40, two do. At step 0 the second candidate, "34", is shown
             // and at step 1 the first, "12", which is just as wide, so the change of candidate
             // cannot be seen from the size.
             return ui::ViewThatFits(ui::Axes::horizontal, {ui::HStack({std::move(changing)}), digits("34")}).frame(ui::FlexibleFrame{.maxWidth = 40});
         },
         [](int step) { return digits(step ? "12" : "1234567890"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = [&c](std::shared_ptr<StepModel> model) {
            // The observing view is wrapped on the inside only. The box beside the containers
            // shows whether a change of their size got out to the row.
            return ui::HStack(ui::alignment::top, 4, {c.around(ui::View(Stepped{std::move(model), c.inside})), box(30, 12, "beside")});
        };
        auto model = std::make_shared<StepModel>();
        ui::ViewHost host(root(model), {300, 200});
        model->step.set(1);
        host.update();

        auto changed = std::make_shared<StepModel>();
        changed->step.set(1);
        ui::ViewHost fresh(root(changed), {300, 200});
        expectSameFrames(*host.root(), *fresh.root(), "root");
    }
}

// A column that counts how often it is measured.
struct CountingColumn : ui::Layout {
    // The layout's methods are const and the test reads the count from outside, so the counter
    // lives behind a shared pointer.
    std::shared_ptr<int> measured = std::make_shared<int>(0);
    ui::Size sizeThatFits(ui::ProposedSize proposal, const ui::LayoutSubviews& subviews) const override {
        ++*measured;
        ui::Size size;
        for (const auto& subview : subviews) {
            const auto each = subview.sizeThatFits(proposal);
            // As wide as the widest subview and as tall as all of them together, which is how
            // `placeSubviews` sets them out.
            size = {std::max(size.width, each.width), size.height + each.height};
        }
        return size;
    }
    void placeSubviews(ui::Rect bounds, ui::ProposedSize proposal, const ui::LayoutSubviews& subviews) const override {
        double y = bounds.origin.y;
        for (const auto& subview : subviews) {
            subview.place(ui::Point{bounds.origin.x, y}, proposal);
            // Asks the subview for its size and not the column, so placing does not raise the
            // count.
            y += subview.sizeThatFits(proposal).height;
        }
    }
};

// A number over its caption, as its model's step says: the caption is the wider of the two up
// to four digits.
struct SteppedNumber {
    std::shared_ptr<StepModel> model;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(model);
        const auto number = std::to_string(model->step.get());
        // The caption under the number is what keeps the stack's width steady while the number is
        // short.
        return ui::VStack(ui::alignment::leading, 2, {digits(number.c_str()).accessibilityIdentifier("number"), ui::Text("level")});
    }
};

// The column around the number is measured again only when the number's stack changes its size,
// not when the number keeps its size or only the number changes it; either way the frames are a
// fresh layout's.
TEST(LayoutIncremental, AContainerIsMeasuredAgainOnlyWhenAChangeInsideItChangesASize) {
    // All three start from 12. Going to 34 keeps the number's size, and going to 1 narrows the
    // number but not the stack, which is as wide as its caption. 123456 has six digits and is
    // wider than the caption, so the stack grows and the column must be measured again.
    const struct {
        int step;
        bool columnMeasuredAgain;
    } cases[] = {{34, false}, {1, false}, {123456, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const auto root = [](std::shared_ptr<StepModel> model, std::shared_ptr<const CountingColumn> column) {
            return ui::VStack(ui::alignment::leading, 0, {ui::CustomLayout(column, {ui::View(SteppedNumber{std::move(model)})}), box(10, 10, "below")});
        };
        auto model = std::make_shared<StepModel>();
        // Set before the host exists, so the first layout already has two digits and the later
        // change is the only one the host sees.
        model->step.set(12);
        auto column = std::make_shared<CountingColumn>();
        ui::ViewHost host(root(model, column), {200, 100});
        const int measured = *column->measured;
        model->step.set(c.step);
        host.update();
        // Compares whether the count moved at all, not by how much, since one layout may measure a
        // column for several proposals.
        EXPECT_EQ(*column->measured != measured, c.columnMeasuredAgain);

        auto changed = std::make_shared<StepModel>();
        changed->step.set(c.step);
        ui::ViewHost fresh(root(changed, std::make_shared<CountingColumn>()), {200, 100});
        expectSameFrames(*host.root(), *fresh.root(), "root");
    }
}

TEST(LayoutIncremental, ANewWindowSizeLaysOutWithoutResolving) {
    RowsFixture fixture(3);
    ui::ViewHost host(fixture.root(), {400, 800});
    const auto resolved = host.resolveCount();
    host.setWindowSize({200, 100});
    // The count of resolves must not move: a window's size concerns layout alone, so no body has
    // to run for it.
    EXPECT_EQ(host.resolveCount(), resolved);
    // Three rows of 10, 33 wide, from the top.
    EXPECT_EQ(t::findByIdentifier(host, "row0")->frame(), (ui::Rect{{0, 0}, {33, 10}}));
    EXPECT_EQ(t::findByIdentifier(host, "row2")->frame(), (ui::Rect{{0, 20}, {33, 10}}));
}

} // namespace

namespace {

// A modifier sees the view inside the layout modifiers applied after it: drawing modifiers take
// their geometry from there.
TEST(Layout, AFormStacksItsRowsAndFillsTheWidthOffered) {
    auto rows = [] { return ui::Form(ui::Group({ui::Color::red().frame(40, 20), ui::Color::green().frame(60, 30)})); };
    ui::ViewHost host(ui::VStack(ui::alignment::leading, 0, {rows()}), {300, 200});
    const auto form = t::findByType<ui::Form>(host);
    ASSERT_TRUE(form);
    const double h = ui::Form::horizontalInset, v = ui::Form::verticalInset;
    // The width is the one offered, 300. The height is the rows' 20 and 30, one spacing between
    // them and the vertical inset above and below.
    EXPECT_EQ(form->frame().size, (ui::Size{300, 20 + ui::Form::rowSpacing + 30 + 2 * v}));
    const auto colours = t::findAllByType<ui::Color>(host);
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_DOUBLE_EQ(colours[0]->frame().origin.x, form->frame().origin.x + h) << "rows start at the leading inset";
    EXPECT_DOUBLE_EQ(colours[0]->frame().origin.y, form->frame().origin.y + v);
    // The second row starts below the first one's 20 and one spacing.
    EXPECT_DOUBLE_EQ(colours[1]->frame().origin.y, colours[0]->frame().origin.y + 20 + ui::Form::rowSpacing);

    // Where nothing is offered it is as wide as its widest row and its insets.
    ui::ViewHost ideal(ui::View(rows()).fixedSize(), {300, 200});
    // `fixedSize` withholds the window's width, so the wider row of 60 decides, with an inset on
    // either side.
    EXPECT_DOUBLE_EQ(t::findByType<ui::Form>(ideal)->frame().size.width, 60 + 2 * h);
}

TEST(Layout, EachModifierSeesTheFrameOfItsLayer) {
    // The numbers at the modifiers are the indices `frameAtModifier` takes. The clip shape comes
    // before the padding and so sees 20 by 10; the opacity comes after it and sees 30 by 20.
    ui::ViewHost host(ui::View(ui::Color::white())
                          .frame(20, 10)                       // 0
                          .clipShape(ui::Shape::circle())      // 1: the 20 by 10 frame
                          .padding(5)                          // 2
                          .opacity(0.5)                        // 3: the padded frame
                          .accessibilityIdentifier("v"),       // 4
                      {100, 100});
    const auto node = t::findByIdentifier(host, "v");
    ASSERT_TRUE(node);
    // The padded 30 by 20 is centred in 100 by 100 at (35, 40), and the inner frame lies 5 further
    // in on both axes.
    const ui::Rect inner{{40, 45}, {20, 10}}, padded{{35, 40}, {30, 20}};
    EXPECT_EQ(node->frameAtModifier(1), inner);
    EXPECT_EQ(node->frameAtModifier(3), padded);
    // Nothing is applied after the last modifier, so its frame and the node's own are the same.
    EXPECT_EQ(node->frameAtModifier(4), node->frame());
    EXPECT_EQ(node->frame(), padded);
    // A background is attached by its modifier; content children by none.
    ui::ViewHost backed(ui::View(ui::Text("a")).padding(2).background(ui::Color::black()).accessibilityIdentifier("b"), {50, 50});
    const auto withBackground = t::findByIdentifier(backed, "b");
    ASSERT_TRUE(withBackground);
    std::vector<std::optional<std::size_t>> attached;
    for (const auto& child : withBackground->children()) attached.push_back(child->attachingModifier());
    // The padding is modifier 0 and the background modifier 1. The list holds one entry, so the
    // text adds no child of its own here.
    EXPECT_EQ(attached, (std::vector<std::optional<std::size_t>>{1}));
}

} // namespace

namespace {

TEST(SegmentedPickerLayout, RowsStandSideBySideInSegmentsOfOneWidth) {
    // The middle row is 30 wide and the outer ones 10. Segments sized by their own rows would
    // differ, so equal segments can only come from the widest.
    auto rows = ui::ForEachIndex(3, [](std::size_t index) {
        return ui::View(ui::Color::red().frame(index == 1 ? 30.0 : 10.0, 12)).tag(ui::AnyEquatable(static_cast<int>(index)));
    });
    ui::ViewHost host(ui::View(ui::Picker(ui::Binding<int>::constant(0), ui::View(rows), ui::Text("Title")))
                          .pickerStyle(ui::PickerStyle::segmented)
                          .fixedSize(),
                      {400, 100});
    host.update();
    const auto picker = ui::testing::findByType<ui::Picker>(host)->frame();
    // The widest row and a margin of 16, three times.
    EXPECT_EQ(picker.size, (ui::Size{3 * 46, 22}));
    const auto colours = ui::testing::findAllByType<ui::Color>(host);
    ASSERT_EQ(colours.size(), 3u);
    for (std::size_t index = 0; index < colours.size(); ++index) {
        const auto frame = colours[index]->frame();
        // Rows are centred in their segments, so the middles lie at 23, 69 and 115 from the
        // picker's start, although the rows differ in width.
        EXPECT_DOUBLE_EQ(frame.origin.x + frame.size.width / 2, picker.origin.x + 46 * (static_cast<double>(index) + 0.5));
        // Half of the picker's height of 22.
        EXPECT_DOUBLE_EQ(frame.origin.y + frame.size.height / 2, picker.origin.y + 11);
    }
}

} // namespace

namespace {

// A frame of the content's own size leaves the content where it is, whatever its alignment: a
// composite's text baseline does not push the text out of its frame.
TEST(FrameAlignment, AFrameOfTheContentsSizeLeavesItInPlace) {
    // The frame sets neither a width nor a height and only names an alignment, leading and on the
    // first baseline. It is as large as the text, so the alignment has no room to move anything.
    ui::ViewHost host(ui::VStack(ui::alignment::hCenter, 0,
                                 {ui::View(LabelText{}).frame(std::nullopt, std::nullopt,
                                                              ui::Alignment{ui::alignment::leading, ui::alignment::firstTextBaseline}),
                                  box(10, 10, "below")}),
                      {200, 100});
    const auto stack = ui::testing::findByType<ui::VStack>(host);
    const auto label = ui::testing::findByIdentifier(host, "label");
    const auto below = ui::testing::findByIdentifier(host, "below");
    ASSERT_TRUE(stack && label && below);
    // The label is the first child of a stack without spacing, so its top must be the stack's top.
    // A shift by the baseline would show here.
    EXPECT_EQ(label->frame().origin.y, stack->frame().origin.y);
    // Guards the comparison after it, which a label without any height could pass as well.
    EXPECT_GT(label->frame().size.height, 0);
    // The box follows directly under the label, which shows that the frame takes up the text's
    // height and no more.
    EXPECT_EQ(below->frame().origin.y, label->frame().origin.y + label->frame().size.height);
}

} // namespace

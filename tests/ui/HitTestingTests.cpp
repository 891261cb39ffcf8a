/*
 * Checks which view takes a point, first in whole view trees and then for single shapes. The tree
 * cases host a view, turn each probe into a window point from the frame of an identified view, and
 * compare the nearest identifier on the hit chain with the expected one. Separate tests cover
 * points outside the window and what popovers and sheets do to the chain. The shape cases ask
 * directly whether a point lies inside a shape laid out in fixed bounds.
 */
#include "ui/HitTesting.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

ui::View box(double width, double height, const std::string& id) {
    return ui::Color::red().frame(width, height).accessibilityIdentifier(id);
}
ui::View fill(const std::string& id) { return ui::Color::blue().accessibilityIdentifier(id); }

// The identifier nearest the view hit, or "" when nothing is hit.
std::string hitAt(const ui::ViewHost& host, ui::Point point) {
    // The chain starts at the view hit and goes outwards, so the first identifier met is the
    // nearest. A view without one, such as the text in a padded label, answers with that of a view
    // around it.
    for (const auto& node : ui::hitChain(host, point)) {
        if (auto id = node->accessibility().identifier) return *id;
    }
    return "";
}

// A point given inside the frame of an identified view, or inside its modifiers when asked for as
// "id.content" (where an offset moved it, for instance).
struct Probe {
    std::string in;
    // A fraction of the frame's width and height, not a distance in points.
    ui::UnitPoint at;
    std::string hit;
};

struct HitCase {
    const char* name;
    ui::View view;
    ui::Size window;
    std::vector<Probe> probes;
};

class HitTesting : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTesting, FindsTheFrontmostViewThatTakesThePoint) {
    ui::ViewHost host(GetParam().view, GetParam().window);
    // The host is shared by all the probes of a case, which only look at it and send no events.
    for (const auto& probe : GetParam().probes) {
        const bool inner = probe.in.ends_with(".content");
        // ".content" has 8 characters, so "badge.content" looks up "badge". An identifier with
        // that ending of its own could not be probed.
        const auto node = t::findByIdentifier(host, inner ? probe.in.substr(0, probe.in.size() - 8) : probe.in);
        ASSERT_TRUE(node) << probe.in;
        // The two differ once a modifier moves the content. The 40 wide base lies at x 40 to 80
        // and its badge is laid out in the middle of it, around x 60; offset by 40, the badge is
        // drawn around x 100. "badge" therefore probes the old place and hits the base,
        // "badge.content" the new one.
        const auto frame = inner ? node->contentFrame() : node->frame();
        // In a frame of 100 by 100 at the origin, the corner probe of 0.02 gives the point 2, 2.
        const ui::Point point{frame.origin.x + probe.at.x * frame.size.width, frame.origin.y + probe.at.y * frame.size.height};
        EXPECT_EQ(hitAt(host, point), probe.hit) << "at " << point.x << ", " << point.y << " in " << probe.in;
    }
}

const ui::UnitPoint centre = ui::UnitPoint::center();
// Just inside the top leading corner: still within the frame, but in the padding of a label and
// outside a circle inscribed in the frame.
const ui::UnitPoint corner{0.02, 0.02};

// Most cases put a view called "back" behind the one looked at, so a point that passes through
// reads "back" instead of nothing. A disabled view still takes its point, unlike a hidden one, a
// fully transparent one or one with hit testing off. Case names become test names, so they have to
// be unique and made of letters, digits and underscores.
std::vector<HitCase> hitCases() {
    // Sizes are chosen so that the probes land where they should. In the stack with gaps, 30 + 40
    // + 30 fills the height of 100 and the centre falls in the gap. For the round content shape,
    // of radius 50 around 50, 50, the point 2, 2 is about 68 away and outside, while 50, 2 is 48
    // away and inside. The second scrolled box lies at y 100 to 200, below the 100 high scroll
    // view, so its centre hits what is behind.
    return {
        HitCase{"ZStackLastChildOnTop",
                ui::ZStack({box(100, 100, "back"), box(40, 40, "front")}),
                {100, 100},
                {{"front", centre, "front"}, {"back", corner, "back"}}},
        HitCase{"OverlayAboveContent",
                fill("content").overlay(fill("overlay")).background(fill("background")),
                {100, 100},
                {{"content", centre, "overlay"}}},
        HitCase{"ContentAboveBackground",
                fill("content").overlay(fill("overlay").allowsHitTesting(false)).background(fill("background")),
                {100, 100},
                {{"content", centre, "content"}}},
        HitCase{"BackgroundBelowEverything",
                fill("content").allowsHitTesting(true).hidden().background(fill("background")),
                {100, 100},
                {{"background", centre, "background"}}},
        HitCase{"OuterOverlayAboveInnerOverlay",
                fill("content").overlay(fill("inner")).overlay(fill("outer")),
                {100, 100},
                {{"content", centre, "outer"}}},
        HitCase{"InnerBackgroundAboveOuterBackground",
                fill("content").hidden().background(fill("inner")).background(fill("outer")),
                {100, 100},
                {{"inner", centre, "inner"}}},
        HitCase{"AnOverlayOutsideItsViewIsStillHit",
                box(40, 40, "base").overlay(box(20, 20, "badge").offset(40, 0)),
                {120, 40},
                {{"badge.content", centre, "badge"}, {"badge", centre, "base"}}},
        HitCase{"PopoverContentAboveLaterSiblings",
                ui::ZStack(ui::Alignment::topLeading(),
                           {ui::Color::green()
                                .frame(20, 20)
                                .accessibilityIdentifier("anchor")
                                .popover(ui::Binding<bool>::constant(true), [] { return box(100, 100, "popover content"); }),
                            box(100, 100, "later sibling")}),
                {100, 100},
                {{"later sibling", centre, "popover content"}}},
        // The grid places its cells through their rows.
        HitCase{"AViewInAGridRow",
                ui::ZStack({box(100, 100, "back"), ui::Grid({ui::GridRow({box(20, 20, "first"), box(20, 20, "second")})})}),
                {100, 100},
                {{"first", centre, "first"}, {"second", centre, "second"}}},
        HitCase{"HitTestingOffPassesThrough",
                ui::ZStack({box(100, 100, "back"), box(40, 40, "front").allowsHitTesting(false)}),
                {100, 100},
                {{"front", centre, "back"}}},
        HitCase{"HiddenPassesThrough",
                ui::ZStack({box(100, 100, "back"), box(40, 40, "front").hidden()}),
                {100, 100},
                {{"front", centre, "back"}}},
        HitCase{"TransparentPassesThroughButNotAlmostTransparent",
                ui::ZStack({box(100, 100, "back"), box(40, 40, "gone").opacity(0).offset(-30, 0),
                            box(40, 40, "faint").opacity(0.01).offset(30, 0)}),
                {100, 100},
                {{"gone.content", centre, "back"}, {"faint.content", centre, "faint"}}},
        HitCase{"DisabledBlocks",
                ui::ZStack({box(100, 100, "back"), box(40, 40, "front").disabled()}),
                {100, 100},
                {{"front", centre, "front"}}},
        HitCase{"SpacerNeverClearColourAlways",
                ui::ZStack({box(100, 100, "back"),
                            ui::HStack(ui::alignment::vCenter, 0,
                                       {ui::Color::clear().frame(50, 100).accessibilityIdentifier("clear"),
                                        ui::Spacer().accessibilityIdentifier("spacer")})}),
                {100, 100},
                {{"clear", centre, "clear"}, {"spacer", centre, "back"}}},
        HitCase{"PaddingIsNotHitUnlessAContentShapeCoversIt",
                ui::ZStack({box(100, 140, "back"),
                            ui::VStack({ui::Text("Hi").padding(20).accessibilityIdentifier("padded"),
                                        ui::Text("Hi").padding(20).contentShape(ui::Rectangle()).accessibilityIdentifier("shaped")})}),
                {100, 140},
                {{"padded", centre, "padded"}, {"padded", corner, "back"}, {"shaped", corner, "shaped"}}},
        HitCase{"NothingOfAViewOutsideItsContentShape",
                ui::ZStack({box(100, 100, "back"),
                            ui::ZStack({box(100, 100, "inside")}).contentShape(ui::Circle()).accessibilityIdentifier("round")}),
                {100, 100},
                {{"round", centre, "inside"}, {"round", corner, "back"}, {"round", {0.5, 0.02}, "inside"}}},
        HitCase{"GapsOfAStackAreNotHit",
                ui::ZStack({box(100, 100, "back"), ui::VStack(ui::alignment::hCenter, 40,
                                                              {box(100, 30, "top"), box(100, 30, "bottom")})
                                                       .accessibilityIdentifier("stack")}),
                {100, 100},
                {{"stack", centre, "back"}, {"top", centre, "top"}}},
        HitCase{"ScrolledContentOnlyInsideTheScrollView",
                ui::ZStack(ui::Alignment::top(),
                           {box(100, 200, "back"),
                            ui::ScrollView(ui::VStack(ui::alignment::hCenter, 0, {box(100, 100, "first"), box(100, 100, "second")}))
                                .frame(100, 100)}),
                {100, 200},
                {{"first", centre, "first"}, {"second", centre, "back"}}},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, HitTesting, ::testing::ValuesIn(hitCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HitTesting, NothingIsHitOutsideTheWindowOrAtPointsThatAreNoNumbers) {
    ui::ViewHost host(box(100, 100, "all"), {100, 100});
    EXPECT_EQ(hitAt(host, {50, 50}), "all");
    // The box covers 0 up to but not including 100, so two frames side by side never both hold the
    // point on their shared edge.
    EXPECT_EQ(hitAt(host, {100, 50}), "") << "frames are half open";
    EXPECT_EQ(hitAt(host, {-1, 50}), "");
    // Every ordered comparison with NaN is false, so a test written as "not outside" would wrongly
    // let this point in.
    EXPECT_EQ(hitAt(host, {std::nan(""), 50}), "");
}

// The popover hangs on the anchor, yet the chain stops at the root of the presented content and
// does not go on to the anchor or the window's tree.
TEST(HitTesting, AChainEndsAtThePopoverContentItsHitIsIn) {
    ui::ViewHost host(ui::Color::green()
                          .frame(20, 20)
                          .accessibilityIdentifier("anchor")
                          .popover(ui::Binding<bool>::constant(true), [] { return box(60, 60, "content"); }),
                      {100, 100});
    const auto chain = ui::hitChain(host, t::centre(t::findByIdentifier(host, "content")));
    // Has to hold before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(chain.empty());
    ASSERT_EQ(host.presentations().size(), 1u);
    EXPECT_EQ(chain.back(), host.presentations().front().content);
    for (const auto& node : chain) EXPECT_NE(node->accessibility().identifier, "anchor");
}

TEST(HitTesting, BelowASheetNothingTakesPoints) {
    ui::ViewHost host(box(100, 100, "window").sheet(ui::Binding<bool>::constant(true), [] { return box(20, 20, "sheet"); }),
                      {100, 100});
    // Searched for in the presentation's own content, from which the sheet's place is then taken.
    const auto sheet = t::findByIdentifier(host.presentations().at(0).content, "sheet");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(hitAt(host, t::centre(sheet)), "sheet");
    // Inside the 100 by 100 box of the window but outside the 20 by 20 sheet, so only the sheet's
    // modality keeps the box from being hit.
    EXPECT_EQ(hitAt(host, {2, 2}), "") << "the window's tree lies below a modal presentation";
}

struct ShapeCase {
    const char* name;
    ui::Shape shape;
    ui::Point point;
    bool inside;
};

class ShapeContainment : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeContainment, InABoundsOf100By50At10_10) {
    // Covers x 10 to 110 and y 10 to 60. It does not start at 0, so a shape that forgets the
    // origin of its bounds gives wrong answers.
    const ui::Rect bounds{{10, 10}, {100, 50}};
    EXPECT_EQ(ui::contains(GetParam().shape, bounds, GetParam().point), GetParam().inside);
}

// Path points count from the origin of the bounds. The probe 20, 20 is 10, 10 in the path, and
// 10/100 + 10/50 = 0.3 is below 1, so inside; 100, 50 is 90, 40 there and gives 1.7, outside.
ui::Shape triangle() {
    ui::Path path;
    path.move({0, 0});
    path.addLine({100, 0});
    path.addLine({0, 50});
    path.closeSubpath();
    return ui::Shape::path(path);
}

// The control points lie above the bounds at y -16, but the curve itself only rises to (2 * 50 - 6
// * 16) / 8 = 0.5 in the middle. The probe 15, 15 is 5, 5 in the path: inside the polygon through
// the control points, yet outside the curve, which is still at about y 27 there. Testing against
// that polygon would fail the case.
ui::Shape arch() {
    ui::Path path;
    path.move({0, 50});
    path.addCurve({100, 50}, {0, -16}, {100, -16});
    path.closeSubpath();
    return ui::Shape::path(path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeContainment,
    ::testing::Values(ShapeCase{"RectangleInside", ui::Rectangle(), {109.9, 59.9}, true},
                      ShapeCase{"RectangleRightEdgeOpen", ui::Rectangle(), {110, 30}, false},
                      ShapeCase{"RectangleInset", ui::Rectangle().inset(10), {15, 15}, false},
                      ShapeCase{"RectangleInsetInside", ui::Rectangle().inset(10), {25, 25}, true},
                      ShapeCase{"RoundedCornerCut", ui::RoundedRectangle(10), {12, 12}, false},
                      ShapeCase{"RoundedCornerArc", ui::RoundedRectangle(10), {15, 15}, true},
                      ShapeCase{"RoundedEdge", ui::RoundedRectangle(10), {60, 10.5}, true},
                      ShapeCase{"CapsuleEnd", ui::Capsule(), {107, 15}, false},
                      ShapeCase{"CapsuleMiddle", ui::Capsule(), {35, 35}, true},
                      ShapeCase{"CircleIsInscribed", ui::Circle(), {30, 35}, false},
                      ShapeCase{"CircleCentre", ui::Circle(), {60, 11}, true},
                      ShapeCase{"EllipseEnd", ui::Shape::ellipse(), {11, 35}, true},
                      ShapeCase{"EllipseCorner", ui::Shape::ellipse(), {15, 15}, false},
                      ShapeCase{"PathInside", triangle(), {20, 20}, true},
                      ShapeCase{"PathOutside", triangle(), {100, 50}, false},
                      ShapeCase{"CurveInside", arch(), {60, 35}, true},
                      ShapeCase{"CurveOutside", arch(), {15, 15}, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

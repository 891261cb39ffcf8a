/*
 * Lays out views of infinite length in a window of 100 by 80 and compares where they end up with
 * exact rectangles. Each row of a table holds a tree built from the small helpers and the frames
 * it should give. One loop hosts each tree, checks that no node kept an infinite length, then
 * finds the views by the identifiers "e" and "b", so a new row has to use the same two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

// False for infinity and for NaN alike, so it also catches what arithmetic on an infinite length,
// such as infinity minus infinity, leaves behind.
bool finite(const ui::Rect& r) {
    return std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && std::isfinite(r.size.width) && std::isfinite(r.size.height);
}

std::string describe(const ui::Rect& r) {
    return "{" + std::to_string(r.origin.x) + ", " + std::to_string(r.origin.y) + ", " + std::to_string(r.size.width) + ", " +
           std::to_string(r.size.height) + "}";
}

ui::View box(double width, double height, const char* id) { return ui::Color::red().frame(width, height).accessibilityIdentifier(id); }
// Fixed frames of infinite length, along one axis or both.
ui::View endlessWide() { return ui::Color::blue().frame(ui::infinity, 20).accessibilityIdentifier("e"); }
ui::View endlessTall() { return ui::Color::blue().frame(20, ui::infinity).accessibilityIdentifier("e"); }
ui::View endless() { return ui::Color::blue().frame(ui::infinity, ui::infinity).accessibilityIdentifier("e"); }

// A view without end takes the room its container has for it: the window, a stack's share of
// what its other children leave, the content an overlay lies on, a frame's bounds.
TEST(EndlessChildLayout, EveryContainerPlacesAViewWithoutEndInTheRoomItHas) {
    // The stacks put 8 between children. In "row", 100 - 10 - 8 leaves 82 for "e" and puts "b" at
    // x 90. In "columnAcross" the children take 20 + 8 + 10 = 38 of the 80 in height, so the
    // column starts at (80 - 38) / 2 = 21 and "b" at 21 + 20 + 8 = 49.
    const struct {
        const char* name;
        ui::View view;
        ui::Rect endless;  // "e", inside its frame
        ui::Rect neighbour; // "b", where there is one
    } cases[] = {
        {"layers", ui::ZStack({endless(), box(10, 10, "b")}), {{0, 0}, {100, 80}}, {{45, 35}, {10, 10}}},
        {"layersTopLeading", ui::ZStack(ui::Alignment::topLeading(), {endlessWide(), box(10, 10, "b")}), {{0, 30}, {100, 20}},
         {{0, 30}, {10, 10}}},
        {"row", ui::HStack({endlessWide(), box(10, 10, "b")}), {{0, 30}, {82, 20}}, {{90, 35}, {10, 10}}},
        {"rowAcross", ui::HStack({endlessTall(), box(10, 10, "b")}), {{31, 0}, {20, 80}}, {{59, 35}, {10, 10}}},
        {"column", ui::VStack({endlessTall(), box(10, 10, "b")}), {{40, 0}, {20, 62}}, {{45, 70}, {10, 10}}},
        {"columnAcross", ui::VStack({endlessWide(), box(10, 10, "b")}), {{0, 21}, {100, 20}}, {{45, 49}, {10, 10}}},
        {"overlay", box(40, 30, "b").overlay(endless()), {{30, 25}, {40, 30}}, {{30, 25}, {40, 30}}},
        {"background", box(40, 30, "b").background(endless()), {{30, 25}, {40, 30}}, {{30, 25}, {40, 30}}},
        {"grid", ui::Grid({ui::GridRow({endlessWide(), box(10, 10, "b")})}), {{0, 30}, {82, 20}}, {{90, 35}, {10, 10}}},
        {"fixedFrame", endless().frame(60, 40), {{20, 20}, {60, 40}}, {}},
        {"fixedFrameBottomTrailing", endlessWide().frame(60, 40, ui::Alignment::bottomTrailing()), {{20, 40}, {60, 20}}, {}},
        {"flexibleFrame", endless().frame(ui::FlexibleFrame{.maxWidth = 60, .maxHeight = 40}), {{20, 20}, {60, 40}}, {}},
        {"padding", endless().padding(5), {{5, 5}, {90, 70}}, {}},
        {"fixedSize", ui::ZStack({endless().fixedSize()}), {{0, 0}, {100, 80}}, {}},
        {"scrollsVertically", ui::ScrollView(ui::Axes::vertical, true, endlessWide()), {{0, 0}, {100, 20}}, {}},
        {"scrollsHorizontally", ui::ScrollView(ui::Axes::horizontal, true, endlessTall()), {{0, 0}, {20, 80}}, {}},
        {"geometryReader", ui::GeometryReader([](const ui::GeometryProxy&) { return endless(); }), {{0, 0}, {100, 80}}, {}},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(c.view, {100, 80});
        // The predicate takes every node, so an infinite length in a container shows up too, not
        // just one in "e".
        for (const auto& node : t::findAll(host.root(), [](const ui::Node&) { return true; })) {
            EXPECT_TRUE(finite(node->frame()) && finite(node->contentFrame()))
                << c.name << ": " << describe(node->frame()) << " around " << describe(node->contentFrame());
        }
        const auto endlessNode = t::findByIdentifier(host, "e");
        // Stops the whole test, later rows included, since the next lines read through the node.
        ASSERT_TRUE(endlessNode) << c.name;
        // The content frame is the one inside the modifiers: under "padding" it is 5 in from each
        // edge of the window, hence 90 by 70.
        EXPECT_EQ(endlessNode->contentFrame(), c.endless) << c.name << ": " << describe(endlessNode->contentFrame());
        // Rows without a "b" leave their neighbour rectangle empty, and it is not compared.
        if (const auto neighbour = t::findByIdentifier(host, "b")) {
            EXPECT_EQ(neighbour->frame(), c.neighbour) << c.name << ": " << describe(neighbour->frame());
        }
    }
}

} // namespace

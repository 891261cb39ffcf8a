/*
 * Opens popovers, menus, sheets and alerts over a blue window and checks how they are drawn. A
 * test builds a view, lets a ui::ViewHost lay it out, turns the host into a display list with
 * render::displayList and picks items out of that list by position: the window's own items come
 * first, then those of the presentations. Several tests then rasterise the same list with draw()
 * and sample single pixels, so that a list that reads well but paints wrongly is caught too. The
 * outline tests need no host and call render::popoverOutline directly.
 */
#include "render/PresentationDrawing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RenderTesting.hpp"
#include "render/Chrome.hpp"
#include "render/TreeDrawing.hpp"
#include "ui/Interaction.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

using namespace render::testing;

// Matches the background that window() paints, so a pixel that still has this colour shows the
// bare window.
const ui::Color::Components windowColor{0, 0, 1, 1};
// 8-bit channels scaled to 0..1: 0x2B becomes 43 / 255, about 0.169. The tests compare against it
// with a tolerance of 0.03, a little over seven 8-bit steps.
const ui::Color::Components panelColor{0x2B / 255.0, 0x2D / 255.0, 0x33 / 255.0, 1};

ui::Rect rect(double x, double y, double width, double height) { return {{x, y}, {width, height}}; }

// A blue window with an anchor of `anchorSize` where `where` puts it.
ui::View window(ui::Alignment where, ui::View anchor) {
    // The frame stretches to the host's size and places the anchor inside it. The background must
    // come after the frame: applied to the anchor first, the blue would lie behind the anchor
    // alone.
    return anchor.frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = where})
        .background(ui::Color::rgb(0, 0, 1));
}

ui::View anchorBox() { return ui::View(ui::Color::rgb(0, 1, 0)).frame(20, 10); }

// The constant binding keeps the popover presented from the start, with no click to simulate.
// Without `edge`, arrowEdge stays empty and the test names no side of its own.
ui::View popoverOf(ui::View anchor, std::optional<ui::Edges> edge = std::nullopt) {
    ui::PopoverOptions options;
    options.arrowEdge = edge;
    return anchor.popover(ui::Binding<bool>::constant(true), options, [] { return ui::View(ui::Color::rgb(1, 0, 0)).frame(60, 30); });
}

// The point of the outline farthest outside the panel: the arrow's tip, or a point on the panel.
ui::Point farthestOutside(const render::Outline& outline, ui::Rect panel) {
    // If no point lies strictly outside, this origin is what comes back, which a test would see as
    // a tip on the panel's corner.
    ui::Point farthest = panel.origin;
    double distance = 0;
    // Kept in a local so that the path outlives the loop over its elements.
    const ui::Path path = outline.toPath();
    for (const auto& element : path.elements()) {
        for (const auto& point : element.points) {
            // The largest of the four signed overshoots, left, right, top and bottom; it is
            // positive only outside the panel. For the panel at 50 50, 100 by 60, the point 100 42
            // gives -50, -50, 8 and -68, so it lies 8 outside.
            const double outside = std::max({panel.origin.x - point.x, point.x - panel.origin.x - panel.size.width,
                                             panel.origin.y - point.y, point.y - panel.origin.y - panel.size.height});
            // The comma keeps both assignments under the one condition. Being strict, the
            // comparison keeps the first of several equally distant points.
            if (outside > distance) distance = outside, farthest = point;
        }
    }
    return farthest;
}

// ---- Popovers

TEST(PopoverOutline, TheArrowPointsAtTheAnchorFromTheEdgeFacingIt) {
    struct Case {
        const char* name;
        ui::Rect anchor;
        std::optional<ui::Point> tip; // none: a plain rounded panel
    };
    // The panel is 100 by 60 at 50 50; the anchor lies 8 (the arrow's length) away.
    const ui::Rect panel = rect(50, 50, 100, 60);
    // The tip sits at the middle of the anchor's facing edge, held at least 20 from the panel's
    // corners. An anchor spanning x 0 to 20 has its middle at 10, which moves to 50 + 20 = 70; one
    // spanning y 90 to 110 has it at 100, which moves to 110 - 20 = 90. A side 30 long has no room
    // for 20 at both ends, hence the plain panel in the check after the loop.
    const std::vector<Case> cases = {
        {"anchor above: arrow on the top edge", rect(90, 32, 20, 10), ui::Point{100, 42}},
        {"anchor below: arrow on the bottom edge", rect(60, 118, 20, 10), ui::Point{70, 118}},
        {"anchor to the left: arrow on the leading edge", rect(22, 70, 20, 10), ui::Point{42, 75}},
        {"anchor to the right: arrow on the trailing edge", rect(158, 90, 20, 20), ui::Point{158, 90}},
        {"anchor beyond the corner: arrow kept clear of it", rect(0, 32, 20, 10), ui::Point{70, 42}},
        {"anchor overlapping the panel: no arrow", rect(60, 60, 20, 10), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outline = render::popoverOutline(panel, c.anchor);
        // Without an arrow there is no tip to measure, so these cases check that the panel's
        // rectangle comes back unchanged and go on to the next one.
        if (!c.tip) {
            EXPECT_EQ(outline.kind, render::Outline::Kind::roundedRectangle);
            EXPECT_EQ(outline.rect, panel);
            continue;
        }
        ASSERT_EQ(outline.kind, render::Outline::Kind::path);
        const ui::Point tip = farthestOutside(outline, panel);
        EXPECT_NEAR(tip.x, c.tip->x, 1e-9);
        EXPECT_NEAR(tip.y, c.tip->y, 1e-9);
    }
    // Too short along the facing edge for the arrow beside the rounded corners.
    EXPECT_EQ(render::popoverOutline(rect(50, 50, 30, 60), rect(55, 32, 20, 10)).kind, render::Outline::Kind::roundedRectangle);
}

TEST(PopoverOutline, IsOneClosedRunAroundThePanelWhicheverEdgeTheArrowSitsOn) {
    const ui::Rect panel = rect(50, 50, 100, 60);
    // One anchor for each side of the panel, since the arrow interrupts a different stretch of the
    // outline each time.
    for (const auto& anchor : {rect(90, 32, 20, 10), rect(60, 118, 20, 10), rect(22, 70, 20, 10), rect(158, 90, 20, 20)}) {
        const auto outline = render::popoverOutline(panel, anchor);
        ASSERT_EQ(outline.kind, render::Outline::Kind::path);
        const ui::Path path = outline.toPath();
        const auto& elements = path.elements();
        // A move starts a new run, so exactly one move means that the arrow is part of the same
        // run as the panel's sides and corners.
        const auto moves = std::count_if(elements.begin(), elements.end(),
                                         [](const ui::Path::Element& e) { return e.kind == ui::Path::Element::Kind::move; });
        EXPECT_EQ(moves, 1) << "a second run would be closed straight across the panel; anchor at " << anchor.origin.x << ","
                            << anchor.origin.y;
    }
}

TEST(PopoverDrawing, APanelWithItsArrowAndShadowHoldsTheContentAboveTheWindow) {
    // The 20 by 10 anchor is centred at the top of a window 200 wide, so it spans x 90 to 110. The
    // 60 by 30 panel is centred below it at x 100 - 30 = 70, and y is 10 plus the arrow's 8.
    ui::ViewHost host(window(ui::Alignment::top(), popoverOf(anchorBox())), {200, 100});
    ASSERT_EQ(host.presentations().size(), 1u);
    const ui::Rect panel = host.presentations()[0].frame; // 70 18 60 30, below the anchor at 90 0
    ASSERT_EQ(panel, rect(70, 18, 60, 30));
    const render::ImageCatalog images;
    const auto list = render::displayList(host, images);

    // The window's tree, then the panel's fill, its clipped content and its edge.
    ASSERT_EQ(list.items.size(), 5u);
    // Items 0 and 1 are the window's background and the anchor. std::get throws when an item is of
    // another kind, which ends the test as a failure, so the order of the list is checked along
    // the way.
    const auto& fill = std::get<render::FillItem>(list.items[2].value);
    EXPECT_EQ(fill.outline.kind, render::Outline::Kind::path);
    ASSERT_TRUE(fill.paint.shadow);
    EXPECT_FALSE(fill.paint.shadow->inner);
    const auto& clip = std::get<render::Group>(list.items[3].value);
    // The content is clipped to the rounded panel without its arrow, whereas the fill and the edge
    // follow the outline that includes it.
    EXPECT_EQ(std::get<render::ClipEffect>(clip.effect).outline.description(), "roundedRect 70 18 60 30 radius 10");
    ASSERT_EQ(clip.items.size(), 1u);
    // Wraps the group's items in a list of their own, because the list can describe itself as
    // text. The size is left empty, hence "size 0 0".
    const render::DisplayList content{{}, clip.items};
    EXPECT_EQ(content.description(), "size 0 0\nfill rect 70 18 60 30 #FF0000\n");
    EXPECT_EQ(std::get<render::StrokeItem>(list.items[4].value).outline.toPath(), fill.outline.toPath());

    const auto bitmap = draw(list);
    // The panel covers x 70 to 130 and y 18 to 48, and the arrow reaches from y 18 up to its tip
    // at y 10. So 100 30 falls in the content and 100 15 on the arrow's middle line.
    EXPECT_TRUE(near(bitmap.pixel(100, 30), red)) << "the content";
    EXPECT_TRUE(near(bitmap.pixel(100, 15), panelColor, 0.03)) << "inside the arrow";
    EXPECT_TRUE(near(bitmap.pixel(75, 4), windowColor, 0.03)) << "beside the arrow";
    // Four below the panel's bottom edge at y 48, near enough for the shadow to show; y 95 further
    // down is 47 away and has to be plain window again.
    const auto belowPanel = bitmap.pixel(100, 52);
    EXPECT_LT(belowPanel.blue, 0.9) << "the shadow darkens the window under the panel";
    EXPECT_TRUE(near(bitmap.pixel(100, 95), windowColor, 0.03)) << "far from the panel";
}

TEST(PopoverDrawing, OneOpenedFromInsideAnotherIsDrawnAboveIt) {
    // The outer popover's content presents a popover of its own.
    const auto inner = [] {
        // This popover belongs to the outer one's content, so it can only be presented once that
        // content exists. The host is expected to list the outer one first.
        return ui::View(ui::Color::rgb(1, 0, 0)).frame(60, 30).popover(ui::Binding<bool>::constant(true), [] {
            return ui::View(ui::Color::rgb(1, 1, 0)).frame(40, 20);
        });
    };
    ui::ViewHost host(window(ui::Alignment::top(), anchorBox().popover(ui::Binding<bool>::constant(true), inner)), {200, 120});
    ASSERT_EQ(host.presentations().size(), 2u);
    const render::ImageCatalog images;
    const auto list = render::displayList(host, images);
    // Two items for the window and three for each popover: fill, clipped content and edge. That
    // puts the content groups at 3 and 6.
    ASSERT_EQ(list.items.size(), 8u);
    const auto& outerContent = std::get<render::Group>(list.items[3].value);
    const auto& innerContent = std::get<render::Group>(list.items[6].value);
    EXPECT_EQ(std::get<render::FillItem>(outerContent.items.at(0).value).outline.rect, host.presentations()[0].frame);
    EXPECT_EQ(std::get<render::FillItem>(innerContent.items.at(0).value).outline.rect, host.presentations()[1].frame);
    const ui::Rect top = host.presentations()[1].frame;
    const auto bitmap = draw(list);
    // An offset of 20 10 is the middle of the 40 by 20 yellow content. Were the outer popover
    // drawn later, its red content or its panel could cover this spot.
    EXPECT_TRUE(near(bitmap.pixel(static_cast<int>(top.origin.x + 20), static_cast<int>(top.origin.y + 10)), {1, 1, 0, 1}));
}

// ---- Menus

struct MenuFixture {
    // Starts at 2, the tag of the "Two" rows, so that row is the chosen one unless a case changes
    // the value.
    std::shared_ptr<int> selection = std::make_shared<int>(2);
    ui::Binding<int> binding() const {
        // Both closures hold the shared pointer itself, so the integer lives as long as the
        // binding does, even past the fixture, and a write through the binding is seen by later
        // reads.
        return ui::Binding<int>([value = selection] { return *value; }, [value = selection](int next) { *value = next; });
    }
};

// Searches depth first, a node before its children, and returns null when nothing in the tree
// presents a menu. The node passed in must not be null.
ui::NodePtr firstPresentingMenu(const ui::NodePtr& node) {
    if (ui::presentsMenu(*node)) return node;
    for (const auto& child : node->children()) {
        if (auto found = firstPresentingMenu(child)) return found;
    }
    return nullptr;
}

// The window with its menu opened.
struct OpenMenu {
    ui::ViewHost host;
    // A constructor can't use ASSERT, which returns from the function, so a failure here is
    // recorded and the test runs on. The && keeps a null node from reaching openMenu. The update
    // must follow the opening, as the tests read the presentation straight after construction.
    explicit OpenMenu(ui::View trigger) : host(window(ui::Alignment::topLeading(), std::move(trigger)), {200, 160}) {
        const auto menu = firstPresentingMenu(host.root());
        EXPECT_TRUE(menu && ui::openMenu(host, menu));
        host.update();
    }
    // at() throws if no menu opened, instead of reading past the end.
    const ui::Presentation& presentation() const { return host.presentations().at(0); }
    render::DisplayList list() const { return render::displayList(host, render::ImageCatalog()); }
};

// The images drawn outside the menu's trigger (a pop-up picker's trigger has a chevron of its own).
std::vector<const render::ImageItem*> images(const std::vector<render::Item>& items, ui::Rect trigger) {
    // True when the whole box lies within the trigger, shared edges included; an image that sticks
    // out partly still counts as the menu's.
    auto inside = [&](ui::Rect box) {
        return box.origin.x >= trigger.origin.x && box.origin.y >= trigger.origin.y &&
               box.origin.x + box.size.width <= trigger.origin.x + trigger.size.width &&
               box.origin.y + box.size.height <= trigger.origin.y + trigger.size.height;
    };
    // These point into `items`, so the caller has to keep its display list alive while it uses
    // them. Groups are not searched: the checkmarks are expected at the top level of the list.
    std::vector<const render::ImageItem*> found;
    for (const auto& item : items) {
        const auto* image = std::get_if<render::ImageItem>(&item.value);
        if (image && !inside(image->frame)) found.push_back(image);
    }
    return found;
}

double centreY(ui::Rect box) { return box.origin.y + box.size.height / 2; }

TEST(MenuDrawing, AChosenEntryShowsACheckmarkInTheLeadingMargin) {
    struct Case {
        const char* name;
        // A function, not a finished view, so that each case builds its picker on a fresh fixture
        // and may change the selection first.
        std::function<ui::View(const MenuFixture&)> trigger;
        std::vector<std::string> checked; // the texts of the entries with a checkmark
    };
    const std::vector<Case> cases = {
        {"a menu-style picker: the row holding its selection",
         [](const MenuFixture& f) {
             return ui::View(ui::Picker("Kind", f.binding(),
                                        ui::Group({ui::View(ui::Text("One")).tag(1), ui::View(ui::Text("Two")).tag(2),
                                                   ui::View(ui::Text("Three")).tag(3)})))
                 .pickerStyle(ui::PickerStyle::menu);
         },
         {"Two"}},
        {"a picker whose selection no row holds: none",
         [](const MenuFixture& f) {
             *f.selection = 7;
             // The one row has tag 1 while the selection is 7, so no row matches and no mark is
             // expected.
             return ui::View(ui::Picker("Kind", f.binding(), ui::Group({ui::View(ui::Text("One")).tag(1)}))).pickerStyle(ui::PickerStyle::menu);
         },
         {}},
        {"a menu: the toggles that are on, and the row of a picker listed inside it",
         [](const MenuFixture& f) {
             // The picker's rows are listed in the menu itself, so marks from toggles and from a
             // picker appear together. The expected texts run from top to bottom, because the
             // marks are compared with them by index.
             return ui::View(ui::Menu("More", ui::Group({ui::Toggle("Loop", ui::Binding<bool>::constant(true)),
                                                         ui::Toggle("Swing", ui::Binding<bool>::constant(false)),
                                                         ui::Button("Reset", [] {}),
                                                         ui::Picker("Kind", f.binding(),
                                                                    ui::Group({ui::View(ui::Text("One")).tag(1),
                                                                               ui::View(ui::Text("Two")).tag(2)}))})));
         },
         {"Loop", "Two"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFixture fixture;
        OpenMenu menu(c.trigger(fixture));
        ASSERT_EQ(menu.host.presentations().size(), 1u);
        const ui::Rect panel = menu.presentation().frame;
        const auto list = menu.list();
        // The anchor's frame is the trigger's, which leaves the pop-up picker's own chevron out of
        // the count.
        const auto marks = images(list.items, menu.presentation().anchor->contentFrame());
        ASSERT_EQ(marks.size(), c.checked.size());
        for (std::size_t index = 0; index < marks.size(); ++index) {
            const auto entry = ui::testing::findByText(menu.presentation().content, c.checked[index]);
            ASSERT_TRUE(entry);
            EXPECT_EQ(marks[index]->image->name, "checkmark");
            EXPECT_TRUE(marks[index]->isTemplate);
            // The mark must end before the leading inset does and, by the next check, start no
            // further left than the panel; together they keep it in the margin, clear of the text.
            EXPECT_LE(marks[index]->frame.origin.x + marks[index]->frame.size.width, panel.origin.x + ui::menuInsets.leading);
            EXPECT_GE(marks[index]->frame.origin.x, panel.origin.x);
            EXPECT_NEAR(centreY(marks[index]->frame), centreY(entry->frame()), 0.5) << c.checked[index];
        }
    }
}

TEST(MenuDrawing, ARoundedPanelWithItsEntriesAndSeparatorsAcrossIt) {
    MenuFixture fixture;
    OpenMenu menu(ui::View(ui::Picker("Kind", fixture.binding(),
                                      ui::Group({ui::View(ui::Text("One")).tag(1), ui::View(ui::Divider()), ui::View(ui::Text("Two")).tag(2)})))
                      .pickerStyle(ui::PickerStyle::menu));
    const ui::Rect panel = menu.presentation().frame;
    const auto list = menu.list();
    // The window's tree (its background and the picker's label), then the panel, its content,
    // its edge and the checkmark.
    ASSERT_GE(list.items.size(), 4u);
    // Counted from the end, so the test does not depend on how many items the trigger adds to the
    // window's tree. The size check before it matters: the subtraction is unsigned and would wrap
    // around on a shorter list.
    const auto chromeStart = list.items.size() - 4;
    const auto& fill = std::get<render::FillItem>(list.items[chromeStart].value);
    EXPECT_EQ(fill.outline.description(), render::Outline::roundedRectangle(panel, {6, 6}).description());
    EXPECT_TRUE(fill.paint.shadow);
    const auto& content = std::get<render::Group>(list.items[chromeStart + 1].value);
    // Within the content, a fill can only be the divider and a text is a row's label, so sorting
    // by kind is enough to check both.
    std::vector<const render::FillItem*> lines;
    std::vector<std::string> texts;
    for (const auto& item : content.items) {
        if (const auto* line = std::get_if<render::FillItem>(&item.value)) lines.push_back(line);
        if (const auto* text = std::get_if<render::TextItem>(&item.value)) texts.push_back(text->request.runs.at(0).text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"One", "Two"}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->paint, ui::Paint(render::chrome::separator()));
    EXPECT_DOUBLE_EQ(lines[0]->outline.rect.origin.x, panel.origin.x + 6) << "across the panel, clear of its corners";
    // 6 is left free at each side, matching the panel's corner radius, so the line is 12 shorter
    // than the panel.
    EXPECT_DOUBLE_EQ(lines[0]->outline.rect.size.width, panel.size.width - 12);
    EXPECT_DOUBLE_EQ(lines[0]->outline.rect.size.height, 1);
    EXPECT_TRUE(std::holds_alternative<render::StrokeItem>(list.items[chromeStart + 2].value));
    EXPECT_TRUE(std::holds_alternative<render::ImageItem>(list.items[chromeStart + 3].value));

    // Drawn at twice the size, so inPanel doubles its point coordinates to reach the right pixel.
    const auto bitmap = draw(list, 2);
    const auto inPanel = [&](double x, double y) {
        return bitmap.pixel(static_cast<int>(2 * (panel.origin.x + x)), static_cast<int>(2 * (panel.origin.y + y)));
    };
    EXPECT_TRUE(near(inPanel(panel.size.width - 4, panel.size.height / 2), panelColor, 0.03)) << "the panel's fill";
    // At 0.2 0.2 the point is about 8 from the corner's centre at 6 6, beyond the radius of 6. The
    // wider tolerance leaves room for the panel's shadow on the window.
    EXPECT_TRUE(near(inPanel(0.2, 0.2), windowColor, 0.12)) << "its corner is rounded";
}

TEST(MenuDrawing, AnEntryThatOpensANestedMenuShowsAChevronInTheTrailingMargin) {
    OpenMenu menu(ui::View(ui::Menu("More", ui::Group({ui::Button("Reset", [] {}), ui::Menu("Copy To", ui::Group({ui::Button("Verse", [] {})}))}))));
    const ui::Rect panel = menu.presentation().frame;
    const auto entry = ui::testing::findByText(menu.presentation().content, "Copy To");
    ASSERT_TRUE(entry);
    const auto list = menu.list();
    std::vector<const render::StrokeItem*> chevrons;
    for (const auto& item : list.items) {
        const auto* stroke = std::get_if<render::StrokeItem>(&item.value);
        // The panel's edge is a stroke too; the kind of outline tells it from the chevron, which
        // is a free path.
        if (stroke && stroke->outline.kind == render::Outline::Kind::path) chevrons.push_back(stroke);
    }
    ASSERT_EQ(chevrons.size(), 1u) << "only the nested menu's entry";
    const ui::Rect box = chevrons[0]->outline.bounds();
    // Mirrors the checkmark test on the other side: the chevron has to lie between the start of
    // the trailing inset and the panel's right edge.
    EXPECT_GE(box.origin.x, panel.origin.x + panel.size.width - ui::menuInsets.trailing);
    EXPECT_LE(box.origin.x + box.size.width, panel.origin.x + panel.size.width);
    EXPECT_NEAR(centreY(box), centreY(entry->frame()), 0.5);
}

// ---- Sheets and alerts

TEST(ModalDrawing, SheetsAndAlertsDimTheWindowBehindACentredPanel) {
    struct Case {
        const char* name;
        ui::View view;
    };
    const std::vector<Case> cases = {
        {"sheet", anchorBox().sheet(ui::Binding<bool>::constant(true), [] { return ui::View(ui::Color::rgb(1, 0, 0)).frame(80, 40); })},
        {"alert", anchorBox().alert("Delete?", ui::Binding<bool>::constant(true), [] { return ui::View(ui::Button("OK", {})); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The anchor sits in the top left corner, which leaves the top right free for sampling the
        // dimmed window.
        ui::ViewHost host(window(ui::Alignment::topLeading(), c.view), {200, 120});
        ASSERT_EQ(host.presentations().size(), 1u);
        const ui::Rect panel = host.presentations()[0].frame;
        const render::ImageCatalog images;
        const auto list = render::displayList(host, images);
        ASSERT_GE(list.items.size(), 6u);
        // After the window's background and anchor: the dimming, then the panel.
        const render::DisplayList dimming{{}, {list.items[2]}};
        // The dimming must cover the full 200 by 120 window, including the anchor.
        EXPECT_EQ(dimming.description(), "size 0 0\nfill rect 0 0 200 120 " + render::chrome::dimming().description() + "\n");
        EXPECT_EQ(std::get<render::FillItem>(list.items[3].value).outline.description(),
                  render::Outline::roundedRectangle(panel, {10, 10}).description());

        const auto bitmap = draw(list);
        const auto dimmed = bitmap.pixel(195, 5);
        // 0x66 / 255 is 0.4, so the window's blue drops from 1 to about 0.6. Alpha stays 1 because
        // the window beneath is opaque.
        EXPECT_NEAR(dimmed.blue, 1 - 0x66 / 255.0, 0.02) << "the window behind is dimmed";
        EXPECT_NEAR(dimmed.alpha, 1, 1e-9);
        // Only 2 below the panel's top edge. The blue window has no red of its own, so more red
        // here comes from the panel or its content.
        const auto centre = bitmap.pixel(static_cast<int>(panel.origin.x + panel.size.width / 2), static_cast<int>(panel.origin.y + 2));
        EXPECT_GT(centre.red, dimmed.red) << "the panel is not dimmed";
    }
}

} // namespace

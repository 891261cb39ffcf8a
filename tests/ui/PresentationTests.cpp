/*
 * Checks where popovers, sheets, alerts and menus are placed, how they stack, what closes them and
 * how assistive technology sees them. A typical test builds a small view tree in a host with a
 * known window size, opens presentations through a bound flag or a tap, and reads the host's
 * presentation stack, where index 0 is the lowest. Flags live outside the views and log what is
 * written through their bindings, which separates a change made by the host from one made by the
 * test. A test that changes such outside state directly has to mark a node with setNeedsUpdate and
 * call update before looking again.
 */
#include "ui/Presentation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/HitTesting.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

// A flag kept outside the views, with every write logged.
struct Flag {
    // Shared, so a test and the bindings handed to the views read and write the same bool.
    std::shared_ptr<bool> value = std::make_shared<bool>(false);
    // Logs writes made through the binding. A test that assigns *value directly leaves no entry,
    // so an empty log means that the host wrote nothing.
    std::shared_ptr<std::vector<bool>> writes = std::make_shared<std::vector<bool>>();
    explicit Flag(bool initial = false) { *value = initial; }
    // The closures hold the shared pointers rather than this Flag, so a binding stays valid even
    // if it outlives the Flag.
    ui::Binding<bool> binding() const {
        return ui::Binding<bool>([value = value] { return *value; },
                                 [value = value, writes = writes](bool next) {
                                     *value = next;
                                     // Logged even when the value does not change, so a second,
                                     // redundant write would show up.
                                     writes->push_back(next);
                                 });
    }
};

// A view of exactly known size, used both as anchor and as content, so that expected frames can be
// worked out by hand.
ui::View box(double width, double height) { return ui::Rectangle().frame(width, height); }

// A 20 by 10 anchor at `where` in the window.
ui::View anchored(ui::Alignment where, ui::View anchor) {
    // The unbounded maximum makes the frame fill the window, and the alignment then places the
    // anchor in it. In a 200 by 100 window a centred 20 by 10 anchor lies at (90, 45).
    return anchor.frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = where});
}

ui::Rect rect(double x, double y, double width, double height) { return {{x, y}, {width, height}}; }

// Compares the four numbers one by one, so a failure names the one that is off.
void expectRect(const ui::Rect& actual, const ui::Rect& expected) {
    EXPECT_DOUBLE_EQ(actual.origin.x, expected.origin.x);
    EXPECT_DOUBLE_EQ(actual.origin.y, expected.origin.y);
    EXPECT_DOUBLE_EQ(actual.size.width, expected.size.width);
    EXPECT_DOUBLE_EQ(actual.size.height, expected.size.height);
}

// ---- Anchoring

TEST(PresentationAnchoring, APopoverSitsOnItsPreferredSideKeptInsideTheWindow) {
    struct Case {
        const char* name;
        ui::Alignment where;
        // Without a preferred side the popover goes below, or above when there is no room below.
        std::optional<ui::Edges> edge;
        ui::Size content;
        // With the anchor at the top, (90, 0), content of 60 by 30 is centred on x 100 and starts
        // at 70, and its y is 0 + 10 + 8 = 18. Preferred above a centred anchor, y is 45 - 8 - 30
        // = 7. At the left edge, centring would give x -20, which is moved to 0. Content 80 high
        // fits neither above nor below, so its y is pulled back from 63 to 100 - 80 = 20.
        ui::Rect expected;
    };
    // Window 200 by 100; the anchor is 20 by 10; the arrow keeps the popover 8 from it.
    const std::vector<Case> cases = {
        {"top edge: below", ui::Alignment::top(), std::nullopt, {60, 30}, rect(70, 18, 60, 30)},
        {"bottom edge: above, below does not fit", ui::Alignment::bottom(), std::nullopt, {60, 30}, rect(70, 52, 60, 30)},
        {"left edge: below, shifted right", ui::Alignment::leading(), std::nullopt, {60, 30}, rect(0, 63, 60, 30)},
        {"right edge: below, shifted left", ui::Alignment::trailing(), std::nullopt, {60, 30}, rect(140, 63, 60, 30)},
        {"preferred above", ui::Alignment::center(), ui::Edges::top, {60, 30}, rect(70, 7, 60, 30)},
        {"preferred above at the top edge: below", ui::Alignment::top(), ui::Edges::top, {60, 30}, rect(70, 18, 60, 30)},
        {"preferred leading", ui::Alignment::center(), ui::Edges::leading, {60, 30}, rect(22, 35, 60, 30)},
        {"preferred trailing at the right edge: leading", ui::Alignment::trailing(), ui::Edges::trailing, {60, 30},
         rect(112, 35, 60, 30)},
        {"fitting neither side: kept inside", ui::Alignment::center(), std::nullopt, {60, 80}, rect(70, 20, 60, 80)},
        {"wider than the window: bounded by it", ui::Alignment::topLeading(), std::nullopt, {300, 30}, rect(0, 18, 200, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy for the content closure to capture, so the closure carries its own size and does
        // not refer to the case.
        const auto content = c.content;
        ui::PopoverOptions options;
        options.arrowEdge = c.edge;
        ui::ViewHost host(anchored(c.where, box(20, 10).popover(ui::Binding<bool>::constant(true), options,
                                                                [content] { return box(content.width, content.height); })),
                          {200, 100});
        // The flag is true from the start, so the popover is already up once the host is
        // constructed, with no update call.
        ASSERT_EQ(host.presentations().size(), 1u);
        expectRect(host.presentations()[0].frame, c.expected);
        // The content's own frame is in window coordinates too, so it must equal the
        // presentation's frame and not start at zero.
        expectRect(host.presentations()[0].content->frame(), c.expected);
    }
}

TEST(PresentationAnchoring, MenusOpenBelowTheirTriggerAndSheetsAndAlertsCentre) {
    // The anchor sits in a corner to show that it has no say in the position: x is (200 - 60) / 2
    // = 70 and y is (100 - 30) / 2 = 35.
    ui::ViewHost sheet(anchored(ui::Alignment::topLeading(), box(20, 10).sheet(ui::Binding<bool>::constant(true), [] { return box(60, 30); })),
                       {200, 100});
    ASSERT_EQ(sheet.presentations().size(), 1u);
    EXPECT_EQ(sheet.presentations()[0].kind, ui::PresentationKind::sheet);
    expectRect(sheet.presentations()[0].frame, rect(70, 35, 60, 30));

    ui::ViewHost alert(anchored(ui::Alignment::bottomTrailing(),
                                box(20, 10).alert("Delete?", ui::Binding<bool>::constant(true), [] { return ui::View(ui::Button("OK", {})); })),
                       {300, 200});
    ASSERT_EQ(alert.presentations().size(), 1u);
    const auto frame = alert.presentations()[0].frame;
    // The alert chooses its own size, so centring is checked from the size it reports and not from
    // fixed numbers.
    EXPECT_DOUBLE_EQ(frame.origin.x, (300 - frame.size.width) / 2);
    EXPECT_DOUBLE_EQ(frame.origin.y, (200 - frame.size.height) / 2);
    EXPECT_TRUE(t::findByText(alert, "Delete?"));

    // Menus by the placement rule itself: leading edges line up, above when below does not fit.
    expectRect(ui::placePresentation(ui::PresentationKind::menu, rect(150, 20, 40, 10), {60, 30}, {200, 100}), rect(140, 30, 60, 30));
    // Below, the menu would run from 90 to 120 in a window 100 high, so it goes above, at 80 - 30
    // = 50. The call before this one shows the sideways shift: 150 + 60 passes 200, so x becomes
    // 140. Neither leaves the arrow gap a popover has.
    expectRect(ui::placePresentation(ui::PresentationKind::menu, rect(10, 80, 40, 10), {60, 30}, {200, 100}), rect(10, 50, 60, 30));
}

TEST(PresentationAnchoring, APopoverFollowsItsAnchorWhenTheWindowChanges) {
    ui::ViewHost host(anchored(ui::Alignment::trailing(), box(20, 10).popover(ui::Binding<bool>::constant(true), [] { return box(60, 30); })),
                      {200, 100});
    // No update call follows, so the resize alone has to place the popover again. The anchor moves
    // to x 380, centring would give 360, and the right edge pulls that back to 400 - 60 = 340.
    host.setWindowSize({400, 100});
    expectRect(host.presentations()[0].frame, rect(340, 63, 60, 30));
}

// ---- Stacking and dismissal

// A button that opens a popover whose content has a button that opens another.
struct Nested {
    // Counts how often the outer popover's content is built. It is shared with the test, which
    // reads it while the host holds the view.
    std::shared_ptr<int> builds;
    ui::View body(ui::Context& ctx) const {
        auto outer = ctx.state<bool>("outer", false);
        // A local copy for the closure to capture, so that the closure owns the counter and does
        // not depend on this view value staying alive.
        auto count = builds;
        return ui::Button([outer] { outer.set(true); }, box(20, 10))
            .popover(outer,
                     [count] {
                         ++*count;
                         return ui::View(InnerOpener{});
                     })
            .accessibilityIdentifier("outer");
    }
    struct InnerOpener {
        ui::View body(ui::Context& ctx) const {
            // This state belongs to the popover's content, so content built afresh starts with the
            // inner popover closed.
            auto inner = ctx.state<bool>("inner", false);
            // The extra 40 by 40 box makes the outer popover reach well below the inner button.
            // The inner popover, which opens under that button, therefore overlaps the outer one,
            // and the hit tests need a point that lies in both.
            return ui::VStack({ui::Button([inner] { inner.set(true); }, box(40, 20))
                                   .popover(inner, [] { return ui::View(ui::Text("deepest")); })
                                   .accessibilityIdentifier("inner"),
                               box(40, 40)});
        }
    };
};

TEST(PresentationStack, OneOpenedFromInsideAnotherSitsAboveIt) {
    auto builds = std::make_shared<int>(0);
    ui::ViewHost host(anchored(ui::Alignment::topLeading(), Nested{builds}), {300, 300});
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "outer")));
    // The inner button exists only once the first tap has opened the outer popover, so the two
    // taps cannot be swapped.
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "inner")));
    const auto& stack = host.presentations();
    ASSERT_EQ(stack.size(), 2u);
    // The result is an index into the stack: 0 is the outer popover, while no result at all stands
    // for the window's own content.
    EXPECT_EQ(host.presentationOf(*stack[1].anchor), 0u) << "the inner anchor lies in the outer popover";
    EXPECT_FALSE(host.presentationOf(*stack[0].anchor)) << "the outer anchor lies in the window's content";
    EXPECT_FALSE(stack[0].anchor->parent() == nullptr);
    EXPECT_EQ(stack[0].content->parent(), nullptr) << "content is not a child of its anchor";
    // The inner popover goes below its anchor, itself inside the outer one, its arrow between them.
    EXPECT_DOUBLE_EQ(stack[1].frame.origin.y,
                     stack[1].anchor->frame().origin.y + stack[1].anchor->frame().size.height + ui::popoverArrowLength);
    // One point in from the inner popover's top left corner. The assertion that the outer one
    // contains it too comes first, because otherwise finding index 1 there would prove nothing
    // about which is on top.
    const ui::Point inBoth{stack[1].frame.origin.x + 1, stack[1].frame.origin.y + 1};
    ASSERT_TRUE(ui::contains(stack[0].frame, inBoth));
    EXPECT_EQ(host.presentationAt(inBoth), 1u) << "the topmost one takes the point";
    EXPECT_FALSE(host.presentationAt({299, 299}));
    // Both buttons have boxes for labels, so this is the one text in the whole tree, reached
    // through two levels of presented content.
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"deepest"})) << "the inspector finds content by its anchor";

    // A resize lays the open presentations out again but must not run the content closure a second
    // time.
    host.setWindowSize({320, 300});
    EXPECT_EQ(*builds, 1) << "built once per presentation";
    host.dismissPresentations(0);
    EXPECT_TRUE(host.presentations().empty()) << "dismissing one dismisses those above it";
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "outer")));
    // Opening it again is a new presentation, so the closure runs once more.
    EXPECT_EQ(*builds, 2);
    EXPECT_EQ(host.presentations().size(), 1u) << "the inner popover's state went with the content";
}

TEST(PresentationStack, APressOutsideDismissesPopoversDownToTheOneItFallsIn) {
    auto builds = std::make_shared<int>(0);
    ui::ViewHost host(anchored(ui::Alignment::topLeading(), Nested{builds}), {300, 300});
    t::tap(host, t::findByIdentifier(host, "outer"));
    t::tap(host, t::findByIdentifier(host, "inner"));
    const auto outerFrame = host.presentations()[0].frame;
    // The bottom left corner of the outer popover, one point in. The assertion below makes sure
    // the inner one does not cover it, so the press falls in the outer popover alone.
    const ui::Point inOuterOnly{outerFrame.origin.x + 1, outerFrame.origin.y + outerFrame.size.height - 1};
    ASSERT_FALSE(ui::contains(host.presentations()[1].frame, inOuterOnly));

    // True means the host used the press to dismiss something. Here that is the inner popover, and
    // the outer one stays because the press fell inside it.
    EXPECT_TRUE(host.handleOutsidePress(inOuterOnly));
    ASSERT_EQ(host.presentations().size(), 1u);
    EXPECT_FALSE(t::findByText(host, "deepest"));
    EXPECT_FALSE(host.handleOutsidePress(inOuterOnly)) << "a press inside the topmost one is its own";
    EXPECT_EQ(host.presentations().size(), 1u);
    EXPECT_TRUE(host.handleOutsidePress({299, 299}));
    EXPECT_TRUE(host.presentations().empty());
    EXPECT_FALSE(host.handleOutsidePress({299, 299})) << "nothing to dismiss, nothing taken";
}

TEST(PresentationStack, SheetsAndAlertsSwallowPressesOutsideThem) {
    struct Case {
        const char* name;
        // Takes the flag as an argument so that both kinds can run through the same checks with a
        // fresh flag.
        std::function<ui::View(ui::Binding<bool>)> present;
    };
    const std::vector<Case> cases = {
        {"sheet", [](ui::Binding<bool> flag) { return box(20, 10).sheet(flag, [] { return box(60, 30); }); }},
        {"alert", [](ui::Binding<bool> flag) { return box(20, 10).alert("Sure?", flag, [] { return ui::View(ui::Button("OK", {})); }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Flag flag(true);
        ui::ViewHost host(anchored(ui::Alignment::topLeading(), c.present(flag.binding())), {200, 100});
        ASSERT_EQ(host.presentations().size(), 1u);
        // The press is reported as taken although nothing closes, so it does not go on to the
        // views behind. The sheet lies at (70, 35), well away from this point.
        EXPECT_TRUE(host.handleOutsidePress({1, 1}));
        EXPECT_EQ(host.presentations().size(), 1u);
        // Not even a redundant write of true may reach the flag.
        EXPECT_TRUE(flag.writes->empty());
    }
}

TEST(PresentationStack, ChoosingAnAlertsActionRunsItOnceAndClosesIt) {
    Flag flag(true);
    // The action captures this by reference. It is declared before the host and so outlives the
    // closures that the host holds.
    int deleted = 0;
    ui::ViewHost host(box(20, 10).alert("Delete?", flag.binding(),
                                        [&deleted] {
                                            return ui::View(ui::Group({ui::Button("Cancel", {}, ui::ButtonRole::cancel),
                                                                       ui::Button("Delete", [&deleted] { ++deleted; })}));
                                        },
                                        [] { return ui::View(ui::Text("It cannot be undone.")); }),
                      {300, 200});
    EXPECT_TRUE(t::findByText(host, "It cannot be undone."));
    // Finds the button by its label, and tapping the label's node runs the button around it.
    ASSERT_TRUE(t::tap(host, t::findByText(host, "Delete")));
    EXPECT_EQ(deleted, 1);
    // The action does not touch the flag, so the false must come from the alert closing itself.
    EXPECT_FALSE(*flag.value);
    EXPECT_TRUE(host.presentations().empty());
    EXPECT_FALSE(t::findByText(host, "Delete"));
}

TEST(PresentationStack, AFlagTurningFalseClosesItAndThoseAboveIt) {
    Flag first(true);
    Flag second(true);
    // Two separate anchors side by side, neither inside the other's content. What closes together
    // is therefore decided by the order in the stack alone.
    ui::ViewHost host(ui::VStack({box(20, 10).popover(first.binding(), [] { return ui::View(ui::Text("first")); }),
                                  box(20, 10).popover(second.binding(), [] { return ui::View(ui::Text("second")); })}),
                      {200, 200});
    ASSERT_EQ(host.presentations().size(), 2u);
    *first.value = false;
    // The flag was changed behind the host's back, so the first popover's anchor has to be marked
    // before update will read the flag again.
    host.presentations()[0].anchor->setNeedsUpdate();
    host.update();
    EXPECT_TRUE(host.presentations().empty());
    EXPECT_EQ(*second.writes, (std::vector<bool>{false})) << "the one above is told it closed";
    // This flag was false already, and closing because of it must not write it back.
    EXPECT_TRUE(first.writes->empty());
}

TEST(PresentationStack, AnAnchorLeavingTheTreeTakesItsPresentationsWithoutRunningAnything) {
    Flag flag(true);
    int dismissals = 0;
    // The disappearance handler is on the presenter and not on the popover's content, so the count
    // at the end covers the anchor leaving the tree.
    auto presenter = box(20, 10).popover(flag.binding(), [] { return ui::View(Nested::InnerOpener{}); }).onDisappear([&dismissals] {
        ++dismissals;
    });
    // The same presenter goes into both roots, so the condition is all that differs between them.
    ui::ViewHost host(ui::If(true, presenter), {200, 200});
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "inner")));
    ASSERT_EQ(host.presentations().size(), 2u);
    // Held weakly so that the test itself does not keep the content alive. A host that kept a
    // reference after the anchor went would leave this pointer unexpired.
    std::weak_ptr<ui::Node> content = host.presentations()[0].content;

    host.setRoot(ui::If(false, presenter));
    EXPECT_TRUE(host.presentations().empty());
    EXPECT_TRUE(content.expired());
    EXPECT_TRUE(flag.writes->empty()) << "the flag of a presenter that went is not written";
    EXPECT_EQ(dismissals, 1) << "only the presenter's own disappearance";
}

TEST(PresentationStack, ContentIsBuiltOncePerPresentationOfEachKind) {
    using Present = std::function<ui::View(ui::View, ui::Binding<bool>, std::function<ui::View()>)>;
    // Wraps the three modifiers in one signature so that the loop can treat them alike. The alert
    // needs a title as well, which is filled in here.
    const std::vector<std::pair<const char*, Present>> kinds = {
        {"popover", [](ui::View v, ui::Binding<bool> f, std::function<ui::View()> c) { return v.popover(f, c); }},
        {"sheet", [](ui::View v, ui::Binding<bool> f, std::function<ui::View()> c) { return v.sheet(f, c); }},
        {"alert", [](ui::View v, ui::Binding<bool> f, std::function<ui::View()> c) { return v.alert("A", f, c); }},
    };
    for (const auto& [name, present] : kinds) {
        SCOPED_TRACE(name);
        Flag flag(true);
        auto builds = std::make_shared<int>(0);
        ui::ViewHost host(present(box(20, 10), flag.binding(),
                                  [builds] {
                                      ++*builds;
                                      return ui::View(ui::Text("content"));
                                  }),
                          {200, 200});
        // A forced update and then a resize, both with the flag still true. Neither may count as a
        // new presentation.
        host.root()->setNeedsUpdate();
        host.update();
        host.setWindowSize({300, 200});
        EXPECT_EQ(*builds, 1);
        host.dismissPresentations(0);
        EXPECT_TRUE(host.presentations().empty());
        *flag.value = true;
        // The dismissal ended the first presentation, so with the flag set to true again this
        // update starts a second one, and the count goes from 1 to 2.
        host.root()->setNeedsUpdate();
        host.update();
        EXPECT_EQ(*builds, 2);
    }
}

TEST(PresentationAccessibility, PresentationsFollowTheWindowAndAModalOneStandsAlone) {
    Flag popover(true);
    Flag sheet(false);
    ui::ViewHost host(ui::VStack({ui::Text("main"), ui::Text("anchor").popover(popover.binding(), [] { return ui::View(ui::Text("in popover")); }),
                                  ui::Text("sheet anchor").sheet(sheet.binding(), [] { return ui::View(ui::Button("Done", {})); })}),
                      {300, 300});
    // The popover's text comes after all of the window's content and not next to its anchor, which
    // is the second text.
    EXPECT_EQ(t::dumpAccessibilityTree(host), "text \"main\"\ntext \"anchor\"\ntext \"sheet anchor\"\ntext \"in popover\"\n");
    *sheet.value = true;
    host.root()->setNeedsUpdate();
    host.update();
    // While the sheet is up, even the popover's text is left out along with the window's.
    EXPECT_EQ(t::dumpAccessibilityTree(host), "button \"Done\"\n");
}

// ---- Menus and pickers

struct MenuFixture {
    // The names of the entries that ran, in the order they ran, so it shows both repeats and
    // actions that should not have run.
    std::vector<std::string> log;
    ui::View menu() {
        // The actions hold a pointer to this fixture, so it must not move and must outlive the
        // host. The tests declare it before the host for that reason.
        auto record = [this](std::string name) { return [this, name] { log.push_back(name); }; };
        return ui::Menu("More", ui::Group({ui::Button("Copy", record("copy")), ui::Divider(),
                                           ui::Menu("Share", ui::Group({ui::Button("Mail", record("mail"))})),
                                           ui::Button("Reset", record("reset"), ui::ButtonRole::destructive)}));
    }
};

TEST(PresentationMenu, AClosedMenuHasNoEntriesInTheTreeOrTheAccessibilityTree) {
    MenuFixture fixture;
    ui::ViewHost host(ui::VStack({fixture.menu(), ui::Text("below")}), {300, 300});
    auto menu = t::findByType<ui::Menu>(host);
    EXPECT_TRUE(t::menuEntries(host, menu).empty());
    EXPECT_FALSE(t::findByText(host, "Copy"));
    EXPECT_EQ(t::dumpAccessibilityTree(host), "menu \"More\"\ntext \"below\"\n");

    ASSERT_TRUE(t::tap(host, t::findByText(host, "More"))) << "a press on the label opens the menu";
    const auto entries = t::menuEntries(host, menu);
    // The divider is not counted, and the nested menu counts as one entry whose own contents stay
    // out until it opens.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(t::text(entries[0]), "Copy");
    EXPECT_TRUE(entries[1]->as<ui::Menu>());
    EXPECT_EQ(t::text(entries[2]), "Reset");
    EXPECT_EQ(t::dumpAccessibilityTree(host),
              "menu \"More\"\ntext \"below\"\nbutton \"Copy\"\nmenu \"Share\"\nbutton \"Reset\"\n")
        << "the open menu's entries follow the window's content";
    // Below its trigger, its leading edge on the trigger's.
    const auto& presentation = host.presentations()[0];
    EXPECT_EQ(presentation.kind, ui::PresentationKind::menu);
    EXPECT_DOUBLE_EQ(presentation.frame.origin.x, menu->frame().origin.x);
    // The menu touches its trigger, without the arrow gap that a popover keeps.
    EXPECT_DOUBLE_EQ(presentation.frame.origin.y, menu->frame().origin.y + menu->frame().size.height);

    EXPECT_TRUE(host.handleOutsidePress({299, 299}));
    EXPECT_TRUE(t::menuEntries(host, menu).empty()) << "a press outside closes it";
    // Opening the menu and closing it again from outside must not run an action.
    EXPECT_TRUE(fixture.log.empty());
}

TEST(PresentationMenu, EntriesLieInsideTheMenusMarginsAndDividersSpanItsWidth) {
    MenuFixture fixture;
    ui::ViewHost host(fixture.menu(), {300, 300});
    ASSERT_TRUE(t::openMenu(host, host.root()));
    const auto& presentation = host.presentations().at(0);
    const ui::Rect menu = presentation.frame;
    const auto entries = t::menuEntries(host, host.root());
    ASSERT_EQ(entries.size(), 3u);
    // The divider is looked up by type because it is not among the menu's entries.
    const auto divider = t::findByType<ui::Divider>(presentation.content);
    ASSERT_TRUE(divider);
    const auto& insets = ui::menuInsets;
    // The width left for the entries once the margins on both sides are taken off.
    const double innerWidth = menu.size.width - insets.leading - insets.trailing;
    EXPECT_DOUBLE_EQ(entries[0]->frame().origin.x, menu.origin.x + insets.leading) << "the checkmark column before it";
    EXPECT_DOUBLE_EQ(entries[0]->frame().origin.y, menu.origin.y + insets.top);
    double widest = 0;
    for (const auto& entry : entries) widest = std::max(widest, entry->frame().size.width);
    // Ties the menu's width to its content: if the widest entry were 80, the menu would be 80 plus
    // the two side insets.
    EXPECT_DOUBLE_EQ(innerWidth, widest) << "as wide as its widest entry";
    EXPECT_DOUBLE_EQ(divider->frame().size.width, innerWidth) << "laid out in the menu's width, not its own ideal one";
    EXPECT_DOUBLE_EQ(divider->frame().origin.y, entries[0]->frame().origin.y + entries[0]->frame().size.height + ui::menuEntrySpacing);
    // The 1 is the height of the divider, which has the same spacing after it as before it.
    EXPECT_DOUBLE_EQ(entries[1]->frame().origin.y, divider->frame().origin.y + 1 + ui::menuEntrySpacing);
    // Checks the bottom margin from the last entry, so the menu may not end with spare space or
    // cut that entry short.
    EXPECT_DOUBLE_EQ(menu.origin.y + menu.size.height, entries[2]->frame().origin.y + entries[2]->frame().size.height + insets.bottom);
}

TEST(PresentationMenu, DisabledEntriesAreDimmedAndDestructiveOnesRed) {
    // Looks for a node in the entry that carries a foreground colour and returns that colour. An
    // empty result means that no colour was set, which is what a plain enabled entry should give.
    const auto entryColor = [](const ui::NodePtr& entry) -> std::optional<ui::Color> {
        const auto coloured = t::find(entry, [](const ui::Node& node) { return node.modifier<ui::ForegroundColor>() != nullptr; });
        if (!coloured) return std::nullopt;
        return t::modifier<ui::ForegroundColor>(coloured)->color;
    };
    const auto reset = [] { return ui::Button("Reset", [] {}, ui::ButtonRole::destructive); };
    ui::ViewHost host(ui::VStack({ui::Menu("More", ui::Group({ui::Button("Copy", [] {}), ui::Button("Paste", [] {}).disabled(true), reset(),
                                                              reset().disabled(true)})),
                                  reset()}),
                      {300, 300});
    const auto menu = t::findByType<ui::Menu>(host);
    // Has to run before the menu opens. While it is closed its entries are not in the tree, so the
    // lookup finds the button below the menu.
    EXPECT_EQ(entryColor(t::findByType<ui::Button>(host)), std::nullopt) << "outside a menu the style decides";
    ASSERT_TRUE(t::openMenu(host, menu));
    const auto entries = t::menuEntries(host, menu);
    ASSERT_EQ(entries.size(), 4u);
    // The last entry is both destructive and disabled, and there the dimming wins over the red.
    const std::optional<ui::Color> expected[] = {std::nullopt, ui::Color::secondary(), ui::Color::red(), ui::Color::secondary()};
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entryColor(entries[i]), expected[i]) << i;
}

TEST(PresentationMenu, ChoosingAnEntryRunsItOnceAndClosesTheMenusItWasChosenIn) {
    MenuFixture fixture;
    ui::ViewHost host(fixture.menu(), {300, 300});
    ASSERT_TRUE(t::openMenu(host, host.root()));
    ASSERT_TRUE(t::tap(host, t::findByText(host, "Copy")));
    EXPECT_EQ(fixture.log, (std::vector<std::string>{"copy"}));
    EXPECT_TRUE(host.presentations().empty());

    // The same host and log are used again, so the second choice is added to the first and the log
    // also shows that opening "Share" recorded nothing.
    ASSERT_TRUE(t::openMenu(host, host.root()));
    ASSERT_TRUE(t::tap(host, t::findByText(host, "Share")));
    ASSERT_EQ(host.presentations().size(), 2u) << "the nested menu opens above the one it is in";
    ASSERT_TRUE(t::tap(host, t::findByText(host, "Mail")));
    EXPECT_EQ(fixture.log, (std::vector<std::string>{"copy", "mail"}));
    EXPECT_TRUE(host.presentations().empty()) << "a choice in a nested menu closes the menus it came from";
}

// However it is chosen (element action, pointer, assistive activation), a toggle entry flips
// once and closes the menus it was chosen in, as a button entry does.
TEST(PresentationMenu, AToggleEntryFlipsOnceAndClosesTheMenusItWasChosenIn) {
    using Choose = bool (*)(ui::ViewHost&, const ui::NodePtr&);
    // Each way reports whether it reached the toggle. The last one ignores the node it is given
    // and searches the accessibility tree, returning false if there is no toggle in it, so a
    // missing element fails the test and is not skipped.
    const Choose ways[] = {
        [](ui::ViewHost& host, const ui::NodePtr& entry) { return ui::toggle(host, entry); },
        [](ui::ViewHost& host, const ui::NodePtr& entry) { return t::click(host, t::centre(entry)); },
        [](ui::ViewHost& host, const ui::NodePtr&) {
            for (const auto& element : ui::buildAccessibilityTree(host)) {
                if (element.role == ui::AccessibilityRole::toggle) return ui::activate(host, element);
            }
            return false;
        },
    };
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        SCOPED_TRACE(way);
        // Every way runs on a plain menu and on a nested one, each with its own flag and host, so
        // one run cannot affect the next.
        for (const bool nested : {false, true}) {
            Flag grid;
            auto entry = ui::Toggle("Grid", grid.binding());
            // Both branches are wrapped in a View because the conditional needs one common type.
            ui::ViewHost host(ui::Menu("View", nested ? ui::View(ui::Menu("Show", ui::Group({entry}))) : ui::View(ui::Group({entry}))),
                              {300, 300});
            ASSERT_TRUE(t::openMenu(host, host.root()));
            if (nested) {
                // The nested menu is the sole entry of the outer one, hence index 0. Its toggle
                // does not exist until this has opened it.
                ASSERT_TRUE(t::openMenu(host, t::menuEntries(host, host.root()).at(0)));
            }
            ASSERT_EQ(host.presentations().size(), nested ? 2u : 1u);
            ASSERT_TRUE(ways[way](host, t::findByType<ui::Toggle>(host)));
            // The flag starts false, so one flip logs a single true. A toggle handled twice would
            // log true and then false.
            EXPECT_EQ(*grid.writes, (std::vector<bool>{true}));
            EXPECT_TRUE(host.presentations().empty()) << (nested ? "nested" : "one menu");
        }
    }
    // Outside a menu a toggle closes nothing.
    Flag grid;
    // The same kind of toggle inside a popover, which is a presentation but not a menu. It must
    // flip and leave the popover open.
    ui::ViewHost host(ui::Text("Anchor").popover(ui::Binding<bool>::constant(true), [&grid] { return ui::View(ui::Toggle("Grid", grid.binding())); }),
                      {300, 300});
    ASSERT_EQ(host.presentations().size(), 1u);
    ASSERT_TRUE(ui::toggle(host, t::findByType<ui::Toggle>(host)));
    EXPECT_EQ(host.presentations().size(), 1u);
}

TEST(PresentationMenu, AssistiveActivationOpensAMenuAndRunsNoEntry) {
    MenuFixture fixture;
    ui::ViewHost host(ui::VStack({fixture.menu(), ui::Text("below")}), {300, 300});
    const auto tree = ui::buildAccessibilityTree(host);
    ASSERT_EQ(tree[0].role, ui::AccessibilityRole::menu);
    EXPECT_TRUE(tree[0].isActivatable);
    // Activation goes through the element from the tree and not the node, as an assistive client
    // would do it.
    ASSERT_TRUE(ui::activate(host, tree[0]));
    EXPECT_EQ(t::menuEntries(host, t::findByType<ui::Menu>(host)).size(), 3u);
    EXPECT_TRUE(fixture.log.empty());
    host.dismissPresentations(0);
    // A second host with the same menu disabled. Activation must report false and must leave the
    // stack empty.
    ui::ViewHost disabled(ui::View(fixture.menu()).disabled(), {300, 300});
    EXPECT_FALSE(ui::activate(disabled, ui::buildAccessibilityTree(disabled)[0])) << "a disabled menu stays closed";
    EXPECT_TRUE(disabled.presentations().empty());
}

TEST(PresentationMenu, AButtonStyleDressesTheMenusTriggerButNotItsEntries) {
    // Puts a marker and a padding of 4 around the label, so a view dressed by this style can be
    // found by identifier and recognised by its size.
    struct Framed final : ui::ButtonStyle {
        ui::View makeBody(const ui::ButtonStyleConfiguration& configuration) const override {
            return configuration.label.padding(4).accessibilityIdentifier("framed");
        }
    };
    ui::ViewHost host(ui::Menu("More", ui::Group({ui::Button("Copy", [] {})})).buttonStyle(std::make_shared<Framed>()), {300, 300});
    const auto trigger = t::findByIdentifier(host, "framed");
    ASSERT_TRUE(trigger);
    EXPECT_TRUE(t::findByText(trigger, "More"));
    // The padding adds 4 above and 4 below, hence 8.
    EXPECT_DOUBLE_EQ(trigger->frame().size.height, trigger->contentFrame().size.height + 8);
    EXPECT_DOUBLE_EQ(host.root()->frame().size.height, trigger->frame().size.height) << "the menu measures its dressed trigger";
    // A real click at the centre shows that the dressed trigger still opens the menu.
    ASSERT_TRUE(t::click(host, t::centre(trigger)));
    const auto entries = t::menuEntries(host, host.root());
    ASSERT_EQ(entries.size(), 1u);
    // Searches the menu's content alone, since the trigger in the window rightly keeps the marker.
    EXPECT_EQ(t::findAllByIdentifier(host.presentations().at(0).content, "framed").size(), 0u);
}

TEST(PresentationMenu, AnOpenMenuListsWhatItsMenuHoldsNow) {
    auto labels = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Copy"});
    struct Listing {
        std::shared_ptr<std::vector<std::string>> labels;
        // Reads the shared labels each time it runs, so a later update of the node picks up a
        // changed list.
        ui::View body(ui::Context&) const {
            std::vector<ui::View> buttons;
            for (const auto& label : *labels) buttons.push_back(ui::Button(label, [] {}));
            return ui::Menu("More", ui::Group(std::move(buttons)));
        }
    };
    ui::ViewHost host(Listing{labels}, {300, 300});
    ASSERT_TRUE(t::openMenu(host, host.root()));
    ASSERT_EQ(t::menuEntries(host, host.root()).size(), 1u);
    *labels = {"Copy", "Paste"};
    // The labels are not view state, so changing them tells the host nothing. The root has to be
    // marked for its body to run again.
    host.root()->setNeedsUpdate();
    host.update();
    const auto entries = t::menuEntries(host, host.root());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(t::text(entries[1]), "Paste");
    EXPECT_EQ(host.presentations().size(), 1u) << "it stays open";
}

TEST(PresentationMenu, AToggleRowOfAPickerMenuPicksItsRow) {
    auto selection = std::make_shared<int>(1);
    ui::Binding<int> binding([selection] { return *selection; }, [selection](int value) { *selection = value; });
    auto row = [selection](int tag, const char* title) {
        // Each row shows its state through a constant binding, so flipping the toggle cannot store
        // anything by itself. A change of selection can come only through the picker's own
        // binding.
        return ui::Toggle(title, ui::Binding<bool>::constant(*selection == tag)).tag(tag);
    };
    ui::ViewHost host(ui::Picker("Mode", binding, ui::Group({row(1, "Free"), row(2, "Sync")})).pickerStyle(ui::PickerStyle::menu),
                      {300, 300});
    auto picker = t::findByType<ui::Picker>(host);
    ASSERT_TRUE(t::openMenu(host, picker));
    // Index 1 is "Sync", whose tag is 2, so the picker must turn the toggle's press into a pick of
    // that tag.
    ASSERT_TRUE(t::toggle(host, t::menuEntries(host, picker).at(1)));
    EXPECT_EQ(*selection, 2);
    EXPECT_TRUE(host.presentations().empty());
}

TEST(PresentationMenu, AMenuPickerListsItsRowsOnlyWhileOpenAndAChosenRowClosesIt) {
    auto selection = std::make_shared<int>(1);
    ui::Binding<int> binding([selection] { return *selection; }, [selection](int value) { *selection = value; });
    ui::ViewHost host(ui::Picker("Type", binding, ui::Group({ui::Text("One").tag(1), ui::Text("Two").tag(2)})).pickerStyle(ui::PickerStyle::menu),
                      {300, 300});
    auto picker = t::findByType<ui::Picker>(host);
    EXPECT_FALSE(t::findByText(host, "Two"));
    // The closed picker gives the text of its chosen row as its value, while its rows are absent
    // as elements.
    EXPECT_EQ(t::dumpAccessibilityTree(host), "picker \"Type\" value=\"One\"\n");
    EXPECT_FALSE(ui::pick(host, picker, 2)) << "a closed menu offers no row";

    // From the same closed state the test helper succeeds where the library's own pick has just
    // refused.
    EXPECT_TRUE(t::pick(host, picker, 2));
    EXPECT_EQ(*selection, 2);
    EXPECT_TRUE(host.presentations().empty());

    ASSERT_TRUE(t::openMenu(host, picker));
    ASSERT_EQ(t::menuEntries(host, picker).size(), 2u);
    // The second way to choose: opening the menu and pressing a row's text has to go through the
    // same binding and close the menu just the same.
    ASSERT_TRUE(t::tap(host, t::findByText(host, "One"))) << "a row of the open menu takes a press";
    EXPECT_EQ(*selection, 1);
    EXPECT_TRUE(t::menuEntries(host, picker).empty());
    // No row has tag 3, so the pick reports failure and the selection stays at 1.
    EXPECT_FALSE(t::pick(host, picker, 3)) << "no such row";
    EXPECT_EQ(*selection, 1);
}

} // namespace

TEST(PresentationMenu, ASectionHeaderInAnOpenMenuIsSetApartFromItsEntries) {
    // Two sections with a title and one button each, so the menu holds both headers and entries to
    // compare.
    const auto sectioned = [] {
        return ui::Group({ui::Section("Bars", ui::Group({ui::Button("1 Bar", [] {})})),
                          ui::Section("Steps", ui::Group({ui::Button("16 Steps", [] {})}))});
    };
    ui::ViewHost host(ui::Menu("Length", sectioned()), {300, 300});
    ASSERT_TRUE(t::openMenu(host, host.root()));
    const auto& content = host.presentations().at(0).content;
    const auto header = t::findByText(content, "Bars");
    const auto entry = t::findByText(content, "1 Bar");
    ASSERT_TRUE(header && entry);
    // Read from the environment that reaches the header's text, since the section hands the style
    // down and the test sets none itself.
    EXPECT_EQ(header->environment().get<ui::FontKey>(), ui::Font::footnote());
    EXPECT_EQ(header->environment().get<ui::ForegroundStyleKey>(), ui::Paint(ui::Color::secondary()));
    // The smaller font must show in the layout too, and not only in the environment values.
    EXPECT_LT(header->frame().size.height, entry->frame().size.height) << "smaller than an entry";

}

TEST(PresentationMenu, ASectionsFooterIsSmallAndSecondaryUnlessItsViewSaysOtherwise) {
    // The footers are in a form here, not in a menu. Both sections pass no header and give the
    // footer as the last argument, and the second footer sets a font of its own.
    ui::ViewHost host(ui::Form(ui::Group({ui::Section(ui::View(ui::Toggle("Swing", ui::Binding<bool>::constant(true))), std::nullopt,
                                                      ui::View(ui::Text("Lock parameters"))),
                                          ui::Section(ui::View(ui::Toggle("Fills", ui::Binding<bool>::constant(true))), std::nullopt,
                                                      ui::View(ui::Text("Own look")).font(ui::Font::title()))})),
                      {300, 300});
    const auto footer = t::findByText(host, "Lock parameters");
    const auto own = t::findByText(host, "Own look");
    ASSERT_TRUE(footer && own);
    EXPECT_EQ(footer->environment().get<ui::FontKey>(), ui::Font::footnote());
    EXPECT_EQ(footer->environment().get<ui::ForegroundStyleKey>(), ui::Paint(ui::Color::secondary()));
    // The font set on the footer's view is nearer to the text than the section's default, so it
    // wins.
    EXPECT_EQ(own->environment().get<ui::FontKey>(), ui::Font::title());
}

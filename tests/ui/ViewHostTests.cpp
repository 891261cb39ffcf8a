/*
 * Drives a ui::ViewHost from outside and checks what it does to the resolved tree, to view state
 * and to the views' handlers. The usual path is that a root goes in by the constructor or setRoot,
 * then a tap, drag, model change or new window size follows, and the test reads back texts, slots
 * or logs. Changes made by an action, a new root or a new size show as soon as the call returns,
 * while a set on an observed model waits for host.update(). Views here are plain values that get
 * copied, so counters and logs are held by shared_ptr. Views that call back into the host hold a
 * pointer to a pointer, filled in once the host exists.
 */
#include "ui/ViewHost.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rx/Published.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

// The published count is built with `this`, which ties it to the object: views observe the object
// as a whole, and a set on count is what marks them.
class CounterModel : public rx::ObservableObject {
public:
    rx::Published<int> count{this, 0};
};

// A state counter with a button that increments it.
struct Counter {
    std::string identifier;
    ui::View body(ui::Context& ctx) const {
        // The value is kept under the name "clicks" for this view's identity, and 0 is used only
        // when nothing is kept yet. The button copies the binding, so it reads the current number
        // at the tap and not the one from when the body ran. A lost identity therefore shows up in
        // the tests as "clicks 0".
        auto clicks = ctx.state<int>("clicks", 0);
        return ui::VStack({ui::Text("clicks " + std::to_string(clicks.get())),
                           ui::Button("More", [clicks] { clicks.set(clicks.get() + 1); }).accessibilityIdentifier(identifier)});
    }
};

// Observing and reading are separate steps: reading count gives the number, but only observe()
// makes a later set mark this view for another pass. Without it the text would keep the old count
// after an update.
struct ObservingLabel {
    std::shared_ptr<CounterModel> model;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(model);
        return ui::Text("count " + std::to_string(model->count.get()));
    }
};

// Counts how often its body runs.
struct BodyCounter {
    // Shared with the test, as the host evaluates its own copy of this value and body is const.
    std::shared_ptr<int> evaluations;
    ui::View body(ui::Context&) const {
        ++*evaluations;
        return ui::Text("counted");
    }
};

// ---- Identity and state

TEST(ViewHostState, SurvivesReResolutionWhileIdentityHolds) {
    // Two taps take the count from 0 to 2. The button is looked up again for the second tap,
    // because the first one has already caused a new pass.
    ui::ViewHost host(Counter{"more"}, {400, 300});
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "more")));
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "more")));
    EXPECT_TRUE(t::findByText(host, "clicks 2"));

    // A new root of the same type and a new window size both resolve the tree again. The count
    // must still read 2 after both; a view that lost its identity would be back at "clicks 0".
    host.setRoot(Counter{"more"});
    host.setWindowSize({500, 300});
    EXPECT_TRUE(t::findByText(host, "clicks 2"));
}

// A page whose toolbar holds `items`, in their order.
ui::View withToolbar(const std::vector<ui::View>& items) {
    // The index in `items` becomes the item's place in the one toolbar modifier, and that place is
    // part of the item's identity. This is why an item added in front shifts the others while one
    // added behind does not.
    std::vector<ui::ToolbarItem> toolbar;
    for (const auto& item : items) toolbar.push_back(ui::ToolbarItem{ui::ToolbarPlacement::automatic, item});
    return ui::NavigationStack(ui::View(ui::Text("page")).toolbar(std::move(toolbar)));
}

// Two roots to be shown one after the other. Both trees must show exactly one Counter named
// "more", or the tap and the text lookup could land on the wrong one.
struct IdentityCase {
    const char* name;
    ui::View before;
    ui::View after;
    bool keepsState;
};

class ViewHostIdentity : public ::testing::TestWithParam<IdentityCase> {};

// Taps the counter in the first tree to leave a mark, then swaps in the second tree and looks for
// that mark. With state kept the text stays "clicks 1"; with state lost a new counter reads
// "clicks 0". The check for "clicks 1" before the swap makes sure that a later absence really
// means a loss.
TEST_P(ViewHostIdentity, KeepsOrLosesStateAsIdentityHoldsOrChanges) {
    const auto& param = GetParam();
    ui::ViewHost host(param.before, {400, 300});
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "more")));
    ASSERT_TRUE(t::findByText(host, "clicks 1"));

    host.setRoot(param.after);
    // The lookup gives null when the text is not there, so the comparison turns "found" into a
    // bool to hold against keepsState. The tree dump is printed only on failure.
    EXPECT_EQ(t::findByText(host, "clicks 1") != nullptr, param.keepsState) << t::dumpTree(host);
}

// The last argument turns the case name into the test's suffix, so names must be unique and made
// of letters, digits and underscores. The cases come in pairs around one rule: a change that
// leaves id, slot, parent type and branch alone keeps state, and a change to one of them loses it.
// Adding padding to the counter is of the first kind, moving it from slot 1 to slot 0 of the stack
// is of the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewHostIdentity,
    ::testing::Values(
        IdentityCase{"sameExplicitId", ui::View(Counter{"more"}).id(1), ui::View(Counter{"more"}).id(1), true},
        IdentityCase{"otherExplicitId", ui::View(Counter{"more"}).id(1), ui::View(Counter{"more"}).id(2), false},
        // A child's ids are matched one by one, outermost last: all of them, in their order.
        IdentityCase{"childWithTheSameIds", ui::VStack({ui::View(Counter{"more"}).id(1).padding().id(2)}),
                     ui::VStack({ui::View(Counter{"more"}).id(1).id(2)}), true},
        IdentityCase{"childWithItsIdsSwapped", ui::VStack({ui::View(Counter{"more"}).id(1).id(2)}),
                     ui::VStack({ui::View(Counter{"more"}).id(2).id(1)}), false},
        IdentityCase{"childGainsAnId", ui::VStack({ui::View(Counter{"more"}).id(1)}), ui::VStack({ui::View(Counter{"more"}).id(1).id(2)}),
                     false},
        IdentityCase{"childLosesAnId", ui::VStack({ui::View(Counter{"more"}).id(1).id(2)}), ui::VStack({ui::View(Counter{"more"}).id(1)}),
                     false},
        IdentityCase{"childLosesItsOnlyId", ui::VStack({ui::View(Counter{"more"}).id(1)}), ui::VStack({Counter{"more"}}), false},
        IdentityCase{"sameSlot", ui::VStack({ui::Text("a"), Counter{"more"}}), ui::VStack({ui::Text("b"), Counter{"more"}}), true},
        IdentityCase{"otherSlot", ui::VStack({ui::Text("a"), Counter{"more"}}), ui::VStack({Counter{"more"}, ui::Text("a")}), false},
        IdentityCase{"otherParentType", ui::VStack({Counter{"more"}}), ui::HStack({Counter{"more"}}), false},
        IdentityCase{"modifierAdded", ui::VStack({Counter{"more"}}), ui::VStack({ui::View(Counter{"more"}).padding()}), true},
        IdentityCase{"otherBranch", ui::If(true, Counter{"more"}, Counter{"more"}), ui::If(false, Counter{"more"}, Counter{"more"}),
                     false},
        // An attached view goes by its modifier's place among the modifiers of that type.
        IdentityCase{"overlayAfterAnotherKindOfModifier", ui::Text("a").overlay(Counter{"more"}),
                     ui::Text("a").opacity(0.5).overlay(Counter{"more"}), true},
        IdentityCase{"overlayWithANewOneOutsideIt", ui::Text("a").overlay(Counter{"more"}),
                     ui::Text("a").overlay(Counter{"more"}).overlay(ui::Color::red()), true},
        IdentityCase{"overlayWithANewOneInsideIt", ui::Text("a").overlay(Counter{"more"}),
                     ui::Text("a").overlay(ui::Color::red()).overlay(Counter{"more"}), false},
        IdentityCase{"backgroundMadeAnOverlay", ui::Text("a").background(Counter{"more"}), ui::Text("a").overlay(Counter{"more"}), false},
        IdentityCase{"toolbarItemWithOneMoreAfterIt", withToolbar({Counter{"more"}}), withToolbar({Counter{"more"}, ui::Text("b")}), true},
        IdentityCase{"toolbarItemWithOneMoreBeforeIt", withToolbar({Counter{"more"}}), withToolbar({ui::Text("b"), Counter{"more"}}),
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

// The id is the key that the row's state follows. The title only names the button, so that a test
// can tap a given row; it plays no part in matching rows.
struct Row {
    int id;
    std::string title;
};

ui::View rows(const std::vector<Row>& items) {
    return ui::VStack({ui::ForEach(items, [](const Row& row) { return row.id; },
                                   [](const Row& row) { return ui::View(Counter{row.title}); })});
}

// The tap gives id 2 one click. In the new order 2, 3, 1 that click must come first, followed by
// zeros for the new row 3 and for row 1. Matching by position would instead leave the click in the
// second place, with row 3.
TEST(ViewHostForEach, RowsKeepTheirStateWhenTheyMove) {
    ui::ViewHost host(rows({{1, "first"}, {2, "second"}}), {400, 300});
    t::tap(host, t::findByIdentifier(host, "second"));

    host.setRoot(rows({{2, "second"}, {3, "third"}, {1, "first"}}));
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"clicks 1", "More", "clicks 0", "More", "clicks 0", "More"}));
}

// Only the second row with id 7 is tapped. If the key alone named the state, both rows would read
// "clicks 1"; the expected 0 and 1 show that the occurrence counts as well.
TEST(ViewHostForEach, RowsWithARepeatedIdDoNotShareState) {
    ui::ViewHost host(rows({{7, "a"}, {7, "b"}}), {400, 300});
    t::tap(host, t::findByIdentifier(host, "b"));
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"clicks 0", "More", "clicks 1", "More"}));
}

// Repeats among other ids are told apart by their occurrence, and keep their state while the rows stay.
TEST(ViewHostForEach, RepeatsOfAnIdAmongOthersEachKeepTheirOwnState) {
    // Id 7 occurs as a, c and d, and id 3 as b and e. One tap on c and two on e mark a second
    // occurrence of each id, which gives 0, 0, 1, 0, 2 down the list.
    const std::vector<Row> items{{7, "a"}, {3, "b"}, {7, "c"}, {7, "d"}, {3, "e"}};
    ui::ViewHost host(rows(items), {400, 600});
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "c")));
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "e")));
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "e")));
    const std::vector<std::string> expected{"clicks 0", "More", "clicks 0", "More", "clicks 1", "More", "clicks 0", "More", "clicks 2", "More"};
    EXPECT_EQ(t::texts(host.root()), expected);
    // The same rows go in again, so each occurrence must find its earlier self.
    host.setRoot(rows(items));
    EXPECT_EQ(t::texts(host.root()), expected);
    const auto forEach = t::findByType<ui::ForEachView>(host);
    ASSERT_TRUE(forEach);
    // A set drops equal names, so its size reaches the number of rows only if no two slots are the
    // same. With 5 rows, one shared slot would give 4.
    std::set<std::string> slots;
    for (const auto& row : forEach->children()) slots.insert(row->slot());
    EXPECT_EQ(slots.size(), items.size()) << "each row its own identity";
}

// Row ids that read the same in text but are different ids: a type with no description, and
// numbers that differ past the printed digits.
struct OpaqueID {
    int value;
    // Equality is all this type offers: it has no hash, no order and no text form, so a row list
    // can tell two of these ids apart only by comparing them.
    friend bool operator==(const OpaqueID&, const OpaqueID&) = default;
};

// The callers name ID explicitly, since it can't be deduced from a braced list of pairs. The key
// is the pair's first half and the button's name its second.
template <class ID>
ui::View rowsBy(const std::vector<std::pair<ID, std::string>>& items) {
    return ui::VStack({ui::ForEach(items, [](const auto& row) { return row.first; },
                                   [](const auto& row) { return ui::View(Counter{row.second}); })});
}

TEST(ViewHostForEach, RowsWhoseIdsReadAlikeKeepTheirOwnState) {
    // Runs the same steps for any id type; the three ids must be unequal yet look the same in
    // text. The ASSERT inside leaves only this lambda, so a failure in the first block still lets
    // the second one run.
    auto check = [](auto first, auto second, auto third) {
        using ID = decltype(first);
        ui::ViewHost host(rowsBy<ID>({{first, "a"}, {second, "b"}}), {400, 300});
        ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "b")));
        // The one click belongs to `second`. After the swap it must have moved to the first place
        // with its id; rows matched by their text would leave it in the second.
        host.setRoot(rowsBy<ID>({{second, "b"}, {first, "a"}}));
        EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"clicks 1", "More", "clicks 0", "More"}));
        // A new id in the place of one that read alike starts over.
        host.setRoot(rowsBy<ID>({{third, "c"}, {first, "a"}}));
        EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"clicks 0", "More", "clicks 0", "More"}));
    };
    {
        SCOPED_TRACE("no description");
        check(OpaqueID{1}, OpaqueID{2}, OpaqueID{3});
    }
    {
        SCOPED_TRACE("close numbers");
        // With six decimals, as std::to_string prints a double, all three of these read 1.000000,
        // although they compare unequal.
        check(1.0000001, 1.0000002, 1.0000003);
    }
}

// Ids with no hash of their own all hash alike: equality alone tells their repeats apart, and each
// keeps its state as the rows move.
TEST(ViewHostForEach, RepeatsOfIdsThatHashAlikeKeepTheirOwnState) {
    using Rows = std::vector<std::pair<OpaqueID, std::string>>;
    // The starting order is 7 a, 3 b, 7 c, 7 d, 3 e, and the taps leave one click on c and two on
    // e. Both are later occurrences, so a mix-up between repeats changes the numbers.
    ui::ViewHost host(rowsBy<OpaqueID>(Rows{{{7}, "a"}, {{3}, "b"}, {{7}, "c"}, {{7}, "d"}, {{3}, "e"}}), {400, 600});
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "c")));
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "e")));
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "e")));
    // Each id's rows in the order they had: 7 a, c, d and 3 b, e.
    host.setRoot(rowsBy<OpaqueID>(Rows{{{3}, "b"}, {{7}, "a"}, {{7}, "c"}, {{3}, "e"}, {{7}, "d"}}));
    // The new order is b, a, c, e, d. The second 7 is still c with its one click, and the second 3
    // is still e with its two, which gives 0, 0, 1, 2, 0.
    EXPECT_EQ(t::texts(host.root()),
              (std::vector<std::string>{"clicks 0", "More", "clicks 0", "More", "clicks 1", "More", "clicks 2", "More", "clicks 0", "More"}));
}

// Rows inserted ahead of rows whose ids describe alike: each is found by its own id, however many
// alike ones come before it.
TEST(ViewHostForEach, RowsInsertedAheadOfIdsThatReadAlikeLeaveTheirState) {
    using Rows = std::vector<std::pair<OpaqueID, std::string>>;
    // Row a gets one click and row b two, so the numbers also show which of them was matched to
    // which new row.
    ui::ViewHost host(rowsBy<OpaqueID>(Rows{{{7}, "a"}, {{3}, "b"}}), {400, 600});
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "a")));
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "b")));
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "b")));
    // The new ids 5 and 9 now stand where 7 and 3 stood. Matching by place or by description would
    // hand them the counts 1 and 2; by equality they start at 0, and a and b keep theirs two
    // places further down.
    host.setRoot(rowsBy<OpaqueID>(Rows{{{5}, "x"}, {{9}, "y"}, {{7}, "a"}, {{3}, "b"}}));
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"clicks 0", "More", "clicks 0", "More", "clicks 1", "More", "clicks 2", "More"}));
}

// The row of an id's occurrence became another kind of view: another row of the id, of the kind
// asked for, is taken with its state.
TEST(ViewHostForEach, ARowWhoseOccurrenceChangedKindTakesTheIdsRowOfItsKind) {
    // An empty title yields a plain Text and any other title a Counter, so one id can stand for
    // views of two types.
    const auto rowsOf = [](const std::vector<std::pair<int, std::string>>& items) {
        return ui::VStack({ui::ForEach(items, [](const auto& row) { return row.first; }, [](const auto& row) {
            return row.second.empty() ? ui::View(ui::Text("plain")) : ui::View(Counter{row.second});
        })});
    };
    // The first 7 is a Text and the second a Counter, which is then tapped. In the new list b is
    // the only 7 and so the first occurrence, but the old first one is of another type. Going
    // strictly by occurrence would make a new Counter at 0; the expected 1 shows that the second
    // row was taken over.
    ui::ViewHost host(rowsOf({{7, ""}, {7, "b"}}), {400, 300});
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "b")));
    host.setRoot(rowsOf({{7, "b"}}));
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"clicks 1", "More"}));
}

// The names dumps and tests read for a node's place in its parent.
TEST(ViewHostSlots, ChildrenAndPresentationsAreNamedByTheirPlace) {
    // The two lists must be written in byte order, since the names found are sorted before the
    // comparison: "#7" comes before "#7~2", and "0" before "footer".
    struct Case {
        const char* name;
        ui::View root;
        std::vector<std::string> children; // the root's, sorted
        std::vector<std::string> presented; // sorted
    };
    // A constant true keeps the popovers open from the first pass on, so their content can be
    // looked at without a tap.
    const auto constantTrue = ui::Binding<bool>::constant(true);
    const auto popoverContent = [] { return ui::View(ui::Text("shown")); };
    // A slot name tells how the parent finds the node again. Plain children go by index, branches
    // by the condition's value, and keyed rows by "#" and the key, with "~2" and "~3" from the
    // second occurrence on. Attached views carry their modifier's index among those of its type:
    // the opacity between the two overlays is not counted, so they are overlay@0 and overlay@1. A
    // toolbar item adds its own index after the dot.
    const std::vector<Case> cases{
        {"positions", ui::VStack({ui::Text("a"), ui::Text("b"), ui::Text("c")}), {"0", "1", "2"}, {}},
        {"branch", ui::If(false, ui::Text("a"), ui::Text("b")), {"false"}, {}},
        {"roles", ui::Section(ui::Text("body"), ui::View(ui::Text("top")), ui::View(ui::Text("end"))), {"0", "footer", "header"}, {}},
        {"keyedRepeats", ui::ForEach(std::vector<int>{7, 3, 7, 7}, [](int id) { return id; }, [](int) { return ui::View(ui::Text("row")); }),
         {"#3", "#7", "#7~2", "#7~3"}, {}},
        {"attached",
         ui::Text("a").background(ui::Color::red()).overlay(ui::Color::blue()).opacity(0.5).overlay(ui::Color::green()),
         {"background@0", "overlay@0", "overlay@1"}, {}},
        {"toolbarItems", ui::Text("a").toolbar({ui::ToolbarItem{ui::ToolbarPlacement::automatic, ui::Text("x")},
                                                ui::ToolbarItem{ui::ToolbarPlacement::automatic, ui::Text("y")}}),
         {"toolbar@0.0", "toolbar@0.1"}, {}},
        {"popovers", ui::Text("a").popover(constantTrue, popoverContent).padding().popover(constantTrue, popoverContent), {},
         {"popover@0", "popover@1"}},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(c.root, {400, 300});
        EXPECT_EQ(host.root()->slot(), "root") << c.name;
        std::vector<std::string> children;
        for (const auto& child : host.root()->children()) children.push_back(child->slot());
        std::sort(children.begin(), children.end());
        EXPECT_EQ(children, c.children) << c.name;
        // Popover content is not among the root's children, so its slots are gathered from the
        // host's presentations.
        std::vector<std::string> presented;
        for (const auto& presentation : host.presentations()) presented.push_back(presentation.content->slot());
        std::sort(presented.begin(), presented.end());
        EXPECT_EQ(presented, c.presented) << c.name;
    }
}

// The first root keeps an int under "value" and the second, of the same view type, asks for a
// string under that name. The kept int can't serve as a string, so the new initial value "fresh"
// must appear.
TEST(ViewHostState, ReusedNameWithAnotherTypeStartsOver) {
    struct Flip {
        bool asText;
        ui::View body(ui::Context& ctx) const {
            if (asText) return ui::Text(ctx.state<std::string>("value", "fresh").get());
            // Writes a value other than the initial one, so that a real change is left behind
            // under the name.
            ctx.state<int>("value", 3).set(4);
            return ui::Text("number");
        }
    };
    ui::ViewHost host(Flip{false}, {100, 100});
    host.setRoot(Flip{true});
    EXPECT_TRUE(t::findByText(host, "fresh"));
}

// A view's state values are kept apart by name, the first one and those after it alike.
TEST(ViewHostState, SeveralValuesOfOneViewEachKeepTheirOwn) {
    // Three values of two types start as 1, 20 and "x". One tap changes each in its own way, to 2,
    // 30 and "xy", so two names that shared a value would show in the text.
    struct Three {
        ui::View body(ui::Context& ctx) const {
            auto a = ctx.state<int>("a", 1);
            auto b = ctx.state<int>("b", 20);
            auto c = ctx.state<std::string>("c", "x");
            return ui::VStack({ui::Text(std::to_string(a.get()) + " " + std::to_string(b.get()) + " " + c.get()),
                               ui::Button("Bump", [a, b, c] {
                                   // The three writes belong to one action, and the tree is looked
                                   // at only after it has returned.
                                   a.set(a.get() + 1);
                                   b.set(b.get() + 10);
                                   c.set(c.get() + "y");
                               }).accessibilityIdentifier("bump")});
        }
    };
    ui::ViewHost host(Three{}, {300, 200});
    ASSERT_TRUE(t::findByText(host, "1 20 x"));
    ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "bump")));
    EXPECT_TRUE(t::findByText(host, "2 30 xy"));
}

// A binding an action keeps after its view and host are gone reads and writes its own value.
TEST(ViewHostState, ABindingKeptPastItsHostStillReadsAndWritesItsValue) {
    struct Keeper {
        // Points at the test's own optional, which lets a const body hand its binding out to a
        // place that outlives the view and the host.
        std::optional<ui::Binding<int>>* kept;
        ui::View body(ui::Context& ctx) const {
            *kept = ctx.state<int>("value", 5);
            return ui::Text("kept");
        }
    };
    // Declared outside the inner block on purpose: the host is destroyed at that block's end and
    // the binding is not.
    std::optional<ui::Binding<int>> kept;
    { ui::ViewHost host(Keeper{&kept}, {100, 100}); }
    ASSERT_TRUE(kept.has_value());
    // The initial 5 is still there, and the 6 written next is read back. This holds only if the
    // binding keeps its value alive by itself and does not reach into a node of the host.
    EXPECT_EQ(kept->get(), 5);
    kept->set(6);
    EXPECT_EQ(kept->get(), 6);
}

// ---- Observation

TEST(ViewHostObservation, ReResolvesOnlyTheObservingViewOnUpdate) {
    // The label observes the model and its sibling doesn't, so the sibling's counter shows how far
    // an update spreads. The set changes nothing on screen; it only makes needsUpdate() true.
    // update() then runs the label's body again and leaves the counter at 1, where resolving the
    // whole stack would give 2.
    auto model = std::make_shared<CounterModel>();
    auto evaluations = std::make_shared<int>(0);
    ui::ViewHost host(ui::VStack({ObservingLabel{model}, BodyCounter{evaluations}}), {400, 300});
    ASSERT_EQ(*evaluations, 1);

    model->count.set(5);
    EXPECT_TRUE(t::findByText(host, "count 0")) << "nothing changes before update()";
    EXPECT_TRUE(host.needsUpdate());
    host.update();
    EXPECT_TRUE(t::findByText(host, "count 5"));
    EXPECT_EQ(*evaluations, 1) << "a sibling is not re-evaluated";
    EXPECT_FALSE(host.needsUpdate());
}

// The count is already 0 when 0 is set, and the body still runs a second time. What marks a view
// is the act of setting, with no comparison of old and new.
TEST(ViewHostObservation, AnEqualValueStillReResolves) {
    auto model = std::make_shared<CounterModel>();
    struct Evaluated {
        std::shared_ptr<CounterModel> model;
        std::shared_ptr<int> evaluations;
        ui::View body(ui::Context& ctx) const {
            ctx.observe(model);
            ++*evaluations;
            return ui::Text("x");
        }
    };
    auto evaluations = std::make_shared<int>(0);
    ui::ViewHost host(Evaluated{model, evaluations}, {100, 100});
    model->count.set(0);
    host.update();
    EXPECT_EQ(*evaluations, 2);
}

// Both roots have the same type and place, so the second takes over from the first and its
// subscriptions must be swapped. The dropped object is set first, because a set on the observed
// one leaves needsUpdate() true and would hide a wrong signal.
TEST(ViewHostObservation, StopsObservingAnObjectTheBodyNoLongerReads) {
    auto first = std::make_shared<CounterModel>();
    auto second = std::make_shared<CounterModel>();
    ui::ViewHost host(ObservingLabel{first}, {100, 100});
    host.setRoot(ObservingLabel{second});

    first->count.set(1);
    EXPECT_FALSE(host.needsUpdate());
    second->count.set(2);
    EXPECT_TRUE(host.needsUpdate());
}

// A view that reads other objects from pass to pass listens to exactly those it read last: the
// first one it read going away, one coming back, all of them, none.
TEST(ViewHostObservation, ListensToExactlyTheObjectsTheLastPassRead) {
    const std::vector<std::shared_ptr<CounterModel>> models = {std::make_shared<CounterModel>(), std::make_shared<CounterModel>(),
                                                               std::make_shared<CounterModel>()};
    // `read` lists indexes into `models`, so each pass can observe another selection. An empty
    // list is allowed and shows "total 0".
    struct Reading {
        std::vector<std::shared_ptr<CounterModel>> models;
        std::vector<std::size_t> read;
        ui::View body(ui::Context& ctx) const {
            int total = 0;
            for (std::size_t index : read) {
                ctx.observe(models[index]);
                ctx.observe(models[index]); // twice in one pass is once
                total += models[index]->count.get();
            }
            return ui::Text("total " + std::to_string(total));
        }
    };
    // The steps between neighbours matter as much as the lists: from 1, 2 to 2, 0 one object goes
    // while another returns, and the empty list drops both before object 1 comes back alone.
    const std::vector<std::vector<std::size_t>> passes = {{0, 1, 2}, {1, 2}, {2, 0}, {}, {1}, {0, 1, 2}, {0}};
    // Starts with a root that observes nothing, so the first selection too is reached through
    // setRoot.
    ui::ViewHost host(ui::Text("first"), {100, 100});
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        SCOPED_TRACE(pass);
        host.setRoot(Reading{models, passes[pass]});
        for (std::size_t index = 0; index < models.size(); ++index) {
            const bool read = std::find(passes[pass].begin(), passes[pass].end(), index) != passes[pass].end();
            // One object is set at a time, and the update() after the check clears the mark again.
            // Without that, a single observed object would make needsUpdate() true for those that
            // follow.
            models[index]->count.set(static_cast<int>(pass));
            EXPECT_EQ(host.needsUpdate(), read) << "object " << index;
            host.update();
        }
    }
}

TEST(ViewHostObservation, ReleasedObjectAndRemovedViewAreHarmless) {
    auto model = std::make_shared<CounterModel>();
    ui::ViewHost host(ui::If(true, ObservingLabel{model}), {100, 100});
    // With a false condition and no second view the label leaves the tree, and its subscription
    // must leave with it.
    host.setRoot(ui::If(false, ObservingLabel{model}));
    model->count.set(3); // the removed view's subscription is gone
    EXPECT_FALSE(host.needsUpdate());

    struct WeakObserver {
        // A weak pointer, so the view is not what keeps the model alive. After the reset lock()
        // gives null, and a body that runs then observes nothing.
        std::weak_ptr<CounterModel> model;
        ui::View body(ui::Context& ctx) const {
            if (auto strong = model.lock()) ctx.observe(strong);
            return ui::Text("weak");
        }
    };
    host.setRoot(WeakObserver{model});
    model.reset();
    host.update();
    EXPECT_TRUE(t::findByText(host, "weak"));
}

// ---- Equal values

struct LevelKey {
    using Value = int;
    // This is the level a view reads where no environment value was set above it, which is why the
    // expected texts mostly say "level 0".
    static Value defaultValue() { return 0; }
};

// A comparable view: its body counts its evaluations and shows the model it observes.
struct ComparableLabel {
    int value = 0;
    std::shared_ptr<CounterModel> own;
    std::shared_ptr<int> evaluations;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(own);
        ++*evaluations;
        return ui::Text("value " + std::to_string(value) + " own " + std::to_string(own->count.get()) + " level " +
                        std::to_string(ctx.environment<LevelKey>()));
    }
    // Compares the value and the two pointers, and pointers compare by address. Two labels with
    // the same model are therefore equal even after its count has changed, so such a change has to
    // reach the label through its observation.
    friend bool operator==(const ComparableLabel&, const ComparableLabel&) = default;
};

// A parent that the outer model re-resolves; what it makes of the count is the case's.
struct EqualValueParent {
    // Observed by the parent alone. Setting it runs the parent's body and produces a new label
    // value, without marking the label itself.
    std::shared_ptr<CounterModel> outer;
    std::function<ui::View(int)> make;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(outer);
        return make(outer->count.get());
    }
};

// Each case starts at count 0 with the label evaluated once, then sets the outer count to 1 and
// updates. A final 1 means that the label's body was skipped, and a 2 that something besides the
// parent's pass made it run again. The shown text proves that a skipped label still has the right
// content.
TEST(ViewHostEqualValues, AViewEqualToItsLastValueInTheSameEnvironmentIsNotEvaluatedAgain) {
    struct Case {
        const char* name;
        std::function<ui::View(int count, const std::shared_ptr<CounterModel>& own, const std::shared_ptr<int>& evaluations)> make;
        bool ownChangeToo;
        int evaluations;
        const char* shown;
    };
    // The label is skipped only if its value, its modifiers and its environment are all the same
    // and it was not marked itself. The next cases break one of these at a time. BodyCounter has
    // no equality to compare by, so it runs again although nothing about it changed.
    const Case cases[] = {
        {"equal value", [](int, const auto& own, const auto& e) { return ui::View(ui::VStack({ComparableLabel{0, own, e}})); }, false, 1,
         "value 0 own 0 level 0"},
        {"equal value and modifiers", [](int, const auto& own, const auto& e) { return ui::VStack({ui::View(ComparableLabel{0, own, e}).padding(2)}); },
         false, 1, "value 0 own 0 level 0"},
        {"other value", [](int count, const auto& own, const auto& e) { return ui::View(ui::VStack({ComparableLabel{count, own, e}})); },
         false, 2, "value 1 own 0 level 0"},
        {"other modifier", [](int count, const auto& own, const auto& e) {
             // The label value is equal in both passes, but its opacity goes from 1.0 to 0.5, and
             // that alone brings a second evaluation.
             return ui::VStack({ui::View(ComparableLabel{0, own, e}).opacity(count == 0 ? 1.0 : 0.5)});
         }, false, 2, "value 0 own 0 level 0"},
        {"other environment", [](int count, const auto& own, const auto& e) {
             // The count is passed down as the level, so an equal label must run again to show
             // "level 1".
             return ui::VStack({ComparableLabel{0, own, e}}).environment<LevelKey>(count);
         }, false, 2, "value 0 own 0 level 1"},
        {"marked itself too", [](int, const auto& own, const auto& e) { return ui::View(ui::VStack({ComparableLabel{0, own, e}})); }, true, 2,
         "value 0 own 1 level 0"},
        {"not comparable", [](int, const auto&, const auto& e) { return ui::View(ui::VStack({BodyCounter{e}, ui::Text("value 0 own 0 level 0")})); },
         false, 2, "value 0 own 0 level 0"},
    };
    for (const auto& c : cases) {
        auto outer = std::make_shared<CounterModel>();
        auto own = std::make_shared<CounterModel>();
        auto evaluations = std::make_shared<int>(0);
        // The closure refers to `c`, which outlives the host made in this round, and holds the
        // model and counter by shared_ptr.
        ui::ViewHost host(EqualValueParent{outer, [&c, own, evaluations](int count) { return c.make(count, own, evaluations); }}, {400, 300});
        ASSERT_EQ(*evaluations, 1) << c.name;
        // Both sets come before the single update(), so a label marked by its parent and by its
        // own model is still evaluated just once more, to 2 and not 3.
        outer->count.set(1);
        if (c.ownChangeToo) own->count.set(1);
        host.update();
        EXPECT_EQ(*evaluations, c.evaluations) << c.name;
        EXPECT_TRUE(t::findByText(host, c.shown)) << c.name;
    }
}

// ---- Appearance

struct AppearLog {
    std::vector<std::string> entries;
};

// The name serves as the visible text and as the tag in the log. The handlers hold the log by
// shared_ptr, so they don't depend on the view value they were made with.
ui::View logged(const std::shared_ptr<AppearLog>& log, const std::string& name) {
    return ui::Text(name)
        .onAppear([log, name] { log->entries.push_back("appear " + name); })
        .onDisappear([log, name] { log->entries.push_back("disappear " + name); });
}

// Count 0 shows the item. The resize and the change to 2 resolve it again, but it never left the
// tree, so one entry stays. Count 1 is odd and takes it out, and 4 brings it back, which is a new
// appearance with its own entry.
TEST(ViewHostAppearance, OnAppearRunsOncePerAppearance) {
    auto log = std::make_shared<AppearLog>();
    auto model = std::make_shared<CounterModel>();
    struct Shown {
        std::shared_ptr<CounterModel> model;
        std::shared_ptr<AppearLog> log;
        ui::View body(ui::Context& ctx) const {
            ctx.observe(model);
            return ui::If(model->count.get() % 2 == 0, logged(log, "item"));
        }
    };
    ui::ViewHost host(Shown{model, log}, {100, 100});
    host.setWindowSize({200, 200});
    model->count.set(2);
    host.update();
    EXPECT_EQ(log->entries, (std::vector<std::string>{"appear item"}));

    model->count.set(1);
    host.update();
    model->count.set(4);
    host.update();
    EXPECT_EQ(log->entries, (std::vector<std::string>{"appear item", "disappear item", "appear item"}));
}

// The first pass shows "loading"; the appearance handler then sets the state, which calls for
// another pass. The constructor must carry that pass out before it returns, since the test reads
// "loaded" without calling update().
TEST(ViewHostAppearance, OnAppearMayChangeStateAndTheTreeFollows) {
    struct LoadsOnAppear {
        ui::View body(ui::Context& ctx) const {
            auto loaded = ctx.state<bool>("loaded", false);
            return ui::Text(loaded.get() ? "loaded" : "loading").onAppear([loaded] { loaded.set(true); });
        }
    };
    ui::ViewHost host(LoadsOnAppear{}, {100, 100});
    EXPECT_TRUE(t::findByText(host, "loaded"));
}

// Each run of the body changes the state it has just read, so a further pass is due without end.
// The host has to give up at maximumPasses, and the reported count must be exactly that limit.
TEST(ViewHostAppearance, ABodyThatAlwaysWritesItsStateDoesNotHang) {
    struct Restless {
        ui::View body(ui::Context& ctx) const {
            auto ticks = ctx.state<int>("ticks", 0);
            ticks.set(ticks.get() + 1);
            return ui::Text("restless");
        }
    };
    ui::ViewHost host(Restless{}, {100, 100});
    EXPECT_EQ(host.lastPassCount(), ui::ViewHost::maximumPasses);
}

// ---- Actions

// An action that changes observed state and checks the tree is still the old one meanwhile.
TEST(ViewHostActions, TreeChangesApplyAfterTheActionReturns) {
    auto model = std::make_shared<CounterModel>();
    std::string seenDuringAction;
    // The view is built before the host exists, so it gets the address of this pointer. It is
    // filled in after construction and read only when the action runs.
    ui::ViewHost* hostPointer = nullptr;
    struct Toggler {
        std::shared_ptr<CounterModel> model;
        std::string* seen;
        ui::ViewHost** host;
        ui::View body(ui::Context& ctx) const {
            ctx.observe(model);
            if (model->count.get() > 0) return ui::Text("gone");
            // The members are copied to locals for the closure. Naming a member in the lambda
            // would capture `this`, a pointer to a view value that the new pass may replace.
            auto m = model;
            auto s = seen;
            auto h = host;
            return ui::Button("Go", [m, s, h] {
                m->count.set(1);
                (*h)->update(); // a nested update waits for the action to return
                *s = t::text((*h)->root()).value_or("");
            });
        }
    };
    ui::ViewHost host(Toggler{model, &seenDuringAction, &hostPointer}, {100, 100});
    hostPointer = &host;

    // During the action the root still reads "Go", even after the nested update() call. When tap()
    // returns the change has been applied, so the button is gone without a further call.
    ASSERT_TRUE(t::tap(host, t::findByType<ui::Button>(host)));
    EXPECT_EQ(seenDuringAction, "Go");
    EXPECT_TRUE(t::findByText(host, "gone"));
    EXPECT_FALSE(t::findByType<ui::Button>(host));
}

TEST(ViewHostActions, NodeAndHandlerStayAliveWhileTheActionReplacesTheTree) {
    auto host = std::make_unique<ui::ViewHost>(ui::Text("placeholder"), ui::Size{100, 100});
    std::weak_ptr<ui::Node> weakButton;
    bool ran = false;
    bool treeUnchanged = false;
    // Captured by value, so reading 42 at the end of the action shows that the closure's own
    // captures are still there after setRoot was called.
    auto token = std::make_shared<int>(42);
    host->setRoot(ui::Button("Replace", [&host, &weakButton, &ran, &treeUnchanged, token] {
        host->setRoot(ui::Text("replaced"));
        treeUnchanged = t::findByType<ui::Button>(*host) != nullptr;
        // The old button node and this closure (with its captures) are still valid here.
        ran = !weakButton.expired() && *token == 42;
    }));
    // The strong pointer is needed only to reach the action and is reset before perform(), so the
    // test itself keeps no hold on the node.
    auto button = t::findByType<ui::Button>(*host);
    weakButton = button;
    auto handler = button->as<ui::Button>()->action;
    button.reset();
    // lock() gives a strong reference for this one call. Once it has ended, weakButton can be
    // expired only if the host has let go of the old tree, which is checked last.
    host->perform(weakButton.lock(), handler);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(treeUnchanged) << "the new root applies after the action returns";
    EXPECT_TRUE(t::findByText(*host, "replaced"));
    EXPECT_TRUE(weakButton.expired());
}

// ---- Drags

struct DragLog {
    std::vector<std::string> events;
};

// Began and changed log where the pointer is, while ended logs how far it moved from its start. A
// drag from 10 to 30 thus ends with 20. The casts to int drop fractions, which keeps the entries
// easy to compare.
ui::View draggable(const std::shared_ptr<DragLog>& log) {
    ui::DragGesture gesture;
    gesture.onBegan = [log](const ui::DragValue& v) { log->events.push_back("began " + std::to_string(int(v.location.x))); };
    gesture.onChanged = [log](const ui::DragValue& v) { log->events.push_back("changed " + std::to_string(int(v.location.x))); };
    gesture.onEnded = [log](const ui::DragValue& v) {
        log->events.push_back("ended " + std::to_string(int(v.translation().width)));
    };
    return ui::Rectangle().gesture(gesture).accessibilityIdentifier("handle");
}

TEST(ViewHostDrag, DeliversBeginChangeAndEnd) {
    auto log = std::make_shared<DragLog>();
    ui::ViewHost host(draggable(log), {100, 100});
    EXPECT_TRUE(t::drag(host, t::findByIdentifier(host, "handle"), {10, 0}, {30, 0}));
    EXPECT_EQ(log->events, (std::vector<std::string>{"began 10", "changed 30", "ended 20"}));
}

// The drag starts at 0 and has reached 15 when the new root removes its node. The host must end it
// there with the last known position, giving "ended 15". The later move to 40 and the end() find
// no active drag, so the log stays at three entries.
TEST(ViewHostDrag, EndsWhenItsNodeIsRemovedMidDrag) {
    auto log = std::make_shared<DragLog>();
    ui::ViewHost host(ui::If(true, draggable(log)), {100, 100});
    t::Drag drag(host, t::findByIdentifier(host, "handle"), {0, 0});
    drag.moveTo({15, 0});

    host.setRoot(ui::If(false, draggable(log)));
    EXPECT_EQ(log->events, (std::vector<std::string>{"began 0", "changed 15", "ended 15"}));
    EXPECT_FALSE(drag.isActive());
    drag.moveTo({40, 0});
    drag.end();
    EXPECT_EQ(log->events.size(), 3u) << "nothing after the end";
}

// A drag still open when the host is destroyed has to be ended too. It began at 5 and never moved,
// so its translation is 0. The log is shared with the test and can be read after the host is gone.
TEST(ViewHostDrag, EndsWhenTheHostGoes) {
    auto log = std::make_shared<DragLog>();
    auto host = std::make_unique<ui::ViewHost>(draggable(log), ui::Size{100, 100});
    auto id = host->beginDrag(t::findByIdentifier(*host, "handle"), {5, 0});
    // An id of 0 stands for a drag that did not start; the rest of the test would mean nothing
    // then.
    ASSERT_NE(id, 0u);
    host.reset();
    EXPECT_EQ(log->events.back(), "ended 0");
}

// ---- Popovers

struct PopoverButton {
    // Counts runs of the popover's content builder, not of this body, so it tells a kept popover
    // from one built anew.
    std::shared_ptr<int> builds;
    ui::View body(ui::Context& ctx) const {
        // The button only sets this to true. It goes back to false when the popover is dismissed,
        // through the binding the popover was given.
        auto isPresented = ctx.state<bool>("popoverIsPresented", false);
        auto count = builds;
        return ui::Button([isPresented] { isPresented.set(true); }, ui::Text("Open"))
            .popover(isPresented,
                     [count] {
                         ++*count;
                         return ui::View(ui::VStack({ui::Text("Inside"), ui::Button("Close", {})}));
                     })
            .accessibilityIdentifier("opener");
    }
};

TEST(ViewHostPopover, OpensBuildsContentOncePerPresentationAndDismisses) {
    auto builds = std::make_shared<int>(0);
    ui::ViewHost host(PopoverButton{builds}, {400, 300});
    // The same node is used for the whole test. The button keeps its identity through the taps and
    // the resize, so its node stays valid and need not be looked up again.
    auto opener = t::findByIdentifier(host, "opener");
    EXPECT_FALSE(t::popoverContent(opener));
    EXPECT_EQ(*builds, 0);

    ASSERT_TRUE(t::tap(host, opener));
    ASSERT_TRUE(t::popoverContent(opener));
    EXPECT_TRUE(t::findByText(t::popoverContent(opener), "Inside"));
    // Resolves the button and its open popover again. The builder has run once by now and must not
    // run a second time.
    host.setWindowSize({500, 300});
    EXPECT_EQ(*builds, 1) << "re-resolving an open popover does not rebuild its content";

    // Dismissing ends this presentation, so the next opening is a new one and takes the count of
    // builds from 1 to 2.
    ASSERT_TRUE(t::dismissPopover(host, opener));
    EXPECT_FALSE(t::popoverContent(opener));
    ASSERT_TRUE(t::openPopover(host, opener));
    EXPECT_EQ(*builds, 2);
}

TEST(ViewHostPopover, DismissActionInTheContentClosesIt) {
    struct Dismissing {
        ui::View body(ui::Context& ctx) const {
            // The popover puts a dismiss action into its content's environment, so the content can
            // close itself without knowing the binding.
            auto dismiss = ctx.environment<ui::DismissKey>();
            return ui::Button("Done", [dismiss] { dismiss(); });
        }
    };
    auto isOpen = std::make_shared<bool>(true);
    // Backed by a plain bool outside the view so that the test can see the write. It starts as
    // true, which opens the popover in the constructor.
    ui::Binding<bool> binding([isOpen] { return *isOpen; }, [isOpen](bool value) { *isOpen = value; });
    ui::ViewHost host(ui::Text("anchor").popover(binding, [] { return ui::View(Dismissing{}); }), {100, 100});
    ASSERT_TRUE(t::tap(host, t::findByText(host, "Done")));
    EXPECT_FALSE(*isOpen);
    EXPECT_FALSE(t::findByText(host, "Done"));
}

// Count 1 puts an opacity before the popover and count 0 takes it away again, so the popover's
// index in the whole modifier list changes twice. Its place among the popovers stays 0, and by
// that it is recognised: one build, one appearance and no disappearance.
TEST(ViewHostPopover, AnOpenPopoverKeepsItsContentWhenModifiersBeforeItChange) {
    auto builds = std::make_shared<int>(0);
    auto log = std::make_shared<AppearLog>();
    auto model = std::make_shared<CounterModel>();
    struct Presenter {
        std::shared_ptr<CounterModel> model;
        std::shared_ptr<int> builds;
        std::shared_ptr<AppearLog> log;
        ui::View body(ui::Context& ctx) const {
            ctx.observe(model);
            auto isPresented = ctx.state<bool>("isPresented", true);
            ui::View anchor = ui::Text("anchor");
            if (model->count.get() > 0) anchor = anchor.opacity(0.5); // one modifier more before the popover
            auto count = builds;
            auto l = log;
            return anchor.popover(isPresented, [count, l] {
                ++*count;
                return logged(l, "content");
            });
        }
    };
    ui::ViewHost host(Presenter{model, builds, log}, {200, 200});
    model->count.set(1);
    host.update();
    model->count.set(0);
    host.update();
    EXPECT_TRUE(t::findByText(host, "content"));
    EXPECT_EQ(*builds, 1);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"appear content"}));
}

// ---- Change and reception hooks

TEST(ViewHostHooks, OnChangeRunsAfterAPassWithANewValue) {
    auto model = std::make_shared<CounterModel>();
    auto seen = std::make_shared<std::vector<int>>();
    struct Watcher {
        std::shared_ptr<CounterModel> model;
        std::shared_ptr<std::vector<int>> seen;
        ui::View body(ui::Context& ctx) const {
            ctx.observe(model);
            auto log = seen;
            return ui::Text("w").onChange<int>(model->count.get() / 10, [log](const int& value) { log->push_back(value); });
        }
    };
    ui::ViewHost host(Watcher{model, seen}, {100, 100});
    for (int value : {3, 12, 15, 31}) {
        model->count.set(value);
        host.update();
    }
    EXPECT_EQ(*seen, (std::vector<int>{1, 3}));
}

// Setting 2 adds an opacity in front of onChange in the same pass that changes the value, and
// setting 0 removes it again. The earlier value must be found although the modifier's position has
// shifted; otherwise one of the two changes would be missed.
TEST(ViewHostHooks, OnChangeSeesAChangeThatComesWithAnotherModifier) {
    auto model = std::make_shared<CounterModel>();
    auto seen = std::make_shared<std::vector<int>>();
    struct Watcher {
        std::shared_ptr<CounterModel> model;
        std::shared_ptr<std::vector<int>> seen;
        ui::View body(ui::Context& ctx) const {
            ctx.observe(model);
            ui::View shown = ui::Text("w");
            if (model->count.get() > 0) shown = shown.opacity(0.5);
            auto log = seen;
            return shown.onChange<int>(model->count.get(), [log](const int& value) { log->push_back(value); });
        }
    };
    ui::ViewHost host(Watcher{model, seen}, {100, 100});
    for (int value : {2, 0}) {
        model->count.set(value);
        host.update();
    }
    EXPECT_EQ(*seen, (std::vector<int>{2, 0}));
}

TEST(ViewHostHooks, OnReceiveDeliversAsActionsWhileShown) {
    auto model = std::make_shared<CounterModel>();
    struct Receiver {
        std::shared_ptr<CounterModel> model;
        ui::View body(ui::Context& ctx) const {
            // Starts at -1, a number the model never sends, so "last 0" proves that a value was
            // delivered.
            auto last = ctx.state<int>("last", -1);
            return ui::Text("last " + std::to_string(last.get()))
                .onReceive<int>(model->count.publisher(), [last](const int& value) { last.set(value); });
        }
    };
    ui::ViewHost host(ui::If(true, Receiver{model}), {100, 100});
    EXPECT_TRUE(t::findByText(host, "last 0")) << "the current value arrives when first shown";
    // No update() follows. A received value is handled like an action, so the state it changes is
    // on screen when set() returns.
    model->count.set(7);
    EXPECT_TRUE(t::findByText(host, "last 7"));

    // Once the receiver is out of the tree its subscription is gone, and the 9 must not mark the
    // host.
    host.setRoot(ui::If(false, Receiver{model}));
    model->count.set(9);
    EXPECT_FALSE(host.needsUpdate());
}


// ---- Lifetimes and re-entrancy

TEST(ViewHostLifetime, APopoverOpenWhenItsPresenterGoesDisappearsWithIt) {
    auto log = std::make_shared<AppearLog>();
    auto isOpen = std::make_shared<bool>(true);
    ui::Binding<bool> binding([isOpen] { return *isOpen; }, [isOpen](bool value) { *isOpen = value; });
    // Kept by the test and used in both roots, so the condition is the only thing that differs
    // between them.
    auto presenter = ui::Text("anchor").popover(binding, [log] { return logged(log, "content"); });
    ui::ViewHost host(ui::If(true, presenter), {100, 100});
    // The pointer found is only a temporary, so the test keeps no strong hold on the content node
    // and can see when the host lets it go.
    std::weak_ptr<ui::Node> content = t::findByText(host, "content");
    ASSERT_FALSE(content.expired());

    // Nobody dismisses the popover here; its presenter leaves the tree. The content must go as
    // well and still get its disappear call.
    host.setRoot(ui::If(false, presenter));
    EXPECT_TRUE(content.expired());
    EXPECT_EQ(log->entries, (std::vector<std::string>{"appear content", "disappear content"}));
}

TEST(ViewHostLifetime, ARemovedObserverNoLongerListens) {
    auto model = std::make_shared<CounterModel>();
    ui::ViewHost host(ui::If(true, ObservingLabel{model}), {100, 100});
    std::weak_ptr<ui::Node> label = t::findByType<ObservingLabel>(host);
    host.setRoot(ui::If(false, ObservingLabel{model}));
    EXPECT_TRUE(label.expired());
    // With nothing marked, update() has no work to do. An unchanged count proves that no node was
    // resolved, which the texts alone could not show.
    const auto resolved = host.resolveCount();
    model->count.set(3);
    EXPECT_FALSE(host.needsUpdate());
    host.update();
    EXPECT_EQ(host.resolveCount(), resolved);
}

TEST(ViewHostReentrancy, UpdateInsideOnAppearWaitsAndAppearsOnce) {
    auto log = std::make_shared<AppearLog>();
    ui::ViewHost* hostPointer = nullptr;
    struct Loader {
        std::shared_ptr<AppearLog> log;
        ui::ViewHost** host;
        ui::View body(ui::Context& ctx) const {
            auto loaded = ctx.state<bool>("loaded", false);
            auto l = log;
            auto h = host;
            return ui::Text(loaded.get() ? "loaded" : "loading").onAppear([loaded, l, h] {
                l->entries.push_back("appear");
                loaded.set(true);
                // The call arrives while the host is still busy with this appearance, so it must
                // wait. The pending state change is applied in a later pass, where the text is
                // already in the tree and doesn't appear again.
                if (*h) (*h)->update();
            });
        }
    };
    // Starts with the loader hidden, because its handler could not reach the host until
    // hostPointer is set. Switching the branch on then makes it appear with the pointer in place.
    ui::ViewHost host(ui::If(false, Loader{log, &hostPointer}), {100, 100});
    hostPointer = &host;
    host.setRoot(ui::If(true, Loader{log, &hostPointer}));
    EXPECT_TRUE(t::findByText(host, "loaded"));
    EXPECT_EQ(log->entries, (std::vector<std::string>{"appear"}));
    EXPECT_FALSE(host.needsUpdate());
}

TEST(ViewHostReentrancy, ABodyThatReplacesTheRootFinishesOnTheOldOne) {
    ui::ViewHost* hostPointer = nullptr;
    struct Replacing {
        ui::ViewHost** host;
        // Long enough that it is kept on the heap in common string implementations. The body reads
        // it after calling setRoot, so if the old root were destroyed at once this read would
        // touch freed memory.
        std::string padding = std::string(64, 'x'); // a value the old root owns
        ui::View body(ui::Context&) const {
            if (*host) (*host)->setRoot(ui::Text("replaced"));
            return ui::Text(padding);
        }
    };
    ui::ViewHost host(ui::Text("first"), {100, 100});
    hostPointer = &host;
    host.setRoot(Replacing{&hostPointer});
    EXPECT_TRUE(t::findByText(host, "replaced"));
}

// A body deep in a branch takes the branch out of the tree while the pass is inside it, in each
// way a body can: the nodes being resolved stay whole to the end of the pass, and the branch goes
// after it. Nodes made behind the acting one (its siblings, its parent's later children) are
// resolved too.
TEST(ViewHostReentrancy, ABodyThatRemovesItsOwnBranchFinishesResolvingIt) {
    // State shared between the test, the views and the act under test. `host` stays null until the
    // test sets it, and `shown` is filled by the body that owns the state.
    struct World {
        ui::ViewHost* host = nullptr;
        std::shared_ptr<CounterModel> model = std::make_shared<CounterModel>();
        std::shared_ptr<bool> isOpen = std::make_shared<bool>(true);
        std::optional<ui::Binding<bool>> shown;
        bool acted = false;
    };
    using Act = std::function<void(World&, ui::Context&)>;
    struct Acting {
        std::shared_ptr<World> world;
        Act act;
        ui::View body(ui::Context& ctx) const {
            // The exchange sets `acted` before the act starts, so a body that is run again because
            // of the act doesn't repeat it. As long as the host pointer is null the act is held
            // back and not used up.
            if (world->host && !std::exchange(world->acted, true)) act(*world, ctx);
            return ui::VStack({ui::Text("inner").padding(2), ui::Text("inner sibling").opacity(0.5)});
        }
    };
    auto branch = [](const std::shared_ptr<World>& world, const Act& act) {
        // The acting view stands between two texts, so part of the branch is still to be resolved
        // when the act happens.
        return ui::View(ui::VStack({ui::Text("branch start"), ui::View(Acting{world, act}).padding(3), ui::Text("branch end")}));
    };
    struct InTree {
        std::shared_ptr<World> world;
        ui::View branch;
        ui::View body(ui::Context& ctx) const {
            ctx.observe(world->model);
            auto shown = ctx.state<bool>("shown", true);
            world->shown = shown;
            // The branch is shown only while the state is true and the count is 0. An act can
            // therefore remove it through either one, and "after" stays as proof that the rest of
            // the tree came through.
            return ui::VStack({ui::If(shown.get() && world->model->count.get() == 0, branch), ui::Text("after")});
        }
    };
    auto inTree = [branch](const std::shared_ptr<World>& world, const Act& act) { return ui::View(InTree{world, branch(world, act)}); };
    // Shows the same branch as popover content. The binding works on the bool in World, so
    // dismissing the popover from inside takes away the very content being resolved.
    auto inPopover = [branch](const std::shared_ptr<World>& world, const Act& act) {
        ui::Binding<bool> isOpen([open = world->isOpen] { return *open; }, [open = world->isOpen](bool value) { *open = value; });
        auto content = [world, act, branch] { return branch(world, act); };
        return ui::View(ui::VStack({ui::Text("anchor").popover(isOpen, content), ui::Text("after")}));
    };
    struct Case {
        const char* name;
        std::function<ui::View(const std::shared_ptr<World>&, const Act&)> root;
        Act act;
    };
    const std::vector<Case> cases = {
        {"hides it through its ancestor's state", inTree, [](World& world, ui::Context&) { world.shown->set(false); }},
        {"changes what its ancestor observes", inTree, [](World& world, ui::Context&) { world.model->count.set(1); }},
        {"replaces the root and asks for an update", inTree,
         [](World& world, ui::Context&) {
             world.host->setRoot(ui::VStack({ui::Text("after")}));
             world.host->update();
         }},
        {"dismisses the popover it is in", inPopover, [](World&, ui::Context& ctx) { ctx.environment<ui::DismissKey>()(); }},
        {"has the host dismiss every presentation", inPopover, [](World& world, ui::Context&) { world.host->dismissPresentations(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = std::make_shared<World>();
        ui::ViewHost host(ui::Text("first"), {300, 300});
        // Has to come before setRoot, which runs the bodies at once: with a null host the act
        // would be skipped and the check of `acted` would fail.
        world->host = &host;
        host.setRoot(c.root(world, c.act));
        // Guards the checks after it, since a branch that never acted would say nothing about
        // removal during a pass.
        EXPECT_TRUE(world->acted);
        EXPECT_FALSE(t::findByText(host, "inner"));
        EXPECT_FALSE(t::findByText(host, "branch end"));
        EXPECT_TRUE(t::findByText(host, "after"));
        EXPECT_FALSE(host.needsUpdate());
    }
}

TEST(ViewHostState, AModifierWithABodyKeepsItsStateWhileItsContentChanges) {
    struct Highlight {
        // A modifier of this kind gets the view it is applied to as `content`, and keeps its state
        // under its own identity and not under that of the content.
        ui::View body(const ui::View& content, ui::Context& ctx) const {
            auto hovering = ctx.state<bool>("hovering", false);
            return content.opacity(hovering.get() ? 1.0 : 0.5).onHover([hovering](bool inside) { hovering.set(inside); });
        }
    };
    auto model = std::make_shared<CounterModel>();
    struct Row {
        std::shared_ptr<CounterModel> model;
        ui::View body(ui::Context& ctx) const {
            ctx.observe(model);
            ui::View content = model->count.get() == 0 ? ui::View(ui::Text("text")) : ui::View(ui::Image::system("star"));
            return content.modifier(Highlight{});
        }
    };
    ui::ViewHost host(Row{model}, {100, 100});
    ASSERT_TRUE(t::hover(host, host.root(), true));
    // The content changes from a Text to an Image, which is another type of view. The hover set
    // before must survive this: an opacity of 1.0 means that `hovering` is still true, while a
    // fresh state would give 0.5.
    model->count.set(1);
    host.update();
    auto highlighted = t::findByType<Highlight>(host);
    ASSERT_TRUE(highlighted);
    EXPECT_EQ(t::modifier<ui::Opacity>(highlighted->children().front())->value, 1.0);
}

// The first move logs 12 and hides the rectangle. The removal takes effect after the handler
// returns and ends the drag at that position, so moveTo() comes back with an inactive drag. The
// later end() at 30 must add nothing.
TEST(ViewHostDrag, ADragThatRemovesItsOwnNodeEndsOnce) {
    auto log = std::make_shared<DragLog>();
    struct SelfRemoving {
        std::shared_ptr<DragLog> log;
        ui::View body(ui::Context& ctx) const {
            auto shown = ctx.state<bool>("shown", true);
            ui::DragGesture gesture;
            auto l = log;
            gesture.onChanged = [l, shown](const ui::DragValue& v) {
                l->events.push_back("changed " + std::to_string(int(v.location.x)));
                shown.set(false);
            };
            gesture.onEnded = [l](const ui::DragValue& v) { l->events.push_back("ended " + std::to_string(int(v.location.x))); };
            return ui::If(shown.get(), ui::Rectangle().gesture(gesture).accessibilityIdentifier("handle"));
        }
    };
    ui::ViewHost host(SelfRemoving{log}, {100, 100});
    t::Drag drag(host, t::findByIdentifier(host, "handle"), {0, 0});
    drag.moveTo({12, 0});
    EXPECT_FALSE(drag.isActive());
    drag.end({30, 0});
    EXPECT_EQ(log->events, (std::vector<std::string>{"changed 12", "ended 12"}));
}

TEST(ViewHostDrag, UsesTheGestureOfTheLatestResolution) {
    auto model = std::make_shared<CounterModel>();
    auto log = std::make_shared<DragLog>();
    struct Knob {
        std::shared_ptr<CounterModel> model;
        std::shared_ptr<DragLog> log;
        ui::View body(ui::Context& ctx) const {
            ctx.observe(model);
            ui::DragGesture gesture;
            auto l = log;
            // Read while the body runs and copied into both handlers, so a log entry tells which
            // pass its handler came from.
            const int shown = model->count.get();
            gesture.onChanged = [l, shown](const ui::DragValue&) { l->events.push_back("changed at " + std::to_string(shown)); };
            gesture.onEnded = [l, shown](const ui::DragValue&) { l->events.push_back("ended at " + std::to_string(shown)); };
            return ui::Rectangle().gesture(gesture).accessibilityIdentifier("knob");
        }
    };
    ui::ViewHost host(Knob{model, log}, {100, 100});
    // One drag spans two passes. The first move calls the handler made at count 0; after the
    // update the same drag must call the handlers made at count 4, for the move as well as for the
    // end.
    t::Drag drag(host, t::findByIdentifier(host, "knob"), {0, 0});
    drag.moveTo({5, 0});
    model->count.set(4); // the host's answer comes back while the drag goes on
    host.update();
    drag.moveTo({9, 0});
    drag.end();
    EXPECT_EQ(log->events, (std::vector<std::string>{"changed at 0", "changed at 4", "ended at 4"}));
}

// The candidates are 300 and 100 wide. Windows of 400 and 350 take the wide one, 200 and 150 the
// narrow one, and 500 the wide one again. Only a switch may log something, so the steps to 350 and
// 150 leave no entry.
TEST(ViewHostAppearance, AViewThatFitsSwitchingCandidatesAppearsEachOnce) {
    auto log = std::make_shared<AppearLog>();
    auto fits = ui::ViewThatFits(ui::Axes::horizontal,
                                 {logged(log, "wide").frame(300, std::nullopt), logged(log, "narrow").frame(100, std::nullopt)});
    ui::ViewHost host(fits, {400, 100});
    host.setWindowSize({350, 100});
    host.setWindowSize({200, 100});
    host.setWindowSize({150, 100});
    host.setWindowSize({500, 100});
    EXPECT_EQ(log->entries, (std::vector<std::string>{"appear wide", "disappear wide", "appear narrow", "disappear narrow", "appear wide"}));
}

TEST(ViewHostHooks, OnReceiveRunsTheActionOfTheLatestResolution) {
    auto model = std::make_shared<CounterModel>();
    // A subject without a current value, so nothing arrives when the view is first shown and the
    // log holds just the two pings.
    rx::PassthroughSubject<int> pings;
    auto seen = std::make_shared<std::vector<std::string>>();
    struct Receiver {
        std::shared_ptr<CounterModel> model;
        rx::AnyPublisher<int> pings;
        std::shared_ptr<std::vector<std::string>> seen;
        ui::View body(ui::Context& ctx) const {
            ctx.observe(model);
            const int shown = model->count.get();
            auto log = seen;
            // The publisher stays the same from pass to pass while the closure carries a new
            // count. The second ping must reach the newer closure, giving "2 at 5" where a kept
            // old one would give "2 at 0".
            return ui::Text("r").onReceive<int>(pings, [log, shown](const int& ping) {
                log->push_back(std::to_string(ping) + " at " + std::to_string(shown));
            });
        }
    };
    ui::ViewHost host(Receiver{model, pings.eraseToAnyPublisher(), seen}, {100, 100});
    pings.send(1);
    model->count.set(5);
    host.update();
    pings.send(2);
    EXPECT_EQ(*seen, (std::vector<std::string>{"1 at 0", "2 at 5"}));
}

// ---- Offered size

TEST(ViewHostGeometry, GeometryReaderGetsTheWindowNarrowedByFramesAndPaddings) {
    auto seen = std::make_shared<ui::Size>();
    auto reader = ui::GeometryReader([seen](const ui::GeometryProxy& proxy) {
        *seen = proxy.size;
        return ui::View(ui::Text("measured"));
    });
    // The padding takes 10 from each side, so a width of 800 becomes 780 and later 400 becomes
    // 380. The frame leaves the width open and fixes the height, so the reader gets 200 for both
    // window heights.
    ui::ViewHost host(ui::VStack({ui::View(reader).padding(ui::Edges::horizontal, 10).frame(std::nullopt, 200)}), {800, 600});
    EXPECT_EQ(*seen, (ui::Size{780, 200}));

    host.setWindowSize({400, 300});
    EXPECT_EQ(*seen, (ui::Size{380, 200}));
}

TEST(ViewHostGeometry, FlexibleFramesClampTheOffer) {
    auto seen = std::make_shared<ui::Size>();
    auto reader = ui::GeometryReader([seen](const ui::GeometryProxy& proxy) {
        *seen = proxy.size;
        return ui::View();
    });
    // The width offered is held between 320 and 460: a window of 300 is raised to 320, and one of
    // 900 is lowered to 460. The infinite maximum height sets no limit, so 250 passes through
    // unchanged.
    ui::ViewHost host(ui::View(reader).frame(ui::FlexibleFrame{.minWidth = 320, .maxWidth = 460, .maxHeight = ui::infinity}),
                      {300, 250});
    EXPECT_EQ(*seen, (ui::Size{320, 250}));
    host.setWindowSize({900, 250});
    EXPECT_EQ(*seen, (ui::Size{460, 250}));
}

} // namespace

// Each replaces the root from inside a pass: a body, a popover content builder, a pass that also
// changes the environment. The resolver keeps walking the old root's modifiers meanwhile.
TEST(ViewHostReentrancy, ChangesToTheHostDuringAPassApplyAfterIt) {
    struct Replacing {
        ui::ViewHost** host;
        ui::View body(ui::Context&) const {
            if (*host) (*host)->setRoot(ui::Text("replaced"));
            return ui::Text("old");
        }
    };
    struct Reconfiguring {
        ui::ViewHost** host;
        ui::View body(ui::Context&) const {
            // Environment, size and root are all changed from within one body, and the old root's
            // body must still finish with its own values.
            if (*host) {
                (*host)->setEnvironment(ui::EnvironmentValues{});
                (*host)->setWindowSize({120, 80});
                (*host)->setRoot(ui::Text("replaced"));
            }
            return ui::Text("old");
        }
    };
    const std::vector<std::function<ui::View(ui::ViewHost**)>> roots = {
        [](ui::ViewHost** host) { return ui::View(Replacing{host}).padding(4).opacity(0.5).accessibilityIdentifier("old root"); },
        [](ui::ViewHost** host) {
            // The builder uses the host pointer without a null check, which works because this
            // root is handed over only after the pointer has been set.
            return ui::View(ui::Text("anchor"))
                .popover(ui::Binding<bool>::constant(true),
                         [host] {
                             (*host)->setRoot(ui::Text("replaced"));
                             return ui::View(ui::Text("content"));
                         })
                .padding(4)
                .opacity(0.5)
                .accessibilityIdentifier("old root");
        },
        [](ui::ViewHost** host) { return ui::View(Reconfiguring{host}).padding(4).accessibilityIdentifier("old root"); },
    };
    for (std::size_t index = 0; index < roots.size(); ++index) {
        SCOPED_TRACE(index);
        ui::ViewHost* hostPointer = nullptr;
        ui::ViewHost host(ui::Text("first"), {100, 100});
        hostPointer = &host;
        // The outermost modifier of each old root carries the identifier "old root". Its absence
        // afterwards shows that the whole old root was replaced, not just the text within it.
        host.setRoot(roots[index](&hostPointer));
        EXPECT_TRUE(t::findByText(host, "replaced"));
        EXPECT_FALSE(t::findByIdentifier(host, "old root"));
        EXPECT_FALSE(host.needsUpdate());
    }
}

// ---- Objects owned per view identity

struct OwnedModel : rx::ObservableObject {
    // The count must go through this->alive: the parameter has the same name and is already moved
    // from here, so it is null. The destructor takes the object off the count again, which makes
    // it the number of objects living now.
    explicit OwnedModel(std::shared_ptr<int> alive) : alive(std::move(alive)) { ++*this->alive; }
    ~OwnedModel() override { --*alive; }
    std::shared_ptr<int> alive;
    rx::Published<int> count{this, 0};
};

struct OwningView {
    std::shared_ptr<int> made;
    std::shared_ptr<int> alive;
    std::shared_ptr<std::weak_ptr<OwnedModel>> seen;
    ui::View body(ui::Context& ctx) const {
        // The factory runs only when this identity has no object under "model" yet, so `made`
        // counts objects and not passes. The text depends on a change made from outside, so
        // stateObject has to observe the object as well as keep it.
        auto model = ctx.stateObject<OwnedModel>("model", [this] {
            ++*made;
            return std::make_shared<OwnedModel>(alive);
        });
        *seen = model;
        return ui::Text("count " + std::to_string(model->count.get()));
    }
};

// Id 1 makes one object, which keeps its count of 3 through an update, a resize and a root with
// the same id. Id 2 makes a second one and the first is released, so `made` is 2 while `alive` is
// 1. Without an owning view `alive` falls to 0.
TEST(ViewHostStateObject, IsMadeOncePerIdentityObservedAndReleasedWithItsView) {
    auto made = std::make_shared<int>(0);
    auto alive = std::make_shared<int>(0);
    auto seen = std::make_shared<std::weak_ptr<OwnedModel>>();
    auto owning = [&](int id) { return ui::View(OwningView{made, alive, seen}).id(id); };
    ui::ViewHost host(owning(1), {200, 100});
    EXPECT_EQ(*made, 1);

    // The lock lasts for this statement only; a strong pointer kept here would hold the object and
    // spoil the later checks of `alive`.
    seen->lock()->count.set(3);
    host.update();
    EXPECT_TRUE(t::findByText(host, "count 3")) << "the owned object is observed";
    host.setWindowSize({300, 100});
    host.setRoot(owning(1));
    EXPECT_EQ(*made, 1) << "re-resolving keeps the object";
    EXPECT_TRUE(t::findByText(host, "count 3"));

    host.setRoot(owning(2));
    EXPECT_EQ(*made, 2) << "a new identity makes a new object";
    EXPECT_EQ(*alive, 1) << "the old one went with its view";
    EXPECT_TRUE(t::findByText(host, "count 0"));

    host.setRoot(ui::Text("gone"));
    EXPECT_EQ(*alive, 0);
}

// ---- The host is told when an update falls due

TEST(ViewHostUpdateDue, TheHandlerIsCalledOncePerDueUpdateAndNotFromInside) {
    auto model = std::make_shared<CounterModel>();
    // Lives outside the block so that it can still be read, and called upon by the handler, when
    // the host is destroyed at the block's end.
    int announcements = 0;
    {
        ui::ViewHost host(ui::VStack({ObservingLabel{model}, Counter{"more"}}), {400, 300});
        host.setUpdateDueHandler([&announcements] { ++announcements; });
        EXPECT_EQ(announcements, 0);

        // The first set makes an update due and announces it; the second finds it already due and
        // stays silent. After update() the next set announces again, which brings the total to 2.
        model->count.set(1);
        model->count.set(2);
        EXPECT_EQ(announcements, 1) << "once until the update runs";
        EXPECT_TRUE(host.needsUpdate());
        host.update();
        EXPECT_TRUE(t::findByText(host, "count 2"));
        model->count.set(3);
        EXPECT_EQ(announcements, 2);
        host.update();

        ASSERT_TRUE(t::tap(host, t::findByIdentifier(host, "more")));
        EXPECT_EQ(announcements, 2) << "an action's changes are applied by the action's caller";
        EXPECT_TRUE(t::findByText(host, "clicks 1"));
        EXPECT_FALSE(host.needsUpdate());
    }
    EXPECT_EQ(announcements, 2) << "a host that goes announces nothing";
}

// The handler runs inside set(), so the new count must be stored and the view marked before it is
// called. If it came earlier, the update would show "count 0" or do nothing.
TEST(ViewHostUpdateDue, AHandlerThatUpdatesAtOnceSeesTheChange) {
    auto model = std::make_shared<CounterModel>();
    ui::ViewHost host(ObservingLabel{model}, {400, 300});
    host.setUpdateDueHandler([&host] { host.update(); });
    model->count.set(5);
    EXPECT_TRUE(t::findByText(host, "count 5"));
    EXPECT_FALSE(host.needsUpdate());
}

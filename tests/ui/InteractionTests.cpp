/*
 * Drives views through the accessibility actions of a host, without pointer events for most of
 * them, and checks what the actions report and which callbacks they run. The usual path is to
 * build a host from a view, take an element from `buildAccessibilityTree` or a node from the
 * inspector, act on it, and compare a log the callbacks append to. Logs and values are shared
 * between the test and the closures inside the views, so writes made by an action are visible
 * afterwards. Several tests keep an element across an update on purpose, to see whether it follows
 * its node or has become inert.
 */
#include "ui/Interaction.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;
using Log = std::vector<std::string>;

// A slider whose edits and writes are logged; the value follows the writes.
struct LoggedSlider {
    // Shared with the binding's closures, so a test can read what an action wrote, or change the
    // value behind the slider's back.
    std::shared_ptr<double> value;
    std::shared_ptr<Log> log;

    // The closures copy the two shared pointers rather than refer to this object, so the slider
    // stays usable after the `LoggedSlider` that made it is gone.
    ui::Slider make(ui::ClosedRange range, std::optional<double> step = std::nullopt) const {
        ui::Binding<double> binding([value = value] { return *value; },
                                    [value = value, log = log](double v) {
                                        *value = v;
                                        // Logged between the "begin" and "end" of the editing
                                        // callback, so the order of entries shows whether a write
                                        // happened inside one edit.
                                        log->push_back("set " + ui::describe(v));
                                    });
        ui::Slider slider(binding, range, [log = log](bool editing) { log->push_back(editing ? "begin" : "end"); });
        slider.step = step;
        return slider;
    }
};

// Returns a value, so GoogleTest's fatal assertions cannot be used here. A wrong count is recorded
// as a failure and an empty element is returned, and the calling test carries on with that.
ui::AccessibilityElement onlyElement(const std::vector<ui::AccessibilityElement>& tree) {
    if (tree.size() != 1) {
        ADD_FAILURE() << "expected one element, got " << tree.size();
        return {};
    }
    return tree.front();
}

// Without a step the slider moves by a tenth of its range: for -10 to 10 that is 2, so 0 becomes
// 2. The result is clamped, so 9.5 + 1 ends at 10 and 1 - 2.5 at 0. Where clamping leaves the
// value unchanged, the log has to stay empty, without even a "begin".
TEST(InteractionAdjust, ASliderStepsByItsStepOrATenthOfItsRangeAsOneEditClampedToTheRange) {
    struct Case {
        std::string name;
        ui::ClosedRange range;
        std::optional<double> step;
        double start;
        bool up;
        Log expected; // empty: nothing proposed, the action is refused
    };
    const Case cases[] = {
        {"a tenth up", {0, 10}, std::nullopt, 5, true, {"begin", "set 6", "end"}},
        {"a tenth down", {0, 10}, std::nullopt, 5, false, {"begin", "set 4", "end"}},
        {"a tenth of a range below zero", {-10, 10}, std::nullopt, 0, true, {"begin", "set 2", "end"}},
        {"the step up", {0, 10}, 2.5, 5, true, {"begin", "set 7.5", "end"}},
        {"the step down", {0, 10}, 2.5, 5, false, {"begin", "set 2.5", "end"}},
        {"limited at the top", {0, 10}, std::nullopt, 9.5, true, {"begin", "set 10", "end"}},
        {"limited at the bottom", {0, 10}, 2.5, 1, false, {"begin", "set 0", "end"}},
        {"at the top", {0, 10}, std::nullopt, 10, true, {}},
        {"at the bottom", {0, 10}, 2.5, 0, false, {}},
        {"an empty range", {3, 3}, std::nullopt, 3, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoggedSlider slider{std::make_shared<double>(c.start), std::make_shared<Log>()};
        ui::ViewHost host(slider.make(c.range, c.step), {100, 100});
        const auto element = onlyElement(ui::buildAccessibilityTree(host));
        EXPECT_TRUE(element.isAdjustable);
        const bool acted = c.up ? ui::increment(host, element) : ui::decrement(host, element);
        // One list states both outcomes: an empty log means the action must return false, a filled
        // one that it must return true.
        EXPECT_EQ(acted, !c.expected.empty());
        EXPECT_EQ(*slider.log, c.expected);
    }
}

TEST(InteractionAdjust, EachStepStartsFromTheValueTheSliderShowsNow) {
    LoggedSlider slider{std::make_shared<double>(5), std::make_shared<Log>()};
    ui::ViewHost host(slider.make({0, 10}), {100, 100});
    // Taken once, while the slider shows 5, and used for all three steps. A step computed from the
    // element's own snapshot would give 6 twice.
    const auto element = onlyElement(ui::buildAccessibilityTree(host));
    EXPECT_TRUE(ui::increment(host, element));
    EXPECT_TRUE(ui::increment(host, element));
    *slider.value = 1;
    // The value was set to 1 directly, past the binding, so nothing was logged for it; one tenth
    // of the range down from there is 0.
    EXPECT_TRUE(ui::decrement(host, element));
    EXPECT_EQ(*slider.log, (Log{"begin", "set 6", "end", "begin", "set 7", "end", "begin", "set 0", "end"}));
}

TEST(InteractionAdjust, ADisabledOrHiddenSliderTakesNoStep) {
    const struct {
        std::string name;
        ui::View (*wrap)(ui::View);
    } cases[] = {
        {"disabled", [](ui::View v) { return v.disabled(); }},
        {"disabled above", [](ui::View v) { return ui::View(ui::VStack({v})).disabled(); }},
        {"hidden", [](ui::View v) { return v.accessibilityHidden(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoggedSlider slider{std::make_shared<double>(5), std::make_shared<Log>()};
        ui::ViewHost host(c.wrap(slider.make({0, 10})), {100, 100});
        // Looked up by type, so the cases do not depend on the accessibility tree having an
        // element for a slider that is hidden.
        const auto node = t::findByType<ui::Slider>(host);
        EXPECT_FALSE(ui::increment(host, node));
        EXPECT_FALSE(ui::decrement(host, node));
        EXPECT_FALSE(t::increment(host, node));
        EXPECT_TRUE(slider.log->empty());
    }
}

TEST(InteractionAdjust, AnAdjustableActionTakesBothDirections) {
    // Declared before both hosts, whose closures refer to it, so it is destroyed after them.
    Log log;
    auto knob = [&log](bool disabled) {
        return ui::View(ui::Circle()
                            .accessibilityLabel("Swing")
                            .accessibilityAdjustableAction([&log](ui::AccessibilityAdjustmentDirection direction) {
                                log.push_back(direction == ui::AccessibilityAdjustmentDirection::increment ? "up" : "down");
                            }))
            .disabled(disabled);
    };
    ui::ViewHost host(knob(false), {100, 100});
    const auto element = onlyElement(ui::buildAccessibilityTree(host));
    EXPECT_TRUE(element.isAdjustable);
    EXPECT_TRUE(ui::increment(host, element));
    EXPECT_TRUE(ui::decrement(host, element));
    EXPECT_TRUE(t::increment(host, host.root()));
    ui::ViewHost disabled(knob(true), {100, 100});
    EXPECT_FALSE(ui::increment(disabled, onlyElement(ui::buildAccessibilityTree(disabled))));
    EXPECT_EQ(log, (Log{"up", "down", "up"}));
}

// The represented slider goes from 5 to 6 as one logged edit. With an adjustable action on the
// view itself that action takes over: the log holds "own" alone, so the slider was neither edited
// nor written.
TEST(InteractionAdjust, ARepresentedSliderStepsUnlessTheViewHasItsOwnAdjustableAction) {
    for (bool ownAction : {false, true}) {
        SCOPED_TRACE(ownAction ? "own action" : "represented slider");
        LoggedSlider slider{std::make_shared<double>(5), std::make_shared<Log>()};
        ui::View view = ui::Rectangle().accessibilityRepresentation(slider.make({0, 10})).accessibilityLabel("Swing");
        if (ownAction) {
            view = view.accessibilityAdjustableAction([log = slider.log](ui::AccessibilityAdjustmentDirection) { log->push_back("own"); });
        }
        ui::ViewHost host(view, {100, 100});
        // The inspector reaches the element from the view that carries the representation.
        EXPECT_TRUE(t::increment(host, host.root()));
        EXPECT_EQ(*slider.log, ownAction ? Log{"own"} : (Log{"begin", "set 6", "end"}));
    }
}

// Picks on a picker it was handed while its own body runs, as a body that drives input might.
struct PickingBody {
    // The body needs the host that is built from it, so it holds a shared slot that is still null
    // during the first resolve and is filled by the test afterwards.
    std::shared_ptr<ui::ViewHost*> host;
    std::shared_ptr<ui::NodePtr> picker;
    std::shared_ptr<std::optional<bool>> result;
    ui::View body(ui::Context&) const {
        // Does nothing in the first pass, while the slots are empty. Later it picks the entry
        // tagged 2 from inside a running pass and keeps what the call returned.
        if (*host && *picker) *result = ui::pick(**host, *picker, 2);
        return ui::Text("picking");
    }
};

TEST(InteractionPick, APickDuringAResolvePassRunsAfterIt) {
    auto selection = std::make_shared<int>(1);
    ui::Binding<int> binding([selection] { return *selection; }, [selection](int v) { *selection = v; });
    PickingBody picking{std::make_shared<ui::ViewHost*>(nullptr), std::make_shared<ui::NodePtr>(),
                        std::make_shared<std::optional<bool>>()};
    ui::ViewHost host(ui::VStack({ui::Picker("Type", binding, ui::Group({ui::Text("One").tag(1), ui::Text("Two").tag(2)})),
                                  picking}),
                      {100, 100});
    *picking.host = &host;
    *picking.picker = t::findByType<ui::Picker>(host);
    // Only a second run of this body can pick, since the slots were empty in the first; marking
    // the node makes the next `update` run it.
    t::findByType<PickingBody>(host)->setNeedsUpdate();
    host.update();
    // An empty optional does not compare equal to false, so this also proves that the body ran and
    // called `pick`.
    EXPECT_EQ(*picking.result, false) << "not chosen yet while the pass runs";
    // The write is there once `update` has returned, without another call from the test.
    EXPECT_EQ(*selection, 2);
}

// ---- Named actions, activation, focus

TEST(InteractionActions, ANonHitTestableOrHiddenViewBlocksOnlyWhatItWraps) {
    auto log = std::make_shared<Log>();
    auto button = [&log](const std::string& id) {
        return ui::Button(id, [log, id] { log->push_back(id); }).accessibilityIdentifier(id);
    };
    // The order of modifiers decides. `attachedAfter` is an overlay put on after hit testing was
    // turned off, so it lies outside the blocked part and still takes taps; the other three
    // buttons are inside what is blocked or hidden.
    ui::ViewHost host(ui::VStack({ui::View(button("wrapped")).allowsHitTesting(false),
                                  ui::Color::red().allowsHitTesting(false).overlay(button("attachedAfter")),
                                  ui::Color::red().overlay(button("attachedBefore")).hidden(),
                                  ui::View(ui::VStack({button("inside")})).allowsHitTesting(false)}),
                      {300, 300});
    for (const char* id : {"wrapped", "attachedAfter", "attachedBefore", "inside"}) t::tap(host, t::findByIdentifier(host, id));
    EXPECT_EQ(*log, Log{"attachedAfter"});
}

TEST(InteractionActions, NamedActionsRunOnTheNodeThatDeclaresThem) {
    Log log;
    ui::ViewHost host(ui::Rectangle()
                          .accessibilityRepresentation(
                              ui::Slider(ui::Binding<double>::constant(0), {0, 1}).accessibilityAction("Inner", [&log] { log.push_back("inner"); }))
                          .accessibilityAction("Reset Value", [&log] { log.push_back("reset"); }),
                      {100, 100});
    const auto element = onlyElement(ui::buildAccessibilityTree(host));
    EXPECT_TRUE(ui::performAccessibilityAction(host, element, "Reset Value"));
    // "Inner" is declared on the slider that represents the rectangle, "Reset Value" on the
    // rectangle. The one element offers both, whereas its `node` on its own offers only what the
    // slider declares.
    EXPECT_TRUE(ui::performAccessibilityAction(host, element, "Inner"));
    EXPECT_FALSE(ui::performAccessibilityAction(host, element, "Missing"));
    EXPECT_FALSE(ui::performAccessibilityAction(host, element.node, "Reset Value")) << "the slider node has no such action";
    EXPECT_EQ(log, (Log{"reset", "inner"}));
}

// The action sits on the rectangle, which is enabled itself. The disabled slider representing it
// is enough to make the merged element disabled and to have the action refused.
TEST(InteractionActions, ADisabledPartDisablesTheWholeElement) {
    int resets = 0;
    ui::ViewHost host(ui::Rectangle()
                          .accessibilityRepresentation(ui::Slider(ui::Binding<double>::constant(0), {0, 1}).disabled())
                          .accessibilityAction("Reset Value", [&resets] { ++resets; }),
                      {100, 100});
    const auto element = onlyElement(ui::buildAccessibilityTree(host));
    EXPECT_FALSE(element.enabled);
    EXPECT_FALSE(ui::performAccessibilityAction(host, element, "Reset Value"));
    EXPECT_EQ(resets, 0);
}

// A row whose action reads the generation its body was built in.
struct GenerationRow {
    std::shared_ptr<int> generation;
    std::shared_ptr<Log> log;
    ui::View body(ui::Context&) const {
        // Copied when the body runs, so the logged number tells which run of the body produced the
        // action that was performed.
        const int built = *generation;
        return ui::Text("Row").accessibilityAction("Report", [log = log, built] { log->push_back(std::to_string(built)); });
    }
};

TEST(InteractionActions, AnElementActsWithItsNodesLatestResolution) {
    auto generation = std::make_shared<int>(1);
    auto log = std::make_shared<Log>();
    ui::ViewHost host(GenerationRow{generation, log}, {100, 100});
    const auto element = onlyElement(ui::buildAccessibilityTree(host));
    *generation = 2;
    // A plain shared integer notifies nobody, so the node has to be marked by hand for its body to
    // run again with generation 2.
    host.root()->setNeedsUpdate();
    host.update();
    EXPECT_TRUE(ui::performAccessibilityAction(host, element, "Report"));
    EXPECT_EQ(*log, (Log{"2"}));
}

// A list whose rows remove themselves through a named action.
struct RemovableRows {
    ui::View body(ui::Context& ctx) const {
        auto rows = ctx.state<std::vector<int>>("rows", {1, 2});
        // Rows are identified by their own number, so row 2 remains the same row after row 1 is
        // removed and moves it to the front.
        return ui::VStack({ui::ForEach(rows.get(), [](int row) { return row; }, [rows](int row) {
            return ui::Text("Row " + std::to_string(row)).accessibilityAction("Delete", [rows, row] {
                // Read when the action runs rather than when the row was built, so a later
                // deletion starts from the rows still present.
                auto remaining = rows.get();
                std::erase(remaining, row);
                rows.set(remaining);
            });
        })});
    }
};

TEST(InteractionActions, AnActionThatRebuildsTheTreeLeavesTheNewTreeAndStaleElementsInert) {
    ui::ViewHost host(RemovableRows{}, {100, 100});
    const auto before = ui::buildAccessibilityTree(host);
    ASSERT_EQ(before.size(), 2u);
    EXPECT_TRUE(ui::performAccessibilityAction(host, before[0], "Delete"));
    // The dump already shows one row, although the test has not called `update` since the action.
    EXPECT_EQ(t::dumpAccessibilityTree(host), "text \"Row 2\" actions(\"Delete\")\n");
    EXPECT_FALSE(before[0].node->isAttached());
    EXPECT_FALSE(ui::performAccessibilityAction(host, before[0], "Delete")) << "its node left the tree";
    // This element also comes from the tree before the first deletion, but its row survived, so
    // its action still works.
    EXPECT_TRUE(ui::performAccessibilityAction(host, before[1], "Delete"));
    EXPECT_EQ(t::dumpAccessibilityTree(host), "");
}

TEST(InteractionActivate, ReachesTheControlTheGestureTakenInOrTheGestureAbove) {
    Log log;
    auto record = [&log](std::string what) { return [&log, what] { log.push_back(what); }; };
    auto isOn = std::make_shared<bool>(false);
    ui::Binding<bool> binding([isOn] { return *isOn; }, [isOn, &log](bool v) {
        *isOn = v;
        log.push_back(v ? "on" : "off");
    });
    // In order: a button, a toggle, a row with a tap gesture, a combined row with a button, the
    // same with a disabled button, a plain text and a menu. The fifth and sixth have nothing to
    // activate, matching the two false entries in `expected`.
    ui::ViewHost host(ui::VStack({
                          ui::Button("Go", record("button")),
                          ui::Toggle("Lock", binding),
                          ui::HStack({ui::Text("Row")}).onTapGesture(record("row")),
                          ui::HStack({ui::Text("Label"), ui::Button("Inner", record("inner"))})
                              .accessibilityElement(ui::AccessibilityChildBehavior::combine),
                          ui::HStack({ui::Text("Disabled"), ui::Button("Off", record("off")).disabled()})
                              .accessibilityElement(ui::AccessibilityChildBehavior::combine),
                          ui::Text("Plain"),
                          ui::Menu("More", ui::Button("Copy", record("copy"))),
                      }),
                      {100, 100});
    const auto tree = ui::buildAccessibilityTree(host);
    // The loop indexes `expected`, which has seven entries, by the size of the tree, so another
    // count has to stop the test here.
    ASSERT_EQ(tree.size(), 7u);
    const bool expected[] = {true, true, true, true, false, false, true};
    for (std::size_t index = 0; index < tree.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ui::activate(host, tree[index]), expected[index]);
    }
    EXPECT_EQ(log, (Log{"button", "on", "row", "inner"}));
    EXPECT_FALSE(tree[5].isActivatable);
    EXPECT_TRUE(tree[6].isActivatable) << "activating a menu opens it; its entry is not run";
    EXPECT_EQ(host.presentations().size(), 1u);
}

// A containing group keeps its button as a child element of its own. Activating the group is
// refused and taps nothing; activating the child is what brings `taps` to 1.
TEST(InteractionActivate, AContainingGroupDoesNotReachIntoItsElements) {
    int taps = 0;
    ui::ViewHost host(ui::VStack({ui::Button("Go", [&taps] { ++taps; })})
                          .accessibilityElement(ui::AccessibilityChildBehavior::contain)
                          .accessibilityLabel("Panel"),
                      {100, 100});
    const auto group = onlyElement(ui::buildAccessibilityTree(host));
    EXPECT_FALSE(group.isActivatable);
    EXPECT_FALSE(ui::activate(host, group));
    ASSERT_EQ(group.children.size(), 1u);
    EXPECT_TRUE(ui::activate(host, group.children[0]));
    EXPECT_EQ(taps, 1);
}

TEST(InteractionFocus, FocusReachesDisabledViewsButNotHiddenOnes) {
    Log log;
    // Reads as false throughout and only logs writes, so the log shows whether focus was written,
    // not whether it was kept.
    ui::Binding<bool> focus([] { return false; }, [&log](bool v) { log.push_back(v ? "focused" : "unfocused"); });
    for (const char* state : {"disabled", "hidden"}) {
        SCOPED_TRACE(state);
        log.clear();
        auto view = ui::Text("Swing").accessibilityFocused(focus);
        ui::ViewHost host(std::string(state) == "disabled" ? view.disabled() : ui::View(ui::VStack({view})).accessibilityHidden(),
                          {100, 100});
        const auto node = t::findByText(host, "Swing");
        const bool reaches = std::string(state) == "disabled";
        EXPECT_EQ(ui::setAccessibilityFocus(host, node, true), reaches);
        // For the hidden view the log must be empty: the refusal comes without a write to the
        // binding.
        EXPECT_EQ(log, reaches ? Log{"focused"} : Log());
    }
}

} // namespace

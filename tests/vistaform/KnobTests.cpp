// The knob control driven by the pointer and by assistive technologies, over a recording model
// that answers each write as a host does: the knob shows a value only once the model holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rx/Published.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/Knob.hpp"
#include "vistaform/KnobStyle.hpp"

namespace {

using namespace ZRVistaformControls;
namespace t = ui::testing;
using Events = std::vector<std::string>;

// Holds the value the knob shows and one log for writes and edit boundaries, so a test can compare
// their order in a single list.
class Model : public rx::ObservableObject {
public:
    explicit Model(double initial) : value(this, initial) {}
    rx::Published<double> value;
    Events events;
};

struct KnobSettings {
    ClosedRange<double> range{0, 1};
    double step = 0.01;
    double neutral = 0;
    double defaultValue = 0.5;
};

// Stands in for a host's view around the knob. Building it again with the same generation updates
// the existing knob, while another generation replaces it.
struct ModelKnob {
    std::shared_ptr<Model> model;
    KnobSettings settings;
    bool disabled = false;
    int generation = 0; // a new one is a new view identity
    ui::View body(ui::Context& ctx) const {
        // Ties the view to the model, so that a value set there reaches the knob on the next
        // update.
        ctx.observe(model);
        // The closures below capture this pointer by value, so they keep the model alive and go on
        // addressing it even after the fixture has switched to another one.
        auto m = model;
        Knob knob(ui::Binding<double>([m] { return m->value.get(); },
                                      [m](double v) {
                                          // Logged before the value is set, so the entry precedes
                                          // anything the change sets off.
                                          m->events.push_back(ui::describe(v));
                                          m->value.set(v);
                                      }),
                  settings.range, settings.step, settings.neutral, settings.defaultValue,
                  [m](bool editing) { m->events.push_back(editing ? "begin" : "end"); });
        return ui::View(knob).disabled(disabled).id(generation).accessibilityIdentifier("knob");
    }
};

struct KnobFixture {
    explicit KnobFixture(double initial = 0.2, KnobSettings knobSettings = {}) : model(std::make_shared<Model>(initial)), settings(knobSettings) {
        // Built in the body, once model and settings are initialised, because view() reads both.
        window = std::make_unique<ui::ViewHost>(view(), ui::Size{60, 60});
    }
    ui::View view(bool disabled = false, int generation = 0) const { return ModelKnob{model, settings, disabled, generation}; }
    ui::NodePtr knob() const { return t::findByIdentifier(*window, "knob"); }
    // What the knob draws, and what assistive technologies meet.
    ui::NodePtr face() const { return t::findByType<ui::Canvas>(*window); }
    ui::Point centre() const { return t::centre(knob()); }
    // The value assistive technologies hear.
    std::optional<std::string> spoken() const {
        const auto element = t::accessibilityElement(*window, face());
        return element ? element->properties.value : std::nullopt;
    }
    // A press at the centre, moves `rise` points up (down when negative), and the release.
    void dragUp(double rise, ui::EventModifiers keys = ui::EventModifiers::none) {
        // Screen y grows downwards, so a rise is subtracted.
        const auto from = centre();
        t::dragFrom(*window, from, {from.x, from.y - rise}, 4, keys);
    }
    Events& events() { return model->events; }

    std::shared_ptr<Model> model;
    KnobSettings settings;
    std::unique_ptr<ui::ViewHost> window;
};

TEST(Knob, ADragUpRaisesTheValueOverTwoHundredPointsForTheWholeRangeAsOneEdit) {
    struct Case {
        double initial;
        double rise;
        ui::EventModifiers keys;
        double expected;
    };
    // At 200 points for the full range, 100 points add 0.5 and take 0.2 to 0.7. With shift the
    // same movement counts a tenth, 0.05, and gives 0.25. Movement past either end stops at the
    // bound.
    const std::vector<Case> cases{
        {0.2, 100, ui::EventModifiers::none, 0.7},   // middle
        {0.2, -20, ui::EventModifiers::none, 0.1},   // down lowers
        {0.2, 400, ui::EventModifiers::none, 1.0},   // past the upper end
        {0.2, -400, ui::EventModifiers::none, 0.0},  // past the lower end
        {0.2, 100, ui::EventModifiers::shift, 0.25}, // fine
    };
    for (const auto& c : cases) {
        KnobFixture f(c.initial);
        f.dragUp(c.rise, c.keys);
        // The number of writes depends on how the drag is split into moves, so only the least
        // possible is required: begin, one write, end.
        ASSERT_GE(f.events().size(), 3u) << c.rise;
        EXPECT_EQ(f.events().front(), "begin") << c.rise;
        EXPECT_EQ(f.events().back(), "end") << c.rise;
        EXPECT_NEAR(f.model->value.get(), c.expected, 1e-9) << c.rise;
        EXPECT_EQ(std::count(f.events().begin(), f.events().end(), "begin"), 1) << c.rise;
    }
}

TEST(Knob, PastTheEndTheKnobTurnsBackAtOnceWhenThePointerReturns) {
    KnobFixture f(0.9);
    const auto from = f.centre();
    t::mouseDown(*f.window, from);
    t::moveMouse(*f.window, {from.x, from.y - 100});
    EXPECT_DOUBLE_EQ(f.model->value.get(), 1.0);
    // The first move would reach 0.9 + 0.5 = 1.4 but is held at 1, and the excess is dropped.
    // Coming back 20 points therefore lowers the value by 0.1 at once; had the excess been kept,
    // the knob would still stand at 1.
    t::moveMouse(*f.window, {from.x, from.y - 80});
    t::mouseUp(*f.window, {from.x, from.y - 80});
    EXPECT_NEAR(f.model->value.get(), 0.9, 1e-9);
}

TEST(Knob, ValuesSnapToTheStepAndEachStepIsWrittenOnce) {
    KnobFixture f(0, {.range = {0, 1}, .step = 0.25});
    const auto from = f.centre();
    t::mouseDown(*f.window, from);
    // The moves have to add up before rounding. Ten points are 0.05, a fifth of a step, so
    // snapping each move and starting again from the result would never leave 0.
    for (double rise : {10.0, 20.0, 30.0, 40.0, 60.0}) t::moveMouse(*f.window, {from.x, from.y - rise});
    t::mouseUp(*f.window, {from.x, from.y - 60});
    // 10 and 20 points stay at 0; 30 and 40 reach one step; 60 (0.3 of the range) still rounds to it.
    EXPECT_EQ(f.events(), (Events{"begin", "0.25", "end"}));
}

TEST(Knob, AClickWithoutMovementEditsNothingAndADoubleClickResetsToTheDefault) {
    KnobFixture f(0.2, {.range = {0, 1}, .step = 0.01, .neutral = 0, .defaultValue = 0.5});
    // The press alone opens no edit; it waits for movement.
    t::click(*f.window, f.centre());
    EXPECT_EQ(f.events(), Events{});
    t::click(*f.window, f.centre(), 2);
    EXPECT_EQ(f.events(), (Events{"begin", "0.5", "end"}));
    f.events().clear();
    // Unlike a drag, which skips a value it has already written, a reset writes the default again.
    t::click(*f.window, f.centre(), 2);
    EXPECT_EQ(f.events(), (Events{"begin", "0.5", "end"})) << "also when it already is the default";
}

TEST(Knob, ARebuildMidDragKeepsTheOneEditOpenAndCarriesOn) {
    KnobFixture f(0.2);
    const auto from = f.centre();
    t::mouseDown(*f.window, from);
    t::moveMouse(*f.window, {from.x, from.y - 20});
    // The generation is unchanged, so the new view takes over the running drag. The next move
    // still counts from the press: 40 points give 0.2 + 0.2 = 0.4.
    f.window->setRoot(f.view());
    t::moveMouse(*f.window, {from.x, from.y - 40});
    t::mouseUp(*f.window, {from.x, from.y - 40});
    EXPECT_EQ(f.events(), (Events{"begin", "0.3", "0.4", "end"}));
}

TEST(Knob, AKnobRemovedOrReplacedMidDragEndsItsEditOnce) {
    for (bool removed : {true, false}) {
        KnobFixture f(0.2);
        const auto from = f.centre();
        t::mouseDown(*f.window, from);
        t::moveMouse(*f.window, {from.x, from.y - 20});
        // Both ways take away the knob being dragged: one leaves no knob at all, the other puts in
        // a knob with a new identity.
        f.window->setRoot(removed ? ui::View(ui::Text("gone")) : f.view(false, 1));
        // The edit has to be closed by the time setRoot returns, without waiting for the release,
        // since the old knob may get no further pointer events. The later move and release must
        // add nothing, not even on the replacement knob.
        EXPECT_EQ(f.events(), (Events{"begin", "0.3", "end"})) << removed;
        t::moveMouse(*f.window, {from.x, from.y - 60});
        t::mouseUp(*f.window, {from.x, from.y - 60});
        EXPECT_EQ(f.events(), (Events{"begin", "0.3", "end"})) << removed;
    }
}

TEST(Knob, AModelSwappedMidDragKeepsTheDragOnTheModelItBeganWith) {
    KnobFixture f(0.2);
    const auto from = f.centre();
    t::mouseDown(*f.window, from);
    t::moveMouse(*f.window, {from.x, from.y - 20});
    // Keeps the first model within reach, since the fixture's own pointer is replaced on the next
    // line.
    const auto first = f.model;
    f.model = std::make_shared<Model>(0.6);
    f.window->setRoot(f.view());
    t::moveMouse(*f.window, {from.x, from.y - 40});
    t::mouseUp(*f.window, {from.x, from.y - 40});
    EXPECT_EQ(first->events, (Events{"begin", "0.3", "0.4", "end"}));
    EXPECT_EQ(f.events(), Events{}) << "nothing reaches a model outside an edit opened on it";
    // From 0.6, 20 points up give 0.7, so this drag starts from the new model's value and not from
    // where the last one ended.
    t::dragFrom(*f.window, from, {from.x, from.y - 20}, 1);
    EXPECT_EQ(f.events(), (Events{"begin", "0.7", "end"})) << "the next drag edits the new one";
}

TEST(Knob, ACancelledPressEndsTheEditOnce) {
    KnobFixture f(0.2);
    const auto from = f.centre();
    t::mouseDown(*f.window, from);
    t::moveMouse(*f.window, {from.x, from.y - 20});
    t::cancelPointer(*f.window);
    // The release arrives after the cancellation and 40 points higher, so a drag still alive would
    // show up as another write or a second end.
    t::mouseUp(*f.window, {from.x, from.y - 60});
    EXPECT_EQ(f.events(), (Events{"begin", "0.3", "end"}));
}

TEST(Knob, ASecondPointerNeitherOpensAnotherEditNorMovesTheKnob) {
    KnobFixture f(0.2);
    const auto knob = f.knob();
    t::Drag first(*f.window, knob, {30, 30});
    t::Drag second(*f.window, knob, {10, 10});
    // A rise of 100 points would add 0.5 if this pointer counted. The first pointer's 20 and 30
    // points give 0.3 and 0.35, and the latter is written after the second pointer has lifted, so
    // that release does not close the edit.
    second.moveTo({10, -90});
    first.moveTo({30, 10});
    second.end({10, -90});
    first.moveTo({30, 0});
    first.end({30, 0});
    EXPECT_EQ(f.events(), (Events{"begin", "0.3", "0.35", "end"}));
}

TEST(Knob, ADisabledKnobTakesNoDragAndOneDisabledMidDragWritesNoMoreButStillEnds) {
    KnobFixture f(0.2);
    f.window->setRoot(f.view(true));
    f.dragUp(40);
    EXPECT_EQ(f.events(), Events{});

    f.window->setRoot(f.view(false));
    const auto from = f.centre();
    t::mouseDown(*f.window, from);
    t::moveMouse(*f.window, {from.x, from.y - 20});
    // Disabling keeps the knob's identity but stops its writes. The end is still owed to the
    // model, because it has already received a begin; the test checks this only after the release,
    // not at which moment it comes.
    f.window->setRoot(f.view(true));
    t::moveMouse(*f.window, {from.x, from.y - 60});
    t::mouseUp(*f.window, {from.x, from.y - 60});
    EXPECT_EQ(f.events(), (Events{"begin", "0.3", "end"}));
}

TEST(Knob, AnEmptyOrReversedRangeHoldsTheKnobAtItsLowerBound) {
    for (auto range : {ClosedRange<double>{3, 3}, ClosedRange<double>{5, 2}}) {
        // The model starts at the lower bound, the only value such a range allows, so the drag
        // opens and closes an edit without a write in between.
        KnobFixture f(range.lowerBound, {.range = range, .step = 1, .neutral = 0, .defaultValue = 9});
        f.dragUp(80);
        EXPECT_EQ(f.events(), (Events{"begin", "end"})) << range.lowerBound << "..." << range.upperBound;
        EXPECT_EQ(f.spoken(), "0%");
        f.events().clear();
        t::click(*f.window, f.centre(), 2);
        // The default of 9 is brought down to 3 or 5, and the reset writes it although the model
        // holds it already.
        EXPECT_EQ(f.events(), (Events{"begin", ui::describe(range.lowerBound), "end"})) << "the default is kept within the range";
    }
}

TEST(Knob, AssistiveTechnologiesHearTheWholePercentAndStepByAHundredthAtLeast) {
    struct Case {
        KnobSettings settings;
        double initial;
        std::string percent;
        std::string incremented; // the value written by one increment, "" for none
        std::string decremented;
    };
    // The percentage is cut off, not rounded: 0.999 reads 99%, and 10 of 127, about 7.9%, reads
    // 7%. One increment is the larger of the step and a hundredth of the range, so a step of 0.001
    // moves by 0.01 while a step of 0.5 stays as it is. For 0...127 a hundredth is 1.27, which
    // snaps to whole steps and takes 10 to 11.
    const std::vector<Case> cases{
        {{.range = {0, 1}, .step = 0.001}, 0.5, "50%", "0.51", "0.49"},
        {{.range = {0, 1}, .step = 0.001}, 0.999, "99%", "1", "0.989"},
        {{.range = {0, 1}, .step = 0.001}, 1, "100%", "", "0.99"},
        {{.range = {-1, 1}, .step = 0.5}, 0, "50%", "0.5", "-0.5"},
        {{.range = {0, 127}, .step = 1}, 10, "7%", "11", "9"},
        {{.range = {0, 127}, .step = 1}, 0, "0%", "1", ""},
    };
    for (const auto& c : cases) {
        for (bool up : {true, false}) {
            // Each direction gets a new fixture, so the second starts from the initial value with
            // an empty log.
            KnobFixture f(c.initial, c.settings);
            EXPECT_EQ(f.spoken(), c.percent) << c.initial;
            const bool took = up ? t::increment(*f.window, f.face()) : t::decrement(*f.window, f.face());
            const auto& written = up ? c.incremented : c.decremented;
            // The action counts as handled even at an end of the range, where nothing is written
            // and no edit is opened.
            EXPECT_EQ(took, true) << c.initial;
            EXPECT_EQ(f.events(), written.empty() ? Events{} : (Events{"begin", written, "end"})) << c.initial << (up ? " up" : " down");
        }
    }
}

TEST(Knob, TheKnobFollowsTheModelNotItsOwnWrites) {
    KnobFixture f(0.2);
    const auto from = f.centre();
    t::mouseDown(*f.window, from);
    t::moveMouse(*f.window, {from.x, from.y - 20});
    // Set directly on the model, past the binding, so it leaves no entry in the log.
    f.model->value.set(0.8); // the host answers with something else
    f.window->update();
    EXPECT_EQ(f.spoken(), "80%");
    // The drag keeps its own position, so 40 points from the press give 0.4; continuing from the
    // model's 0.8 would have written 0.9.
    t::moveMouse(*f.window, {from.x, from.y - 40});
    t::mouseUp(*f.window, {from.x, from.y - 40});
    // The drag goes on from where the pointer took it.
    EXPECT_EQ(f.events(), (Events{"begin", "0.3", "0.4", "end"}));
}

} // namespace

// The scrubber over plain recording bindings: a drag by point, typed text, assistive technologies,
// and drags cut by rebuilds and removal.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rx/Published.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "ui/ui.hpp"
#include "vistaform/Scrubber.hpp"
#include "vistaform/ScrubberStyles.hpp"

namespace {

using namespace ZRVistaformControls;
namespace t = ui::testing;
using Log = std::vector<std::string>;

std::string written(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Stands in for a view model and its host: every write is logged and then shown, as a host that
// announces at once.
template <class V>
struct Model : rx::ObservableObject {
    // The published value is given its owner, so that a change is announced through the model to
    // the views observing it.
    explicit Model(V initial) : value(this, initial) {}
    rx::Published<V> value;
    Log log;
};

// An aggregate filled by position: model, range, step, read-only, length. The fixture and the
// tests below depend on this member order.
template <class V>
struct ScrubberOver {
    std::shared_ptr<Model<V>> model;
    ClosedRange<V> range;
    V step = 0;
    bool isReadOnly = false;
    std::optional<int> maxLength = std::nullopt;

    ui::View body(ui::Context& ctx) const {
        // Observing the model makes a write rebuild the scrubber with the new value, as in a
        // running program.
        ctx.observe(model);
        // The closures copy the shared pointer instead of capturing this, because a drag can go on
        // using a binding after the view that made it has been replaced.
        auto m = model;
        ui::Binding<V> value([m] { return m->value.get(); },
                             [m](V v) {
                                 m->log.push_back("set " + written(static_cast<double>(v)));
                                 m->value.set(v);
                             });
        // Writing text is only logged, neither parsed nor stored, so the log shows exactly what
        // the scrubber handed over.
        ui::Binding<std::string> text([m] { return written(static_cast<double>(m->value.get())); },
                                      [m](std::string typed) { m->log.push_back("text " + typed); });
        // The sensitivity is 300 points for the whole range, so in 0...100 a move of 30 points is
        // worth 10.
        return ui::View(Scrubber<V>(value, text, range, step, 300, V(0), V(0), isReadOnly, maxLength,
                                    ParameterUnit{"%"}, "Swing", std::nullopt, ui::Text("Swing"),
                                    ScrubberPopoverType::textField,
                                    [m](bool editing) { m->log.push_back(editing ? "begin" : "end"); }))
            .frame(80, 40);
    }
};

template <class V>
struct Fixture {
    explicit Fixture(V initial, ClosedRange<V> range, V step = 0, bool readOnly = false)
        : model(std::make_shared<Model<V>>(initial)), window(ScrubberOver<V>{model, range, step, readOnly}, {200, 200}) {}
    ui::Point centre() const { return {100, 100}; }
    // Window coordinates grow downwards, so a positive distance is subtracted to go up.
    ui::Point above(double points) const { return {100, 100 - points}; }
    Log& log() { return model->log; }

    // Must stay declared before the window: members are initialised in declaration order and the
    // window's view is built from this pointer.
    std::shared_ptr<Model<V>> model;
    ui::ViewHost window;
};

// A drag is one edit: begin, its writes, end. A third down from 50 is 50 - 33.33, logged as
// 16.666667. The last row ends 180 points below the centre of a 200-point window, so the drag must
// go on outside it.
TEST(Scrubber, ADragUpOrDownMovesTheValueOverItsSensitivityWithinTheRange) {
    const struct {
        const char* name;
        double start, up;
        Log log;
    } cases[] = {
        {"a tenth up", 50, 30, {"begin", "set 60", "end"}},
        {"a tenth down", 50, -30, {"begin", "set 40", "end"}},
        {"to the top", 50, 150, {"begin", "set 100", "end"}},
        {"a third down", 50, -100, {"begin", "set 16.666667", "end"}},
        {"past the bottom, outside the window", 50, -180, {"begin", "set 0", "end"}},
    };
    for (const auto& c : cases) {
        Fixture<double> f(c.start, {0, 100});
        t::dragFrom(f.window, f.centre(), f.above(c.up), 1);
        EXPECT_EQ(f.log(), c.log) << c.name;
    }
    // Three moves but two writes: 90 points down give 20, 300 points give 0, and 600 points give 0
    // again, which is not repeated.
    Fixture<double> f(50, {0, 100});
    t::mouseDown(f.window, f.centre());
    t::moveMouse(f.window, f.above(-90));
    t::moveMouse(f.window, f.above(-300));
    t::moveMouse(f.window, f.above(-600));
    t::mouseUp(f.window, f.above(-600));
    EXPECT_EQ(f.log(), (Log{"begin", "set 20", "set 0", "end"})) << "past the end it stays at the end, written once";
}

TEST(Scrubber, AnIntegerScrubberWritesWholeNumbersSnappedToItsStep) {
    Fixture<std::int64_t> f(2, {0, 10}, 2);
    t::mouseDown(f.window, f.centre());
    t::moveMouse(f.window, f.above(20)); // 2.67: the step of 2 snaps it back to 2
    t::moveMouse(f.window, f.above(40)); // 3.33 snaps to 4
    // 2 + 100 / 300 * 10 is 5.33, which snaps to 6.
    t::moveMouse(f.window, f.above(100));
    t::mouseUp(f.window, f.above(100));
    EXPECT_EQ(f.log(), (Log{"begin", "set 4", "set 6", "end"}));
}

// Text that begins with a number is passed on unchanged, spaces and trailing words included.
// Words, empty text, and "inf" and "nan", which common parsers accept as numbers, are dropped
// without even a begin and end. The entry closes in both cases.
TEST(Scrubber, AClickOpensTheTypedEntryWhichSendsItsTextOnceInOneEdit) {
    const struct {
        const char* typed;
        Log log;
    } cases[] = {
        {"12.5", {"begin", "text 12.5", "end"}},
        {"  7 apples", {"begin", "text   7 apples", "end"}},
        {"-3", {"begin", "text -3", "end"}},
        {"apples", {}},
        {"inf", {}},
        {"nan", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        Fixture<double> f(50, {0, 100});
        t::click(f.window, f.centre());
        ASSERT_EQ(f.window.presentations().size(), 1u) << c.typed;
        // The field is looked up in the presented content, which is separate from the window's own
        // tree.
        const auto field = t::findByType<ui::TextField>(f.window.presentations()[0].content);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->as<ui::TextField>()->text.get(), "50") << "the entry starts from the value";
        EXPECT_TRUE(t::findByText(f.window.presentations()[0].content, "Swing"));
        t::type(f.window, field, c.typed, /*submit*/ true);
        EXPECT_EQ(f.log(), c.log) << c.typed;
        EXPECT_TRUE(f.window.presentations().empty()) << c.typed;
    }
}

TEST(Scrubber, ClosingTheTypedEntryWithoutSubmittingSendsNothing) {
    Fixture<double> f(50, {0, 100});
    t::click(f.window, f.centre());
    ASSERT_EQ(f.window.presentations().size(), 1u);
    // Typed but not submitted, so the new text is still pending when the entry is dismissed.
    t::type(f.window, t::findByType<ui::TextField>(f.window.presentations()[0].content), "80");
    f.window.dismissPresentations(0);
    f.window.update();
    EXPECT_EQ(f.log(), Log{});
}

// Each step is a complete edit with its own begin and end. The element is fetched afresh before
// the later steps because a write rebuilds the view the earlier one described.
TEST(Scrubber, AssistiveTechnologiesHearTheLabelAndValueAndStepItInOneEditEach) {
    Fixture<std::int64_t> f(2, {0, 5});
    EXPECT_EQ(t::dumpAccessibilityTree(f.window), "group \"Swing\" value=\"2%\" adjustable\n");
    const auto element = ui::buildAccessibilityTree(f.window).at(0);
    EXPECT_TRUE(ui::increment(f.window, element));
    EXPECT_TRUE(ui::decrement(f.window, ui::buildAccessibilityTree(f.window).at(0)));
    EXPECT_TRUE(ui::decrement(f.window, ui::buildAccessibilityTree(f.window).at(0)));
    EXPECT_EQ(f.log(), (Log{"begin", "set 3", "end", "begin", "set 2", "end", "begin", "set 1", "end"}))
        << "a tenth of 0...5 truncates to nothing, so each step moves a whole unit";
    // Setting the model directly bypasses the binding and so is not logged; the update then lets
    // the scrubber see 5, the top of its range, before the step.
    f.log().clear();
    f.model->value.set(5);
    f.window.update();
    ui::increment(f.window, ui::buildAccessibilityTree(f.window).at(0));
    EXPECT_EQ(f.log(), Log{}) << "nothing beyond the top";
}

// The log must be empty, so not even a begin and end may be sent for a drag that is refused.
TEST(Scrubber, AReadOnlyScrubberTakesNoDragTextOrStep) {
    Fixture<double> f(50, {0, 100}, 0, /*readOnly*/ true);
    t::dragFrom(f.window, f.centre(), f.above(60), 2);
    t::click(f.window, f.centre());
    EXPECT_TRUE(f.window.presentations().empty());
    EXPECT_FALSE(ui::buildAccessibilityTree(f.window).at(0).isAdjustable);
    EXPECT_EQ(f.log(), Log{});
}

// Shows the scrubber over one of two models; a new choice is a rebuild with new bindings.
struct EitherScrubber {
    std::shared_ptr<Model<double>> model;
    // Both roots have the same type, so swapping one for the other replaces the bindings while the
    // scrubber stays in place with its drag under way.
    ui::View body(ui::Context&) const { return ScrubberOver<double>{model, {0, 100}}; }
};

// The second move is 60 points above the press, and 50 + 20 gives 70 in the first model. Had the
// drag switched over, the value would have been counted from 10 or written to the second log.
TEST(Scrubber, ADragKeepsTheBindingsItBeganWithThroughARebuildThatBringsNewOnes) {
    auto first = std::make_shared<Model<double>>(50);
    auto second = std::make_shared<Model<double>>(10);
    ui::ViewHost window(EitherScrubber{first}, {200, 200});
    t::mouseDown(window, {100, 100});
    t::moveMouse(window, {100, 70});
    window.setRoot(EitherScrubber{second});
    window.update();
    t::moveMouse(window, {100, 40});
    t::mouseUp(window, {100, 40});
    EXPECT_EQ(first->log, (Log{"begin", "set 60", "set 70", "end"}));
    EXPECT_EQ(second->log, Log{}) << "no write outside an edit it began";
}

// However the drag is cut, its begin must be matched by exactly one end. The second press starts
// from the value already written, so 30 points more take it from 60 to 70.
TEST(Scrubber, ADragCutByRemovalCancelOrASecondPressEndsItsEditOnce) {
    enum class Cut { removed, cancelled, pressedAgain };
    const struct {
        const char* name;
        Cut cut;
        Log log;
    } cases[] = {
        {"removed", Cut::removed, {"begin", "set 60", "end"}},
        {"cancelled", Cut::cancelled, {"begin", "set 60", "end"}},
        // The platform lost the release: the new press ends the old drag and starts its own.
        {"pressed again", Cut::pressedAgain, {"begin", "set 60", "end", "begin", "set 70", "end"}},
    };
    for (const auto& c : cases) {
        Fixture<double> f(50, {0, 100});
        t::mouseDown(f.window, f.centre());
        t::moveMouse(f.window, f.above(30));
        switch (c.cut) {
        case Cut::removed:
            // Once the scrubber is gone no release can reach it, so the end has to be sent as it
            // is taken down.
            f.window.setRoot(ui::Text("gone"));
            f.window.update();
            break;
        case Cut::cancelled: t::cancelPointer(f.window); break;
        case Cut::pressedAgain: t::mouseDown(f.window, f.centre()); break;
        }
        // These late events follow every cut. After a removal or cancel they must add nothing to
        // the log; after a second press they are the new drag.
        t::moveMouse(f.window, f.above(30));
        t::mouseUp(f.window, f.above(30));
        EXPECT_EQ(f.log(), c.log) << c.name;
    }
}

// The text is cut by characters, not rounded: the first four of "123.456" are "123.", point
// included. The unit is a separate text and is not counted in the length.
TEST(Scrubber, ShowsItsValueTextCutToItsLengthWithItsUnit) {
    auto model = std::make_shared<Model<double>>(123.456);
    ui::ViewHost window(ScrubberOver<double>{model, {0, 1000}, 0, false, 4}, {200, 200});
    EXPECT_TRUE(t::findByText(window, "123."));
    EXPECT_TRUE(t::findByText(window, "%"));
    EXPECT_TRUE(t::findByText(window, "Swing"));
}

} // namespace

/*
 * Drives a ViewHost with pointer, wheel and text input and checks which handlers run, in what
 * order and how often. Handlers append words to a shared Log, the t:: helpers or hand-made events
 * with chosen times feed the host, and the whole log is compared, so an extra, missing or
 * misplaced call fails. Tables of cases cover the target of a click, tap against drag, click
 * counts and slider values. Other tests cut a press, drag, edit or hover short by a cancel, a
 * rebuild, a removal or the host's destruction, and expect one closing call and silence after it.
 */
#include "ui/PointerInput.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rx/Published.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

using Log = std::vector<std::string>;
using LogPtr = std::shared_ptr<Log>;

// The handler holds its own share of the log, so it can still write while a host is being torn
// down.
std::function<void()> note(const LogPtr& log, std::string what) {
    return [log, what] { log->push_back(what); };
}

// Rounds to whole points, so expected strings need not allow for small errors in layout
// arithmetic.
std::string describe(ui::Point p) { return std::to_string(int(std::lround(p.x))) + "," + std::to_string(int(std::lround(p.y))); }

// The three handlers log different things: began and changed give a location, ended gives the
// translation since the press. A drag from 50,50 to 60,50 therefore reads "began 50,50", "changed
// 60,50", "ended 10,0".
ui::DragGesture loggedDrag(const LogPtr& log, double minimumDistance = 10) {
    ui::DragGesture gesture;
    gesture.minimumDistance = minimumDistance;
    gesture.onBegan = [log](const ui::DragValue& v) { log->push_back("began " + describe(v.location)); };
    gesture.onChanged = [log](const ui::DragValue& v) {
        // Only Shift is written out, and only for changes; other modifier keys leave no trace in
        // the log.
        log->push_back("changed " + describe(v.location) + (ui::contains(v.modifiers, ui::EventModifiers::shift) ? " shift" : ""));
    };
    gesture.onEnded = [log](const ui::DragValue& v) {
        log->push_back("ended " + describe({v.translation().width, v.translation().height}));
    };
    return gesture;
}

ui::Point centreOf(const ui::ViewHost& host, const std::string& id) {
    auto node = t::findByIdentifier(host, id);
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns nothing.
    EXPECT_TRUE(node) << id;
    return t::centre(node);
}

// For tests in which time or an odd location matters: the caller picks the timestamp, and the
// button keeps its default, which the input treats as the primary one.
ui::PointerEvent event(ui::PointerPhase phase, ui::Point location, double timestamp) {
    ui::PointerEvent e;
    e.phase = phase;
    e.location = location;
    e.timestamp = timestamp;
    return e;
}

// ---- Which view takes a click

struct TargetCase {
    const char* name;
    // A builder instead of a finished view, since each run creates its own log and the handlers
    // have to be tied to that one.
    std::function<ui::View(const LogPtr&)> view;
    std::string clickOn;
    // Empty when no handler may run.
    Log expected;
};

class PointerTarget : public ::testing::TestWithParam<TargetCase> {};

// The result of the click is not checked, since the cases differ in whether anything takes it; the
// log alone tells who acted.
TEST_P(PointerTarget, IsTheInnermostViewWithAHandlerThatTakesInput) {
    auto log = std::make_shared<Log>();
    ui::ViewHost host(GetParam().view(log), {200, 200});
    t::click(host, centreOf(host, GetParam().clickOn));
    EXPECT_EQ(*log, GetParam().expected);
}

// The tap handler sits on the stack, so it is an ancestor of both `first` and the label. Cases
// vary `first` to see when the click stays with it and when it climbs to the row.
ui::View row(const LogPtr& log, ui::View first) {
    return ui::HStack({std::move(first), ui::Text("label").accessibilityIdentifier("label")}).onTapGesture(note(log, "row"));
}

std::vector<TargetCase> targetCases() {
    return {
        {"TheInnermostHandlerTakesTheClick",
         [](const LogPtr& log) { return row(log, ui::Button("Go", note(log, "button")).accessibilityIdentifier("go")); }, "go",
         {"button"}},
        {"AnAncestorTakesWhatItsViewsDoNot",
         [](const LogPtr& log) { return row(log, ui::Button("Go", note(log, "button")).accessibilityIdentifier("go")); }, "label",
         {"row"}},
        {"ADisabledButtonBlocksItsRow",
         [](const LogPtr& log) { return row(log, ui::Button("Go", note(log, "button")).disabled().accessibilityIdentifier("go")); },
         "go",
         {}},
        {"ADisabledViewWithoutHandlersLeavesTheClickToItsRow",
         [](const LogPtr& log) { return row(log, ui::Text("off").disabled().accessibilityIdentifier("off")); }, "off", {"row"}},
        {"AViewThatPassesHitsThroughLeavesTheClickToTheOneBelow",
         [](const LogPtr& log) {
             // Later children of a ZStack lie in front. The 50 by 50 view is centred on the 100 by
             // 100 one, so the click on its centre is over both, and only the refusal of hits lets
             // it reach the back.
             return ui::ZStack({ui::Color::red().frame(100, 100).onTapGesture(note(log, "back")),
                                ui::Color::blue().frame(50, 50).onTapGesture(note(log, "front")).allowsHitTesting(false).accessibilityIdentifier(
                                    "front")});
         },
         "front",
         {"back"}},
        {"AGestureAboveAButtonTakesTheClick",
         [](const LogPtr& log) {
             // The cover is drawn clear yet still takes the click: what counts is its place in
             // front and its handler, not whether it can be seen.
             return ui::ZStack({ui::Button("Go", note(log, "button")).accessibilityIdentifier("go"),
                                ui::Color::clear().frame(100, 40).onTapGesture(note(log, "cover"))});
         },
         "go",
         {"cover"}},
        {"TheGapOfAStackIsNoPartOfIt",
         [](const LogPtr& log) {
             // The spacing of 40 puts the stack's centre between the two texts, where no child is
             // hit.
             return ui::VStack(ui::alignment::hCenter, 40, {ui::Text("a"), ui::Text("b")})
                 .onTapGesture(note(log, "stack"))
                 .accessibilityIdentifier("stack");
         },
         "stack",
         {}},
        {"AContentShapeMakesTheGapPartOfIt",
         [](const LogPtr& log) {
             // The same layout and click point as the case before; the content shape alone makes
             // the difference.
             return ui::VStack(ui::alignment::hCenter, 40, {ui::Text("a"), ui::Text("b")})
                 .contentShape(ui::Rectangle())
                 .onTapGesture(note(log, "stack"))
                 .accessibilityIdentifier("stack");
         },
         "stack",
         {"stack"}},
        {"APopoverPassesNoClickToItsAnchor",
         [](const LogPtr& log) {
             // The constant binding has the popover presented from the start. Its text has no
             // handler of its own, so a click that passed from a presentation to the view it hangs
             // on would log "anchor".
             return ui::Button("anchor", note(log, "anchor")).popover(ui::Binding<bool>::constant(true), [] {
                 return ui::View(ui::Text("info").padding(20).accessibilityIdentifier("info"));
             });
         },
         "info",
         {}},
    };
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PointerTarget, ::testing::ValuesIn(targetCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Tap or drag

struct TapOrDragCase {
    const char* name;
    double minimumDistance;
    bool dragOnParent; // the tap on a child view, the drag on its container
    // How far to the right of the press the pointer moves and is released; with 0 no move is sent
    // at all.
    double moved;
    Log expected;
};

class TapOrDrag : public ::testing::TestWithParam<TapOrDragCase> {};

TEST_P(TapOrDrag, ADragBeginsOnlyOnceThePointerMovedItsMinimumDistance) {
    const auto& c = GetParam();
    auto log = std::make_shared<Log>();
    const auto drag = loggedDrag(log, c.minimumDistance);
    // Both forms put the tap on the colour. They differ in whether the drag sits on that same view
    // or on the stack around it, which then has to take the pointer over from its child.
    ui::View view = c.dragOnParent
                        ? ui::ZStack({ui::Color::red().frame(100, 100).onTapGesture(note(log, "tap")).accessibilityIdentifier("pad")})
                              .gesture(drag)
                        : ui::Color::red().frame(100, 100).onTapGesture(note(log, "tap")).gesture(drag).accessibilityIdentifier("pad");
    ui::ViewHost host(view, {100, 100});
    EXPECT_TRUE(t::mouseDown(host, {50, 50}));
    // Skipping the move for 0 means that a drag logged in that case can only have begun at the
    // press itself.
    if (c.moved > 0) {
        EXPECT_TRUE(t::moveMouse(host, {50 + c.moved, 50}));
    }
    EXPECT_TRUE(t::mouseUp(host, {50 + c.moved, 50}));
    EXPECT_EQ(*log, c.expected);
}

// The distance is inclusive: with a minimum of 10, moving 5 is a tap and moving 10 a drag. A drag
// that begins late still reports the press point in "began", followed by a change at the current
// location. Once a drag has begun, the tap no longer runs.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapOrDrag,
    ::testing::Values(TapOrDragCase{"ShortOfTheDistanceIsATap", 10, false, 5, {"tap"}},
                      TapOrDragCase{"TheDistanceBeginsTheDrag", 10, false, 10, {"began 50,50", "changed 60,50", "ended 10,0"}},
                      TapOrDragCase{"DistanceZeroBeginsAtThePressAndNoTapFollows", 0, false, 0, {"began 50,50", "ended 0,0"}},
                      TapOrDragCase{"AContainersDragTakesOverFromAChildsTap", 10, true, 20, {"began 50,50", "changed 70,50", "ended 20,0"}},
                      TapOrDragCase{"AChildsTapStaysATapWithinTheContainersDistance", 10, true, 3, {"tap"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointerCapture, MovesAndTheReleaseGoToThePressedViewWhereverThePointerIs) {
    auto left = std::make_shared<Log>(), right = std::make_shared<Log>();
    // Without spacing the left view covers x from 0 to 50 and the right one from 50 to 100, so a
    // move to 75 is over the other gesture view.
    ui::ViewHost host(ui::HStack(ui::alignment::vCenter, 0,
                                 {ui::Color::red().frame(50, 50).gesture(loggedDrag(left)), ui::Color::blue().frame(50, 50).gesture(loggedDrag(right))}),
                      {100, 50});
    t::mouseDown(host, {25, 25});
    t::moveMouse(host, {75, 25});
    // The finder returns the first colour in the tree, the left one, although the pointer is now
    // over the right one.
    EXPECT_EQ(host.pointerInput().capturedTarget(), t::findByType<ui::Color>(host));
    // This point is outside the window; the captured view still hears of it, in unclamped
    // coordinates.
    t::moveMouse(host, {500, -40});
    t::mouseUp(host, {75, 25});
    EXPECT_EQ(*left, (Log{"began 25,25", "changed 75,25", "changed 500,-40", "ended 50,0"}));
    EXPECT_TRUE(right->empty());
    // The release gives the capture up, so the next press chooses its target afresh.
    EXPECT_FALSE(host.pointerInput().capturedTarget());
}

TEST(PointerCapture, DragLocationsAreInTheGestureViewsOwnCoordinatesWithTheirModifierKeys) {
    auto log = std::make_shared<Log>();
    // The gesture is attached after the padding, so its view starts at x 50, not at the blue
    // square's 60. A press at 60,10 is therefore 10,10 to the gesture, and the end at 100,40 is
    // 50,40.
    ui::ViewHost host(ui::HStack(ui::alignment::top, 0,
                                 {ui::Color::red().frame(50, 50), ui::Color::blue().frame(50, 50).padding(10).gesture(loggedDrag(log))}),
                      {120, 70});
    EXPECT_TRUE(t::dragFrom(host, {60, 10}, {100, 40}, 1, ui::EventModifiers::shift));
    EXPECT_EQ(*log, (Log{"began 10,10", "changed 50,40 shift", "ended 40,30"}));
}

// ---- Controls

class PressedLabelStyle final : public ui::ButtonStyle {
public:
    ui::View makeBody(const ui::ButtonStyleConfiguration& c) const override {
        // The identifier carries the pressed state into the tree, where tests can look it up. The
        // fixed frame keeps the button the same size in both states, so points stay valid across a
        // press.
        return c.label.frame(60, 30).accessibilityIdentifier(c.isPressed ? "pressed" : "idle");
    }
};

// `log` is declared before `host` because the host's initializer hands it to the button, and
// members are initialized in order of declaration.
struct ButtonFixture {
    LogPtr log = std::make_shared<Log>();
    ui::ViewHost host{ui::HStack(ui::alignment::vCenter, 40,
                                 {ui::Button("Go", note(log, "go")).accessibilityIdentifier("go"), ui::Text("elsewhere").accessibilityIdentifier("elsewhere")})
                          .buttonStyle(std::make_shared<PressedLabelStyle>()),
                      {300, 50}};
    bool pressed() const { return t::findByIdentifier(host, "pressed") != nullptr; }
    // Found by its text and not by an identifier, since the text is the same whether the button is
    // pressed or idle.
    ui::Point button() const { return t::centre(t::findByText(host, "Go")); }
    ui::Point elsewhere() const { return centreOf(host, "elsewhere"); }
};

TEST(PointerButton, ReadsAsPressedWhileThePressIsOverItAndActsOnAReleaseOverIt) {
    ButtonFixture f;
    t::mouseDown(f.host, f.button());
    EXPECT_TRUE(f.pressed());
    // Leaving the button does not end the press: the look goes back to idle, but returning with
    // the button still held presses it again.
    t::moveMouse(f.host, f.elsewhere());
    EXPECT_FALSE(f.pressed());
    t::moveMouse(f.host, f.button());
    EXPECT_TRUE(f.pressed());
    EXPECT_TRUE(f.log->empty()) << "nothing acts before the release";
    t::mouseUp(f.host, f.button());
    EXPECT_FALSE(f.pressed());
    EXPECT_EQ(*f.log, Log{"go"});
}

TEST(PointerButton, AReleaseElsewhereOrACancelDoesNotAct) {
    ButtonFixture f;
    t::mouseDown(f.host, f.button());
    t::mouseUp(f.host, f.elsewhere());
    EXPECT_FALSE(f.pressed());

    // The second half starts a new press on the same host, which also shows that the release
    // elsewhere left nothing behind. After the cancel, a release right over the button must not
    // count.
    t::mouseDown(f.host, f.button());
    EXPECT_TRUE(t::cancelPointer(f.host));
    EXPECT_FALSE(f.pressed());
    t::mouseUp(f.host, f.button());
    EXPECT_TRUE(f.log->empty());
}

TEST(PointerButton, AButtonDisabledWhileHeldLetsGoAndDoesNotAct) {
    auto log = std::make_shared<Log>();
    bool disabled = false;
    // Reads `disabled` each time it is called, so changing the flag and calling setRoot with a
    // fresh view stands for a rebuild.
    auto make = [&] {
        return ui::View(ui::Button("Go", note(log, "go"))).disabled(disabled).buttonStyle(std::make_shared<PressedLabelStyle>());
    };
    ui::ViewHost host(make(), {100, 50});
    const auto button = t::centre(t::findByText(host, "Go"));
    t::mouseDown(host, button);
    EXPECT_TRUE(t::findByIdentifier(host, "pressed"));
    disabled = true;
    // The tree is replaced between press and release; the new, disabled button must show as idle
    // and ignore the release that belonged to the old press.
    host.setRoot(make());
    t::mouseUp(host, button);
    EXPECT_TRUE(t::findByIdentifier(host, "idle"));
    EXPECT_TRUE(log->empty());
}

TEST(PointerButton, ActsOnEveryClickOfADoubleClick) {
    ButtonFixture f;
    // The helper sends two full clicks. The second has a click count of 2, and a button must not
    // mistake it for a gesture it does not handle.
    t::click(f.host, f.button(), 2);
    EXPECT_EQ(*f.log, (Log{"go", "go"}));
}

TEST(PointerToggle, ClickFlipsItUnlessDisabled) {
    bool on = false;
    bool disabled = false;
    auto make = [&] {
        return ui::View(ui::Toggle("Loop", ui::Binding<bool>([&] { return on; }, [&](bool v) { on = v; })).disabled(disabled));
    };
    ui::ViewHost host(make(), {100, 40});
    // Taken once, before the rebuild; disabling the toggle does not move it, so the point serves
    // for the later click too.
    const auto point = t::centre(t::findByType<ui::Toggle>(host));
    t::click(host, point);
    EXPECT_TRUE(on);
    t::click(host, point);
    EXPECT_FALSE(on);
    disabled = true;
    host.setRoot(make());
    EXPECT_TRUE(t::click(host, point)) << "a disabled toggle still takes the click";
    EXPECT_FALSE(on);
}

TEST(PointerTextField, AClickFocusesItAndTypedTextGoesToTheFocusedField) {
    std::string first = "ab", second;
    int submits = 0;
    bool showFirst = true;
    auto make = [&] {
        auto field = [&](std::string& text, const char* id) {
            // Capturing the reference parameter refers to the string behind it, `first` or
            // `second`, so the bindings stay valid after this lambda returns, for as long as those
            // strings live.
            return ui::TextField(id, ui::Binding<std::string>([&text] { return text; }, [&text](std::string v) { text = std::move(v); }),
                                 [&submits] { ++submits; })
                .frame(100)
                .accessibilityIdentifier(id);
        };
        return ui::View(ui::VStack({ui::If(showFirst, field(first, "first")), field(second, "second")}));
    };
    ui::ViewHost host(make(), {100, 100});
    // Taken once and used across setRoot: the input belongs to the host and not to the tree that
    // is replaced.
    auto& input = host.pointerInput();
    EXPECT_FALSE(input.typeText("x")) << "no field has the focus";

    t::click(host, centreOf(host, "first"));
    EXPECT_EQ(input.focusedTextField(), t::findByIdentifier(host, "first"));
    // Text typed into the focused field goes through its binding at once, before any submit: "ab"
    // becomes "abc".
    EXPECT_TRUE(input.typeText("c"));
    EXPECT_TRUE(input.submitText());
    EXPECT_EQ(first, "abc");
    EXPECT_EQ(submits, 1);

    t::click(host, centreOf(host, "second"));
    input.typeText("z");
    EXPECT_EQ(second, "z");
    // Moving the focus sends later text to the second field alone and leaves the first as it was.
    EXPECT_EQ(first, "abc");

    t::click(host, centreOf(host, "first"));
    // The focused field is removed while it has the focus, so the input must let go of it;
    // otherwise "q" would still be taken.
    showFirst = false;
    host.setRoot(make());
    EXPECT_FALSE(input.focusedTextField()) << "a field that leaves the tree loses the focus";
    EXPECT_FALSE(input.typeText("q"));
}

// ---- Click counts

struct ClickCase {
    const char* name;
    std::vector<std::pair<double, double>> clicks; // time, distance along x from the first
    Log expected;
};

class ClickCount : public ::testing::TestWithParam<ClickCase> {};

// Uses raw events because the count depends on time and place, which the table sets exactly. Each
// release follows its press by 0.05 seconds at the same point.
TEST_P(ClickCount, CountsUpWithinHalfASecondAndFourPoints) {
    auto log = std::make_shared<Log>();
    // Both handlers sit on one view, so the log shows which of them each click's count selects.
    ui::ViewHost host(ui::Color::red().frame(100, 100).onTapGesture(note(log, "single")).onTapGesture(2, note(log, "double")), {100, 100});
    for (const auto& [time, dx] : GetParam().clicks) {
        host.pointerInput().handle(event(ui::PointerPhase::down, {50 + dx, 50}, time));
        host.pointerInput().handle(event(ui::PointerPhase::up, {50 + dx, 50}, time + 0.05));
    }
    EXPECT_EQ(*log, GetParam().expected);
}

// A second press 0.4 seconds later and 3 points away still makes a double click; 0.6 seconds or 5
// points starts again at one. So does a time that runs backwards, from 1 to 0.8, instead of
// passing as a very short gap. The third of three quick clicks matches no double tap and runs the
// single one again.
INSTANTIATE_TEST_SUITE_P(Cases, ClickCount,
                         ::testing::Values(ClickCase{"DoubleClick", {{0, 0}, {0.4, 3}}, {"single", "double"}},
                                           ClickCase{"TooSlow", {{0, 0}, {0.6, 0}}, {"single", "single"}},
                                           ClickCase{"TooFar", {{0, 0}, {0.2, 5}}, {"single", "single"}},
                                           ClickCase{"ClockGoingBack", {{1, 0}, {0.8, 0}}, {"single", "single"}},
                                           ClickCase{"ATripleClickRunsTheSingleTapAgain", {{0, 0}, {0.2, 0}, {0.4, 0}}, {"single", "double", "single"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClickCount, AViewThatTakesOnlyDoubleClicksLeavesTheFirstToItsContainer) {
    auto log = std::make_shared<Log>();
    // The inner view is centred in the host, so 50,50 is over it. Its handler wants a count of 2,
    // so the first click goes up to the stack; the second stays with the inner view, and "outer"
    // is not logged twice.
    ui::ViewHost host(ui::ZStack({ui::Color::red().frame(50, 50).onTapGesture(2, note(log, "double"))}).onTapGesture(note(log, "outer")),
                      {100, 100});
    t::click(host, {50, 50}, 2);
    EXPECT_EQ(*log, (Log{"outer", "double"}));
    EXPECT_EQ(host.pointerInput().clickCount(), 2);
}

TEST(ClickCount, APressThatBecameADragStartsTheCountAgain) {
    auto log = std::make_shared<Log>();
    ui::ViewHost host(ui::Color::red().frame(100, 100).onTapGesture(2, note(log, "double")).gesture(loggedDrag(std::make_shared<Log>())),
                      {100, 100});
    auto& input = host.pointerInput();
    input.handle(event(ui::PointerPhase::down, {50, 50}, 0));
    // 20 points exceed the drag's minimum of 10, so this press is a drag from here on, even though
    // the release comes back to where it began.
    input.handle(event(ui::PointerPhase::move, {70, 50}, 0.05));
    input.handle(event(ui::PointerPhase::up, {50, 50}, 0.1));
    // Near enough in time and place to be a second click; only the drag in between makes it count
    // as the first.
    input.handle(event(ui::PointerPhase::down, {50, 50}, 0.2));
    input.handle(event(ui::PointerPhase::up, {50, 50}, 0.25));
    EXPECT_EQ(input.clickCount(), 1);
    EXPECT_TRUE(log->empty());
}

// ---- Sliders

struct SliderCase {
    const char* name;
    ui::ClosedRange range;
    std::optional<double> step;
    // Where the click lands along a slider 200 points wide, so x divided by 200 is the share of
    // the range.
    double x;
    double value;
};

class PointerSlider : public ::testing::TestWithParam<SliderCase> {};

// The value starts at -1, which no case expects, so a click that never writes through the binding
// fails.
TEST_P(PointerSlider, ItsWidthSpansItsRangeRoundedToItsStep) {
    double value = -1;
    ui::Slider slider(ui::Binding<double>([&] { return value; }, [&](double v) { value = v; }), GetParam().range);
    slider.step = GetParam().step;
    ui::ViewHost host(ui::View(slider).frame(200), {200, 20});
    t::click(host, {GetParam().x, 10});
    EXPECT_DOUBLE_EQ(value, GetParam().value);
}

// On 0 to 10, x 49 gives 2.45 and rounds to 2, while 51 gives 2.55 and rounds to 3. On -10 to 10,
// x 150 is three quarters of the way, so 5. With steps of 0.3 on 0 to 1, x 199 settles on 0.9, the
// last step inside the range. An empty range yields its single value wherever the click lands.
INSTANTIATE_TEST_SUITE_P(Cases, PointerSlider,
                         ::testing::Values(SliderCase{"Start", {0, 10}, 1, 0, 0}, SliderCase{"RoundsDown", {0, 10}, 1, 49, 2},
                                           SliderCase{"RoundsUp", {0, 10}, 1, 51, 3}, SliderCase{"NoStep", {0, 10}, std::nullopt, 50, 2.5},
                                           SliderCase{"ShiftedRange", {-10, 10}, std::nullopt, 150, 5},
                                           SliderCase{"NeverAStepPastTheEnd", {0, 1}, 0.3, 199, 0.9},
                                           SliderCase{"EmptyRange", {4, 4}, std::nullopt, 120, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The slider's callbacks capture `this`, so the fixture must not be copied or moved. `host` is
// declared last and so destroyed first, while the log and value that a closing edit may touch
// still exist.
struct SliderFixture {
    LogPtr log = std::make_shared<Log>();
    double value = 0;
    bool shown = true;
    std::unique_ptr<ui::ViewHost> host;

    // The host is made in the body, once the other members are set, since make() reads `shown` and
    // its slider reads `value`.
    SliderFixture() { host = std::make_unique<ui::ViewHost>(make(), ui::Size{200, 20}); }
    ui::View make() {
        ui::Slider slider(ui::Binding<double>([this] { return value; },
                                              [this](double v) {
                                                  value = v;
                                                  // The cast drops fractions, but with a step of 1 the
                                                  // values are whole by the time they get here.
                                                  log->push_back("value " + std::to_string(int(v)));
                                              }),
                          {0, 100}, [this](bool editing) { log->push_back(editing ? "editing" : "done"); });
        slider.step = 1;
        return ui::If(shown, ui::View(slider).frame(200));
    }
};

TEST(PointerSlider, EditsFromThePressToTheRelease) {
    SliderFixture f;
    // Two steps lead from 50 to 100, by way of 75. The middle one is 37.5 on this scale and rounds
    // to 38. The release at 100 repeats the value 50 and logs nothing more.
    t::dragFrom(*f.host, {50, 10}, {100, 10}, 2);
    EXPECT_EQ(*f.log, (Log{"editing", "value 25", "value 38", "value 50", "done"}));
}

TEST(PointerSlider, ACancelEndsTheEditOnceWithoutAnotherValue) {
    SliderFixture f;
    t::mouseDown(*f.host, {50, 10});
    t::moveMouse(*f.host, {60, 10});
    t::cancelPointer(*f.host);
    // A release at 150 would set 75; after the cancel it must neither write a value nor log a
    // second "done".
    t::mouseUp(*f.host, {150, 10});
    EXPECT_EQ(*f.log, (Log{"editing", "value 25", "value 30", "done"}));
}

TEST(PointerSlider, ASliderThatLeavesTheTreeMidDragEndsItsEditOnce) {
    SliderFixture f;
    t::mouseDown(*f.host, {50, 10});
    f.shown = false;
    f.host->setRoot(f.make());
    // Checked before any further pointer event: the removal itself ends the edit, not the move or
    // release that follows.
    EXPECT_EQ(f.log->back(), "done");
    t::moveMouse(*f.host, {80, 10});
    t::mouseUp(*f.host, {80, 10});
    EXPECT_EQ(*f.log, (Log{"editing", "value 25", "done"}));
}

class SliderModel : public rx::ObservableObject {
public:
    // Given its owner, so that setting the value reaches the views that observe the model.
    rx::Published<double> value{this, 0};
};

// Leaves the tree once its value reaches 90.
struct VanishingSlider {
    std::shared_ptr<SliderModel> model;
    LogPtr log;
    ui::View body(ui::Context& ctx) const {
        // Observing the model makes each new value run this body again, so the slider's own write
        // can take the slider away.
        ctx.observe(model);
        auto m = model;
        auto l = log;
        ui::Slider slider(ui::Binding<double>([m] { return m->value.get(); }, [m](double v) { m->value.set(v); }), {0, 100},
                          [l](bool editing) { l->push_back(editing ? "editing" : "done"); });
        // Below 90 the slider is there; from 90 on the body is empty.
        return ui::If(model->value.get() < 90, ui::View(slider).frame(200));
    }
};

TEST(PointerSlider, ASliderThatItsLastValueRemovesStillEndsItsEditOnce) {
    auto log = std::make_shared<Log>();
    ui::ViewHost host(VanishingSlider{std::make_shared<SliderModel>(), log}, {200, 20});
    t::mouseDown(host, {50, 10});
    // The release at 190 of 200 writes 95, and that write removes the slider while its release is
    // still being handled. The closing call must survive this and not come a second time from the
    // removal.
    t::mouseUp(host, {190, 10});
    EXPECT_FALSE(t::findByType<ui::Slider>(host));
    EXPECT_EQ(*log, (Log{"editing", "done"}));
}

TEST(PointerSlider, AHostThatGoesMidDragEndsTheEditOnce) {
    SliderFixture f;
    t::mouseDown(*f.host, {50, 10});
    // No release or cancel is sent, so "done" can only come from the host's destruction. The log
    // belongs to the fixture and can still be read afterwards.
    f.host.reset();
    EXPECT_EQ(*f.log, (Log{"editing", "value 25", "done"}));
}

// ---- Drags cut off

class Generation : public rx::ObservableObject {
public:
    rx::Published<int> value{this, 0};
};

// A drag handle whose handlers name the generation they were built in.
struct GenerationHandle {
    std::shared_ptr<Generation> generation;
    LogPtr log;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(generation);
        // Copied into the handlers as a number, not read when they run, so each log line tells
        // which build its handler came from.
        const int built = generation->value.get();
        ui::DragGesture gesture;
        auto l = log;
        gesture.onChanged = [l, built](const ui::DragValue&) { l->push_back("changed in " + std::to_string(built)); };
        gesture.onEnded = [l, built](const ui::DragValue&) { l->push_back("ended in " + std::to_string(built)); };
        return ui::Color::red().frame(100, 100).gesture(gesture);
    }
};

TEST(PointerDragCutOff, ARebuildMidDragKeepsTheDragOnTheLatestHandlersAndEndsItOnce) {
    auto log = std::make_shared<Log>();
    auto generation = std::make_shared<Generation>();
    ui::ViewHost host(GenerationHandle{generation, log}, {100, 100});
    t::mouseDown(host, {10, 10});
    t::moveMouse(host, {30, 10});
    // Setting the value marks the view for a rebuild and update() carries it out, so the next move
    // finds new handlers on a drag that began with the old ones.
    generation->value.set(1);
    host.update();
    t::moveMouse(host, {40, 10});
    t::mouseUp(host, {40, 10});
    // A second release without a press must add nothing.
    t::mouseUp(host, {40, 10});
    EXPECT_EQ(*log, (Log{"changed in 0", "changed in 1", "ended in 1"}));
}

TEST(PointerDragCutOff, ARemovalEndsTheDragAtOnceAndNothingFollows) {
    auto log = std::make_shared<Log>();
    auto make = [&](bool shown) { return ui::If(shown, ui::Color::red().frame(100, 100).gesture(loggedDrag(log))); };
    ui::ViewHost host(make(true), {100, 100});
    t::mouseDown(host, {10, 10});
    t::moveMouse(host, {30, 10});
    // The drag ends inside setRoot with the last known location: 30 less 10 gives "ended 20,0".
    // The later move to 50 does not change that.
    host.setRoot(make(false));
    EXPECT_FALSE(host.pointerInput().isDragging());
    t::moveMouse(host, {50, 10});
    t::mouseUp(host, {50, 10});
    EXPECT_EQ(*log, (Log{"began 10,10", "changed 30,10", "ended 20,0"}));
}

TEST(PointerDragCutOff, ACancelEndsTheDragOnce) {
    auto log = std::make_shared<Log>();
    ui::ViewHost host(ui::Color::red().frame(100, 100).gesture(loggedDrag(log)), {100, 100});
    t::mouseDown(host, {10, 10});
    t::moveMouse(host, {30, 10});
    // A cancel also runs onEnded, with the translation reached so far, so handlers can tidy up in
    // one place. The release at 60 comes too late to be heard.
    EXPECT_TRUE(t::cancelPointer(host));
    EXPECT_FALSE(t::cancelPointer(host)) << "nothing left to cancel";
    t::mouseUp(host, {60, 10});
    EXPECT_EQ(*log, (Log{"began 10,10", "changed 30,10", "ended 20,0"}));
}

TEST(PointerDragCutOff, AHostThatGoesEndsTheDragOnce) {
    auto log = std::make_shared<Log>();
    // With a minimum distance of 0 the drag begins at the press, so destroying the host cuts off a
    // running drag without any move.
    auto host = std::make_unique<ui::ViewHost>(ui::Color::red().frame(100, 100).gesture(loggedDrag(log, 0)), ui::Size{100, 100});
    t::mouseDown(*host, {10, 10});
    host.reset();
    EXPECT_EQ(*log, (Log{"began 10,10", "ended 0,0"}));
}

// ---- Hover

TEST(PointerHover, EveryHoverViewUnderThePointerIsInsideUntilThePointerLeavesIt) {
    auto log = std::make_shared<Log>();
    auto hover = [log](std::string name) {
        return [log, name](bool inside) { log->push_back(name + (inside ? " in" : " out")); };
    };
    // Both colours start at the top left, the inner one in front and covering 0 to 40. The stack
    // is the ancestor of both, the colours are siblings.
    ui::ViewHost host(ui::ZStack(ui::Alignment::topLeading(), {ui::Color::red().frame(100, 100).onHover(hover("outer")),
                                                                ui::Color::blue().frame(40, 40).onHover(hover("inner"))})
                          .onHover(hover("stack")),
                      {100, 100});
    t::moveMouse(host, {20, 20});
    EXPECT_EQ(*log, (Log{"stack in", "inner in"})) << "the inner colour covers the outer one";
    log->clear();
    t::moveMouse(host, {70, 70});
    // What is left hears it before what is entered, and the stack stays silent since the pointer
    // is still within it.
    EXPECT_EQ(*log, (Log{"inner out", "outer in"}));
    log->clear();
    t::moveMouse(host, {150, 70});
    // Leaving runs from the inside out, the reverse of entering.
    EXPECT_EQ(*log, (Log{"outer out", "stack out"}));
}

TEST(PointerHover, AHoveredViewThatGoesHearsItLeftAtOnce) {
    auto log = std::make_shared<Log>();
    auto make = [log](bool shown) {
        return ui::If(shown, ui::Color::red().frame(50, 50).onHover([log](bool inside) { log->push_back(inside ? "in" : "out"); }));
    };
    ui::ViewHost host(make(true), {50, 50});
    t::moveMouse(host, {25, 25});
    // No pointer event follows the removal, so "out" has to come from the tree change itself; the
    // later move must not repeat it.
    host.setRoot(make(false));
    EXPECT_EQ(*log, (Log{"in", "out"}));
    t::moveMouse(host, {26, 25});
    EXPECT_EQ(log->size(), 2u);
}

TEST(PointerHover, AHoveredViewThatIsHiddenHearsItLeftAtOnce) {
    auto log = std::make_shared<Log>();
    auto make = [log](bool hidden) {
        ui::View view = ui::Color::red().frame(50, 50);
        // The view stays in the tree and keeps its hover handler, unlike in the removal test, yet
        // being hidden counts as leaving.
        if (hidden) view = view.hidden();
        return view.onHover([log](bool inside) { log->push_back(inside ? "in" : "out"); });
    };
    ui::ViewHost host(make(false), {50, 50});
    t::moveMouse(host, {25, 25});
    host.setRoot(make(true));
    EXPECT_EQ(*log, (Log{"in", "out"}));
    t::moveMouse(host, {26, 25});
    EXPECT_EQ(*log, (Log{"in", "out"}));
}

class Placement : public rx::ObservableObject {
public:
    rx::Published<double> x{this, 0};
};

// A 40 by 40 hover view at `x` in a 100 by 100 box.
struct MovingHoverView {
    std::shared_ptr<Placement> placement;
    LogPtr log;
    ui::View body(ui::Context& ctx) const {
        // Makes a change of `x` rebuild this view, which shifts the square under a resting
        // pointer.
        ctx.observe(placement);
        return ui::ZStack(ui::Alignment::topLeading(),
                          {ui::Color::red().frame(40, 40).onHover([l = log](bool inside) { l->push_back(inside ? "in" : "out"); })
                               .offset(placement->x.get(), 0)})
            .frame(100, 100, ui::Alignment::topLeading());
    }
};

// The pointer stays where it is while what lies under it changes: by a state change or a new
// window size; each change is heard once, and nothing is heard while nothing changes.
TEST(PointerHover, AStillPointerFollowsTheTreeChangingUnderIt) {
    auto log = std::make_shared<Log>();
    auto placement = std::make_shared<Placement>();
    ui::ViewHost host(MovingHoverView{placement, log}, {100, 100});
    host.update();
    EXPECT_TRUE(log->empty()) << "no pointer event yet: no location to hover";
    t::moveMouse(host, {20, 20});
    // `heard` is the whole log so far, not what a step adds. With the pointer at 20,20, a square
    // at 0 covers it, one at 50 does not, and one at 5 still does. A window 300 wide centres the
    // box at 100 to 200, away from the pointer.
    const struct {
        const char* change;
        std::function<void()> apply;
        Log heard;
    } steps[] = {
        {"moved away", [&] { placement->x.set(50); }, {"in", "out"}},
        {"unchanged", [] {}, {"in", "out"}},
        {"moved back", [&] { placement->x.set(0); }, {"in", "out", "in"}},
        {"moved within", [&] { placement->x.set(5); }, {"in", "out", "in"}},
        {"window wider", [&] { host.setWindowSize({300, 100}); }, {"in", "out", "in", "out"}},
        {"window back", [&] { host.setWindowSize({100, 100}); }, {"in", "out", "in", "out", "in"}},
    };
    for (const auto& step : steps) {
        step.apply();
        // Hover is worked out again as part of the update, so the log is compared only after it.
        // The step that changes nothing still updates, to show that an update alone is not heard.
        host.update();
        EXPECT_EQ(*log, step.heard) << step.change;
    }
}

// ---- Scrolling

TEST(PointerScroll, TheWheelMovesTheContentWithinItsOverhang) {
    // Two views of 150 make 300 points of content in a window of 100, so it can move by at most
    // 200.
    ui::ViewHost host(ui::ScrollView(ui::VStack(ui::alignment::hCenter, 0,
                                                {ui::Color::red().frame(100, 150).accessibilityIdentifier("top"), ui::Color::blue().frame(100, 150)}))
                          .frame(100, 100),
                      {100, 100});
    auto top = [&] { return t::findByIdentifier(host, "top")->frame().origin.y; };
    EXPECT_TRUE(t::scrollWheel(host, {50, 50}, {0, -50}));
    EXPECT_EQ(top(), -50);
    t::scrollWheel(host, {50, 50}, {0, -1000});
    // -50 and -1000 would give -1050; the offset stops at -200, and the next 30 counts from there,
    // giving -170, not from the overshoot.
    EXPECT_EQ(top(), -200);
    t::scrollWheel(host, {50, 50}, {0, 30});
    EXPECT_EQ(top(), -170);
    t::scrollWheel(host, {50, 50}, {0, 1000});
    EXPECT_EQ(top(), 0);
    EXPECT_FALSE(t::scrollWheel(host, {50, 50}, {-40, 0})) << "a vertical scroll view leaves a sideways scroll";
    // This point is outside the window, where there is nothing to scroll.
    EXPECT_FALSE(t::scrollWheel(host, {150, 50}, {0, -40}));
}

TEST(PointerScroll, ContentScrolledFromUnderThePointerIsLeft) {
    auto log = std::make_shared<Log>();
    auto row = [log](std::string name) {
        return ui::Color::red().frame(100, 100).onHover([log, name](bool inside) { log->push_back(name + (inside ? " in" : " out")); });
    };
    ui::ViewHost host(ui::ScrollView(ui::VStack(ui::alignment::hCenter, 0, {row("first"), row("second")})).frame(100, 100), {100, 100});
    t::moveMouse(host, {50, 50});
    // The pointer does not move; scrolling by one row's height puts the second row where the first
    // was, and the scroll alone must update the hover.
    t::scrollWheel(host, {50, 50}, {0, -100});
    EXPECT_EQ(*log, (Log{"first in", "first out", "second in"}));
}

TEST(PointerScroll, AScrollViewWithScrollingDisabledTakesTheWheelWithoutMoving) {
    ui::ViewHost host(ui::ScrollView(ui::Color::red().frame(100, 300).accessibilityIdentifier("content")).frame(100, 100).scrollDisabled(),
                      {100, 100});
    const auto before = t::findByIdentifier(host, "content")->frame();
    // The wheel is taken although nothing moves, so it does not go on to anything behind or around
    // the scroll view.
    EXPECT_TRUE(t::scrollWheel(host, {50, 50}, {0, -50}));
    EXPECT_EQ(t::findByIdentifier(host, "content")->frame(), before);
}

// ---- Bad events

TEST(PointerInput, EventsAtPointsThatAreNoNumbersAreDropped) {
    auto log = std::make_shared<Log>();
    ui::ViewHost host(ui::Color::red().frame(100, 100).onTapGesture(note(log, "tap")), {100, 100});
    auto& input = host.pointerInput();
    EXPECT_FALSE(input.handle(event(ui::PointerPhase::down, {NAN, 50}, 0)));
    EXPECT_TRUE(input.handle(event(ui::PointerPhase::down, {50, 50}, 0)));
    // The dropped release must leave the press standing; the valid one that follows then completes
    // the tap. Had it ended or cancelled the press, the log would be empty.
    EXPECT_FALSE(input.handle(event(ui::PointerPhase::up, {50, INFINITY}, 0.1)));
    EXPECT_TRUE(input.handle(event(ui::PointerPhase::up, {50, 50}, 0.1)));
    EXPECT_EQ(*log, Log{"tap"});
}

TEST(PointerInput, OnlyThePrimaryButtonPresses) {
    auto log = std::make_shared<Log>();
    ui::ViewHost host(ui::Color::red().frame(100, 100).onTapGesture(note(log, "tap")), {100, 100});
    auto down = event(ui::PointerPhase::down, {50, 50}, 0);
    down.button = ui::PointerButton::secondary;
    // Neither half of a secondary click is taken, so it can neither tap nor leave a press behind
    // for its release to finish.
    EXPECT_FALSE(host.pointerInput().handle(down));
    auto up = event(ui::PointerPhase::up, {50, 50}, 0.1);
    up.button = ui::PointerButton::secondary;
    EXPECT_FALSE(host.pointerInput().handle(up));
    EXPECT_TRUE(log->empty());
}

} // namespace

// ---- Presentations take points above the window

TEST(PointerPresentations, APressOutsideAPopoverDismissesItAndReachesNothingBelow) {
    auto log = std::make_shared<Log>();
    struct Anchored {
        LogPtr log;
        ui::View body(ui::Context& ctx) const {
            // Kept by the context under this key and passed to the popover as a binding, so a
            // dismissal can write false and the rebuilt body stays without the popover.
            auto shown = ctx.state<bool>("shown", true);
            return ui::VStack({ui::Button("Below", note(log, "below")).accessibilityIdentifier("below"),
                               ui::Color::green().frame(20, 20).popover(shown, [log = log] {
                                   return ui::View(ui::Button("Inside", note(log, "inside")).accessibilityIdentifier("inside"));
                               })});
        }
    };
    ui::ViewHost host(Anchored{log}, {300, 300});
    ASSERT_EQ(host.presentations().size(), 1u);
    const auto below = centreOf(host, "below");
    ASSERT_FALSE(host.presentationAt(below)) << "the button below must lie outside the popover for this test";
    // First a press inside: it reaches the button there and leaves the popover open, which the
    // outside press further down needs.
    EXPECT_TRUE(t::click(host, t::centre(t::findByIdentifier(host.presentations()[0].content, "inside"))));
    EXPECT_EQ(*log, Log{"inside"});

    // Reported as taken, because dismissing the popover uses the click up.
    EXPECT_TRUE(t::click(host, below));
    EXPECT_TRUE(host.presentations().empty());
    EXPECT_EQ(*log, Log{"inside"}) << "the dismissing press does not reach the button below";
    // The same button is clicked again, its place looked up anew; with the popover gone the click
    // goes through.
    EXPECT_TRUE(t::click(host, centreOf(host, "below")));
    EXPECT_EQ(*log, (Log{"inside", "below"}));
}

TEST(PointerPresentations, AClickOpensAMenuAndAClickOnAnEntryRunsItOnceAndClosesIt) {
    auto log = std::make_shared<Log>();
    ui::ViewHost host(ui::Menu("Actions", ui::VStack({ui::Button("Copy", note(log, "copy")).accessibilityIdentifier("copy"),
                                                      ui::Button("Paste", note(log, "paste"))}))
                          .accessibilityIdentifier("menu"),
                      {300, 300});
    EXPECT_FALSE(t::findByIdentifier(host, "copy")) << "a closed menu has no entries";
    // Opening is what creates the presentation, so the entry is looked up in its content only
    // afterwards.
    EXPECT_TRUE(t::click(host, centreOf(host, "menu")));
    ASSERT_EQ(host.presentations().size(), 1u);
    const auto copy = t::findByIdentifier(host.presentations()[0].content, "copy");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(t::click(host, t::centre(copy)));
    // Exactly one "copy": the click that also closes the menu must not run the entry twice.
    EXPECT_EQ(*log, Log{"copy"});
    EXPECT_TRUE(host.presentations().empty());
}

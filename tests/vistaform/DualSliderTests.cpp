// The dual slider driven by the pointer and by assistive technologies: which handle a press takes,
// where the pointer puts it, how handles meet, and how every edit is framed.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "ui/ui.hpp"
#include "vistaform/DualSlider.hpp"
#include "vistaform/DualSliderAccessibility.hpp"
#include "vistaform/DualSliderGenericStyle.hpp"
#include "vistaform/SliderColors.hpp"

namespace {

using namespace ZRVistaformControls;
namespace t = ui::testing;
using Events = std::vector<std::string>;

// Two values that a write changes (as a host that takes every value would), and what the control
// sent.
struct Pair : rx::ObservableObject {
    std::int64_t lower = 20;
    std::int64_t upper = 80;
    Events events;
    // Logs the write before storing it, then notifies, so the view that observes this object is
    // rebuilt from the new value. Tests that assign the fields directly bypass both the log and
    // the notice.
    void write(const char* name, std::int64_t& value, std::int64_t written) {
        events.push_back(std::string(name) + "=" + std::to_string(written));
        value = written;
        sendObjectDidChange();
    }
};

// Hosts the slider on a Pair and turns its bindings and edit callback into one ordered event log.
// A test can thus check both the values written and the begin and end that frame them.
struct Shown {
    std::shared_ptr<Pair> pair;
    DualSliderMode mode = DualSliderMode::bounded;
    std::int64_t minimum = 0;
    std::int64_t maximum = 100;
    std::int64_t step = 1;
    ui::View body(ui::Context& ctx) const {
        // Without this a write would change the pair but leave the handles drawn at their old
        // places.
        ctx.observe(pair);
        // The closures hold their own share of the pair, so they stay valid after this view value
        // is gone.
        auto p = pair;
        return DualSlider<std::int64_t>(
            ui::Binding<std::int64_t>([p] { return p->lower; }, [p](std::int64_t v) { p->write("lower", p->lower, v); }),
            ui::Binding<std::int64_t>([p] { return p->upper; }, [p](std::int64_t v) { p->write("upper", p->upper, v); }), 0,
            100, {minimum, maximum}, step, mode,
            [p](DualSliderEdit edit, bool began) { p->events.push_back(std::string(began ? "begin " : "end ") + std::string(nameOf(edit))); });
    }
};

// 200 wide with the standard pieces: a value v has its handle's centre at x = 6 + 1.88 v.
double xOf(double value) { return 6 + 1.88 * value; }

// Pins the slider to the top left corner at a fixed 200 by 20, so that pointer positions in the
// host are also positions in the slider and xOf holds. A given style is applied inside that frame.
ui::View spaced(ui::View slider, std::optional<DualSliderGenericStyle> style = std::nullopt) {
    if (style) slider = std::move(slider).modifier(dualSliderStyle(*style)).frame(200, 20);
    return ui::View(ui::VStack({std::move(slider)})).frame(200, 20, ui::Alignment::topLeading());
}

// Keeps the standard handles and track but draws the fill as a bare colour view, which a test can
// find by type. The default metrics give the scale used by xOf: 200 less two insets of 2 and a
// handle of 8 leaves 188 of travel, and the first centre lies at 2 + 4 = 6.
DualSliderGenericStyle withDistance(double distance, DualSliderMetrics metrics = DualSliderMetricsFactory::horizontal(8, 2, 2)) {
    auto standard = DualSliderGenericStyle::standard();
    return DualSliderGenericStyle(metrics, standard.lowerHandle(), standard.upperHandle(), standard.track(),
                                  [] { return ui::View(ui::Color::blue()); }, true, distance);
}

struct DualSliderFixture {
    explicit DualSliderFixture(Shown shown = {}, std::optional<DualSliderGenericStyle> style = std::nullopt,
                               ui::Size window = {200, 20}) {
        // The fixture's own pair replaces whatever the caller passed, which is why tests can give
        // a null one. Members are initialised before this body runs, so the pair exists by now,
        // and being declared before the host it is also destroyed after it.
        shown.pair = pair;
        host = std::make_unique<ui::ViewHost>(spaced(shown, style), window);
    }
    std::shared_ptr<Pair> pair = std::make_shared<Pair>();
    std::unique_ptr<ui::ViewHost> host;
};

TEST(DualSlider, APressTakesTheNearerHandleAndTheDragIsOneEditOfIt) {
    struct Case {
        double pressAt;
        double dragTo;
        Events expected;
    };
    // A press on a handle's centre logs no write, since the value does not change. At 40 the lower
    // handle is 20 away and the upper one 40 away, so the lower one is taken and 40 is written
    // before the drag moves on.
    const Case cases[] = {
        {xOf(20), xOf(35), {"begin lower", "lower=35", "end lower"}},
        {xOf(80), xOf(60), {"begin upper", "upper=60", "end upper"}},
        // Off the handles the nearer one jumps to the press.
        {xOf(40), xOf(45), {"begin lower", "lower=40", "lower=45", "end lower"}},
        {xOf(90), xOf(100), {"begin upper", "upper=90", "upper=100", "end upper"}},
        // Past the ends the handle stays at them.
        {xOf(20), -50, {"begin lower", "lower=0", "end lower"}},
        {xOf(80), 400, {"begin upper", "upper=100", "end upper"}},
    };
    for (const auto& c : cases) {
        DualSliderFixture f;
        // The single move keeps the log short: more moves would add the values passed on the way.
        t::dragFrom(*f.host, {c.pressAt, 10}, {c.dragTo, 10}, 1);
        EXPECT_EQ(f.pair->events, c.expected) << "press at " << c.pressAt;
    }
}

TEST(DualSlider, EveryChangeOfValueIsOneWriteOnTheStepGrid) {
    // Each move covers 1.4 units, so many of them land on the same multiple of 10 and must stay
    // silent. The end at 48 rounds up to 50.
    DualSliderFixture f(Shown{.pair = nullptr, .step = 10});
    // Twenty moves over a stretch that holds three steps.
    t::dragFrom(*f.host, {xOf(20), 10}, {xOf(48), 10}, 20);
    EXPECT_EQ(f.pair->events, (Events{"begin lower", "lower=30", "lower=40", "lower=50", "end lower"}));
}

// A bounded handle stops short of the other by the distance: with 10, the lower one ends at 80 -
// 10 = 70 and the upper one at 20 + 10 = 30. Unbounded handles ignore both the distance and the
// order, so lower may reach 95 while upper is 80.
TEST(DualSlider, HandlesMeetByTheModeAndTheMinimumDistance) {
    struct Case {
        const char* name;
        DualSliderMode mode;
        double distance;
        double pressAt, dragTo;
        Events expected;
    };
    const Case cases[] = {
        {"lower stops at upper", DualSliderMode::bounded, 0, xOf(20), xOf(95), {"begin lower", "lower=80", "end lower"}},
        {"upper stops at lower", DualSliderMode::bounded, 0, xOf(80), xOf(5), {"begin upper", "upper=20", "end upper"}},
        {"lower keeps the distance", DualSliderMode::bounded, 10, xOf(20), xOf(95), {"begin lower", "lower=70", "end lower"}},
        {"upper keeps the distance", DualSliderMode::bounded, 10, xOf(80), xOf(5), {"begin upper", "upper=30", "end upper"}},
        {"unbounded handles cross", DualSliderMode::unbounded, 10, xOf(20), xOf(95), {"begin lower", "lower=95", "end lower"}},
    };
    for (const auto& c : cases) {
        DualSliderFixture f(Shown{.pair = nullptr, .mode = c.mode}, withDistance(c.distance));
        t::dragFrom(*f.host, {c.pressAt, 10}, {c.dragTo, 10}, 1);
        EXPECT_EQ(f.pair->events, c.expected) << c.name;
    }
}

// When both handles are equally near, the side of the press decides, and a press exactly on them
// takes the upper one. The top of the range is the exception, because an upper handle taken there
// could not move and the pair would be stuck.
TEST(DualSlider, HandlesOnOneSpotGiveThePressTheOneOnItsSide) {
    struct Case {
        std::int64_t both;
        double pressAt;
        const char* expectedFirst;
    };
    const Case cases[] = {
        {50, xOf(60), "begin upper"}, {50, xOf(40), "begin lower"}, {50, xOf(50), "begin upper"},
        // At the top only the lower handle can move away.
        {100, xOf(100), "begin lower"}, {0, xOf(0), "begin upper"},
    };
    for (const auto& c : cases) {
        DualSliderFixture f;
        // Assigned directly so that the setup leaves no events in the log; nothing is notified, so
        // the root has to be set again to show the new values.
        f.pair->lower = f.pair->upper = c.both;
        f.host->setRoot(spaced(Shown{f.pair}));
        t::click(*f.host, {c.pressAt, 10});
        ASSERT_FALSE(f.pair->events.empty());
        // Only the first event counts here, since a press beside the handles also writes the value
        // it jumps to.
        EXPECT_EQ(f.pair->events.front(), c.expectedFirst) << "both at " << c.both << ", press at " << c.pressAt;
    }
}

TEST(DualSlider, TheHandlesLieWhereTheirValuesAreAndTheFillSpansThem) {
    DualSliderFixture f(Shown{}, withDistance(0));
    // The fill is found by its view type, which works because this style draws it as a colour and
    // not as a shape.
    const auto fill = t::findByType<ui::Color>(*f.host);
    ASSERT_TRUE(fill);
    // 20 and 80 on a 188-point travel from 2: leading edges at 39.6 and 152.4, 8 wide.
    EXPECT_NEAR(fill->frame().origin.x, 39.6, 1e-9);
    // The fill runs from the leading edge of the lower handle to the trailing edge of the upper
    // one, 120.8 in total.
    EXPECT_NEAR(fill->frame().size.width, 152.4 + 8 - 39.6, 1e-9);
    EXPECT_EQ(fill->frame().origin.y, 2);
    // The height of 20 less an inset of 2 on both sides.
    EXPECT_EQ(fill->frame().size.height, 16);
}

TEST(DualSlider, AVerticalSliderHasItsLowerValueAtTheBottom) {
    // 200 high: a value v has its handle's centre at y = 200 - (6 + 1.88 v).
    auto style = withDistance(0, DualSliderMetricsFactory::vertical(8, 2, 2));
    Shown shown;
    // The window must be turned as well; the root built by the fixture is horizontal and is
    // replaced at once.
    DualSliderFixture f(shown, std::nullopt, {20, 200});
    f.host->setRoot(ui::View(Shown{f.pair}).modifier(dualSliderStyle(style)).frame(20, 200, ui::Alignment::topLeading()));
    // The y axis points down, so this drag from 156.4 to 175.2 lowers the value from 20 to 10.
    t::dragFrom(*f.host, {10, 200 - xOf(20)}, {10, 200 - xOf(10)}, 1);
    // The topmost centre is at y = 6, so a drag to 0 goes past the end and is held at 100.
    t::dragFrom(*f.host, {10, 200 - xOf(80)}, {10, 0}, 1);
    EXPECT_EQ(f.pair->events, (Events{"begin lower", "lower=10", "end lower", "begin upper", "upper=100", "end upper"}));
}

TEST(DualSlider, ARangeThatIsEmptyOrTheWrongWayRoundCollapsesToItsMinimum) {
    struct Case {
        std::int64_t minimum, maximum;
    };
    // One range has no width and the other has its bounds swapped; both must behave as a single
    // point at the minimum.
    for (const auto& c : {Case{50, 50}, Case{60, 10}}) {
        DualSliderFixture f(Shown{.pair = nullptr, .mode = DualSliderMode::bounded, .minimum = c.minimum, .maximum = c.maximum});
        // The values lie outside the collapsed range on purpose, so the first press on either
        // handle has something to write.
        f.pair->lower = 30;
        f.pair->upper = 90;
        f.host->setRoot(spaced(Shown{f.pair, DualSliderMode::bounded, c.minimum, c.maximum}));
        // Both centres are at x = 6. A press at 190 is to their right and takes the upper handle,
        // while the one at 5 is to their left and takes the lower. Further moves give the minimum
        // again and so add no writes.
        t::dragFrom(*f.host, {190, 10}, {100, 10}, 2);
        t::dragFrom(*f.host, {5, 10}, {150, 10}, 2);
        // Both handles lie at the start; whichever a press takes goes to the minimum only.
        EXPECT_EQ(f.pair->events, (Events{"begin upper", "upper=" + std::to_string(c.minimum), "end upper", "begin lower",
                                          "lower=" + std::to_string(c.minimum), "end lower"}))
            << c.minimum << "..." << c.maximum;
    }
}

// The first drag owns the control until it ends. The second one must neither move the upper handle
// nor, by ending first, close the edit of the first.
TEST(DualSlider, ASecondPressWhileOneDragsIsIgnored) {
    DualSliderFixture f;
    // Both drags are sent to the gesture's node directly, which lets two overlap as a single mouse
    // could not.
    auto gestureNode = t::find(f.host->root(), [](const ui::Node& node) { return node.modifier<ui::DragGestureModifier>() != nullptr; });
    ASSERT_TRUE(gestureNode);
    t::Drag first(*f.host, gestureNode, {xOf(20), 10});
    {
        t::Drag second(*f.host, gestureNode, {xOf(80), 10});
        second.moveTo({xOf(70), 10});
        // Moved while the second drag is still active, to show that the first keeps its hold on
        // the lower handle.
        first.moveTo({xOf(30), 10});
        second.end();
    }
    // Ending at a new place writes that last value before the edit closes.
    first.end({xOf(40), 10});
    EXPECT_EQ(f.pair->events, (Events{"begin lower", "lower=30", "lower=40", "end lower"}));
}

TEST(DualSlider, ADragCutByTheControlLeavingEndsItsEditOnce) {
    DualSliderFixture f;
    t::mouseDown(*f.host, {xOf(20), 10});
    t::moveMouse(*f.host, {xOf(25), 10});
    // Taking the control out of the tree in the middle of a drag must close the edit right here.
    // The move and release that follow reach no slider, so they add neither a write nor a second
    // end.
    f.host->setRoot(ui::Text("gone"));
    t::moveMouse(*f.host, {xOf(50), 10});
    t::mouseUp(*f.host, {xOf(50), 10});
    EXPECT_EQ(f.pair->events, (Events{"begin lower", "lower=25", "end lower"}));
}

// Input can be turned off in two ways, by the style's own flag and by the disabled modifier around
// the control. They are tried one after the other on the same log, which must stay empty
// throughout.
TEST(DualSlider, ADisabledStyleOrControlTakesNoInput) {
    auto standard = DualSliderGenericStyle::standard();
    DualSliderGenericStyle inert(standard.metrics(), standard.lowerHandle(), standard.upperHandle(), standard.track(),
                                 [] { return ui::View(ui::Color::blue()); }, false, 0);
    DualSliderFixture f(Shown{}, inert);
    t::dragFrom(*f.host, {xOf(20), 10}, {xOf(50), 10});
    // Assistive steps have to be refused as well, and must report that by returning false.
    for (const auto& element : t::accessibilityTree(f.host->root())) EXPECT_FALSE(ui::increment(*f.host, element));
    // No style is passed this time, so the standard one is in force and only the modifier can
    // block the drag.
    f.host->setRoot(spaced(ui::View(Shown{f.pair}).disabled(true)));
    t::dragFrom(*f.host, {xOf(20), 10}, {xOf(50), 10});
    EXPECT_EQ(f.pair->events, Events{});
}

// The elements of the two handles, lower first.
std::vector<ui::AccessibilityElement> handleElements(const ui::ViewHost& host) {
    std::vector<ui::AccessibilityElement> found;
    // A std::function rather than a plain lambda, because the walk calls itself by name. It visits
    // a parent before its children and keeps the tree's order, on which the indices 0 and 1 used
    // by the tests depend.
    std::function<void(const std::vector<ui::AccessibilityElement>&)> walk = [&](const auto& elements) {
        for (const auto& element : elements) {
            if (element.isAdjustable) found.push_back(element);
            walk(element.children);
        }
    };
    walk(t::accessibilityTree(host.root()));
    return found;
}

TEST(DualSlider, EachHandlesElementLiesWhereItsHandleIsDrawn) {
    DualSliderFixture f;
    const auto handles = handleElements(*f.host);
    ASSERT_EQ(handles.size(), 2u);
    ASSERT_TRUE(handles[0].frame && handles[1].frame);
    // These are the leading edges for 20 and 80: 2 + 0.2 * 188 = 39.6 and 2 + 0.8 * 188 = 152.4.
    EXPECT_NEAR(handles[0].frame->origin.x, 39.6, 1e-9);
    EXPECT_NEAR(handles[1].frame->origin.x, 152.4, 1e-9);
    EXPECT_EQ(handles[1].frame->size, (ui::Size{8, 16}));
}

TEST(DualSlider, EachHandleStepsByTheStepAsAWholeEditWithinItsTravel) {
    struct Case {
        const char* name;
        std::int64_t lower, upper;
        std::size_t handle;
        bool increment;
        Events expected;
    };
    // A step that moves a handle is framed like a drag. One that cannot move it, at an end of the
    // range or against the other handle, logs nothing at all, not even an empty begin and end.
    const Case cases[] = {
        {"lower up", 20, 80, 0, true, {"begin lower", "lower=21", "end lower"}},
        {"lower down", 20, 80, 0, false, {"begin lower", "lower=19", "end lower"}},
        {"upper up", 20, 80, 1, true, {"begin upper", "upper=81", "end upper"}},
        {"upper down", 20, 80, 1, false, {"begin upper", "upper=79", "end upper"}},
        {"lower at the bottom", 0, 80, 0, false, {}},
        {"upper at the top", 20, 100, 1, true, {}},
        {"lower against upper", 50, 50, 0, true, {}},
        {"upper against lower", 50, 50, 1, false, {}},
    };
    for (const auto& c : cases) {
        DualSliderFixture f;
        f.pair->lower = c.lower;
        f.pair->upper = c.upper;
        f.host->setRoot(spaced(Shown{f.pair}));
        // Read after the root is set, so that the elements belong to the tree that is stepped.
        const auto handles = handleElements(*f.host);
        ASSERT_EQ(handles.size(), 2u) << c.name;
        const auto& handle = handles[c.handle];
        c.increment ? ui::increment(*f.host, handle) : ui::decrement(*f.host, handle);
        EXPECT_EQ(f.pair->events, c.expected) << c.name;
    }
}

TEST(DualSlider, HandlesSpeakTheTextsSetAboveTheControlElseTheirNumbers) {
    DualSliderFixture f;
    auto handles = handleElements(*f.host);
    ASSERT_EQ(handles.size(), 2u);
    // With no text set, a handle has no label but still speaks its number as the value.
    EXPECT_FALSE(handles[0].properties.label);
    EXPECT_EQ(handles[0].properties.value, "20");
    EXPECT_EQ(handles[1].properties.value, "80");

    f.host->setRoot(spaced(ui::View(Shown{f.pair})
                               .modifier(dualSliderAccessibilityLowerLabel("Lowest"))
                               .modifier(dualSliderAccessibilityUpperLabel("Highest"))
                               .modifier(dualSliderAccessibilityLowerValue("C1"))
                               .modifier(dualSliderAccessibilityUpperValue("G4"))));
    // The earlier elements describe the previous tree and would still show the numbers.
    handles = handleElements(*f.host);
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_EQ(handles[0].properties.label, "Lowest");
    EXPECT_EQ(handles[0].properties.value, "C1");
    EXPECT_EQ(handles[1].properties.label, "Highest");
    EXPECT_EQ(handles[1].properties.value, "G4");
}

TEST(DualSlider, AStepWhileADragHoldsTheControlIsIgnored) {
    DualSliderFixture f;
    t::mouseDown(*f.host, {xOf(20), 10});
    // Both handles are tried, so neither the one being dragged nor the free one may take a step
    // during the drag.
    for (const auto& handle : handleElements(*f.host)) ui::increment(*f.host, handle);
    // The release lies away from the press with no move between them, so it has to write 30 itself
    // before ending the edit.
    t::mouseUp(*f.host, {xOf(30), 10});
    EXPECT_EQ(f.pair->events, (Events{"begin lower", "lower=30", "end lower"}));
}

TEST(DualSlider, TheRealFormWritesRealsAndTheIntegerFormRoundsToWholeValues) {
    double lower = 0.2, upper = 0.8;
    Events events;
    // The setters only log and never store, so the log shows exactly what the control passed on.
    auto real = DualSlider<double>(
        ui::Binding<double>([&] { return lower; }, [&](double v) { events.push_back("lower=" + ui::describe(v)); }),
        ui::Binding<double>([&] { return upper; }, [&](double v) { events.push_back("upper=" + ui::describe(v)); }), 0, 1,
        {0, 1}, 0.001, DualSliderMode::bounded, {});
    real.configuration().lowerValue.set(0.25);
    std::int64_t whole = 0;
    auto integer = DualSlider<std::int64_t>(ui::Binding<std::int64_t>([&] { return whole; }, [&](std::int64_t v) { whole = v; }),
                                            ui::Binding<std::int64_t>::constant(0), 0, 0, {0, 10}, 1, DualSliderMode::bounded, {});
    // The configuration works in reals for both forms, and the integer form converts on writing:
    // 6.5 becomes 7.
    integer.configuration().lowerValue.set(6.5);
    EXPECT_EQ(whole, 7);
    integer.configuration().lowerValue.set(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(whole, 7) << "no number is never written";
    // Too large for the integer type, where a plain cast would be undefined, so the value is
    // limited to the largest one. The setter does not apply the slider's range of 0 to 10; that
    // limit belongs to the edits.
    integer.configuration().lowerValue.set(1e300);
    EXPECT_EQ(whole, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(events, (Events{"lower=0.25"}));
}

TEST(DualSlider, DrawsItsPiecesFromTheSliderColours) {
    // Three distinct pure colours, so a piece can be recognised by its fill alone.
    struct Colors final : SliderColors {
        ui::Color thumb() const override { return ui::Color::rgb(1, 0, 0); }
        ui::Color track() const override { return ui::Color::rgb(0, 1, 0); }
        ui::Color trackFill() const override { return ui::Color::rgb(0, 0, 1); }
    };
    auto pair = std::make_shared<Pair>();
    ui::ViewHost host(ui::View(Shown{pair}).modifier(sliderColors(Colors{})).frame(200, 20), {200, 20});
    std::vector<std::string> fills;
    for (const auto& node : t::findAllByType<ui::ShapeView>(host)) {
        const auto* shape = node->as<ui::ShapeView>();
        // Shapes without a fill are left out, so the count below covers filled pieces only.
        if (shape->fill) fills.push_back(shape->fill->description());
    }
    EXPECT_EQ(fills.size(), 4u);
    EXPECT_NE(std::find(fills.begin(), fills.end(), ui::Paint(ui::Color::rgb(0, 0, 1)).description()), fills.end());
    // The thumb colour must appear exactly twice, once for each handle.
    EXPECT_EQ(std::count(fills.begin(), fills.end(), ui::Paint(ui::Color::rgb(1, 0, 0)).description()), 2);
    // The slider takes the full height it is offered.
    EXPECT_EQ(t::findByType<DualSlider<std::int64_t>>(host)->frame().size.height, 20);
}

} // namespace

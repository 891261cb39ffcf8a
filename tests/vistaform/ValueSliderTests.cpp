// The library's value slider in its default styles, driven by point and by assistive
// technologies: which values a drag writes, how each edit is framed, and what survives a range
// the host got wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/DefaultValueSliderStyles.hpp"
#include "vistaform/SliderColors.hpp"
#include "vistaform/SliderMath.hpp"
#include "vistaform/ValueSlider.hpp"

namespace {

namespace t = ui::testing;
namespace vf = ZRVistaformControls;
using Log = std::vector<std::string>;

// Uses the library's own formatting, so log entries such as "set 25" contain the text the slider
// itself would give for the value.
std::string number(double value) { return vf::sliderValueText(value); }

// A stored value that takes every write at once, as a host that announces synchronously, and a
// log of what the slider sent.
struct Recorder {
    double value = 0;
    Log log;
};

// Holds the recorder by shared pointer, so copies of this view and the closures it makes all write
// to one log.
struct RecordedSlider {
    std::shared_ptr<Recorder> recorder;
    vf::ClosedRange<double> range;
    double step;
    double defaultValue;
    ui::View body(ui::Context& ctx) const {
        // Rebuilt on every write, as a slider over a view model is.
        auto changes = ctx.state<int>("changes", 0);
        auto r = recorder;
        return vf::ValueSlider(
            ui::Binding<double>([r] { return r->value; },
                                [r, changes](double v) {
                                    // The value is stored before the counter below is changed,
                                    // because the rebuilt slider reads it back through the getter.
                                    // With the order reversed, a rebuild could still see the old
                                    // value.
                                    r->value = v;
                                    r->log.push_back("set " + number(v));
                                    changes.set(changes.get() + 1);
                                }),
            "Level", range, step, std::nullopt, range.lowerBound, defaultValue,
            [r](bool editing) { r->log.push_back(editing ? "begin" : "end"); });
    }
};

// With the default window, 214 points less the 14-point thumb leave 200 points of travel, so over
// 0...100 a value v has its centre at x = 7 + 2v; 25 lies at 57. The tests below take their
// pointer positions from this.
struct SliderFixture {
    explicit SliderFixture(vf::ClosedRange<double> range = {0, 100}, double step = 0, double start = 0,
                           std::shared_ptr<const vf::ValueSliderStyle> style = std::make_shared<vf::DefaultHorizontalValueSliderStyle>(vf::SliderType::regular),
                           ui::Size window = {214, 20}, double defaultValue = 50) {
        // Has to come before the host is made, since the first body already reads the value.
        recorder->value = start;
        host = std::make_unique<ui::ViewHost>(
            ui::View(RecordedSlider{recorder, range, step, defaultValue}).modifier(vf::valueSliderStyle(std::move(style))), window);
    }
    const Log& log() const { return recorder->log; }
    ui::NodePtr slider() const { return t::findByType<vf::ValueSlider>(*host); }

    // Declared before the host, so it is ready when the constructor's body runs and is released
    // after the host.
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::unique_ptr<ui::ViewHost> host;
};

// The distance is 200 times the value's share of the range: 0 in -1...1 is half way and gives 100.
// Values outside are held to the ends, and an empty or reversed range or a value that is no number
// gives 0.
TEST(SliderMath, PlacesTheHandlesLeadingEdgeByTheValuesShareOfTheRange) {
    struct Case {
        double value, low, high, expected;
    };
    // 200 points beside the handle.
    for (const auto& c : {Case{0, 0, 100, 0}, Case{50, 0, 100, 100}, Case{100, 0, 100, 200}, Case{-20, 0, 100, 0},
                          Case{130, 0, 100, 200}, Case{0, -1, 1, 100}, Case{5, 5, 5, 0}, Case{3, 9, 1, 0},
                          Case{std::nan(""), 0, 1, 0}}) {
        EXPECT_EQ(vf::SliderMath::distanceFrom(c.value, 200, {c.low, c.high}, 2), c.expected) << c.value << " in " << c.low << "..." << c.high;
    }
    EXPECT_EQ(vf::SliderMath::distanceFrom(50, -4, {0, 100}, 2), 0) << "a track narrower than its handle";
}

TEST(SliderMath, ThePointerHoldsTheHandlesCentreAndSnapsToWholeStepsWithinTheBounds) {
    for (const double value : {0.0, 25.0, 50.0, 100.0}) {
        // Adding 2, the same figure as the last argument, goes from the leading edge to the
        // handle's centre. For 25 the edge is at 50 and the centre at 52, and valueAt has to turn
        // 52 back into exactly 25.
        const double at = vf::SliderMath::distanceFrom(value, 200, {0, 100}, 2) + 2;
        EXPECT_EQ(vf::SliderMath::valueAt(at, 200, {0, 100}, 2), value);
    }
    EXPECT_EQ(vf::SliderMath::valueAt(-50, 200, {0, 100}, 2), 0);
    EXPECT_EQ(vf::SliderMath::valueAt(900, 200, {0, 100}, 2), 100);
    // In an empty range every position means its one value.
    EXPECT_EQ(vf::SliderMath::valueAt(90, 200, {7, 7}, 2), 7);

    struct Case {
        double value, low, high, step, expected;
    };
    // Steps are counted from the lower bound, not from zero: 4 in 1...7 by 2 is 1.5 steps up,
    // rounds to 2 and gives 5. A half rounds up, so 12.5 by 5 gives 15. 99 in 0...10 by 3 ends at
    // 9, the last whole step inside, not at 10. Step 0 leaves the value as it is.
    for (const auto& c : {Case{12.4, 0, 100, 5, 10}, Case{12.5, 0, 100, 5, 15}, Case{99, 0, 10, 3, 9}, Case{-3, 0, 10, 3, 0},
                          Case{0.26, 0, 1, 0, 0.26}, Case{4, 1, 7, 2, 5}, Case{std::nan(""), 2, 8, 1, 2}, Case{5, 9, 1, 1, 9}}) {
        EXPECT_DOUBLE_EQ(vf::SliderMath::snapped(c.value, {c.low, c.high}, c.step), c.expected)
            << c.value << " in " << c.low << "..." << c.high << " step " << c.step;
    }
}

TEST(ValueSlider, ADragSetsTheValueUnderThePointerFromTheEndsToPastThemAsOneEdit) {
    struct Case {
        double x;
        std::string expected;
    };
    // The thumb is 14 wide: its centre runs from 7 to 207 over 0...100.
    for (const auto& c : {Case{7, "0"}, Case{107, "50"}, Case{207, "100"}, Case{57, "25"}, Case{400, "100"}, Case{-30, "0"}}) {
        // Starts at 10, which none of the cases expects, so the final position always differs from
        // the stored value and causes a write.
        SliderFixture f({0, 100}, 0, 10);
        t::dragFrom(*f.host, {120, 10}, {c.x, 10}, 1);
        ASSERT_FALSE(f.log().empty());
        EXPECT_EQ(f.log().front(), "begin") << c.x;
        EXPECT_EQ(f.log().back(), "end") << c.x;
        // The entry just before the closing "end" is the last value written. Earlier writes on the
        // way are left open.
        EXPECT_EQ(f.log()[f.log().size() - 2], "set " + c.expected) << c.x;
        EXPECT_EQ(std::count(f.log().begin(), f.log().end(), "begin"), 1);
    }
}

TEST(ValueSlider, DragWritesLandOnTheStepAndAPositionOnTheCurrentStepWritesNothing) {
    SliderFixture f({0, 100}, 25, 0);
    // The press is at the centre for 0, the current value, and (40 - 7) / 200 of the range is
    // 16.5, which is nearer to 25 than to 0. The second move stays on 25, and the log must not
    // repeat it.
    t::mouseDown(*f.host, {7, 10});
    t::moveMouse(*f.host, {40, 10});  // 16.5: the step of 25
    t::moveMouse(*f.host, {50, 10});  // 21.5: still 25
    t::moveMouse(*f.host, {150, 10}); // 71.5: 75
    t::mouseUp(*f.host, {150, 10});
    EXPECT_EQ(f.log(), (Log{"begin", "set 25", "set 75", "end"}));
}

TEST(ValueSlider, AClickWithoutMovingEditsNothingAndADoubleClickResetsToTheDefault) {
    SliderFixture f({0, 100}, 0, 50);
    // Position 150 would mean 71.5 in a drag. The empty log shows that a press alone neither opens
    // an edit nor jumps there.
    t::click(*f.host, {150, 10});
    EXPECT_EQ(f.log(), Log{});
    // The value is already 50, the fixture's default, so the reset is written even though it
    // changes nothing.
    t::click(*f.host, {150, 10}, 2);
    EXPECT_EQ(f.log(), (Log{"begin", "set 50", "end"})) << "a complete edit, also at the default already";
}

TEST(ValueSlider, AReversedOrEmptyRangeCollapsesToItsLowerBoundWithoutTrapping) {
    struct Case {
        vf::ClosedRange<double> range;
    };
    // 40...10 is reversed and 40...40 is empty. Both leave 40 as the only value.
    for (const auto& c : {Case{{40, 10}}, Case{{40, 40}}}) {
        SliderFixture f(c.range, 0, 0);
        t::dragFrom(*f.host, {20, 10}, {180, 10});
        // The stored value 0 lies outside the collapsed range, so the drag writes 40 once. Every
        // later position means 40 again and is not written.
        EXPECT_EQ(f.log(), (Log{"begin", "set 40", "end"})) << c.range.lowerBound << "..." << c.range.upperBound;
        EXPECT_EQ(f.recorder->value, 40);
        f.recorder->log.clear();
        // The recorder now holds the one value there is, so neither direction has anything to
        // write and no empty edit may be opened.
        t::increment(*f.host, f.slider());
        t::decrement(*f.host, f.slider());
        EXPECT_EQ(f.log(), Log{}) << "nowhere to step to";
    }
}

TEST(ValueSlider, AccessibilityStepsByTheStepOrATenthOfTheRangeAsOneEditAndStopsAtTheEnds) {
    struct Case {
        double step, start;
        bool up;
        Log expected;
    };
    // Without a step, a tenth of 0...100 is 10, so 50 goes to 60, while 95 would reach 105 and is
    // held at 100. At an end nothing is logged, not even a begin and end around no change.
    for (const auto& c : {Case{5, 50, true, {"begin", "set 55", "end"}}, Case{5, 50, false, {"begin", "set 45", "end"}},
                          Case{0, 50, true, {"begin", "set 60", "end"}}, Case{0, 95, true, {"begin", "set 100", "end"}},
                          Case{0, 100, true, {}}, Case{5, 0, false, {}}}) {
        SliderFixture f({0, 100}, c.step, c.start);
        const bool taken = c.up ? t::increment(*f.host, f.slider()) : t::decrement(*f.host, f.slider());
        // The adjustment counts as handled even where the value is already at the end.
        EXPECT_TRUE(taken);
        EXPECT_EQ(f.log(), c.expected) << "step " << c.step << " from " << c.start << (c.up ? " up" : " down");
    }
}

TEST(ValueSlider, IsOneAdjustableElementWithItsLabelAndValue) {
    SliderFixture f({0, 100}, 0, 25.5);
    const auto element = t::accessibilityElement(*f.host, f.slider());
    ASSERT_TRUE(element);
    EXPECT_TRUE(element->isAdjustable);
    EXPECT_EQ(element->properties.label, "Level");
    EXPECT_EQ(element->properties.value, "25.5");
    // The track, fill and thumb must not appear as elements of their own below the slider.
    EXPECT_TRUE(element->children.empty());
}

TEST(ValueSlider, ADisabledSliderTakesNoDragNorAdjustment) {
    auto recorder = std::make_shared<Recorder>();
    ui::ViewHost host(ui::View(RecordedSlider{recorder, {0, 100}, 0, 50}).disabled(), {214, 20});
    t::dragFrom(host, {20, 10}, {180, 10});
    t::increment(host, t::findByType<vf::ValueSlider>(host));
    // Not even an editing mark may arrive, because a begin without a write would already tell the
    // host of an edit.
    EXPECT_EQ(recorder->log, Log{});
}

// A style that reports carelessly: a tap writes without an edit, a double tap begins twice, writes
// one value twice and ends twice.
class CarelessStyle final : public vf::ValueSliderStyle {
public:
    // The closures capture the configuration by value, since they run after this call has returned
    // and its reference parameter may be gone.
    ui::View makeBody(const vf::ValueSliderStyleConfiguration& c) const override {
        return ui::Rectangle()
            .fill(ui::Color::black())
            .gesture(ui::TapGesture{2, [c] {
                         c.onEditingChanged(true);
                         c.onEditingChanged(true);
                         c.value.set(30);
                         // Under the step of 1 used by the test below, 30.2 snaps to 30, the value
                         // just written, so the slider has to drop it.
                         c.value.set(30.2);
                         c.onEditingChanged(false);
                         c.onEditingChanged(false);
                     }})
            .gesture(ui::TapGesture{1, [c] { c.value.set(61); }});
    }
};

TEST(ValueSlider, KeepsItsEditsBalancedAndFramedWhateverItsStyleReports) {
    // The step of 1 matters here: with step 0 the writes of 30 and 30.2 would be different values
    // and both would be logged.
    SliderFixture careless({0, 100}, 1, 0, std::make_shared<CarelessStyle>());
    t::tap(*careless.host, careless.slider());
    EXPECT_EQ(careless.log(), (Log{"begin", "set 61", "end"})) << "a write outside an edit is framed as one";
    careless.recorder->log.clear();
    t::tap(*careless.host, careless.slider(), 2);
    EXPECT_EQ(careless.log(), (Log{"begin", "set 30", "end"})) << "one begin, one end, the repeated value once";
}

TEST(DefaultHorizontalValueSliderStyle, Is20HighAndFillsFromTheLowerBoundOrTheNeutralValue) {
    struct Case {
        vf::SliderType type;
        double value;
        ui::Rect fill;
    };
    // Over -100...100 (neutral -100 for the regular slider's lower bound, 0 as the middle): the
    // handle centre runs from 7 to 207.
    for (const auto& c : {Case{vf::SliderType::regular, 50, {{7, 8}, {150, 4}}}, Case{vf::SliderType::bipolar, 50, {{107, 8}, {50, 4}}},
                          Case{vf::SliderType::bipolar, -50, {{57, 8}, {50, 4}}}}) {
        auto recorder = std::make_shared<Recorder>();
        recorder->value = c.value;
        ui::ViewHost host(ui::View(vf::ValueSlider(ui::Binding<double>::constant(c.value), "", {-100, 100}, 0, std::nullopt, 0, 0, {}))
                              .modifier(vf::valueSliderStyle(std::make_shared<vf::DefaultHorizontalValueSliderStyle>(c.type)))
                              .frame(214, 80),
                          {214, 80});
        const auto slider = t::findByType<vf::ValueSlider>(host);
        // The frame offers a height of 80, so 20 can only come from the style itself.
        EXPECT_EQ(slider->contentFrame().size.height, 20);
        const auto shapes = t::findAllByType<ui::ShapeView>(host);
        // The fill is picked by its place in drawing order, second of three. This check stops the
        // test if a style change adds or removes a shape and that place no longer holds.
        ASSERT_EQ(shapes.size(), 3u);
        const ui::Rect fill = shapes[1]->frame();
        // The expected rectangles are relative to the slider's content, which does not start at
        // the top of the 80-point frame, so its vertical origin is added.
        const ui::Rect expected{{c.fill.origin.x, c.fill.origin.y + slider->contentFrame().origin.y}, c.fill.size};
        EXPECT_EQ(fill, expected) << vf::nameOf(c.type) << " at " << c.value;
    }
}

TEST(DefaultVerticalValueSliderStyle, IsTheDefaultAndSetsTheValueUpFromTheBottom) {
    auto recorder = std::make_shared<Recorder>();
    // No style is set above the slider, so what is hosted here is the fallback.
    ui::ViewHost host(RecordedSlider{recorder, {0, 100}, 0, 50}, {30, 208});
    const auto slider = t::findByType<vf::ValueSlider>(host);
    EXPECT_EQ(slider->frame().size, (ui::Size{30, 208}));
    // The thumb is 8 high: its centre runs from 204 (0) up to 4 (100).
    t::dragFrom(host, {15, 204}, {15, 54});
    EXPECT_EQ(recorder->log.back(), "end");
    // 208 less the 8-point thumb leaves 200 points of travel, and the pointer ends 150 above the
    // position for 0: 150 / 200 of the range is 75.
    EXPECT_EQ(recorder->value, 75);
}

TEST(DefaultVerticalValueSliderStyle, TakesItsIdealHeightWhereTheHeightIsFree) {
    // fixedSize() makes the slider take its ideal size in place of the 300 by 600 the window
    // offers.
    ui::ViewHost host(ui::View(vf::ValueSlider(ui::Binding<double>::constant(0), "", {0, 1}, 0, std::nullopt, 0, 0, {})).fixedSize(),
                      {300, 600});
    EXPECT_EQ(t::findByType<vf::ValueSlider>(host)->frame().size, (ui::Size{30, 140}));
}

} // namespace

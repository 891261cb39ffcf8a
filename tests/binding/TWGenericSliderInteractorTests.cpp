/*
 * Exercises the slider view model alone and then bound through an interactor to a test host.
 * Gestures go in as start, set and end actions and come out as host calls, while the shown value
 * changes on the host's announcements. An all-values message, sent by setUp, loads range and value
 * and lets gestures through; a message for the parameter alone refreshes just the value.
 * Parameterized tables cover range fallbacks, stored values of the wrong type, spoken text and the
 * pairing of edits. A logarithmic strategy runs through the same path with positions in place of
 * raw values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "base/Locale.hpp"
#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "core/TWParameterIDs.hpp"

namespace {

using namespace binding_test;
using base::NumberFormatter;
using base::NumberFormatterOptions;
using base::NumberFormatterStyle;

const std::string kParameter = "Test.slider";
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// With no fraction digits the text is rounded to whole percents, so 0.5 gives "50%".
std::shared_ptr<const NumberFormatter> percentFormatter() {
    return NumberFormatter::make(NumberFormatterOptions(NumberFormatterStyle::percent).withMaximumFractionDigits(0));
}

// Registers an interactor for one number type but does not call setUp, so a test can first prepare
// the host's range and value, or act before the first all-values message.
template <class T>
struct SliderFixture : HostedBinding {
    using Interactor = TWGenericSliderInteractor<T>;
    using Action = typename TWGenericSliderViewModel<T>::SliderAction;

    SliderFixture() { interactor = registered(Interactor::make(host, viewModel, kParameter)); }

    // Plays a whole gesture: one start, a set for each value in order, one end. With an empty list
    // it would still send the start and the end.
    void drag(std::initializer_list<T> values) {
        viewModel->sliderAction(Action::startEditing());
        for (T v : values) viewModel->sliderAction(Action::setValue(v));
        viewModel->sliderAction(Action::endEditing());
    }

    // This initializer runs before the constructor body, which hands the view model to the
    // interactor.
    std::shared_ptr<TWGenericSliderViewModel<T>> viewModel = TWGenericSliderViewModel<T>::make();
    std::shared_ptr<Interactor> interactor;
};

TEST(TWGenericSliderViewModel, CreationPlaceholders) {
    auto real = TWGenericSliderViewModel<double>::make();
    EXPECT_EQ(real->value.get(), 0.0);
    EXPECT_EQ(real->minValue, 0.0);
    // The placeholder maximum depends on the number type: 100 for a real slider, but 1 for an
    // integer one, as the last check shows.
    EXPECT_EQ(real->maxValue, 100.0);
    EXPECT_EQ(real->defaultValue, 0.0);
    EXPECT_EQ(real->step, 1.0);
    EXPECT_EQ(real->neutralValue, 0.0);
    EXPECT_EQ(real->accessibilityValue, "");

    // The neutral value comes out as -3, the minimum passed in, and not as the 2 given last.
    auto integer = TWGenericSliderViewModel<std::int64_t>::make(0, -3, 9, 2);
    EXPECT_EQ(integer->maxValue, 9);
    EXPECT_EQ(integer->neutralValue, -3);
    EXPECT_EQ(integer->step, 1);
    EXPECT_EQ(TWGenericSliderViewModel<std::int64_t>::make()->maxValue, 1);
}

TEST(TWGenericSliderViewModel, DerivedValuesStayDefinedForEmptyRanges) {
    auto model = TWGenericSliderViewModel<double>::make(0.25, 0, 1, 0);
    EXPECT_DOUBLE_EQ(model->normalizedValue(), 0.25);
    EXPECT_EQ(model->percentValue(), 25);
    EXPECT_EQ(model->percentAccessibilityValue(), "25%");

    // Maximum minus minimum is zero here, so a plain division would be 0/0. The normalized value
    // is defined as 0 instead, which keeps the percent and its text usable.
    auto empty = TWGenericSliderViewModel<double>::make(5, 5, 5, 5);
    EXPECT_EQ(empty->normalizedValue(), 0.0);
    EXPECT_EQ(empty->percentValue(), 0);
    EXPECT_EQ(empty->percentAccessibilityValue(), "0%");

    auto reversed = TWGenericSliderViewModel<double>::make(40, 60, 20, 40);
    EXPECT_EQ(reversed->normalizedValue(), 0.0) << "a minimum above the maximum is an empty range";
    EXPECT_EQ(reversed->percentValue(), 0);
    EXPECT_EQ(reversed->percentAccessibilityValue(), "0%");

    // Value minus minimum does not fit in 64 signed bits here, where overflow is undefined, so the
    // difference must not be computed in the integer type.
    auto huge = TWGenericSliderViewModel<std::int64_t>::make(std::numeric_limits<std::int64_t>::max(),
                                                             std::numeric_limits<std::int64_t>::min(), 0, 0);
    EXPECT_TRUE(std::isfinite(huge->normalizedValue()));
}

TEST(TWGenericSliderViewModel, PercentTextIsWrittenInTheLocaleCurrentAtEachCall) {
    auto model = TWGenericSliderViewModel<double>::make(0.25, 0, 1, 0);
    EXPECT_EQ(model->percentAccessibilityValue(), "25%");
    // The German text is saved and the locale put back before any check. The same model then gives
    // the English form again, so the text cannot have been cached on the first or second call.
    base::setCurrentLocaleIdentifier("de_DE");
    const std::string german = model->percentAccessibilityValue();
    base::setCurrentLocaleIdentifier("en_US");
    EXPECT_EQ(german, "25\u00a0%");
    EXPECT_EQ(model->percentAccessibilityValue(), "25%");
}

using RealSlider = SliderFixture<double>;
using IntegerSlider = SliderFixture<std::int64_t>;

TEST(TWGenericSliderInteractor, CreationReadsNothingAndGesturesAreIgnoredUntilSetUp) {
    RealSlider f;
    f.host->setRange(kParameter, {0.0, 1.0, std::nullopt, std::nullopt});
    f.host->store(kParameter, 0.5);
    EXPECT_EQ(f.host->valueReads(), 0u);
    EXPECT_EQ(f.viewModel->value.get(), 0.0);
    // No all-values message has arrived, so neither the start, the set nor the end may reach the
    // host.
    f.drag({0.7});
    EXPECT_TRUE(f.host->calls().empty());

    f.host->announce(kParameter); // a value message before set-up reads the value only
    EXPECT_EQ(f.viewModel->value.get(), 0.5);
    EXPECT_EQ(f.viewModel->maxValue, 100.0);
    // Having received a value is not enough to let gestures through; that still waits for setUp.
    f.drag({0.7});
    EXPECT_TRUE(f.host->calls().empty());

    f.setUp();
    f.drag({0.7});
    // 0.7 has no exact binary form, so the host's call text shows the nearest double at 17
    // significant digits.
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.slider, 0.69999999999999996)", "endEditing"}));
}

// Pairs a host range with what the view model should hold after setUp. The range is written as
// minimum, maximum, neutral, default, and an empty optional means the host gives no such bound.
struct RangeCase {
    const char* name;
    TWValueRange range;
    double minValue, maxValue, neutralValue, defaultValue, step;
};

class RealSliderRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RealSliderRange, FirstAllValuesMessageAppliesTheRange) {
    const auto& c = GetParam();
    RealSlider f;
    // The range has to be in place before setUp, because a later change is not picked up until the
    // next all-values message.
    f.host->setRange(kParameter, c.range);
    f.setUp();
    EXPECT_EQ(f.viewModel->minValue, c.minValue);
    EXPECT_EQ(f.viewModel->maxValue, c.maxValue);
    EXPECT_EQ(f.viewModel->neutralValue, c.neutralValue);
    EXPECT_EQ(f.viewModel->defaultValue, c.defaultValue);
    EXPECT_EQ(f.viewModel->step, c.step);
}

// Fallbacks chain: a missing minimum is 0, a missing maximum is 1, a missing neutral takes the
// minimum, and a missing default takes the neutral. So with only a minimum of 5, neutral and
// default are 5 while the maximum stays 1, and the range ends up reversed rather than repaired. In
// this table the step is 0.001 for the range 0 to 1 and 1 for the others.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealSliderRange,
    ::testing::Values(
        RangeCase{"Absent", {}, 0, 1, 0, 0, 0.001},
        RangeCase{"ZeroToHundred", {0.0, 100.0, std::nullopt, 30.0}, 0, 100, 0, 30, 1},
        RangeCase{"OnlyMinimum", {5.0, std::nullopt, std::nullopt, std::nullopt}, 5, 1, 5, 5, 1},
        RangeCase{"NeutralIsTheDefaultsFallback", {-1.0, 1.0, 0.0, std::nullopt}, -1, 1, 0, 0, 1},
        RangeCase{"NonFiniteBoundsCountAsMissing", {kNaN, kInfinity, -kInfinity, kNaN}, 0, 1, 0, 0, 0.001},
        RangeCase{"EmptyRange", {3.0, 3.0, std::nullopt, std::nullopt}, 3, 3, 3, 3, 1},
        RangeCase{"ReversedRangeIsKept", {10.0, 0.0, std::nullopt, std::nullopt}, 10, 0, 10, 10, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct IntegerRangeCase {
    const char* name;
    TWValueRange range;
    std::int64_t minValue, maxValue, neutralValue, defaultValue;
};

class IntegerSliderRange : public ::testing::TestWithParam<IntegerRangeCase> {};

// Bounds lose their fraction toward zero, so 3.7 becomes 3 and -2.9 becomes -2. A default of 1e300
// does not fit in 64 bits and becomes the largest integer, since casting it directly would be
// undefined.
TEST_P(IntegerSliderRange, BoundsAreTruncatedAndTheStepIsOne) {
    const auto& c = GetParam();
    IntegerSlider f;
    f.host->setRange(kParameter, c.range);
    f.setUp();
    EXPECT_EQ(f.viewModel->minValue, c.minValue);
    EXPECT_EQ(f.viewModel->maxValue, c.maxValue);
    EXPECT_EQ(f.viewModel->neutralValue, c.neutralValue);
    EXPECT_EQ(f.viewModel->defaultValue, c.defaultValue);
    EXPECT_EQ(f.viewModel->step, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerSliderRange,
    ::testing::Values(
        IntegerRangeCase{"Absent", {}, 0, 1, 0, 0},
        IntegerRangeCase{"UnitRange", {0.0, 1.0, std::nullopt, std::nullopt}, 0, 1, 0, 0},
        IntegerRangeCase{"MinimumTruncatedDown", {3.7, 1.0, std::nullopt, std::nullopt}, 3, 1, 3, 3},
        IntegerRangeCase{"NegativeMinimumTruncatedUp", {-2.9, 1.0, std::nullopt, std::nullopt}, -2, 1, -2, -2},
        IntegerRangeCase{"HugeDefaultSaturates", {0.0, 10.0, 4.9, 1e300}, 0, 10, 4,
                         std::numeric_limits<std::int64_t>::max()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TWGenericSliderInteractor, ADragReachesTheHostFramedAndTheSliderFollowsEachAnnouncement) {
    RealSlider f;
    f.setUp();
    std::vector<double> shown;
    // Records every value the slider shows, not just the last one, so a skipped or doubled update
    // would be noticed. The leading 0.0 is the value from before the drag.
    auto token = f.viewModel->value.publisher().sink([&](const double& v) { shown.push_back(v); });
    f.drag({0.25, 0.5});
    EXPECT_EQ(f.host->calls(),
              (Calls{"startEditing", "setValue(Test.slider, 0.25)", "setValue(Test.slider, 0.5)", "endEditing"}));
    EXPECT_EQ(shown, (std::vector<double>{0.0, 0.25, 0.5}));
}

TEST(TWGenericSliderInteractor, TheSliderChangesOnlyWhenTheHostAnnounces) {
    RealSlider f;
    f.setUp();
    // Both writes reach the host while the slider stays at 0.0. After the flush it shows 0.75, the
    // later of the two.
    f.host->setAnnouncementMode(AnnouncementMode::deferred);
    f.drag({0.25, 0.75});
    EXPECT_EQ(f.viewModel->value.get(), 0.0);
    f.host->flushAnnouncements();
    EXPECT_EQ(f.viewModel->value.get(), 0.75);

    // The host stores 0.1 but never announces it, so the slider keeps 0.75. This shows that the
    // interactor does not copy its own writes into the view model.
    f.host->setAnnouncementMode(AnnouncementMode::dropped);
    f.drag({0.1});
    EXPECT_EQ(f.viewModel->value.get(), 0.75);
    EXPECT_EQ(f.host->value(kParameter), base::AnyValue(0.1));
}

// One stored value with what each kind of slider shows for it. No stored value means the parameter
// is missing from the host altogether.
struct StoredCase {
    const char* name;
    std::optional<base::AnyValue> stored;
    double realShown;
    std::int64_t integerShown;
};

class SliderStoredValue : public ::testing::TestWithParam<StoredCase> {};

TEST_P(SliderStoredValue, AbsentOrMistypedReadsAsZero) {
    const auto& c = GetParam();
    RealSlider real;
    IntegerSlider integer;
    for (auto* host : {real.host.get(), integer.host.get()}) {
        host->store(kParameter, 9); // a value that a wrong one must replace
    }
    real.setUp();
    integer.setUp();
    for (auto* host : {real.host.get(), integer.host.get()}) {
        if (c.stored) {
            host->change(kParameter, *c.stored);
        } else {
            // Erasing is followed by an explicit announcement here, so that the interactor reads
            // the parameter again and finds nothing.
            host->erase(kParameter);
            host->announce(kParameter);
        }
    }
    EXPECT_EQ(real.viewModel->value.get(), c.realShown);
    EXPECT_EQ(integer.viewModel->value.get(), c.integerShown);
}

// The fractional 3.5 reads as 0 on the integer slider, not as 3: stored values must convert
// exactly, unlike range bounds, which are truncated. A bool counts as a number, so true shows as
// 1.
INSTANTIATE_TEST_SUITE_P(Cases, SliderStoredValue,
                         ::testing::Values(StoredCase{"Absent", std::nullopt, 0, 0},
                                           StoredCase{"String", base::AnyValue("loud"), 0, 0},
                                           StoredCase{"Bool", base::AnyValue(true), 1, 1},
                                           StoredCase{"WholeReal", base::AnyValue(4.0), 4, 4},
                                           StoredCase{"FractionalReal", base::AnyValue(3.5), 3.5, 0},
                                           StoredCase{"NaN", base::AnyValue(kNaN), 0, 0},
                                           StoredCase{"Infinity", base::AnyValue(-kInfinity), 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TWGenericSliderInteractor, TheNextNumberRestoresASliderAfterAString) {
    RealSlider f;
    // The string reads as 0.0 at setUp. That must not stick, so the next number has to show as
    // usual.
    f.host->store(kParameter, "text");
    f.setUp();
    EXPECT_EQ(f.viewModel->value.get(), 0.0);
    f.host->change(kParameter, 0.4);
    EXPECT_EQ(f.viewModel->value.get(), 0.4);
}

TEST(TWGenericSliderInteractor, ValueMessagesDoNotReReadTheRange) {
    RealSlider f;
    f.host->setRange(kParameter, {0.0, 10.0, std::nullopt, std::nullopt});
    f.setUp();
    f.host->setRange(kParameter, {0.0, 20.0, std::nullopt, std::nullopt});
    // This announces the parameter alone: the value moves to 3 while the maximum stays at the old
    // 10.
    f.host->change(kParameter, 3.0);
    EXPECT_EQ(f.viewModel->maxValue, 10.0);
    EXPECT_EQ(f.viewModel->value.get(), 3.0);
    // A change of the preset identifier acts as an all-values message, so the range is read again
    // and the maximum becomes 20.
    f.host->change(std::string(TWParameterIDs::Common::presetUniqueIdentifier), "preset");
    EXPECT_EQ(f.viewModel->maxValue, 20.0);
}

TEST(TWGenericSliderInteractor, AValueThatIsNoNumberNeverReachesTheHost) {
    RealSlider f;
    f.setUp();
    // The two bad values are dropped one by one. The edit around them stays open, and the 0.5 that
    // follows is written normally.
    f.drag({kNaN, kInfinity, 0.5});
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.slider, 0.5)", "endEditing"}));
}

TEST(TWGenericSliderInteractor, IdentifiersChangedBeforeRegistrationDecideTheRoute) {
    HostedBinding f;
    auto model = TWGenericSliderViewModel<double>::make();
    auto interactor = TWGenericSliderInteractor<double>::make(f.host, model, kParameter);
    // The identifiers must be changed before the interactor is registered, since they decide which
    // announcements reach it. They replace the slider's own parameter as the trigger, not as the
    // source: announcing Other.b makes it read 0.5 from Test.slider.
    interactor->setSupportedValueDidChangeParameterIDs({"Other.a"});
    interactor->modifySupportedValueDidChangeParameterIDs([](TWParameterIDSet& ids) { ids.insert("Other.b"); });
    f.registered(interactor);
    f.host->store(kParameter, 0.5);
    f.host->announce(kParameter);
    EXPECT_EQ(model->value.get(), 0.0);
    f.host->announce("Other.b");
    EXPECT_EQ(model->value.get(), 0.5);
}

TEST(TWGenericSliderInteractor, AViewModelWhoseInteractorWasReleasedIgnoresGestures) {
    RealSlider f;
    f.setUp();
    // The view model is still held by the fixture, as it would be by a view, so its action must
    // remain callable and do nothing.
    f.interactor.reset();
    f.drag({0.3});
    EXPECT_TRUE(f.host->calls().empty());
}

// Gives a fixed forward result whatever it is passed, so the spoken text depends on the case's
// number and not on the stored value.
struct FakeTransformer final : TWValueTransformer<double> {
    explicit FakeTransformer(double result) : result(result) {}
    double forward(double) const override { return result; }
    double inverse(double value) const override { return value; }
    double result;
};

struct AccessibilityCase {
    const char* name;
    std::shared_ptr<const NumberFormatter> formatter;
    double transformed;
    const char* expected;
};

class SliderAccessibilityValue : public ::testing::TestWithParam<AccessibilityCase> {};

// A percent formatter is handed the transformed value divided by 100, so 50 becomes 0.5 and reads
// "50%". A plain formatter gets the number itself, and 42.4 reads "42". NaN has no text and gives
// an empty string.
TEST_P(SliderAccessibilityValue, IsTheTransformedValueFormatted) {
    const auto& c = GetParam();
    HostedBinding f;
    auto model = TWGenericSliderViewModel<double>::make();
    auto interactor = f.registered(TWGenericSliderInteractor<double>::make(
        f.host, model, kParameter, std::make_shared<FakeTransformer>(c.transformed), c.formatter));
    f.host->store(kParameter, 1.0);
    f.setUp();
    EXPECT_EQ(model->accessibilityValue, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SliderAccessibilityValue,
    ::testing::Values(AccessibilityCase{"PercentFormatterGetsAFraction", percentFormatter(), 50, "50%"},
                      AccessibilityCase{"PercentOfSwing", percentFormatter(), 64, "64%"},
                      AccessibilityCase{"PlainFormatterGetsTheNumber", NumberFormatter::make(), 42.4, "42"},
                      AccessibilityCase{"NoTextGivesEmpty", percentFormatter(), kNaN, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TWGenericSliderInteractor, DefaultBuilderSpeaksPlainNumbersOfAnIntegerSlider) {
    IntegerSlider f;
    f.host->store(kParameter, 7);
    f.setUp();
    EXPECT_EQ(f.viewModel->accessibilityValue, "7");
}

using LogInteractor = TWGenericSliderInteractor<double, TWGenericSlider::LogarithmicValueStrategy<double>>;

// Uses the logarithmic strategy in place of the default one. The strategy is given the host and
// the parameter itself, because it makes the writes.
struct LogSlider : HostedBinding {
    LogSlider() {
        interactor = registered(LogInteractor::make(host, viewModel, kParameter, percentFormatter(),
                                                    TWValueTransformerIdentity<double>::makeDefault(),
                                                    TWGenericSlider::LogarithmicValueStrategy<double>::make(host, kParameter)));
    }
    std::shared_ptr<TWGenericSliderViewModel<double>> viewModel = TWGenericSliderViewModel<double>::make();
    std::shared_ptr<LogInteractor> interactor;
};

TEST(TWGenericSliderInteractor, LogarithmicStrategyWritesRatesAndShowsPositions) {
    LogSlider f;
    f.host->setRange(kParameter, {0.0, 500.0, std::nullopt, std::nullopt}); // not read
    f.host->store(kParameter, 4.0);
    f.setUp();
    // The slider works in positions from 0 to 1 whatever range the host declares, so the 500 set
    // above has no effect.
    EXPECT_EQ(f.viewModel->minValue, 0.0);
    EXPECT_EQ(f.viewModel->maxValue, 1.0);
    EXPECT_EQ(f.viewModel->neutralValue, 0.0);
    EXPECT_EQ(f.viewModel->defaultValue, 0.5);
    EXPECT_EQ(f.viewModel->step, 0.015625);
    // Position 0.5 stands for a rate of 1 and position 1 for 16. The stored 4 lies halfway between
    // them on a logarithmic scale, which gives 0.75.
    EXPECT_DOUBLE_EQ(f.viewModel->value.get(), 0.75);
    // The text is made from the position, not the rate: 0.75 divided by 100 is 0.75 percent, which
    // rounds to "1%".
    EXPECT_EQ(f.viewModel->accessibilityValue, "1%");

    using Action = TWGenericSliderViewModel<double>::SliderAction;
    struct Write {
        double position, written;
    };
    // The lower half runs from 0.01 to 1, so position 0.25 gives 0.1; the upper half runs from 1
    // to 16. Position -0.2 is clamped to 0 and writes 0.01.
    for (const Write& w : {Write{0.5, 1.0}, Write{0.0, 0.01}, Write{1.0, 16.0}, Write{0.25, 0.1}, Write{-0.2, 0.01}}) {
        f.host->clearCalls();
        f.viewModel->sliderAction(Action::startEditing());
        f.viewModel->sliderAction(Action::setValue(w.position));
        f.viewModel->sliderAction(Action::endEditing());
        ASSERT_EQ(f.host->calls().size(), 3u);
        EXPECT_EQ(f.host->calls().front(), "startEditing");
        EXPECT_EQ(f.host->calls().back(), "endEditing");
        // The stored number is compared with a tolerance rather than through the call text,
        // because the logarithmic conversion may be off in the last digits.
        EXPECT_NEAR(*f.host->value(kParameter)->asDouble(), w.written, 1e-12) << "position " << w.position;
        EXPECT_NEAR(f.viewModel->value.get(), w.position < 0 ? 0.0 : w.position, 1e-12);
    }

    // A value that is no number shows as position 0, the bottom of the slider.
    f.host->change(kParameter, "fast");
    EXPECT_EQ(f.viewModel->value.get(), 0.0);
}

TEST(TWGenericSliderInteractor, TheLogarithmicStrategyNeverWritesAPositionThatIsNoNumber) {
    LogSlider f;
    f.setUp();
    using Action = TWGenericSliderViewModel<double>::SliderAction;
    f.viewModel->sliderAction(Action::startEditing());
    f.viewModel->sliderAction(Action::setValue(kNaN));
    f.viewModel->sliderAction(Action::setValue(kInfinity));
    f.viewModel->sliderAction(Action::endEditing());
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "endEditing"}));
    f.host->clearCalls();
    // The strategy must refuse NaN by itself, since this call bypasses the check on the gesture
    // path.
    f.interactor->valueStrategy()->setValue(kNaN); // straight to the strategy, as a subclass might
    EXPECT_TRUE(f.host->calls().empty());
}

// ---- Edits always balance, whatever the view reports and whenever the interactor goes.

struct SliderEditCase {
    const char* name;
    // "start", "end", a number (set that value), "setUp" (an all-values message), "release" (the
    // interactor goes; its view model stays with the view).
    std::vector<std::string> script;
    // The exact host calls expected for the whole script, in order; an empty list means that
    // nothing may be sent.
    Calls calls;
};

class SliderEdits : public ::testing::TestWithParam<SliderEditCase> {};

TEST_P(SliderEdits, ReachTheHostBalanced) {
    RealSlider f;
    using Action = TWGenericSliderViewModel<double>::SliderAction;
    // The fixture has not called setUp, so each script decides whether gestures come before or
    // after it.
    for (const auto& step : GetParam().script) {
        if (step == "start") {
            f.viewModel->sliderAction(Action::startEditing());
        } else if (step == "end") {
            f.viewModel->sliderAction(Action::endEditing());
        } else if (step == "setUp") {
            f.setUp();
        } else if (step == "release") {
            f.interactor.reset();
        } else {
            // Any other word is parsed as a number. A misspelled step makes std::stod throw, which
            // fails the test instead of skipping the step.
            f.viewModel->sliderAction(Action::setValue(std::stod(step)));
        }
    }
    EXPECT_EQ(f.host->calls(), GetParam().calls);
}

// The interactor tracks whether an edit is open, so repeated starts and stray ends are swallowed
// and a release closes what is open. A drag begun before setUp is taken over, but its start is
// sent only with its first write; without a write, nothing is sent. Once a drag has ended it is
// forgotten, so a later set goes out without a frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderEdits,
    ::testing::Values(
        SliderEditCase{"ReleasedMidEditEndsTheEditOnce",
                       {"setUp", "start", "0.25", "0.5", "release", "0.75", "end"},
                       {"startEditing", "setValue(Test.slider, 0.25)", "setValue(Test.slider, 0.5)", "endEditing"}},
        SliderEditCase{"ARepeatedStartIsSentOnce",
                       {"setUp", "start", "start", "0.25", "end"},
                       {"startEditing", "setValue(Test.slider, 0.25)", "endEditing"}},
        SliderEditCase{"AnEndWithoutAStartIsNotSent", {"setUp", "end", "start", "end", "end"}, {"startEditing", "endEditing"}},
        // The start went to the placeholder action: the first write opens the edit, the end closes it.
        SliderEditCase{"SetUpInTheMiddleOfADragFramesTheRest",
                       {"start", "0.25", "setUp", "0.5", "0.75", "end"},
                       {"startEditing", "setValue(Test.slider, 0.5)", "setValue(Test.slider, 0.75)", "endEditing"}},
        SliderEditCase{"ANewPresetMidDragKeepsTheOneEdit",
                       {"setUp", "start", "0.25", "setUp", "0.5", "end"},
                       {"startEditing", "setValue(Test.slider, 0.25)", "setValue(Test.slider, 0.5)", "endEditing"}},
        SliderEditCase{"ADragThatEndedBeforeSetUpIsNotTakenOver",
                       {"start", "end", "setUp", "0.5", "setUp", "0.75"},
                       {"setValue(Test.slider, 0.5)", "setValue(Test.slider, 0.75)"}},
        SliderEditCase{"ATakenOverDragIsForgottenOnceItEnds",
                       {"start", "setUp", "0.5", "end", "setUp", "0.75"},
                       {"startEditing", "setValue(Test.slider, 0.5)", "endEditing", "setValue(Test.slider, 0.75)"}},
        SliderEditCase{"ATakenOverDragWithoutWritesSendsNothing", {"start", "setUp", "end"}, {}},
        SliderEditCase{"ReleasedWithoutAnOpenEditSendsNothing", {"setUp", "start", "end", "release"}, {"startEditing", "endEditing"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

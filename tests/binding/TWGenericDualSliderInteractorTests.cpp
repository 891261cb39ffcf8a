/*
 * Checks the interactor that ties a slider with two handles to two host parameters. Slider actions
 * on the view model pass through the interactor to the host as edits and writes, and the new
 * values reach the view model when the host's announcement is dispatched. Nothing flows in either
 * direction until the set-up message has arrived, which also reads ranges, defaults and steps.
 * Most tests share one fixture, for real or integer values, and compare the view model's fields or
 * the host's recorded calls.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <sstream>

#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericDualSliderInteractor.hpp"

namespace {

using namespace binding_test;
using base::NumberFormatter;
using base::NumberFormatterOptions;
using base::NumberFormatterStyle;

const std::string kLower = "Test.low";
const std::string kUpper = "Test.high";
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Uses the current locale, so the expected "25%" texts depend on it writing percents the English
// way.
std::shared_ptr<const NumberFormatter> percentFormatter() {
    return NumberFormatter::make(NumberFormatterOptions(NumberFormatterStyle::percent).withMaximumFractionDigits(0));
}

// The view model has a default initializer, so it exists before the constructor body passes it to
// the interactor. Both members are destroyed before the base class checks the host's edits, which
// lets a released interactor close an open edit in time.
template <class T>
struct DualFixture : HostedBinding {
    using Action = typename TWGenericDualSliderViewModel<T>::DualSliderAction;

    explicit DualFixture(std::shared_ptr<const NumberFormatter> formatter = percentFormatter()) {
        interactor = registered(TWGenericDualSliderInteractor<T>::make(host, viewModel, kLower, kUpper, formatter));
    }
    std::shared_ptr<TWGenericDualSliderViewModel<T>> viewModel = TWGenericDualSliderViewModel<T>::make();
    std::shared_ptr<TWGenericDualSliderInteractor<T>> interactor;
};

// Real sliders default to 0 to 1 in steps of 0.001, integer ones to 0 to 100 in steps of 1.
TEST(TWGenericDualSliderViewModel, CreationDefaults) {
    auto real = TWGenericDualSliderViewModel<double>::make();
    EXPECT_EQ(real->lowerValue.get(), 0.0);
    EXPECT_EQ(real->upperValue.get(), 1.0);
    EXPECT_EQ(real->maxValue, 1.0);
    EXPECT_EQ(real->defaultUpperValue, 1.0);
    EXPECT_EQ(real->step, 0.001);
    EXPECT_EQ(real->minimumValueDistance, 0.0);
    auto integer = TWGenericDualSliderViewModel<std::int64_t>::make();
    EXPECT_EQ(integer->upperValue.get(), 100);
    EXPECT_EQ(integer->maxValue, 100);
    EXPECT_EQ(integer->step, 1);
    EXPECT_EQ(integer->accessibilityLowerValue, "");
}

TEST(TWGenericDualSliderInteractor, PlaceholdersAndIgnoredDragsUntilSetUp) {
    DualFixture<double> f;
    f.host->store(kLower, 0.4);
    f.viewModel->sliderAction(DualFixture<double>::Action::startEditing(TWDualSliderBoundary::lower));
    // No reads at all: before set-up the view model keeps its placeholder 0.0 although 0.4 is
    // stored.
    EXPECT_EQ(f.host->valueReads(), 0u);
    EXPECT_TRUE(f.host->calls().empty());
    EXPECT_EQ(f.viewModel->lowerValue.get(), 0.0);
    f.setUp();
    EXPECT_EQ(f.viewModel->lowerValue.get(), 0.4);
}

struct RangeCase {
    const char* name;
    // The first two entries of a range are its minimum and maximum, the last its default; an empty
    // optional means that the host does not state one.
    TWValueRange lower, upper;
    double minValue, maxValue, step, defaultLower, defaultUpper;
};

class RealDualSliderRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RealDualSliderRange, MinimumFromTheLowerMaximumFromTheUpper) {
    const auto& c = GetParam();
    DualFixture<double> f;
    f.host->setRange(kLower, c.lower);
    f.host->setRange(kUpper, c.upper);
    f.setUp();
    EXPECT_EQ(f.viewModel->minValue, c.minValue);
    EXPECT_EQ(f.viewModel->maxValue, c.maxValue);
    EXPECT_EQ(f.viewModel->step, c.step);
    EXPECT_EQ(f.viewModel->defaultLowerValue, c.defaultLower);
    EXPECT_EQ(f.viewModel->defaultUpperValue, c.defaultUpper);
}

// The slider spans from the lower parameter's minimum to the upper one's maximum: 0 to 50 and 50
// to 100 give 0 to 100 with step 1. A missing bound leaves the view model's own, and a NaN counts
// as missing. Without a stated default a handle takes its end of the range, so a lone maximum of 8
// moves the upper default to 8. In that case the step stays 0.001, because the minimum is not
// known.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealDualSliderRange,
    ::testing::Values(
        RangeCase{"UnitRange", {0.0, 1.0, std::nullopt, std::nullopt}, {0.0, 1.0, std::nullopt, std::nullopt}, 0, 1, 0.001, 0, 1},
        RangeCase{"SplitRange", {0.0, 50.0, std::nullopt, 10.0}, {50.0, 100.0, std::nullopt, 90.0}, 0, 100, 1, 10, 90},
        RangeCase{"NothingKeepsTheViewModel", {}, {}, 0, 1, 0.001, 0, 1},
        RangeCase{"OnlyAMaximumKeepsTheStep", {}, {std::nullopt, 8.0, std::nullopt, std::nullopt}, 0, 8, 0.001, 0, 8},
        RangeCase{"NonFiniteBoundsCountAsMissing", {kNaN, 1.0, std::nullopt, kNaN}, {0.0, kNaN, std::nullopt, std::nullopt}, 0, 1, 0.001, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TWGenericDualSliderInteractor, AnIntegerSliderOverTheUnitRangeStepsByOne) {
    DualFixture<std::int64_t> f;
    // A value that neither range would produce, so the check proves that set-up wrote the step.
    // The unit range gives a real slider 0.001, which an integer cannot hold, so here it must be
    // 1.
    f.viewModel->step = 5;
    f.host->setRange(kLower, {0.0, 1.0, std::nullopt, std::nullopt});
    f.host->setRange(kUpper, {0.0, 1.0, std::nullopt, std::nullopt});
    f.setUp();
    EXPECT_EQ(f.viewModel->step, 1);
    EXPECT_EQ(f.viewModel->maxValue, 1);

    f.host->setRange(kLower, {0.0, 127.0, std::nullopt, std::nullopt});
    f.host->setRange(kUpper, {0.0, 127.0, std::nullopt, std::nullopt});
    // Set-up can be repeated and reads the ranges afresh: the maximum goes from 1 to 127.
    f.setUp();
    EXPECT_EQ(f.viewModel->minValue, 0);
    EXPECT_EQ(f.viewModel->maxValue, 127);
    EXPECT_EQ(f.viewModel->step, 1);
}

TEST(TWGenericDualSliderInteractor, AccessibilityTextsArePositionsInTheRange) {
    DualFixture<double> f;
    f.host->setRange(kLower, {0.0, 1.0, std::nullopt, std::nullopt});
    f.host->setRange(kUpper, {0.0, 1.0, std::nullopt, std::nullopt});
    f.host->store(kLower, 0.25);
    f.host->store(kUpper, 0.8);
    f.setUp();
    EXPECT_EQ(f.viewModel->accessibilityLowerValue, "25%");
    EXPECT_EQ(f.viewModel->accessibilityUpperValue, "80%");

    // With both ends at 4 the range has no width, and a position worked out by dividing by that
    // width would be 0/0. The text must still be a number, here 0%.
    f.host->setRange(kLower, {4.0, 4.0, std::nullopt, std::nullopt});
    f.host->setRange(kUpper, {4.0, 4.0, std::nullopt, std::nullopt});
    f.host->store(kLower, 4.0);
    f.setUp();
    EXPECT_EQ(f.viewModel->accessibilityLowerValue, "0%") << "an empty range reads as its lower end";
}

// With no formatter the text is the value itself to one decimal, not a position in the range:
// 12.345 reads "12.3" although the slider ends at 1.
TEST(TWGenericDualSliderInteractor, WithoutFormatterTextAHandleSpeaksItsValue) {
    DualFixture<double> f(nullptr);
    f.host->store(kLower, 0.25);
    f.host->store(kUpper, 12.345);
    f.setUp();
    EXPECT_EQ(f.viewModel->accessibilityLowerValue, "0.2"); // ties to even
    EXPECT_EQ(f.viewModel->accessibilityUpperValue, "12.3");
}

TEST(TWGenericDualSliderInteractor, AValueMessageMovesOnlyItsHandle) {
    DualFixture<double> f;
    f.host->store(kLower, 0.2);
    f.host->store(kUpper, 0.6);
    f.setUp();
    // A marker that no refresh would write. If the lower handle were refreshed as well, the text
    // would turn into "20%".
    f.viewModel->accessibilityLowerValue = "untouched";
    f.host->change(kUpper, 0.9);
    EXPECT_EQ(f.viewModel->upperValue.get(), 0.9);
    EXPECT_EQ(f.viewModel->accessibilityUpperValue, "90%");
    EXPECT_EQ(f.viewModel->lowerValue.get(), 0.2);
    EXPECT_EQ(f.viewModel->accessibilityLowerValue, "untouched");
    // Calls the interactor directly, past the dispatcher, to show that it also ignores an
    // identifier that is not its own.
    f.interactor->valueDidChange("Other.parameter");
    EXPECT_EQ(f.viewModel->accessibilityLowerValue, "untouched");
}

// The lower parameter holds 0.5, which an integer slider cannot take, and the upper one holds
// nothing. Both handles fall back to their own end of the range, 10 and 90.
TEST(TWGenericDualSliderInteractor, AbsentOrMistypedValuesGoToTheirEnd) {
    DualFixture<std::int64_t> f;
    f.host->setRange(kLower, {10.0, std::nullopt, std::nullopt, std::nullopt});
    f.host->setRange(kUpper, {std::nullopt, 90.0, std::nullopt, std::nullopt});
    f.host->store(kLower, 0.5);
    f.setUp();
    EXPECT_EQ(f.viewModel->lowerValue.get(), 10);
    EXPECT_EQ(f.viewModel->upperValue.get(), 90);
}

TEST(TWGenericDualSliderInteractor, ADragOfOneHandleIsOneTransactionOnItsParameter) {
    DualFixture<double> f;
    f.setUp();
    // Announcements are held back from here on, which separates writing to the host from
    // refreshing the view model.
    f.host->setAnnouncementMode(AnnouncementMode::deferred);
    using Action = DualFixture<double>::Action;
    f.viewModel->sliderAction(Action::startEditing(TWDualSliderBoundary::upper));
    f.viewModel->sliderAction(Action::setValue(0.7, TWDualSliderBoundary::upper));
    f.viewModel->sliderAction(Action::setValue(kNaN, TWDualSliderBoundary::upper));
    f.viewModel->sliderAction(Action::setValue(1.5, TWDualSliderBoundary::upper));
    f.viewModel->sliderAction(Action::endEditing(TWDualSliderBoundary::upper));
    f.viewModel->sliderAction(Action::startEditing(TWDualSliderBoundary::lower));
    f.viewModel->sliderAction(Action::setValue(-0.5, TWDualSliderBoundary::lower));
    f.viewModel->sliderAction(Action::endEditing(TWDualSliderBoundary::lower));
    // The NaN is dropped without a host call, while 1.5 and -0.5 pass unclamped although they lie
    // outside 0 to 1. The value 0.7 appears with 17 digits, which shows the exact double.
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.high, 0.69999999999999996)",
                                      "setValue(Test.high, 1.5)", "endEditing", "startEditing",
                                      "setValue(Test.low, -0.5)", "endEditing"}));
    // Still the old value after two writes: the interactor leaves the handle alone until the host
    // announces the change, so the view shows what the host reports.
    EXPECT_EQ(f.viewModel->upperValue.get(), 1.0);
    f.host->flushAnnouncements();
    EXPECT_EQ(f.viewModel->upperValue.get(), 1.5);
    EXPECT_EQ(f.viewModel->lowerValue.get(), -0.5);
}

// When both handles name the same parameter, its change goes to the lower handle and the upper one
// keeps its value.
TEST(TWGenericDualSliderInteractor, SharingOneParameterRefreshesTheLowerHandle) {
    HostedBinding f;
    auto model = TWGenericDualSliderViewModel<double>::make();
    auto interactor = f.registered(TWGenericDualSliderInteractor<double>::make(f.host, model, "p", "p", percentFormatter()));
    f.setUp();
    f.host->change("p", 0.5);
    EXPECT_EQ(model->lowerValue.get(), 0.5);
    EXPECT_EQ(model->upperValue.get(), 1.0);
}

TEST(TWGenericDualSliderInteractor, IdentifiersChangedBeforeRegistrationDecideTheRoute) {
    HostedBinding f;
    auto model = TWGenericDualSliderViewModel<double>::make();
    auto interactor = TWGenericDualSliderInteractor<double>::make(f.host, model, kLower, kUpper, percentFormatter());
    // Done before registering, so the dispatcher sees a set without the upper identifier and the
    // change below does not reach the interactor.
    interactor->modifySupportedValueDidChangeParameterIDs([](TWParameterIDSet& ids) { ids.erase(kUpper); });
    f.registered(interactor);
    f.host->change(kUpper, 0.5);
    EXPECT_EQ(model->upperValue.get(), 1.0);
    interactor->setSupportedValueDidChangeParameterIDs({});
    EXPECT_TRUE(interactor->supportedValueDidChangeParameterIDs().empty());
}

// The view model outlives the interactor here, so an action sent to it must find no receiver
// instead of a dangling one.
TEST(TWGenericDualSliderInteractor, AReleasedInteractorIgnoresDrags) {
    DualFixture<double> f;
    f.setUp();
    f.interactor.reset();
    f.viewModel->sliderAction(DualFixture<double>::Action::startEditing(TWDualSliderBoundary::lower));
    EXPECT_TRUE(f.host->calls().empty());
}

// ---- Both handles share one host edit that always balances.

struct DualEditCase {
    const char* name;
    // "start lower", "end upper", "set lower 0.5", "setUp", "release".
    std::vector<std::string> script;
    Calls calls;
};

// Replays scripts of slider actions and compares the full list of host calls. The fixture's own
// balance check runs again when each script ends.
class DualSliderEdits : public ::testing::TestWithParam<DualEditCase> {};

TEST_P(DualSliderEdits, ReachTheHostBalanced) {
    DualFixture<double> f;
    using Action = DualFixture<double>::Action;
    for (const auto& step : GetParam().script) {
        std::istringstream words(step);
        std::string verb, handle;
        double value = 0;
        // Steps such as "setUp" or "start lower" lack some of these words. The missing reads fail
        // and leave the handle empty or the value at 0, which their branches do not use.
        words >> verb >> handle >> value;
        const auto boundary = handle == "upper" ? TWDualSliderBoundary::upper : TWDualSliderBoundary::lower;
        if (verb == "start") {
            f.viewModel->sliderAction(Action::startEditing(boundary));
        } else if (verb == "end") {
            f.viewModel->sliderAction(Action::endEditing(boundary));
        } else if (verb == "set") {
            f.viewModel->sliderAction(Action::setValue(value, boundary));
        } else if (verb == "setUp") {
            f.setUp();
        } else if (verb == "release") {
            // Releases the interactor in mid-script; later steps still act on the view model and
            // must cause no host calls.
            f.interactor.reset();
        }
    }
    EXPECT_EQ(f.host->calls(), GetParam().calls);
}

// In the first script "end lower" sends nothing because the upper handle is still held. In the
// released script two starts gave one startEditing, the release sends the one endEditing, and the
// two ends after it are silent. In the last script the start and the 0.25 come before set-up and
// are lost, but the drag is remembered: writing 0.5 opens the edit late and "end upper" closes it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DualSliderEdits,
    ::testing::Values(
        // Two handles held at once (or an XY pad's two axes): one host edit from the first start to the last end.
        DualEditCase{"OverlappingHandlesShareOneEdit",
                     {"setUp", "start lower", "set lower 0.25", "start upper", "set upper 0.75", "end lower",
                      "set upper 0.5", "end upper"},
                     {"startEditing", "setValue(Test.low, 0.25)", "setValue(Test.high, 0.75)", "setValue(Test.high, 0.5)",
                      "endEditing"}},
        DualEditCase{"ARepeatedStartIsSentOnce",
                     {"setUp", "start upper", "start upper", "set upper 0.5", "end upper"},
                     {"startEditing", "setValue(Test.high, 0.5)", "endEditing"}},
        DualEditCase{"AnEndOfAHandleThatDidNotStartIsNotSent",
                     {"setUp", "end lower", "start upper", "end lower", "set upper 0.5", "end upper"},
                     {"startEditing", "setValue(Test.high, 0.5)", "endEditing"}},
        DualEditCase{"ReleasedMidEditEndsTheEditOnce",
                     {"setUp", "start lower", "set lower 0.25", "start upper", "release", "end lower", "end upper"},
                     {"startEditing", "setValue(Test.low, 0.25)", "endEditing"}},
        DualEditCase{"SetUpInTheMiddleOfADragFramesTheRest",
                     {"start upper", "set upper 0.25", "setUp", "set upper 0.5", "end upper"},
                     {"startEditing", "setValue(Test.high, 0.5)", "endEditing"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

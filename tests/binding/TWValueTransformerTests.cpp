/*
 * Checks the two-way conversions between stored values and the values a control shows. The simple
 * transformers run from tables of cases, and the logarithmic pair is checked against shared points
 * in both directions. The last two kinds also depend on a host: one shifts by a parameter's
 * declared minimum, the other compares a choice with the stored value, so their tests change the
 * host between conversions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "binding/BindingTestSupport.hpp"
#include "binding/TWLogarithmicValueTransformer.hpp"
#include "binding/TWOctaveRangeValueTransformer.hpp"
#include "binding/TWValueTransformer.hpp"
#include "binding/TWValueTransformerParameterOffset.hpp"

namespace {

using namespace binding_test;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Both directions are applied to the same `value`; `inverse` is not the way back from `forward`.
struct IntCase {
    const char* name;
    std::shared_ptr<const TWValueTransformer<std::int64_t>> transformer;
    std::int64_t value;
    std::int64_t forward;
    std::int64_t inverse;
};

class IntegerTransformers : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntegerTransformers, ConvertBothWays) {
    const auto& c = GetParam();
    EXPECT_EQ(c.transformer->forward(c.value), c.forward);
    EXPECT_EQ(c.transformer->inverse(c.value), c.inverse);
}

// Returns the base type, so that cases with different transformer classes fit the one field of
// IntCase.
template <class T, class... Args>
std::shared_ptr<const TWValueTransformer<std::int64_t>> make(Args&&... args) {
    return std::make_shared<const T>(std::forward<Args>(args)...);
}

// An offset is subtracted going forward and added going back: offset 1 takes 1 to 0 and to 2.
// Results that would overflow stop at the limit, so the smallest integer negates to the largest. A
// value map returns a number it does not list unchanged. When keys 5 and 2 both map to 1, the
// inverse must pick one and gives 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerTransformers,
    ::testing::Values(
        IntCase{"Identity", TWValueTransformerIdentity<std::int64_t>::makeDefault(), 5, 5, 5},
        IntCase{"Offset", make<TWValueTransformerOffset<std::int64_t>>(1), 1, 0, 2},
        IntCase{"OffsetSaturatesBelow", make<TWValueTransformerOffset<std::int64_t>>(1), kMin, kMin, kMin + 1},
        IntCase{"OffsetSaturatesAbove", make<TWValueTransformerOffset<std::int64_t>>(-1), kMax, kMax, kMax - 1},
        IntCase{"SignChange", make<TWValueTransformerSignChange<std::int64_t>>(), 3, -3, -3},
        IntCase{"SignChangeOfTheSmallest", make<TWValueTransformerSignChange<std::int64_t>>(), kMin, kMax, kMax},
        IntCase{"ValueMapForwardHit", make<TWValueTransformerValueMap<std::int64_t>>(std::map<std::int64_t, std::int64_t>{{1, 10}, {2, 20}}), 2, 20, 2},
        IntCase{"ValueMapHit", make<TWValueTransformerValueMap<std::int64_t>>(std::map<std::int64_t, std::int64_t>{{1, 10}, {2, 20}}), 20, 20, 2},
        IntCase{"ValueMapMiss", make<TWValueTransformerValueMap<std::int64_t>>(std::map<std::int64_t, std::int64_t>{{1, 10}, {2, 20}}), 3, 3, 3},
        IntCase{"ValueMapInverseMiss", make<TWValueTransformerValueMap<std::int64_t>>(std::map<std::int64_t, std::int64_t>{{1, 10}, {2, 20}}), 30, 30, 30},
        IntCase{"ValueMapSharedValueGivesTheSmallestKey", make<TWValueTransformerValueMap<std::int64_t>>(std::map<std::int64_t, std::int64_t>{{5, 1}, {2, 1}}), 1, 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct RealCase {
    const char* name;
    std::shared_ptr<const TWValueTransformer<double>> transformer;
    double value;
    double forward;
    double inverse;
};

class RealTransformers : public ::testing::TestWithParam<RealCase> {};

// The tolerance absorbs rounding in the divisions, so the expected values can be written as plain
// formulas.
TEST_P(RealTransformers, ConvertBothWays) {
    const auto& c = GetParam();
    EXPECT_NEAR(c.transformer->forward(c.value), c.forward, 1e-12);
    EXPECT_NEAR(c.transformer->inverse(c.value), c.inverse, 1e-12);
}

// Maps the range a to b linearly onto c to d, and back for the inverse. With 1 to 100 and 50 to
// 78, the inverse of 64 is 1 + 14 / 28 * 99 = 50.5.
std::shared_ptr<const TWValueTransformer<double>> percent(double a, double b, double c, double d) {
    return std::make_shared<const TWValueTransformerPercent<double>>(a, b, c, d);
}
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Inputs outside a range are extrapolated, not clamped: 2 on a range of 0 to 1 becomes 200. A
// range of zero width would mean dividing by zero, so the result is then the lower end of the
// other range: 0 going forward and 5 going back.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealTransformers,
    ::testing::Values(
        RealCase{"PercentLowEnd", percent(1, 100, 50, 78), 1, 50, 1 + (1 - 50.0) / 28 * 99},
        RealCase{"PercentHighEnd", percent(1, 100, 50, 78), 100, 78, 1 + (100 - 50.0) / 28 * 99},
        RealCase{"PercentInverse", percent(1, 100, 50, 78), 64, 50 + 63.0 / 99 * 28, 50.5},
        RealCase{"PercentExtrapolates", percent(0, 1, 0, 100), 2, 200, 0.02},
        RealCase{"PercentOfAnEmptyRangeIsTheOtherLowerEnd", percent(5, 5, 0, 0), 7, 0, 5},
        RealCase{"OffsetReal", std::make_shared<const TWValueTransformerOffset<double>>(0.5), 2, 1.5, 2.5},
        RealCase{"SignChangeReal", std::make_shared<const TWValueTransformerSignChange<double>>(), -3, 3, 3},
        RealCase{"SignChangeOfZero", std::make_shared<const TWValueTransformerSignChange<double>>(), 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Serves both directions: `from` is a slider position in one test and a value in the next.
struct LogCase {
    double from;
    double to;
};

// The two halves of the slider have different scales: the lower runs from 0.01 to 1, the upper
// from 1 to 16. Each is logarithmic, so its middle is the geometric mean, 0.1 at 0.25 and 4 at
// 0.75. Positions outside 0 to 1 are clamped, and NaN ends at 16. The second class is the same
// curve with its directions exchanged.
TEST(TWLogarithmicValueTransformer, PositionToValue) {
    TWLogarithmicValueTransformer<double> logarithmic;
    TWInverseLogarithmicValueTransformer<double> inverse;
    for (const LogCase& c : {LogCase{-0.2, 0.01}, LogCase{0, 0.01}, LogCase{0.25, 0.1}, LogCase{0.5, 1},
                             LogCase{0.75, 4}, LogCase{1, 16}, LogCase{1.3, 16}, LogCase{kNaN, 16}}) {
        EXPECT_NEAR(logarithmic.forward(c.from), c.to, 1e-12) << c.from;
        EXPECT_NEAR(inverse.inverse(c.from), c.to, 1e-12) << c.from;
    }
}

// The same curve read backwards. Values outside 0.01 to 16 are clamped to the ends of the slider,
// and NaN gives position 1.
TEST(TWLogarithmicValueTransformer, ValueToPosition) {
    TWLogarithmicValueTransformer<double> logarithmic;
    TWInverseLogarithmicValueTransformer<double> inverse;
    for (const LogCase& c : {LogCase{0.001, 0}, LogCase{0.01, 0}, LogCase{0.1, 0.25}, LogCase{1, 0.5},
                             LogCase{4, 0.75}, LogCase{16, 1}, LogCase{100, 1}, LogCase{kNaN, 1}}) {
        EXPECT_NEAR(logarithmic.inverse(c.from), c.to, 1e-12) << c.from;
        EXPECT_NEAR(inverse.forward(c.from), c.to, 1e-12) << c.from;
    }
}

TEST(TWLogarithmicValueTransformer, IntegerValuesGoThroughTheSliderConversion) {
    TWLogarithmicValueTransformer<std::int64_t> transformer;
    EXPECT_EQ(transformer.forward(1), 16);
    EXPECT_EQ(transformer.forward(0), 0); // 0.01 truncated
    EXPECT_EQ(transformer.inverse(16), 1);
}

struct ParameterOffsetFixture : HostedBinding {
    const std::string id = "Test.menu";
    // A new declaration replaces the previous one for the same id, which lets one test step
    // through several kinds.
    void declare(TWParameterProperty property) { host->declareParameter(id, std::move(property)); }
};

TEST(TWValueTransformerParameterOffset, ShiftsOnlyByTheMinimumOfItsOwnKind) {
    ParameterOffsetFixture f;
    // Both transformers are made before anything is declared, yet follow each later declaration,
    // so the minimum has to be looked up at conversion time.
    TWValueTransformerParameterOffsetInt integer(f.host, f.id);
    TWValueTransformerParameterOffsetDouble real(f.host, f.id);
    EXPECT_EQ(integer.forward(5), 5) << "no declaration";
    EXPECT_EQ(real.forward(5), 5);

    // The integer minimum 1 turns 5 into 4 and back. The real transformer ignores it because the
    // declaration is of the other kind.
    f.declare({TWParameterProperty::Integer{1, 10, 2}});
    EXPECT_EQ(integer.forward(5), 4);
    EXPECT_EQ(integer.inverse(4), 5);
    EXPECT_EQ(real.forward(5), 5);

    f.declare({TWParameterProperty::Real{2.0, 8.0, 3.0, 4.0}});
    EXPECT_EQ(integer.forward(5), 5);
    EXPECT_EQ(real.forward(5), 3);
    EXPECT_EQ(real.inverse(3), 5);

    // Subtracting a NaN minimum would turn every value into NaN, so it counts as no shift.
    f.declare({TWParameterProperty::Real{kNaN, 8.0, 3.0, 4.0}});
    EXPECT_EQ(real.forward(5), 5);

    // Both 5 - kMin and -5 + kMin overflow, so the results stop at the largest and the smallest
    // integer.
    f.declare({TWParameterProperty::Integer{kMin, 0, 0}});
    EXPECT_EQ(integer.forward(5), kMax);
    EXPECT_EQ(integer.inverse(-5), kMin);

    f.declare({TWParameterProperty::Boolean{}});
    EXPECT_EQ(integer.forward(5), 5);
    EXPECT_EQ(integer.parameterID(), f.id);
    EXPECT_EQ(integer.datasource(), f.host);
}

TEST(TWOctaveRangeValueTransformer, ChoosingTheStoredChoiceStoresZero) {
    HostedBinding f;
    TWOctaveRangeValueTransformer transformer(f.host, "Test.octave",
                                              TWValueTransformerValueMap<std::int64_t>({{1, 1}, {2, 2}}));
    EXPECT_EQ(transformer.inverse(2), 2) << "nothing stored";
    // Choosing what is already stored gives 0, so a second press of the same choice clears it. Any
    // other choice is converted as usual.
    f.host->store("Test.octave", 2);
    EXPECT_EQ(transformer.inverse(2), 0);
    f.host->store("Test.octave", 1);
    EXPECT_EQ(transformer.inverse(2), 2);
    // A stored text matches no choice, so it does not lead to 0.
    f.host->store("Test.octave", "high");
    EXPECT_EQ(transformer.inverse(2), 2);
    EXPECT_EQ(transformer.forward(1), 1);
    EXPECT_EQ(transformer.forward(7), 7);
}

// Here stored values and choices differ, which shows which side is compared. Stored -1 converts to
// choice 0, so choosing 0 gives 0, while choosing 2 gives its key 1. The map does not list 5, so
// it passes unchanged.
TEST(TWOctaveRangeValueTransformer, ConvertsThroughItsInnerMap) {
    HostedBinding f;
    TWOctaveRangeValueTransformer transformer(f.host, "Test.octave",
                                              TWValueTransformerValueMap<std::int64_t>({{-1, 0}, {1, 2}}));
    EXPECT_EQ(transformer.forward(-1), 0);
    EXPECT_EQ(transformer.forward(1), 2);
    EXPECT_EQ(transformer.inverse(2), 2) << "nothing stored: the choice unconverted";
    f.host->store("Test.octave", -1);
    EXPECT_EQ(transformer.inverse(2), 1);
    EXPECT_EQ(transformer.inverse(0), 0) << "the stored choice stores 0";
    EXPECT_EQ(transformer.inverse(5), 5);
}

} // namespace

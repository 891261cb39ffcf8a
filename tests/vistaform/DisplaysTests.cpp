/*
 * Checks the arithmetic behind the displays without building any view: a value's place in its
 * range, the points of an envelope, the bend of its curves and the line of an LFO. The helper
 * wraps plain local variables in bindings, so the tests can set inputs and see writes directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vistaform/Envelope.hpp"
#include "vistaform/LFO.hpp"
#include "vistaform/ValueConfiguration.hpp"

namespace {

using namespace ZRVistaformControls;

// The binding refers to the caller's variable, which must outlive the configuration and whatever
// holds it.
ValueConfiguration held(double& value, ClosedRange<double> range) {
    return ValueConfiguration(ui::Binding<double>([&value] { return value; }, [&value](double v) { value = v; }), range, range.lowerBound, {});
}

TEST(ValueConfiguration, MapsItsValueToAPlaceInTheRangeAndBackWithinIt) {
    struct Case {
        double value;
        ClosedRange<double> range;
        double fraction;
    };
    // For -50 in -100 to 100 the place is 50 / 200 = 0.25. A value beyond the range stops at 1,
    // and a range without width or a value that is no number gives 0.
    const Case cases[] = {{25, {0, 100}, 0.25}, {-50, {-100, 100}, 0.25}, {150, {0, 100}, 1}, {5, {5, 5}, 0},
                          {std::numeric_limits<double>::quiet_NaN(), {0, 10}, 0}};
    for (const auto& c : cases) {
        double value = c.value;
        EXPECT_DOUBLE_EQ(held(value, c.range).fraction(), c.fraction) << c.value;
    }
    double value = 0;
    // Unlimited, a fraction of 2 would write -10 + 2 * 20 = 30.
    held(value, {-10, 10}).setFraction(2);
    EXPECT_DOUBLE_EQ(value, 10) << "limited to the range";
}

TEST(EnvelopeGeometry, SetsEachSegmentByItsPointsShareOfTheWidth) {
    double attack = 50, hold = 100, decay = 0, one = 1, zero = 0;
    const std::vector<EnvelopeValue> values{
        {held(attack, {0, 100}), held(one, {0, 1}), ui::Axes::both, SegmentWidth::proportional, std::nullopt, true},
        {held(hold, {0, 100}), held(one, {0, 1}), ui::Axes::both, SegmentWidth::proportional, std::nullopt, true},
        {held(decay, {0, 100}), held(zero, {0, 1}), ui::Axes::both, SegmentWidth::equal, std::nullopt, true},
    };
    // The inset of 5 leaves 300 by 100, so three segments get 100 each. Attack at 50 of 100 takes
    // 50 and ends at x = 55; hold takes its full 100 and ends at 155. Level 1 lies at y = 5 and
    // level 0 at y = 105.
    const auto geometry = envelopeGeometry(values, {310, 110}, 5);
    ASSERT_EQ(geometry.points.size(), 3U);
    EXPECT_EQ(geometry.start, (ui::Point{5, 105}));
    EXPECT_EQ(geometry.points[0], (ui::Point{55, 5}));
    EXPECT_EQ(geometry.points[1], (ui::Point{155, 5}));
    EXPECT_EQ(geometry.points[2], (ui::Point{255, 105})) << "an equal segment fills its share whatever its value";
    EXPECT_DOUBLE_EQ(geometry.travel, 100);
    EXPECT_DOUBLE_EQ(geometry.rise, 100);
}

TEST(EnvelopeBend, IsStraightAtTheNeutralCurveAndKeepsItsEnds) {
    for (auto kind : {EnvelopeCurve::Kind::plain, EnvelopeCurve::Kind::sCurve}) {
        // The ends must stay at 0 and 1 for whatever curve is tried, or neighbouring segments
        // would not join.
        for (double c : {0.0, 0.25, 0.5, 1.0}) {
            EXPECT_DOUBLE_EQ(envelopeBend(kind, 0, c), 0);
            EXPECT_NEAR(envelopeBend(kind, 1, c), 1, 1e-12);
        }
        EXPECT_DOUBLE_EQ(envelopeBend(kind, 0.3, 0.5), 0.3);
    }
    EXPECT_LT(envelopeBend(EnvelopeCurve::Kind::plain, 0.5, 1), 0.5) << "a positive curve starts slowly";
    EXPECT_NEAR(envelopeBend(EnvelopeCurve::Kind::sCurve, 0.5, 1), 0.5, 1e-12) << "an S-curve passes its middle";
}

TEST(LFOLinePath, SamplesTheShapeAcrossTheWidthAndDrawsNoNumberOnTheCentreLine) {
    const auto path = lfoLinePath([](double x) { return x < 0.5 ? 1 : std::numeric_limits<double>::quiet_NaN(); }, {100, 64});
    const auto& elements = path.elements();
    // A width of 100 gives 101 samples, from x = 0 to x = 100 with both ends included.
    ASSERT_EQ(elements.size(), 101U);
    EXPECT_EQ(elements.front().points[0], (ui::Point{0, LFO::handleDiameter / 2})) << "1 at the top, half a handle in";
    EXPECT_EQ(elements.back().points[0], (ui::Point{100, 32}));
    // An empty function is accepted and gives an empty path.
    EXPECT_TRUE(lfoLinePath({}, {100, 64}).isEmpty());
}

} // namespace

/*
 * Pins down the LFO shape functions in two ways. A table compares each shape with known values at
 * chosen positions, and a sweep then checks that results stay finite and within -1 to 1 across
 * symmetry, curve and position. The functions are called directly with plain numbers, so the tests
 * need no host or view and share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "editors/synths/lfo/TWLFOShapes.hpp"

namespace {

using namespace ZRTonewrightUI;

struct Sample {
    const char* name;
    // The call is wrapped so that it runs inside the loop, under the trace that names its sample,
    // rather than while the table is being built.
    std::function<double()> shape;
    double expected;
    // The default suits expected values written to four decimals. Samples that compare with exact
    // table entries set a much tighter one, and the curved random samples a looser one.
    double tolerance = 5e-5;
};

TEST(TWLFOShapes, GiveTheGeneratorsValuesAtTheCharacteristicPositions) {
    const auto& table = lfoRandomStepValues;
    // Some values can be traced by hand. The sine with s 0.25 peaks at 0.125 and reaches its
    // lowest point at 0.875, so at 0.25 it is one sixth of the way down, and the cosine of 30
    // degrees is 0.8660. Six random steps are each 1/6 wide, so 0.17 is already in the second, and
    // position -0.9 wraps to 0.1 in the first. The glide sample sits 0.00075 before a step's end,
    // where the value is halfway between two neighbours.
    const Sample samples[] = {
        // Triangle: s 0.5 without curve is 0, 1, 0, -1 at the quarters.
        {"triangle plain at 0", [] { return lfoTriangleShape(false, 0, 0.5, 0); }, 0},
        {"triangle plain at 0.25", [] { return lfoTriangleShape(false, 0.25, 0.5, 0); }, 1},
        {"triangle plain at 0.5", [] { return lfoTriangleShape(false, 0.5, 0.5, 0); }, 0},
        {"triangle plain at 0.75", [] { return lfoTriangleShape(false, 0.75, 0.5, 0); }, -1},
        {"triangle curve 50 at 0", [] { return lfoTriangleShape(false, 0, 0.5, 50); }, 25.0 / 33},
        {"triangle S-curve 50 at 0", [] { return lfoTriangleShape(true, 0, 0.5, 50); }, 0},
        {"triangle S-curve 50 at 0.125", [] { return lfoTriangleShape(true, 0.125, 0.5, 50); }, 0.0690},
        {"triangle s 1 is a ramp at 0", [] { return lfoTriangleShape(false, 0, 1, 0); }, -1},
        {"triangle s 1 is a ramp at 0.25", [] { return lfoTriangleShape(false, 0.25, 1, 0); }, -0.5},
        {"triangle s 1 is a ramp at 0.5", [] { return lfoTriangleShape(false, 0.5, 1, 0); }, 0},
        // Sine with a short rise.
        {"sine s 0.25 at 0", [] { return lfoSineShape(false, 0, 0.25, 0); }, 0},
        {"sine s 0.25 at 0.125", [] { return lfoSineShape(false, 0.125, 0.25, 0); }, 1},
        {"sine s 0.25 at 0.25", [] { return lfoSineShape(false, 0.25, 0.25, 0); }, 0.8660},
        {"sine s 0.25 at 0.5", [] { return lfoSineShape(false, 0.5, 0.25, 0); }, 0},
        {"sine s 0.25 at 0.875", [] { return lfoSineShape(false, 0.875, 0.25, 0); }, -1},
        {"sine s 1 at its degenerate middle", [] { return lfoSineShape(false, 0, 1, 0); }, 1},
        {"sine s 0 falls from its start", [] { return lfoSineShape(false, 0, 0, 0); }, 1},
        // Pulse with the widest edges.
        {"pulse curve 100 at 0", [] { return lfoPulseShape(false, 0, 0.5, 100); }, 1},
        {"pulse curve 100 at 0.05", [] { return lfoPulseShape(false, 0.05, 0.5, 100); }, 1},
        {"pulse curve 100 at 0.3", [] { return lfoPulseShape(false, 0.3, 0.5, 100); }, 0.8305},
        {"pulse curve 100 at 0.46", [] { return lfoPulseShape(false, 0.46, 0.5, 100); }, 0.1368},
        {"pulse curve 100 at 0.5", [] { return lfoPulseShape(false, 0.5, 0.5, 100); }, -1},
        {"pulse curve 100 at 0.96", [] { return lfoPulseShape(false, 0.96, 0.5, 100); }, 0.9857},
        {"pulse square below s", [] { return lfoPulseShape(false, 0.49, 0.5, 0); }, 1},
        {"pulse square from s", [] { return lfoPulseShape(false, 0.5, 0.5, 0); }, -1},
        // Random: flat steps with the narrowest glide without curve.
        {"random curve 0 at 0", [] { return lfoRandomShape(6, false, 0, 0); }, table[0], 1e-12},
        {"random curve 0 at 0.1", [] { return lfoRandomShape(6, false, 0.1, 0); }, table[0], 1e-12},
        {"random curve 0 at 0.17", [] { return lfoRandomShape(6, false, 0.17, 0); }, table[1], 1e-12},
        {"random curve 0 mid-glide", [] { return lfoRandomShape(6, false, 1.0 / 6 - 0.00075, 0); }, (table[0] + table[1]) / 2, 1e-9},
        {"random curve 100 at 0.05", [] { return lfoRandomShape(6, false, 0.05, 100); }, 0.2888, 5e-4},
        {"random curve 100 S-curve at 0.05", [] { return lfoRandomShape(6, true, 0.05, 100); }, -0.1999, 5e-4},
        {"random curve -100 at 0.05", [] { return lfoRandomShape(6, false, 0.05, -100); }, -0.0289, 5e-4},
        {"random last step glides to the first", [] { return lfoRandomShape(6, false, 1 - 0.00075, 0); }, (table[5] + table[0]) / 2, 1e-9},
        {"random negative position wraps", [] { return lfoRandomShape(6, false, -0.9, 0); }, table[0], 1e-12},
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.name);
        const double value = sample.shape();
        // Checked apart from the comparison, so a result that is not a number is reported as such
        // and not just as a missed value.
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_NEAR(value, sample.expected, sample.tolerance);
    }
}

TEST(TWLFOShapes, StayWithinTheirRangeAcrossTheirParameters) {
    for (double s : {0.0, 0.01, 0.1, 0.5, 0.9, 0.99, 1.0}) {
        for (double c : {-100.0, -50.0, 0.0, 50.0, 100.0}) {
            for (bool sCurve : {false, true}) {
                for (int i = 0; i <= 200; ++i) {
                    // Positions run from -1 to 1 in steps of 0.01, which covers a full cycle on
                    // each side of zero and both ends.
                    const double x = -1 + i / 100.0;
                    SCOPED_TRACE(testing::Message() << "s " << s << " c " << c << " S " << sCurve << " x " << x);
                    // The pulse is swept only with s between 0.01 and 0.99, so the outer values 0
                    // and 1 are moved in to those limits. The other shapes receive s unchanged,
                    // including both extremes.
                    const double pulseS = std::clamp(s, 0.01, 0.99);
                    for (double v : {lfoTriangleShape(sCurve, x, s, c), lfoSineShape(sCurve, x, s, c), lfoPulseShape(sCurve, x, pulseS, c),
                                     lfoRandomShape(6, sCurve, x, c)}) {
                        // Assertions that stop the test are used because the sweep makes 56,280
                        // value checks (7 by 5 by 2 by 201 by 4). One broken shape would otherwise
                        // flood the log, and the trace already names the failing combination.
                        ASSERT_TRUE(std::isfinite(v));
                        // The small allowance is for rounding at the peaks, where a shape may land
                        // a hair beyond 1.
                        ASSERT_LE(std::abs(v), 1 + 1e-9);
                    }
                }
            }
        }
    }
}

} // namespace

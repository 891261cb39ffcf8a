#include "editors/synths/lfo/TWLFOShapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vistaform/Numeric.hpp"

namespace ZRTonewrightUI {

namespace {

double frac(double x) { return x - std::trunc(x); }
double wrap(double x) { return ZRVistaformControls::modulo(x, 1.0); }

// A rise from 0 to 1 that starts slowly for k > 0 and fast for k < 0.
double bend(double v, double k) {
    if (k > 0) return 8 * v / (8 + k * (1 - v));
    if (k < 0) return v * (8 - k) / (8 - k * v);
    return v;
}

// The two halves bend in opposite senses: point-symmetric about (0.5, 0.5).
double sBend(double v, double k) { return v < 0.5 ? bend(2 * v, 2 * k) / 2 : 0.5 + bend(2 * v - 1, -2 * k) / 2; }

double shaped(bool sCurve, double v, double k) { return sCurve ? sBend(v, k) : bend(v, k); }

} // namespace

double lfoTriangleShape(bool sCurve, double position, double s, double c) {
    const double x = frac(position);
    const double t = wrap(x + 0.25);
    const double t2 = wrap(t - 0.5 * std::abs(s - 0.5));
    double u = 0, k = 0;
    if (t2 < s) {
        u = t2 / s;
        k = -c;
    } else {
        u = (1 - t2) / (1 - s);
        k = sCurve ? c : -c;
    }
    return c == 0 ? 2 * u - 1 : 2 * shaped(sCurve, u, k) - 1;
}

double lfoSineShape(bool sCurve, double position, double s, double c) {
    using std::numbers::pi;
    double x = frac(position);
    const double h = s / 2;
    if (s > 0.5) x = wrap(x - s + 0.5);
    double a = 0;
    // With s = 0 the rising parts have no width (a position before the cycle would divide by it).
    if (x < h && s > 0) {
        a = pi * x / s;
    } else if (x <= 1 - h) {
        // With s = 1 this part has no width; its single point takes the rising part's end.
        a = s < 1 ? pi * ((x - h) / (1 - s) + 0.5) : pi * 0.5;
    } else if (s > 0) {
        a = pi * ((x - 1 + h) / s + 1.5);
    } else {
        a = pi * 1.5;
    }
    const double value = std::sin(a);
    if (c == 0) return value;
    return 2 * shaped(sCurve, (value + 1) / 2, -c) - 1;
}

double lfoPulseShape(bool sCurve, double position, double s, double c) {
    double effective = c;
    if (s < 0.1 || s > 0.9) effective = (1 - std::abs(2 * s - 1)) * c * 5;
    const double e = std::min(s, 1 - s) * 0.9 * std::abs(effective) / 100;
    const double x = frac(position);
    const bool high = x < s;
    const double p = high ? x - (s - e) : x - (1 - e);
    if (std::isnan(p) || p < 0 || p > e || !(e > 0)) return high ? 1 : -1;
    const double v = p / e;
    return high ? 1 - 2 * shaped(sCurve, v, effective) : -1 + 2 * shaped(sCurve, v, -effective);
}

double lfoRandomShape(int steps, bool sCurve, double position, double c) {
    const int n = std::clamp(steps, 1, static_cast<int>(lfoRandomStepValues.size()));
    // A negative position (a phase far below zero) is brought into the cycle first.
    const double x = wrap(frac(position));
    const double y = 1.0 / n;
    const double tw = std::abs(c) / 100 / n;
    const double transition = tw > y / 2 ? y - std::max(y - tw, 0.0015) : std::max(tw, 0.0015);
    const int i = std::clamp(static_cast<int>(std::floor(x * n)), 0, n - 1);
    const double m = lfoRandomStepValues[static_cast<std::size_t>(i)];
    const double r = std::fmod(x, y);
    if (r < y - transition) return m;
    const double d = lfoRandomStepValues[static_cast<std::size_t>(i + 1 < n ? i + 1 : 0)] - m;
    const double p = (r - (y - transition)) / transition;
    if (!(c > 0)) return m + d * p;
    if (sCurve) {
        const double k = c < 50 ? 200 * c / (3400 - 60 * c)
                                : 50 * (34 * (c - 50) + (60 * (c - 50) + 400) / 2) / (60 * (c - 50) + 400);
        return m + d * sBend(p, k);
    }
    return m + d * bend(p, -400 * c / (3800 - 30 * c));
}

} // namespace ZRTonewrightUI

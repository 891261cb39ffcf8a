#pragma once
// The LFO's four waveforms as the generator plays them: position in cycles in, value -1...1 out,
// shaped by symmetry s (0...1), curve c (about -100...100) and the S-curve flag. Pure arithmetic.

#include <array>

namespace ZRTonewrightUI {

inline constexpr std::array<double, 6> lfoRandomStepValues{-0.23299584502028, 0.46193069222473, -0.138832744135909,
                                                           -0.49085577894508, 0.69307672991095,  -0.64229876815448};

double lfoTriangleShape(bool sCurve, double position, double symmetry, double curve);
double lfoSineShape(bool sCurve, double position, double symmetry, double curve);
double lfoPulseShape(bool sCurve, double position, double symmetry, double curve);
// `steps` of at most six of the table's values, gliding into the next over a width set by the curve.
double lfoRandomShape(int steps, bool sCurve, double position, double curve);

} // namespace ZRTonewrightUI

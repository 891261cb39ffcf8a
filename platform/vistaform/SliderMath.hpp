#pragma once
// The geometry of a slider's handle: where a value puts it and which value a pointer position
// means. Every function takes any range, reversed or empty included, without trapping: values
// outside the range sit at its ends, and an empty range keeps everything at its start.

#include "vistaform/ClosedRange.hpp"

namespace ZRVistaformControls::SliderMath {

// The distance of the handle's leading edge from the track's leading edge for `value`, given the
// track length left beside the handle (`availableDistance`); the handle's centre lies `inset`
// further on, which is where the pointer stands for that value.
double distanceFrom(double value, double availableDistance, const ClosedRange<double>& bounds, double inset);

// The value under a pointer at `location` along the track, the inverse of distanceFrom: the
// pointer holds the handle's centre, `inset` from its leading edge.
double valueAt(double location, double availableDistance, const ClosedRange<double>& bounds, double inset);

// The value limited to the bounds and, for a positive finite step, rounded to the nearest step
// counted from the lower bound, never past the last whole step.
double snapped(double value, const ClosedRange<double>& bounds, double step);

} // namespace ZRVistaformControls::SliderMath

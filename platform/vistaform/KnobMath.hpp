#pragma once
// How a knob reads its range: where a value stands on it, how a value snaps to the step, and
// where the indicator points. None of them traps or returns NaN for a range given by the host,
// whatever its bounds.

#include "ui/ui.hpp"
#include "vistaform/ClosedRange.hpp"

namespace ZRVistaformControls::KnobMath {

// The range the knob works over: bounds the wrong way round, equal, or not both finite collapse
// to the lower bound (0 when that is not a number either).
ClosedRange<double> usableRange(ClosedRange<double> range);

// Where the value stands, 0 at the lower bound and 1 at the upper, limited to 0...1; 0 on an
// empty range and for a value that is not a number.
double fraction(double value, ClosedRange<double> range);

// The value limited to the range and moved to the nearest whole number of steps above the lower
// bound (the upper bound itself stays reachable); a step that is not a positive number snaps
// nothing.
double snapped(double value, ClosedRange<double> range, double step);

// The indicator's angle for a fraction of the range, from `minimum` (0) to `maximum` (1),
// measured clockwise from straight down.
ui::Angle angle(double fraction, ui::Angle minimum, ui::Angle maximum);

// The point at `radius` from `centre` in the direction of `angle` (clockwise from straight down,
// on a screen whose y grows downwards).
ui::Point pointAt(ui::Point centre, double radius, ui::Angle angle);

} // namespace ZRVistaformControls::KnobMath

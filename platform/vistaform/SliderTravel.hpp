#pragma once
// Where a value of a range lies along a control, and which value a pointer position means. Shared
// by the dual slider and the XY pad. Nothing here traps or returns NaN: a range whose bounds are
// the wrong way round, equal or not numbers collapses to its lower bound (0 when that is no
// number either), and its values all lie at the start of the travel.

#include "vistaform/ClosedRange.hpp"

namespace ZRVistaformControls {

// The range a control works in.
ClosedRange<double> usableRange(double lowerBound, double upperBound);

// The value's place in the range, 0 at the lower bound and 1 at the upper one, limited to that.
double fractionOf(double value, const ClosedRange<double>& range);

// The value at a fraction of the range, on the step grid that starts at the lower bound and
// limited to the range. A step that is not a positive number snaps to nothing.
double valueAt(double fraction, const ClosedRange<double>& range, double step);
double snapped(double value, const ClosedRange<double>& range, double step);

// A handle of `handleSize` moving along `length`, kept `inset` clear of both ends.
struct SliderTravel {
    double length = 0;
    double handleSize = 0;
    double inset = 0;

    // How far the handle's leading edge moves from one end to the other (never negative).
    double distance() const;
    // The handle's leading edge at a fraction.
    double handleOffset(double fraction) const;
    // The fraction that puts the handle's centre under `position`, limited to 0...1.
    double fractionAt(double position) const;
};

} // namespace ZRVistaformControls

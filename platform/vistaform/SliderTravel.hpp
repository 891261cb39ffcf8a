#pragma once
// A handle moving along a control, kept clear of both ends: where a value puts it and which value
// a pointer position means, on the slider maths (SliderMath.hpp). Shared by the dual slider and
// the XY pad.

#include "vistaform/ClosedRange.hpp"

namespace ZRVistaformControls {

// The range a control works in: bounds the wrong way round, equal or not numbers collapse to the
// lower bound (0 when that is no number either), whose values all lie at the start of the travel.
ClosedRange<double> usableRange(double lowerBound, double upperBound);

// A handle of `handleSize` moving along `length`, kept `inset` clear of both ends.
struct SliderTravel {
    double length = 0;
    double handleSize = 0;
    double inset = 0;

    // How far the handle's leading edge moves from one end to the other (never negative).
    double distance() const;
    // The handle's leading edge for a value, its ends at those of the travel.
    double handleOffset(double value, const ClosedRange<double>& bounds) const;
    // The value that puts the handle's centre under `position`, within the bounds (not snapped).
    double valueAt(double position, const ClosedRange<double>& bounds) const;
};

} // namespace ZRVistaformControls

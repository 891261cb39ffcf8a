#include "vistaform/SliderTravel.hpp"

#include <cmath>

#include "vistaform/KnobMath.hpp"
#include "vistaform/SliderMath.hpp"

namespace ZRVistaformControls {

// One rule for every control: the knob's, which also collapses a span too wide for a double.
ClosedRange<double> usableRange(double lowerBound, double upperBound) { return KnobMath::usableRange({lowerBound, upperBound}); }

double SliderTravel::distance() const {
    const double d = length - 2 * inset - handleSize;
    return d > 0 && std::isfinite(d) ? d : 0.0;
}

double SliderTravel::handleOffset(double value, const ClosedRange<double>& bounds) const {
    return inset + SliderMath::distanceFrom(value, distance(), bounds, handleSize / 2);
}

double SliderTravel::valueAt(double position, const ClosedRange<double>& bounds) const {
    return SliderMath::valueAt(position - inset, distance(), bounds, handleSize / 2);
}

} // namespace ZRVistaformControls

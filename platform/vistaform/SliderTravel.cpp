#include "vistaform/SliderTravel.hpp"

#include <cmath>

#include "vistaform/SliderMath.hpp"

namespace ZRVistaformControls {

ClosedRange<double> usableRange(double lowerBound, double upperBound) {
    const double lower = std::isfinite(lowerBound) ? lowerBound : 0.0;
    if (!std::isfinite(upperBound) || !(lower < upperBound)) return {lower, lower};
    return {lower, upperBound};
}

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

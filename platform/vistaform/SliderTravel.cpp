#include "vistaform/SliderTravel.hpp"

#include <algorithm>
#include <cmath>

namespace ZRVistaformControls {

ClosedRange<double> usableRange(double lowerBound, double upperBound) {
    const double lower = std::isfinite(lowerBound) ? lowerBound : 0.0;
    if (!std::isfinite(upperBound) || !(lower < upperBound)) return {lower, lower};
    return {lower, upperBound};
}

double fractionOf(double value, const ClosedRange<double>& range) {
    const double width = range.upperBound - range.lowerBound;
    if (!(width > 0) || !std::isfinite(width) || std::isnan(value)) return 0.0;
    return std::clamp((value - range.lowerBound) / width, 0.0, 1.0);
}

double snapped(double value, const ClosedRange<double>& range, double step) {
    if (std::isnan(value)) return range.lowerBound;
    double result = value;
    if (step > 0 && std::isfinite(step)) {
        result = range.lowerBound + std::round((value - range.lowerBound) / step) * step;
    }
    return std::clamp(result, range.lowerBound, std::max(range.lowerBound, range.upperBound));
}

double valueAt(double fraction, const ClosedRange<double>& range, double step) {
    const double f = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    return snapped(range.lowerBound + f * (range.upperBound - range.lowerBound), range, step);
}

double SliderTravel::distance() const {
    const double d = length - 2 * inset - handleSize;
    return d > 0 && std::isfinite(d) ? d : 0.0;
}

double SliderTravel::handleOffset(double fraction) const {
    const double f = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    return inset + f * distance();
}

double SliderTravel::fractionAt(double position) const {
    const double d = distance();
    if (d == 0 || std::isnan(position)) return 0.0;
    return std::clamp((position - inset - handleSize / 2) / d, 0.0, 1.0);
}

} // namespace ZRVistaformControls

/*
 * Translates between a bound value and its place in the range, limiting the result in both
 * directions.
 */
#include "vistaform/ValueConfiguration.hpp"

#include "vistaform/Numeric.hpp"

namespace ZRVistaformControls {

double ValueConfiguration::fraction() const { return clamped(convert(value.get(), range, {0.0, 1.0}), {0.0, 1.0}); }

void ValueConfiguration::setFraction(double place) const { value.set(clamped(convert(clamped(place, {0.0, 1.0}), {0.0, 1.0}, range), range)); }

} // namespace ZRVistaformControls

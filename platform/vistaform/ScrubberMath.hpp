#pragma once
// How a scrubber maps a drag and an accessibility step onto its range. Values are reals here; an
// integer scrubber passes `integral` and gets whole numbers back. A range the wrong way round is
// taken as its lower bound alone, and a result that is no number is no result.

#include <optional>

#include "vistaform/ClosedRange.hpp"

namespace ZRVistaformControls::ScrubberMath {

// Points of vertical drag that cover the whole range, unless the scrubber is given another.
inline constexpr double defaultSensitivity = 300;

// The value a drag reaches from `start` after moving `distance` points up (down is negative):
// `sensitivity` points span the range; snapped to multiples of `step` from the lower bound (no
// snapping when the step is not positive), limited to the range, whole when `integral`.
std::optional<double> draggedValue(double start, double distance, ClosedRange<double> range, double step,
                                   double sensitivity, bool integral);

// One accessibility step from `current`: by `step`, or a tenth of the range when the step is not
// positive, limited to the range. A whole-number step that truncates back to `current` moves one
// unit. None when there is nowhere to go.
std::optional<double> steppedValue(double current, bool up, ClosedRange<double> range, double step, bool integral);

// A real as a whole number toward zero, the nearest end beyond the 64-bit range; 0 for no number.
long long truncatedInteger(double value);
// The nearest whole number, halves away from zero, saturating as above.
long long roundedInteger(double value);

} // namespace ZRVistaformControls::ScrubberMath

#pragma once
// The range a control is given from a slider view model's bounds. A minimum above the maximum
// collapses the range to the minimum, so no control traps on it or proposes a value beyond what
// the host reported.

#include "vistaform/ClosedRange.hpp"

namespace ZRTonewrightUI {

template <class T>
constexpr ZRVistaformControls::ClosedRange<T> sliderRange(T minValue, T maxValue) {
    if (!(minValue <= maxValue)) return {minValue, minValue};
    return {minValue, maxValue};
}

} // namespace ZRTonewrightUI

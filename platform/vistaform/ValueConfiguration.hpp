#pragma once
// One editable coordinate of a display: a two-way binding of a real number, its closed range, a
// neutral value and an editing callback (true when a drag begins, false when it ends). A display
// writes only through the binding and frames every drag with the callback.

#include <functional>

#include "ui/ui.hpp"
#include "vistaform/ClosedRange.hpp"

namespace ZRVistaformControls {

struct ValueConfiguration {
    ui::Binding<double> value;
    ClosedRange<double> range;
    double neutralValue;
    std::function<void(bool)> onEditingChanged;

    ValueConfiguration(ui::Binding<double> boundValue, ClosedRange<double> in, double neutral, std::function<void(bool)> editingChanged)
        : value(std::move(boundValue)), range(in), neutralValue(neutral),
          onEditingChanged(editingChanged ? std::move(editingChanged) : [](bool) {}) {}

    // The value's place in the range, 0...1; an empty range or a value that is no number gives 0.
    double fraction() const;
    // Writes the value at that place of the range, limited to the range.
    void setFraction(double fraction) const;
};

} // namespace ZRVistaformControls

#pragma once
// A rotary knob over a value binding. A vertical drag turns it (up raises the value, the whole
// range over `dragDistance` points, ten times finer with shift), a double click returns it to its
// default value, and assistive technologies step it. The knob writes only its binding, and
// frames every edit with onEditingChanged: true when the edit begins, false when it ends, once
// each per drag whatever happens to the view in between. While another drag holds the knob, a
// second pointer's drag is ignored. Disabled, it writes nothing, but a drag under way still ends.
// Its look comes from the knob style and the knob colours of the environment.
//
//   Knob(valueBinding, {0, 1}, 0.01, 0, 0.5, [model](bool editing) { ... })

#include <functional>
#include <string>
#include <string_view>

#include "ui/ui.hpp"
#include "vistaform/ClosedRange.hpp"

namespace ZRVistaformControls {

struct Knob : ui::Modifiable<Knob> {
    static constexpr std::string_view name = "Knob";
    static constexpr double dragDistance = 200;
    static constexpr double fineDragFactor = 0.1;

    ui::Binding<double> value;
    // A range the wrong way round or empty works as its lower bound alone.
    ClosedRange<double> range;
    double step;
    double neutralValue;
    double defaultValue;
    std::function<void(bool)> onEditingChanged;

    Knob(ui::Binding<double> valueBinding, ClosedRange<double> bounds, double stepSize, double neutral, double defaultPosition,
         std::function<void(bool)> editingChanged = {})
        : value(std::move(valueBinding)), range(bounds), step(stepSize), neutralValue(neutral),
          defaultValue(defaultPosition), onEditingChanged(std::move(editingChanged)) {}

    ui::View body(ui::Context& ctx) const;

    // The value as assistive technologies hear it: its whole percent of the range, "0%" on an empty one.
    static std::string percentText(double value, ClosedRange<double> range);
};

} // namespace ZRVistaformControls

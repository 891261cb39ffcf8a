#pragma once
// The library's value slider: a control over one real value in a closed range, drawn by the
// value-slider style in the environment (the vertical default where nobody set one).
//
//   ValueSlider(value, "", {0, 100}, 1, std::nullopt, 0, 50, [](bool editing) { ... })
//       .modifier(valueSliderStyle(std::make_shared<DefaultHorizontalValueSliderStyle>(SliderType::regular)))
//
// The control writes only its value binding, and only inside an edit it reports through its
// editing callback (true when the edit begins, false when it ends): a drag, a reset, an
// accessibility increment or decrement. The reports balance whatever its style sends (a second
// begin or an end without a begin is dropped, a write outside an edit is framed as one), and a
// value equal to the edit's previous write is not written again. Every write lies within the
// bounds, on the step. A range whose lower bound lies above its upper one is taken as the lower
// bound alone.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/ui.hpp"
#include "vistaform/ClosedRange.hpp"
#include "vistaform/ParameterUnit.hpp"

namespace ZRVistaformControls {

// What a style draws and edits. The value binding already keeps writes within the bounds and on
// the step; the bounds are never reversed.
struct ValueSliderStyleConfiguration {
    ui::Binding<double> value;
    ClosedRange<double> bounds;
    double defaultValue = 0;
    double neutralValue = 0;
    std::function<void(bool)> onEditingChanged;
    // The step the binding rounds to; 0 for none.
    double step = 0;
};

class ValueSliderStyle {
public:
    virtual ~ValueSliderStyle() = default;
    virtual ui::View makeBody(const ValueSliderStyleConfiguration& configuration) const = 0;

    // A drag (from a press anywhere on the view it is attached to) that sets the value under the
    // pointer along a horizontal track of `size`, the handle's centre following the pointer
    // `handleInset` / 2 in from either end; framed by the editing callback.
    ui::DragGesture horizontalDragGesture(const ValueSliderStyleConfiguration& configuration, ui::Size size,
                                          double handleInset) const;
    // The same up a vertical track: the bottom is the lower bound.
    ui::DragGesture verticalDragGesture(const ValueSliderStyleConfiguration& configuration, ui::Size size,
                                        double handleInset) const;
};

struct ValueSliderStyleKey {
    using Value = std::shared_ptr<const ValueSliderStyle>;
    static Value defaultValue();
};

struct ValueSliderStyleModifier {
    static constexpr std::string_view name = "valueSliderStyle";
    std::shared_ptr<const ValueSliderStyle> style;

    std::string describe() const { return ui::styleName(style); }
    // A null style leaves the one above in place.
    void applyEnvironment(ui::EnvironmentValues& environment) const {
        if (style) environment.set<ValueSliderStyleKey>(style);
    }
};

inline ValueSliderStyleModifier valueSliderStyle(std::shared_ptr<const ValueSliderStyle> style) {
    return ValueSliderStyleModifier{std::move(style)};
}

// The gestures that return a control to its default: a double click. `action` is the whole
// reset, its edit framing included.
struct ResetGesturesModifier {
    static constexpr std::string_view name = "resetGestures";
    std::function<void()> action;

    ui::View body(const ui::View& content, ui::Context& ctx) const;
};

inline ResetGesturesModifier resetGestures(std::function<void()> action) { return ResetGesturesModifier{std::move(action)}; }

// The reset every slider style offers, for resetGestures: the default value as one edit, also when
// the slider stands there already.
std::function<void()> resetAction(const std::shared_ptr<const ValueSliderStyleConfiguration>& configuration);

struct ValueSlider {
    static constexpr std::string_view name = "ValueSlider";

    ui::Binding<double> value;
    std::string labelString;
    ClosedRange<double> bounds;
    double step = 0;
    std::optional<ParameterUnit> unit;
    double neutralValue = 0;
    double defaultValue = 0;
    std::function<void(bool)> onEditingChanged;

    ValueSlider(ui::Binding<double> value, std::string labelString, ClosedRange<double> range, double step,
                std::optional<ParameterUnit> unit, double neutralValue, double defaultValue,
                std::function<void(bool)> onEditingChanged);

    // The bounds the control works in: reversed ones collapse to the lower bound.
    ClosedRange<double> effectiveBounds() const;

    ui::View body(ui::Context& ctx) const;
};

// The value as a slider says it to assistive technologies: whole numbers without a fraction,
// others with up to two decimals.
std::string sliderValueText(double value);

} // namespace ZRVistaformControls

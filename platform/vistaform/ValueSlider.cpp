#include "vistaform/ValueSlider.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "vistaform/DefaultValueSliderStyles.hpp"
#include "vistaform/SliderMath.hpp"

namespace ZRVistaformControls {

namespace {

// One edit that writes `target`, unless the value already is there.
void editOnce(const ValueSliderStyleConfiguration& configuration, double target) {
    if (configuration.value.get() == target) return;
    configuration.onEditingChanged(true);
    configuration.value.set(target);
    configuration.onEditingChanged(false);
}

ui::DragGesture dragAlong(const ValueSliderStyleConfiguration& configuration, double length, double handleInset,
                          bool vertical) {
    const double available = length - handleInset;
    const double inset = handleInset * 0.5;
    auto write = [configuration, available, inset, length, vertical](const ui::DragValue& drag) {
        const double along = vertical ? length - drag.location.y : drag.location.x;
        const double target = SliderMath::valueAt(along, available, configuration.bounds, inset);
        // The binding snaps; a position that stays on the current step writes nothing.
        const double current = configuration.value.get();
        if (SliderMath::snapped(target, configuration.bounds, configuration.step) == current) return;
        configuration.value.set(target);
    };
    ui::DragGesture gesture;
    // A hair of movement: a click stays a click, so a double click can reset.
    gesture.minimumDistance = 1;
    gesture.onBegan = [configuration, write](const ui::DragValue& drag) {
        configuration.onEditingChanged(true);
        write(drag);
    };
    gesture.onChanged = write;
    gesture.onEnded = [configuration, write](const ui::DragValue& drag) {
        write(drag);
        configuration.onEditingChanged(false);
    };
    return gesture;
}

} // namespace

ui::DragGesture ValueSliderStyle::horizontalDragGesture(const ValueSliderStyleConfiguration& configuration, ui::Size size,
                                                        double handleInset) const {
    return dragAlong(configuration, size.width, handleInset, false);
}

ui::DragGesture ValueSliderStyle::verticalDragGesture(const ValueSliderStyleConfiguration& configuration, ui::Size size,
                                                      double handleInset) const {
    return dragAlong(configuration, size.height, handleInset, true);
}

ValueSliderStyleKey::Value ValueSliderStyleKey::defaultValue() {
    static const Value style = std::make_shared<const DefaultVerticalValueSliderStyle>();
    return style;
}

ui::View ResetGesturesModifier::body(const ui::View& content, ui::Context&) const {
    return content.gesture(ui::TapGesture{2, action});
}

ValueSlider::ValueSlider(ui::Binding<double> binding, std::string label, ClosedRange<double> range, double sliderStep,
                         std::optional<ParameterUnit> sliderUnit, double neutral, double defaultSliderValue,
                         std::function<void(bool)> editingChanged)
    : value(std::move(binding)), labelString(std::move(label)), bounds(range), step(sliderStep), unit(std::move(sliderUnit)),
      neutralValue(neutral), defaultValue(defaultSliderValue), onEditingChanged(std::move(editingChanged)) {}

ClosedRange<double> ValueSlider::effectiveBounds() const {
    if (bounds.upperBound < bounds.lowerBound) return {bounds.lowerBound, bounds.lowerBound};
    return bounds;
}

namespace {

// The edit a slider has open, kept across the view's rebuilds.
struct OpenEdit {
    bool open = false;
    std::optional<double> written;
};

// What the style gets: the value binding snapped, limited and framed, the callback balanced.
ValueSliderStyleConfiguration configurationOf(const ValueSlider& slider, const std::shared_ptr<OpenEdit>& edit) {
    const auto range = slider.effectiveBounds();
    const double step = slider.step > 0 && std::isfinite(slider.step) ? slider.step : 0;
    auto callback = slider.onEditingChanged;
    auto report = [callback, edit](bool editing) {
        if (edit->open == editing) return;
        edit->open = editing;
        edit->written.reset();
        if (callback) callback(editing);
    };
    auto binding = slider.value;
    ui::Binding<double> framedValue([binding] { return binding.get(); },
                                    [binding, range, step, edit, report](double written) {
                                        if (std::isnan(written)) return;
                                        const double value = SliderMath::snapped(written, range, step);
                                        if (!edit->open) {
                                            report(true);
                                            binding.set(value);
                                            report(false);
                                            return;
                                        }
                                        if (edit->written == value) return;
                                        edit->written = value;
                                        binding.set(value);
                                    });
    return ValueSliderStyleConfiguration{std::move(framedValue), range, SliderMath::snapped(slider.defaultValue, range, 0),
                                         SliderMath::snapped(slider.neutralValue, range, 0), std::move(report), step};
}

} // namespace

ui::View ValueSlider::body(ui::Context& ctx) const {
    const auto style = ctx.environment<ValueSliderStyleKey>();
    const auto config = configurationOf(*this, ctx.stateObject<OpenEdit>("edit", [] { return std::make_shared<OpenEdit>(); }));
    const double range = config.bounds.upperBound - config.bounds.lowerBound;
    const double increment = step > 0 && std::isfinite(step) ? step : range / 10;
    std::string valueText = sliderValueText(config.value.get());
    if (unit && !unit->unit.empty()) valueText += " " + unit->unit;
    return style->makeBody(config)
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(labelString)
        .accessibilityValue(std::move(valueText))
        .accessibilityAdjustableAction([config, increment](ui::AccessibilityAdjustmentDirection direction) {
            const double sign = direction == ui::AccessibilityAdjustmentDirection::increment ? 1 : -1;
            const double current = std::clamp(config.value.get(), config.bounds.lowerBound, config.bounds.upperBound);
            editOnce(config, SliderMath::snapped(current + sign * increment, config.bounds, 0));
        });
}

std::string sliderValueText(double value) {
    if (!std::isfinite(value)) return "";
    const double rounded = std::round(value * 100) / 100;
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded,
                                            std::chars_format::fixed, 2);
    if (error != std::errc()) return "";
    std::string text(buffer, end);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

} // namespace ZRVistaformControls

/*
 * Builds the slider view: the style found in the environment draws it, working from a
 * configuration made here. Writes from drags, resets and accessibility adjustments go through that
 * configuration's binding into one shared channel, which snaps them to range and step and pairs
 * the editing callback's calls. The record of the open edit lives in the view's state, so a drag
 * carries on when the view is rebuilt under it.
 */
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
    // An adjustment at the end of the range has nowhere to go; returning here spares the caller an
    // empty pair of editing calls.
    if (configuration.value.get() == target) return;
    configuration.onEditingChanged(true);
    configuration.value.set(target);
    configuration.onEditingChanged(false);
}

// Sets the value under the pointer. Holds the configuration shared, so that the gesture's three
// handlers copy a pointer, not the configuration's callbacks.
struct DragWriter {
    std::shared_ptr<const ValueSliderStyleConfiguration> configuration;
    double available;
    double inset;
    double length;
    bool vertical;

    void operator()(const ui::DragValue& drag) const {
        const auto& c = *configuration;
        // y grows downwards while the value grows upwards, so it is measured from the bottom: with
        // length 100, y = 30 lies 70 along.
        const double along = vertical ? length - drag.location.y : drag.location.x;
        const double target = SliderMath::valueAt(along, available, c.bounds, inset);
        // The binding snaps; a position that stays on the current step writes nothing.
        if (SliderMath::snapped(target, c.bounds, c.step) == c.value.get()) return;
        c.value.set(target);
    }
};

ui::DragGesture dragAlong(const ValueSliderStyleConfiguration& configuration, double length, double handleInset,
                          bool vertical) {
    // Half the handle is kept free at each end: length 100 and handleInset 20 leave 80 of travel
    // with an inset of 10, so a pointer at 10 means the lower bound and one at 90 the upper.
    const DragWriter write{std::make_shared<const ValueSliderStyleConfiguration>(configuration), length - handleInset,
                           handleInset * 0.5, length, vertical};
    ui::DragGesture gesture;
    // A hair of movement: a click stays a click, so a double click can reset.
    gesture.minimumDistance = 1;
    gesture.onBegan = [write](const ui::DragValue& drag) {
        write.configuration->onEditingChanged(true);
        write(drag);
    };
    gesture.onChanged = write;
    gesture.onEnded = [write](const ui::DragValue& drag) {
        // The last position goes out before the edit closes; in the other order this write would
        // count as a separate edit.
        write(drag);
        write.configuration->onEditingChanged(false);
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
    // One shared style, made on the first call, for sliders with no style set above them.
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
    // A reversed range collapses to its lower bound: 5...2 becomes 5...5, which gives later
    // clamping an ordered pair.
    if (bounds.upperBound < bounds.lowerBound) return {bounds.lowerBound, bounds.lowerBound};
    return bounds;
}

namespace {

// The edit a slider has open, kept across the view's rebuilds.
struct OpenEdit {
    bool open = false;
    // The last value written in the current edit; empty until the first write and cleared whenever
    // an edit opens or closes.
    std::optional<double> written;
};

// What a slider's configuration writes through: one shared object, so that each closure of the
// configuration holds a pointer only.
struct EditChannel {
    ui::Binding<double> binding;
    std::function<void(bool)> callback;
    ClosedRange<double> range;
    double step;
    std::shared_ptr<OpenEdit> edit;

    void report(bool editing) const {
        // A repeated begin or end is dropped, so the callback sees true and false strictly in
        // turn.
        if (edit->open == editing) return;
        // The state changes before the callback runs, so a callback that leads back here finds the
        // new state.
        edit->open = editing;
        edit->written.reset();
        if (callback) callback(editing);
    }
    void write(double written) const {
        // Snapping would turn NaN into the lower bound and make the slider jump, so it is dropped
        // first.
        if (std::isnan(written)) return;
        const double value = SliderMath::snapped(written, range, step);
        // Outside a drag the write opens and closes its own edit, so the caller still gets true,
        // the value, then false.
        if (!edit->open) {
            report(true);
            binding.set(value);
            report(false);
            return;
        }
        // Compares with what this edit last wrote, not with the binding, so moving within one step
        // sets the binding once.
        if (edit->written == value) return;
        edit->written = value;
        binding.set(value);
    }
};

// What the style gets: the value binding snapped, limited and framed, the callback balanced.
ValueSliderStyleConfiguration configurationOf(const ValueSlider& slider, const std::shared_ptr<OpenEdit>& edit) {
    const auto range = slider.effectiveBounds();
    // A negative, NaN or infinite step becomes 0, which snapped() takes as no rounding.
    const double step = slider.step > 0 && std::isfinite(slider.step) ? slider.step : 0;
    auto channel = std::make_shared<const EditChannel>(EditChannel{slider.value, slider.onEditingChanged, range, step, edit});
    // The default and neutral values are limited to the range but not rounded, as step 0 is
    // passed. Writing the default does round it: in 0...1 with step 0.4, a default of 0.5 is
    // stored as 0.4.
    return ValueSliderStyleConfiguration{
        ui::Binding<double>([channel] { return channel->binding.get(); }, [channel](double written) { channel->write(written); }),
        range, SliderMath::snapped(slider.defaultValue, range, 0), SliderMath::snapped(slider.neutralValue, range, 0),
        [channel](bool editing) { channel->report(editing); }, step};
}

} // namespace

ui::View ValueSlider::body(ui::Context& ctx) const {
    const auto style = ctx.environment<ValueSliderStyleKey>();
    const auto config = configurationOf(*this, ctx.stateObject<OpenEdit>("edit", [] { return std::make_shared<OpenEdit>(); }));
    const double range = config.bounds.upperBound - config.bounds.lowerBound;
    // Without a usable step, one accessibility adjustment moves a tenth of the range, for instance
    // 5 in 0...50.
    const double increment = step > 0 && std::isfinite(step) ? step : range / 10;
    std::string valueText = sliderValueText(config.value.get());
    if (unit && !unit->unit.empty()) valueText += " " + unit->unit;
    return style->makeBody(config)
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(labelString)
        .accessibilityValue(std::move(valueText))
        .accessibilityAdjustableAction([shared = std::make_shared<const ValueSliderStyleConfiguration>(config),
                                        increment](ui::AccessibilityAdjustmentDirection direction) {
            const auto& c = *shared;
            const double sign = direction == ui::AccessibilityAdjustmentDirection::increment ? 1 : -1;
            // The binding's getter passes the caller's value through unlimited, so it is brought
            // into the range before the increment is added.
            const double current = std::clamp(c.value.get(), c.bounds.lowerBound, c.bounds.upperBound);
            // Step 0 just limits the target here; rounding to the slider's step happens in the
            // binding's write.
            editOnce(c, SliderMath::snapped(current + sign * increment, c.bounds, 0));
        });
}

std::string sliderValueText(double value) {
    if (!std::isfinite(value)) return "";
    const double rounded = std::round(value * 100) / 100;
    char buffer[64];
    // Negative zero compares equal to 0 and is replaced, so -0.001 reads "0" and not "-0".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded,
                                            std::chars_format::fixed, 2);
    // A number too long for the buffer, such as 1e70 with its 71 digits, gives an empty text.
    if (error != std::errc()) return "";
    std::string text(buffer, end);
    while (text.back() == '0') text.pop_back();
    // The two fixed decimals put a point in the text, which stops the loop above: "100.00" shrinks
    // to "100." and then "100", and "2.50" to "2.5".
    if (text.back() == '.') text.pop_back();
    return text;
}

// The returned action shares the configuration, so it stays valid after the view that made it is
// gone. Unlike editOnce it does not compare first: the editing calls come even when the value
// already is the default.
std::function<void()> resetAction(const std::shared_ptr<const ValueSliderStyleConfiguration>& configuration) {
    return [configuration] {
        configuration->onEditingChanged(true);
        configuration->value.set(configuration->defaultValue);
        configuration->onEditingChanged(false);
    };
}

} // namespace ZRVistaformControls

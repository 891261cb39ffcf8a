#pragma once
// Two handles on one track: a range with a lower and an upper end, each handle written through its
// own binding. The control writes only its bindings while the user drags or steps a handle, and
// frames every edit with its editing callback, naming the handle: (edit, true) when the edit
// begins, (edit, false) when it ends.
//
//   DualSlider<std::int64_t>(lower, upper, 0, 100, {0, 100}, 1, DualSliderMode::bounded,
//                            [](DualSliderEdit edit, bool began) { ... })
//       .modifier(dualSliderStyle(DualSliderGenericStyle(...)));
//
// The look and the gestures are the style's (DualSliderStyle below), set above the control.
// A range whose bounds are the wrong way round or equal collapses to its lower bound.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/ui.hpp"
#include "vistaform/ClosedRange.hpp"
#include "vistaform/SliderTravel.hpp"

namespace ZRVistaformControls {

// How the handles meet: `bounded` keeps the lower handle at or below the upper one (by the style's
// minimum distance); `unbounded` lets each handle travel the whole range.
enum class DualSliderMode : std::uint8_t { bounded, unbounded };

// The handle an edit moves.
enum class DualSliderEdit : std::uint8_t { upper, lower };

std::string_view nameOf(DualSliderMode mode);
std::string_view nameOf(DualSliderEdit edit);

// What a style gets, in the control's units as reals; the bounds are already usable.
struct DualSliderStyleConfiguration {
    ui::Binding<double> lowerValue;
    ui::Binding<double> upperValue;
    double defaultLowerValue = 0;
    double defaultUpperValue = 0;
    ClosedRange<double> bounds = {0, 1};
    double step = 0;
    DualSliderMode mode = DualSliderMode::bounded;
    std::function<void(DualSliderEdit, bool)> onEditingChanged = {};
};

class DualSliderStyle {
public:
    virtual ~DualSliderStyle() = default;
    virtual ui::View makeBody(const DualSliderStyleConfiguration& configuration) const = 0;
};

struct DualSliderStyleKey {
    using Value = std::shared_ptr<const DualSliderStyle>;
    // The library's own look: DualSliderGenericStyle with its default pieces.
    static Value defaultValue();
};

struct DualSliderStyleModifier {
    static constexpr std::string_view name = "dualSliderStyle";
    std::shared_ptr<const DualSliderStyle> style;

    std::string describe() const { return ui::styleName(style); }
    // A null style leaves the one above in place.
    void applyEnvironment(ui::EnvironmentValues& environment) const {
        if (style) environment.set<DualSliderStyleKey>(style);
    }
};

inline DualSliderStyleModifier dualSliderStyle(std::shared_ptr<const DualSliderStyle> style) {
    return DualSliderStyleModifier{std::move(style)};
}
template <class Style>
requires std::derived_from<Style, DualSliderStyle> DualSliderStyleModifier dualSliderStyle(Style style) {
    return DualSliderStyleModifier{std::make_shared<const Style>(std::move(style))};
}

// A real as a value of T: integers round to the nearest and saturate; no number gives none.
template <class T>
std::optional<T> dualSliderValue(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    if constexpr (std::integral<T>) {
        if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
        if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
        return static_cast<T>(std::llround(value));
    } else {
        return static_cast<T>(value);
    }
}

// The control in its integer and its real form, chosen by T.
template <class T>
requires(std::integral<T> || std::floating_point<T>) struct DualSlider : ui::Modifiable<DualSlider<T>> {
    static constexpr std::string_view name = "DualSlider";

    ui::Binding<T> valueLo;
    ui::Binding<T> valueHi;
    T defaultValueLo;
    T defaultValueHi;
    ClosedRange<T> bounds;
    T step;
    DualSliderMode mode;
    std::function<void(DualSliderEdit, bool)> onEditingChanged;

    DualSlider(ui::Binding<T> lower, ui::Binding<T> upper, T defaultLower, T defaultUpper, ClosedRange<T> range, T stride,
               DualSliderMode sliderMode, std::function<void(DualSliderEdit, bool)> editingChanged)
        : valueLo(std::move(lower)), valueHi(std::move(upper)), defaultValueLo(defaultLower), defaultValueHi(defaultUpper),
          bounds(range), step(stride), mode(sliderMode), onEditingChanged(std::move(editingChanged)) {}

    DualSliderStyleConfiguration configuration() const {
        auto write = [](const ui::Binding<T>& binding) {
            return [binding](double value) {
                if (auto converted = dualSliderValue<T>(value)) binding.set(*converted);
            };
        };
        auto read = [](const ui::Binding<T>& binding) { return [binding] { return static_cast<double>(binding.get()); }; };
        return DualSliderStyleConfiguration{
            .lowerValue = ui::Binding<double>(read(valueLo), write(valueLo)),
            .upperValue = ui::Binding<double>(read(valueHi), write(valueHi)),
            .defaultLowerValue = static_cast<double>(defaultValueLo),
            .defaultUpperValue = static_cast<double>(defaultValueHi),
            .bounds = usableRange(static_cast<double>(bounds.lowerBound), static_cast<double>(bounds.upperBound)),
            .step = static_cast<double>(step),
            .mode = mode,
            .onEditingChanged = onEditingChanged ? onEditingChanged : [](DualSliderEdit, bool) {},
        };
    }

    std::string attributes() const {
        return "lower: " + ui::describe(static_cast<double>(valueLo.get())) +
               ", upper: " + ui::describe(static_cast<double>(valueHi.get()));
    }

    ui::View body(ui::Context& ctx) const { return ctx.environment<DualSliderStyleKey>()->makeBody(configuration()); }
};

} // namespace ZRVistaformControls

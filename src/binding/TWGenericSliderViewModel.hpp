#pragma once
// The one state object of a slider-like control. The view reads it and reports every gesture
// through sliderAction; it never writes value itself, which follows the host.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "binding/TWSliderValueProtocol.hpp"
#include "rx/Published.hpp"

namespace ZRTonewrightUI {

namespace TWGenericSliderText {
// percent as an integer percentage in the current locale ("25%" in English).
std::string percentText(std::int64_t percent);
} // namespace TWGenericSliderText

template <TWSliderValue T>
class TWGenericSliderViewModel : public rx::ObservableObject {
public:
    struct SliderAction {
        enum class Kind : std::uint8_t { setValue, startEditing, endEditing };

        static SliderAction setValue(T value) { return {Kind::setValue, value}; }
        static SliderAction startEditing() { return {Kind::startEditing, T(0)}; }
        static SliderAction endEditing() { return {Kind::endEditing, T(0)}; }

        Kind kind;
        T value; // only for setValue
        friend bool operator==(const SliderAction&, const SliderAction&) = default;
    };
    using SliderActionHandler = std::function<void(const SliderAction&)>;

    // The editors' placeholders: the range ends at 100 for reals and at 1 for integers.
    static constexpr T placeholderMaximum = TWSliderValueProtocol<T>::isReal ? T(100) : T(1);

    TWGenericSliderViewModel(T value, T minValue, T maxValue, T defaultValue, SliderActionHandler sliderAction)
        : value(this, value), minValue(minValue), maxValue(maxValue), defaultValue(defaultValue),
          neutralValue(minValue), sliderAction(sliderAction ? std::move(sliderAction) : placeholderAction()) {}

    static std::shared_ptr<TWGenericSliderViewModel> make(T value = T(0), T minValue = T(0),
                                                          T maxValue = placeholderMaximum, T defaultValue = T(0),
                                                          SliderActionHandler sliderAction = {}) {
        return std::make_shared<TWGenericSliderViewModel>(value, minValue, maxValue, defaultValue,
                                                          std::move(sliderAction));
    }

    rx::Published<T> value;
    T minValue;
    T maxValue;
    T defaultValue;
    T step = T(1);
    T neutralValue;
    SliderActionHandler sliderAction;
    std::string accessibilityValue;

    // The fraction of the range the value stands at; 0 when the range has no width, also when its
    // minimum lies above its maximum (such a range is its minimum alone).
    double normalizedValue() const {
        const double min = TWSliderValueProtocol<T>::doubleValue(minValue);
        const double width = TWSliderValueProtocol<T>::doubleValue(maxValue) - min;
        if (!(width > 0)) return 0;
        const double fraction = (TWSliderValueProtocol<T>::doubleValue(value.get()) - min) / width;
        return std::isfinite(fraction) ? fraction : 0;
    }
    // Whether a drag reported to the creation placeholder is still under way, forgetting it: the
    // action that replaced the placeholder takes the drag over from its next report.
    bool takePlaceholderDrag() { return std::exchange(placeholderDragOpen_, false); }

    std::int64_t percentValue() const { return TWSliderValueProtocol<std::int64_t>::make(normalizedValue() * 100); }
    std::string percentAccessibilityValue() const { return TWGenericSliderText::percentText(percentValue()); }

private:
    // Does nothing but note whether a drag is open; the object is not copyable, so `this` holds.
    SliderActionHandler placeholderAction() {
        return [this](const SliderAction& action) {
            if (action.kind == SliderAction::Kind::startEditing) placeholderDragOpen_ = true;
            if (action.kind == SliderAction::Kind::endEditing) placeholderDragOpen_ = false;
        };
    }

    bool placeholderDragOpen_ = false;
};

} // namespace ZRTonewrightUI

#pragma once
// Two handles on one track, each bound to its own parameter. The view reports drags through
// sliderAction and never moves a handle itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "binding/TWSliderValueProtocol.hpp"
#include "rx/Published.hpp"

namespace ZRTonewrightUI {

enum class TWDualSliderBoundary : std::uint8_t { lower, upper };

template <TWSliderValue T>
class TWGenericDualSliderViewModel : public rx::ObservableObject {
public:
    struct DualSliderAction {
        enum class Kind : std::uint8_t { startEditing, setValue, endEditing };

        static DualSliderAction startEditing(TWDualSliderBoundary boundary) { return {Kind::startEditing, T(0), boundary}; }
        static DualSliderAction setValue(T value, TWDualSliderBoundary boundary) { return {Kind::setValue, value, boundary}; }
        static DualSliderAction endEditing(TWDualSliderBoundary boundary) { return {Kind::endEditing, T(0), boundary}; }

        Kind kind;
        T value; // only for setValue
        TWDualSliderBoundary boundary;
        friend bool operator==(const DualSliderAction&, const DualSliderAction&) = default;
    };
    using SliderActionHandler = std::function<void(const DualSliderAction&)>;

    TWGenericDualSliderViewModel(T lowerValue, T upperValue, T minValue, T maxValue, T defaultLowerValue,
                                 T defaultUpperValue, T step, T minimumValueDistance, SliderActionHandler sliderAction)
        : lowerValue(this, lowerValue), upperValue(this, upperValue), minValue(minValue), maxValue(maxValue),
          defaultLowerValue(defaultLowerValue), defaultUpperValue(defaultUpperValue), step(step),
          minimumValueDistance(minimumValueDistance),
          sliderAction(sliderAction ? std::move(sliderAction) : placeholderAction()) {}

    // The creation defaults: 0...100 by 1 for integers, 0...1 by 0.001 for reals.
    static std::shared_ptr<TWGenericDualSliderViewModel> make() {
        constexpr bool real = TWSliderValueProtocol<T>::isReal;
        const T top = real ? T(1) : T(100);
        return std::make_shared<TWGenericDualSliderViewModel>(T(0), top, T(0), top, T(0), top,
                                                              TWSliderValueProtocol<T>::make(real ? 0.001 : 1), T(0),
                                                              SliderActionHandler{});
    }

    rx::Published<T> lowerValue;
    rx::Published<T> upperValue;
    T minValue;
    T maxValue;
    T defaultLowerValue;
    T defaultUpperValue;
    T step;
    T minimumValueDistance;
    SliderActionHandler sliderAction;
    std::string accessibilityLowerValue;
    std::string accessibilityUpperValue;

    // Whether a drag of the handle reported to the creation placeholder is still under way,
    // forgetting it: the action that replaced the placeholder takes the drag over.
    bool takePlaceholderDrag(TWDualSliderBoundary boundary) {
        return std::exchange(placeholderDragOpen_[static_cast<std::size_t>(boundary)], false);
    }

private:
    // Does nothing but note which drags are open; the object is not copyable, so `this` holds.
    SliderActionHandler placeholderAction() {
        return [this](const DualSliderAction& action) {
            auto& open = placeholderDragOpen_[static_cast<std::size_t>(action.boundary)];
            if (action.kind == DualSliderAction::Kind::startEditing) open = true;
            if (action.kind == DualSliderAction::Kind::endEditing) open = false;
        };
    }

    std::array<bool, 2> placeholderDragOpen_{};
};

} // namespace ZRTonewrightUI

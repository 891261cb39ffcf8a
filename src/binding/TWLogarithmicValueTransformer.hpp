#pragma once
// A control position 0...1 against a parameter value 0.01...16: the lower half of the control
// covers two decades (0.01 to 1), the upper half four octaves (1 to 16).

#include "binding/TWSliderValueProtocol.hpp"
#include "binding/TWValueTransformer.hpp"

namespace ZRTonewrightUI {

namespace TWLogarithmicMapping {
double positionToValue(double position);
double valueToPosition(double value);
} // namespace TWLogarithmicMapping

template <TWSliderValue T>
struct TWLogarithmicValueTransformer final : TWValueTransformer<T> {
    T forward(T position) const override {
        return TWSliderValueProtocol<T>::make(
            TWLogarithmicMapping::positionToValue(TWSliderValueProtocol<T>::doubleValue(position)));
    }
    T inverse(T value) const override {
        return TWSliderValueProtocol<T>::make(
            TWLogarithmicMapping::valueToPosition(TWSliderValueProtocol<T>::doubleValue(value)));
    }
};

template <TWSliderValue T>
struct TWInverseLogarithmicValueTransformer final : TWValueTransformer<T> {
    T forward(T value) const override { return TWLogarithmicValueTransformer<T>{}.inverse(value); }
    T inverse(T position) const override { return TWLogarithmicValueTransformer<T>{}.forward(position); }
};

} // namespace ZRTonewrightUI

#pragma once
// Value strategies: how a slider's value maps to its parameter and how it talks to the data source.

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "binding/TWLogarithmicValueTransformer.hpp"
#include "binding/TWSliderValueProtocol.hpp"
#include "binding/TWValueReading.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI::TWGenericSlider {

template <TWSliderValue T>
struct ValueStrategyProperties {
    T minValue;
    T maxValue;
    T neutralValue;
    T defaultValue;
    T step;
    friend bool operator==(const ValueStrategyProperties&, const ValueStrategyProperties&) = default;
};

template <TWSliderValue T>
class ValueStrategy {
public:
    using Value = T;
    virtual ~ValueStrategy() = default;
    virtual void startEditing() = 0;
    virtual void endEditing() = 0;
    virtual T value() = 0;
    virtual void setValue(T value) = 0;
    virtual ValueStrategyProperties<T> properties() = 0;
};

// What both strategies share: one parameter of the data source, edited in gestures that the data
// source's startEditing and endEditing frame.
template <TWSliderValue T>
class ParameterValueStrategy : public ValueStrategy<T> {
public:
    ParameterValueStrategy(const ParameterValueStrategy&) = delete;
    ParameterValueStrategy& operator=(const ParameterValueStrategy&) = delete;

    void startEditing() override { datasource_->startEditing(); }
    void endEditing() override { datasource_->endEditing(); }

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::string& parameterID() const { return parameterID_; }

protected:
    ParameterValueStrategy(std::shared_ptr<TonewrightUIDatasource> datasource, std::string parameterID)
        : datasource_(std::move(datasource)), parameterID_(std::move(parameterID)) {}

    // Absent or of another type reads as 0.
    T storedValue() const { return readAs<T>(datasource_->value(parameterID_)).value_or(T(0)); }
    // A value that is no number is never written, whatever the strategy made of the control's.
    void write(T value) {
        if (std::isfinite(TWSliderValueProtocol<T>::doubleValue(value))) datasource_->setValue(base::AnyValue(value), parameterID_);
    }

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::string parameterID_;
};

// Linear: the slider's value is the parameter's value.
template <TWSliderValue T>
class DefaultValueStrategy : public ParameterValueStrategy<T> {
public:
    DefaultValueStrategy(std::shared_ptr<TonewrightUIDatasource> datasource, std::string parameterID)
        : ParameterValueStrategy<T>(std::move(datasource), std::move(parameterID)) {}

    static std::shared_ptr<DefaultValueStrategy> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                      std::string parameterID) {
        return std::make_shared<DefaultValueStrategy>(std::move(datasource), std::move(parameterID));
    }

    T value() override { return this->storedValue(); }

    void setValue(T value) override { this->write(value); }

    // Missing bounds: minimum 0, maximum 1, neutral the minimum, default the neutral value. A bound
    // that is not a finite number counts as missing.
    ValueStrategyProperties<T> properties() override {
        const TWValueRange range = this->datasource()->valueRange(this->parameterID());
        auto bound = [](const std::optional<double>& part) -> std::optional<T> {
            if (auto finite = finiteBound(part)) return TWSliderValueProtocol<T>::make(*finite);
            return std::nullopt;
        };
        const T minimum = bound(range.minimum).value_or(T(0));
        const T maximum = bound(range.maximum).value_or(T(1));
        const T neutral = bound(range.neutralValue).value_or(minimum);
        const T defaultValue = bound(range.defaultValue).value_or(neutral);
        return {minimum, maximum, neutral, defaultValue, step(minimum, maximum)};
    }

    // Fine steps only for a real slider over exactly 0...1.
    virtual T step(T minimum, T maximum) const {
        if constexpr (TWSliderValueProtocol<T>::isReal) {
            if (TWSliderValueProtocol<T>::doubleValue(minimum) == 0.0 &&
                TWSliderValueProtocol<T>::doubleValue(maximum) == 1.0) {
                return TWSliderValueProtocol<T>::make(0.001);
            }
        }
        return T(1);
    }
};

// Position 0...1 on the control, parameter 0.01...16 on a logarithmic scale.
template <TWSliderValue T>
class LogarithmicValueStrategy : public ParameterValueStrategy<T> {
public:
    LogarithmicValueStrategy(std::shared_ptr<TonewrightUIDatasource> datasource, std::string parameterID)
        : ParameterValueStrategy<T>(std::move(datasource), std::move(parameterID)) {}

    static std::shared_ptr<LogarithmicValueStrategy> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                          std::string parameterID) {
        return std::make_shared<LogarithmicValueStrategy>(std::move(datasource), std::move(parameterID));
    }

    // A position that is no number is never written (the transformer would clamp it to a rate).
    void setValue(T position) override {
        if (std::isfinite(TWSliderValueProtocol<T>::doubleValue(position))) this->write(transformer_.inverse(position));
    }

    // Absent or of another type puts the control at position 0.
    T value() override { return transformer_.forward(this->storedValue()); }

    ValueStrategyProperties<T> properties() override {
        using P = TWSliderValueProtocol<T>;
        return {P::make(0), P::make(1), P::make(0), P::make(0.5), P::make(0.015625)};
    }

private:
    TWInverseLogarithmicValueTransformer<T> transformer_;
};

} // namespace ZRTonewrightUI::TWGenericSlider

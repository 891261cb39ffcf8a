/*
 * Shifts stored values so that a control counts from the parameter's declared minimum. Both
 * classes look the minimum up again in each conversion, so forward and inverse cancel out only
 * while the declaration stays the same between them.
 */
#include "binding/TWValueTransformerParameterOffset.hpp"

#include <cmath>

#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

TWValueTransformerParameterOffsetInt::TWValueTransformerParameterOffsetInt(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::string parameterID)
    : datasource_(std::move(datasource)), parameterID_(std::move(parameterID)) {}

// Every failed step of the lookup (no data source, no such parameter, another kind) ends in 0, the
// shift that leaves values unchanged.
std::int64_t TWValueTransformerParameterOffsetInt::declaredMinimum() const {
    if (!datasource_) return 0;
    auto property = datasource_->parameterProperty(parameterID_);
    if (!property) return 0;
    auto integer = property->integer();
    return integer ? integer->minimum : 0;
}

// With a minimum of 1, a stored 4 is shown as 3 and inverse turns 3 back into 4. A result that
// saturates does not convert back to its start.
std::int64_t TWValueTransformerParameterOffsetInt::forward(std::int64_t value) const {
    return TWSaturatingArithmetic::subtract(value, declaredMinimum());
}

std::int64_t TWValueTransformerParameterOffsetInt::inverse(std::int64_t value) const {
    return TWSaturatingArithmetic::add(value, declaredMinimum());
}

TWValueTransformerParameterOffsetDouble::TWValueTransformerParameterOffsetDouble(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::string parameterID)
    : datasource_(std::move(datasource)), parameterID_(std::move(parameterID)) {}

double TWValueTransformerParameterOffsetDouble::declaredMinimum() const {
    if (!datasource_) return 0;
    auto property = datasource_->parameterProperty(parameterID_);
    if (!property) return 0;
    auto real = property->real();
    // A minimum that is no number would make every shown value NaN.
    return real && std::isfinite(real->minimum) ? real->minimum : 0;
}

// Plain arithmetic is enough here, as a double that overflows becomes infinite and does not wrap.
double TWValueTransformerParameterOffsetDouble::forward(double value) const { return value - declaredMinimum(); }

double TWValueTransformerParameterOffsetDouble::inverse(double value) const { return value + declaredMinimum(); }

} // namespace ZRTonewrightUI

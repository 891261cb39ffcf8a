/*
 * Formats a number with exactly one fraction digit and no grouping, so 1234 reads as 1234.0 in an
 * English locale.
 */
#include "binding/TWGenericDualSliderInteractor.hpp"

namespace ZRTonewrightUI::TWDualSliderText {

std::string oneDecimal(double value) {
    base::NumberFormatter formatter(
        base::NumberFormatterOptions(base::NumberFormatterStyle::decimal).withFractionDigits(1, 1).withGrouping(false));
    return formatter.string(value).value_or(std::string());
}

} // namespace ZRTonewrightUI::TWDualSliderText

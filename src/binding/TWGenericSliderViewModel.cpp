#include "binding/TWGenericSliderViewModel.hpp"

#include "base/NumberFormatter.hpp"

namespace ZRTonewrightUI::TWGenericSliderText {

std::string percentText(std::int64_t percent) {
    static const base::NumberFormatter formatter(
        base::NumberFormatterOptions(base::NumberFormatterStyle::percent).withMaximumFractionDigits(0));
    return formatter.string(static_cast<double>(percent) / 100).value_or(std::to_string(percent) + "%");
}

} // namespace ZRTonewrightUI::TWGenericSliderText

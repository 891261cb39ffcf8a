#include "binding/TWGenericSliderViewModel.hpp"

#include <memory>
#include <mutex>

#include "base/Locale.hpp"
#include "base/NumberFormatter.hpp"

namespace ZRTonewrightUI::TWGenericSliderText {

std::string percentText(std::int64_t percent) {
    // A formatter keeps the locale it was made in, so it is made again when the current one changes.
    static std::mutex mutex;
    static std::string localeIdentifier;
    static std::unique_ptr<const base::NumberFormatter> formatter;

    const std::string current = base::currentLocaleIdentifier();
    std::lock_guard lock(mutex);
    if (!formatter || current != localeIdentifier) {
        formatter = std::make_unique<const base::NumberFormatter>(
            base::NumberFormatterOptions(base::NumberFormatterStyle::percent, current).withMaximumFractionDigits(0));
        localeIdentifier = current;
    }
    return formatter->string(static_cast<double>(percent) / 100).value_or(std::to_string(percent) + "%");
}

} // namespace ZRTonewrightUI::TWGenericSliderText

#include "performer/TWVariationInteractorConfiguration.hpp"

#include <cmath>

#include "binding/TWCharacterValueReading.hpp"

namespace ZRTonewrightUI::TWVariation {

TWParameterIDSet InteractorConfiguration::allTriggerParameterIDs() const {
    auto all = parameterIDsThatTriggerUpdateSlider;
    all.insert(parameterIDsThatTriggerUpdateSliderValue.begin(), parameterIDsThatTriggerUpdateSliderValue.end());
    return all;
}

std::int64_t patternListCount(const TonewrightUIDatasource& datasource, std::string_view key) {
    const auto list = TWCharacterValueReading::read<TWStringLists>(datasource, key);
    return list ? static_cast<std::int64_t>(list->size()) : 0;
}

std::optional<std::int64_t> minimumVariationValue(const std::optional<double>& minimum) {
    if (!minimum) return 0;
    if (!std::isfinite(*minimum)) return std::nullopt;
    const double truncated = std::trunc(*minimum);
    // 2^63 itself is out of range; every double below it converts exactly.
    if (truncated < -9223372036854775808.0 || truncated >= 9223372036854775808.0) return std::nullopt;
    return static_cast<std::int64_t>(truncated);
}

InteractorConfiguration InteractorConfiguration::generic(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                         std::string parameterID, std::string patternsKey) {
    InteractorConfiguration configuration;
    configuration.currentParameterIDStrategy = [parameterID]() -> std::optional<std::string> { return parameterID; };
    configuration.minVariationValueStrategy = [datasource, parameterID] {
        return minimumVariationValue(datasource->valueRange(parameterID).minimum);
    };
    configuration.maxVariationCountStrategy = [datasource, patternsKey] {
        return patternListCount(*datasource, patternsKey);
    };
    configuration.parameterIDsThatTriggerUpdateSliderValue = {parameterID};
    return configuration;
}

} // namespace ZRTonewrightUI::TWVariation

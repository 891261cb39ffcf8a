/*
 * Builds the callbacks through which a variation picker finds its host parameter, the value of
 * variation 1 and the number of patterns on offer. The factories capture the shared datasource, so
 * a configuration keeps it alive and reads current values at each call. For the drummer systems
 * the kit piece in focus selects a row of one table, and both the parameter and the pattern count
 * come from that row. The two sets of trigger IDs, by contrast, are fixed when the configuration
 * is built.
 */
#include "performer/TWVariationInteractorConfiguration.hpp"

#include <cmath>

#include "binding/TWCharacterValueReading.hpp"
#include "binding/TWValueReading.hpp"
#include "core/TWCharacterIDs.hpp"
#include "performer/TWPlayerParameterIDs.hpp"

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
    // Cuts toward zero, so 1.9 gives 1 and -0.5 gives 0. The range test has to precede the cast,
    // because converting a double that the integer type cannot hold is undefined behaviour.
    const double truncated = std::trunc(*minimum);
    // 2^63 itself is out of range; every double below it converts exactly.
    if (truncated < -9223372036854775808.0 || truncated >= 9223372036854775808.0) return std::nullopt;
    return static_cast<std::int64_t>(truncated);
}

InteractorConfiguration InteractorConfiguration::generic(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                         std::string parameterID, std::string patternsKey) {
    InteractorConfiguration configuration;
    // The IDs and keys are captured by value because the callbacks outlive this call. The
    // parameter is fixed, so parameterIDsThatTriggerUpdateSlider stays empty.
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

namespace {

namespace Drummer = TWParameterIDs::AcousticDrummerV2;

struct SystemsSlot {
    std::string_view parameterID;
    std::string_view patternsKey;
};

// Row order matters: focusedSlot indexes this table with the focus value minus one.
constexpr SystemsSlot systemsSlots[] = {
    {Drummer::systemVariation1, TWCharacterIDs::AcousticDrummerV2::systemVariationPatterns1},
    {Drummer::systemVariation2, TWCharacterIDs::AcousticDrummerV2::systemVariationPatterns2},
    {Drummer::systemVariation3, TWCharacterIDs::AcousticDrummerV2::systemVariationPatterns3},
};

const SystemsSlot* focusedSlot(const TonewrightUIDatasource& datasource) {
    const auto focus = readAs<std::int64_t>(datasource.value(std::string(Drummer::kitpieceFocus)));
    // Rejects a missing focus or one outside 1 to 3 before it is used as an index; a focus of 2
    // picks row 1.
    if (!focus || *focus < 1 || *focus > 3) return nullptr;
    return &systemsSlots[*focus - 1];
}

} // namespace

std::optional<std::string> acousticDrummerSystemsParameterID(const TonewrightUIDatasource& datasource) {
    const auto* slot = focusedSlot(datasource);
    if (!slot) return std::nullopt;
    return std::string(slot->parameterID);
}

std::optional<std::string> acousticDrummerSystemsPatternsKey(std::string_view systemsParameterID) {
    for (const auto& slot : systemsSlots) {
        if (slot.parameterID == systemsParameterID) return std::string(slot.patternsKey);
    }
    return std::nullopt;
}

InteractorConfiguration InteractorConfiguration::acousticDrummerSystems(std::shared_ptr<TonewrightUIDatasource> datasource) {
    InteractorConfiguration configuration;
    configuration.currentParameterIDStrategy = [datasource] { return acousticDrummerSystemsParameterID(*datasource); };
    // A constant 1, where generic asks the host for the minimum of the parameter's range.
    configuration.minVariationValueStrategy = [] { return std::optional<std::int64_t>(1); };
    configuration.maxVariationCountStrategy = [datasource]() -> std::int64_t {
        const auto* slot = focusedSlot(*datasource);
        return slot ? patternListCount(*datasource, slot->patternsKey) : 0;
    };
    configuration.parameterIDsThatTriggerUpdateSlider = {std::string(Drummer::kitpieceFocus)};
    // All three parameters are watched, whichever is in focus now, since the focus can move after
    // this set has been filled.
    for (const auto& slot : systemsSlots) {
        configuration.parameterIDsThatTriggerUpdateSliderValue.insert(std::string(slot.parameterID));
    }
    return configuration;
}

} // namespace ZRTonewrightUI::TWVariation

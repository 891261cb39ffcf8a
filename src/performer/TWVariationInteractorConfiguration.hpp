#pragma once
// Which host parameter holds a picker's variation, which value stands for variation 1, how many
// variations the current character offers, and which changes make the interactors re-read. The
// strategies are asked afresh at every use; nothing is cached.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "binding/TWMessageReceiver.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI::TWVariation {

struct InteractorConfiguration {
    // None: the interactors do nothing.
    std::function<std::optional<std::string>()> currentParameterIDStrategy;
    // None when the host's minimum is not a finite number within the 64-bit range: the interactors
    // then neither read nor write, rather than map through a made-up value.
    std::function<std::optional<std::int64_t>()> minVariationValueStrategy;
    std::function<std::int64_t()> maxVariationCountStrategy;
    TWParameterIDSet parameterIDsThatTriggerUpdateSlider;
    TWParameterIDSet parameterIDsThatTriggerUpdateSliderValue;

    TWParameterIDSet allTriggerParameterIDs() const;

    // A variation in one fixed parameter whose patterns lie under patternsKey.
    static InteractorConfiguration generic(std::shared_ptr<TonewrightUIDatasource> datasource, std::string parameterID,
                                           std::string patternsKey);
    // The acoustic drummer's right-hand systems: one of three parameters, by the kit piece in focus.
    static InteractorConfiguration acousticDrummerSystems(std::shared_ptr<TonewrightUIDatasource> datasource);
};

// The systems parameter and its pattern key for the kit piece in focus (1 to 3); none otherwise.
std::optional<std::string> acousticDrummerSystemsParameterID(const TonewrightUIDatasource& datasource);
std::optional<std::string> acousticDrummerSystemsPatternsKey(std::string_view systemsParameterID);

// The number of variations in the pattern list under key; 0 when there is none.
std::int64_t patternListCount(const TonewrightUIDatasource& datasource, std::string_view key);

// A range minimum as the value of variation 1: absent gives 0; one that is not finite or not within
// the 64-bit range gives none.
std::optional<std::int64_t> minimumVariationValue(const std::optional<double>& minimum);

} // namespace ZRTonewrightUI::TWVariation

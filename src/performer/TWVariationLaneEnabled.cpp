/*
 * Pairs a function that computes a picker's lane states with the parameters whose changes make
 * those states stale. The interactor passes these parameters to its receiver base, and on each
 * change notice runs the function again and gives the presenter the complete list. Constructing an
 * interactor sends nothing; the first list goes out with the first notice.
 */
#include "performer/TWVariationLaneEnabled.hpp"

#include <algorithm>

#include "binding/TWCharacterValueReading.hpp"
#include "binding/TWValueReading.hpp"
#include "core/TWCharacterIDs.hpp"

namespace ZRTonewrightUI::TWVariation {
namespace {

bool readsTrue(const TonewrightUIDatasource& datasource, const std::string& parameterID) {
    return readAs<bool>(datasource.value(parameterID)).value_or(false);
}

TWParameterIDSet setOf(const std::vector<std::string>& parameterIDs) {
    return TWParameterIDSet(parameterIDs.begin(), parameterIDs.end());
}

} // namespace

PickerPatternLaneEnabledConfiguration PickerPatternLaneEnabledConfiguration::perLane(
    std::vector<std::string> parameterIDs, std::shared_ptr<TonewrightUIDatasource> datasource) {
    auto dependencies = setOf(parameterIDs);
    // The closure walks its own copy of the list rather than the dependency set, so order is kept
    // and an ID given twice yields two states.
    return {[datasource, parameterIDs] {
                std::vector<bool> states;
                states.reserve(parameterIDs.size());
                for (const auto& parameterID : parameterIDs) states.push_back(readsTrue(*datasource, parameterID));
                return states;
            },
            std::move(dependencies)};
}

PickerPatternLaneEnabledConfiguration PickerPatternLaneEnabledConfiguration::anyLane(
    std::vector<std::string> parameterIDs, std::shared_ptr<TonewrightUIDatasource> datasource) {
    auto dependencies = setOf(parameterIDs);
    return {[datasource, parameterIDs] {
                // The search stops at the first parameter that reads true. An empty list still
                // yields one state, false, whereas perLane would yield no states.
                return std::vector<bool>{std::any_of(parameterIDs.begin(), parameterIDs.end(), [&](const auto& id) {
                    return readsTrue(*datasource, id);
                })};
            },
            std::move(dependencies)};
}

PickerPatternLaneEnabledConfiguration PickerPatternLaneEnabledConfiguration::instruments(
    std::vector<TWVariationInstrument> instruments, std::shared_ptr<TonewrightUIDatasource> datasource) {
    TWParameterIDSet dependencies;
    // Watches each instrument's parameter, even if the present kit lacks that instrument, because
    // the kit is looked up later, at each evaluation.
    for (const auto& instrument : instruments) dependencies.insert(instrument.isEnabledParameterID);
    return {[datasource, instruments] {
                // One read of the setup serves the whole pass. A missing setup becomes an empty
                // dictionary, which gives an empty list of states.
                const auto setup = TWCharacterValueReading::read<TWStringDictionary>(
                                       *datasource, TWCharacterIDs::Common::muteButtonSetup)
                                       .value_or(TWStringDictionary{});
                std::vector<bool> states;
                for (const auto& instrument : instruments) {
                    // An unlisted instrument leaves no gap: if only the first and third of three
                    // are in the setup, the result has two states and the second belongs to the
                    // third instrument.
                    if (setup.contains(instrument.muteButtonSetupID)) {
                        states.push_back(readsTrue(*datasource, instrument.isEnabledParameterID));
                    }
                }
                return states;
            },
            std::move(dependencies)};
}

PickerPatternLaneEnabledConfiguration PickerPatternLaneEnabledConfiguration::constant(std::vector<bool> states) {
    return {[states] { return states; }, {}};
}

// The base is initialised before the members, so it reads the dependency IDs before configuration
// is moved from.
PickerPatternLaneEnabledInteractor::PickerPatternLaneEnabledInteractor(
    Token, std::shared_ptr<TonewrightUIDatasource> datasource,
    std::shared_ptr<TWVariationPickerPatternLaneEnabledCallback> presenter,
    PickerPatternLaneEnabledConfiguration configuration)
    : TWParameterIDsReceiver(configuration.dependencyParameterIDs), datasource_(std::move(datasource)),
      presenter_(std::move(presenter)), configuration_(std::move(configuration)) {}

std::shared_ptr<PickerPatternLaneEnabledInteractor> PickerPatternLaneEnabledInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource,
    std::shared_ptr<TWVariationPickerPatternLaneEnabledCallback> presenter,
    PickerPatternLaneEnabledConfiguration configuration) {
    return std::make_shared<PickerPatternLaneEnabledInteractor>(Token{}, std::move(datasource), std::move(presenter),
                                                                std::move(configuration));
}

void PickerPatternLaneEnabledInteractor::valueDidChange(const std::string&) { refresh(); }
void PickerPatternLaneEnabledInteractor::allValuesDidChange() { refresh(); }

void PickerPatternLaneEnabledInteractor::refresh() {
    // Either one may be empty, and calling an empty std::function would throw.
    if (presenter_ && configuration_.laneEnabledState) presenter_->laneEnabledStateDidChange(configuration_.laneEnabledState());
}

} // namespace ZRTonewrightUI::TWVariation

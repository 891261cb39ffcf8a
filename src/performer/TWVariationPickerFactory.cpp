/*
 * Assembles the bundles behind the variation pickers: view models come first, presenters wrap
 * them, and interactors tie the presenters to the datasource. Inside one bundle, the button and
 * the popover share a single configuration and a single pattern provider, so both work from the
 * same parameter and the same pattern list. A plain picker is wired in one helper. The follow
 * picker repeats that wiring with extra receivers for manual mode, chords and tracks, then adds a
 * controller that holds some of the popover's interactors.
 */
#include "performer/TWVariationPickerFactory.hpp"

#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWGenericValueUpdateInteractor.hpp"
#include "core/TWCharacterIDs.hpp"
#include "core/TWParameterIDs.hpp"
#include "manual_pattern/TWManualModeDatasource.hpp"
#include "manual_pattern/TWManualModeEditorInteractor.hpp"
#include "manual_pattern/TWManualModeSignatureConfiguration.hpp"
#include "performer/TWPlayerParameterIDs.hpp"
#include "performer/TWVariationFollowPresenters.hpp"
#include "performer/TWVariationInteractorConfiguration.hpp"
#include "performer/TWVariationPatternProvider.hpp"
#include "performer/TWVariationSelection.hpp"

namespace ZRTonewrightUI::TWVariation {

namespace {

// Copies the three views into owning strings, so the result does not depend on the callers'
// storage. All three arguments have the same type, so swapped ones would still compile; the order
// must match the member order of the struct.
FollowPickerParameterKeys keys(std::string_view parameterID, std::string_view patternsKey, std::string_view followChordsKey) {
    return {std::string(parameterID), std::string(patternsKey), std::string(followChordsKey)};
}

// The members a plain picker's button and popover share: one configuration and one pattern list.
Picker plainPicker(const std::shared_ptr<TonewrightUIDatasource>& datasource, const InteractorConfiguration& configuration,
                   const std::shared_ptr<const TWVariationPatternProvider>& patternProvider,
                   const PickerPatternLaneEnabledConfiguration& patternLaneConfiguration) {
    auto labelViewModel = LabelGlyphViewModel::make();
    auto patternViewModel = PatternViewModel::make();
    auto popoverVariationsViewModel = PickerPopoverVariationsViewModel::make();
    // Both button interactors below are given this one presenter, so the selection and the lane
    // states end up in the same label and pattern models. A second presenter would split that
    // state.
    auto buttonPresenter = PickerButtonPresenter::make(labelViewModel, patternViewModel, patternProvider);
    auto buttonInteractor = PickerButtonInteractor::make(datasource, buttonPresenter, configuration);
    auto laneStateInteractor = PickerPatternLaneEnabledInteractor::make(datasource, buttonPresenter, patternLaneConfiguration);
    auto popoverPresenter = PickerPopoverPresenter::make(popoverVariationsViewModel, patternProvider);
    auto popoverInteractor = TWGenericVariationSliderInteractor::make(configuration, datasource, popoverPresenter);
    // The popover interactor travels in its own member and is not in the list, so code that walks
    // only `interactors` does not reach it. The follow picker differs: there it is part of the
    // list.
    return Picker{labelViewModel, patternViewModel, popoverVariationsViewModel, {buttonInteractor, laneStateInteractor},
                  popoverInteractor};
}

} // namespace

// The set is built on the first call and kept for the process, so the returned reference stays
// valid and later calls do no string work. Initialization of a local static is thread-safe. The
// patterns key is a character id, while the other two are parameter ids.
const FollowPickerParameterKeys& FollowPickerParameterKeys::acousticDrummerV2() {
    static const auto set = keys(TWParameterIDs::AcousticDrummerV2::accentVariation,
                                 TWCharacterIDs::AcousticDrummerV2::accentVariationPatterns,
                                 TWParameterIDs::AcousticDrummerV2::accentsFromChords);
    return set;
}

const FollowPickerParameterKeys& FollowPickerParameterKeys::electronicDrummerV2() {
    static const auto set = keys(TWParameterIDs::ElectronicDrummerV2::accentVariation,
                                 TWCharacterIDs::ElectronicDrummerV2::accentVariationPatterns,
                                 TWParameterIDs::ElectronicDrummerV2::accentsFromChords);
    return set;
}

// The patterns key comes from the V2 character ids, while both parameter ids come from the
// namespace without that suffix. The two must not be aligned by name alone.
const FollowPickerParameterKeys& FollowPickerParameterKeys::electricBass() {
    static const auto set = keys(TWParameterIDs::ElectricBass::variation, TWCharacterIDs::ElectricBassV2::variationPatterns,
                                 TWParameterIDs::ElectricBass::accentsFromChords);
    return set;
}

// Mixes V2 character ids with unsuffixed parameter ids, in the same way as the electric bass set.
const FollowPickerParameterKeys& FollowPickerParameterKeys::acousticPiano() {
    static const auto set = keys(TWParameterIDs::AcousticPiano::variation, TWCharacterIDs::AcousticPianoV2::variationPatterns,
                                 TWParameterIDs::AcousticPiano::accentsFromChords);
    return set;
}

// All three ids come from the SynthCommon namespaces, so one set serves every caller that uses
// those common ids.
const FollowPickerParameterKeys& FollowPickerParameterKeys::synth() {
    static const auto set = keys(TWParameterIDs::SynthCommon::variation, TWCharacterIDs::SynthCommon::variationPatterns,
                                 TWParameterIDs::SynthCommon::accentsFromChords);
    return set;
}

// The same patternsKey goes into the configuration and the pattern provider. With different keys,
// the drawn patterns would come from another list than the one the configuration was made for.
Picker PickerFactory::makePicker(const std::string& parameterID, const std::string& patternsKey,
                                 const PickerPatternLaneEnabledConfiguration& patternLaneConfiguration) const {
    return plainPicker(datasource, InteractorConfiguration::generic(datasource, parameterID, patternsKey),
                       std::make_shared<TWGenericVariationPatternProvider>(datasource, patternsKey),
                       patternLaneConfiguration);
}

// Here the provider is built from the configuration and not from a fixed patterns key, so the
// configuration has to exist first. The same configuration then goes on to the button and popover
// interactors, which keeps all of them on one parameter.
Picker PickerFactory::makeAcousticDrummerSystemsPicker() const {
    auto configuration = InteractorConfiguration::acousticDrummerSystems(datasource);
    auto patternProvider = std::make_shared<TWAcousticDrummerSystemVariationPatternProvider>(datasource, configuration);
    // The list passed to perLane holds a single id, copied into an owning string.
    auto lanes = PickerPatternLaneEnabledConfiguration::perLane(
        {std::string(TWParameterIDs::AcousticDrummerV2::systemsEnabled)}, datasource);
    return plainPicker(datasource, configuration, patternProvider, lanes);
}

// Construction runs strictly downwards: models, presenters, interactors, then the controller,
// because each stage takes shared pointers to objects of the stage before. Moving a step up would
// hand over a pointer that is still null.
FollowPicker PickerFactory::makeFollowPicker(const FollowPickerParameterKeys& parameterKeys,
                                             const PickerPatternLaneEnabledConfiguration& patternLaneConfiguration) const {
    const auto& followChordsKey = parameterKeys.followChordsKey;
    auto configuration = InteractorConfiguration::generic(datasource, parameterKeys.parameterID, parameterKeys.patternsKey);
    // One provider serves three presenters: the button's, the popover's variation presenter and
    // the popover presenter around it.
    auto patternProvider = std::make_shared<TWGenericVariationPatternProvider>(datasource, parameterKeys.patternsKey);
    auto currentSignatureConfigurationProvider = std::make_shared<TWManualModeProductionCurrentSignatureConfigurationProvider>(
        datasource, std::make_shared<TWProductionManualModeSignatureConfigurationProvider>());
    // The two manual-mode toggles and the first-usage interactor all use this one object, so the
    // button and the popover read manual mode from the same source.
    auto manualModeDatasource = TWProductionManualModeDatasource::make(datasource, currentSignatureConfigurationProvider);

    FollowPicker picker;
    picker.labelViewModel = LabelGlyphViewModel::make();
    picker.patternViewModel = PatternViewModel::make();
    picker.followLabelViewModel = FollowLabelViewModel::make();
    picker.popoverVariationsViewModel = PickerPopoverVariationsViewModel::make();
    picker.popoverManualModeViewModel = TWGenericBooleanViewModel::make();
    picker.popoverManualModeIsFirstUsageViewModel = TWGenericBooleanViewModel::make();
    picker.popoverFollowChordsViewModel = TWGenericBooleanViewModel::make();
    picker.popoverFollowTrackAllowedViewModel = TWFollowElementsVisibilityViewModel::make();
    picker.popoverFollowTrackViewModel = TWFollowMenuViewModel::make();
    // The provider keeps its own reference to the host: the menu may outlive the factory call.
    picker.popoverFollowTrackViewModel->followTracksProvider = [host = datasource] {
        // The list is rebuilt from the host on each call, so it reflects the tracks present at
        // that moment. A host without tracks gives an empty list.
        std::vector<TWFollowTrackData> tracks;
        for (const auto& track : host->followTracks()) tracks.push_back({track.label, track.identifier});
        return tracks;
    };

    // The button side.
    auto presenter = FollowPickerButtonPresenter::make(picker.labelViewModel, picker.patternViewModel,
                                                       picker.followLabelViewModel, patternProvider);
    auto buttonInteractor = PickerButtonInteractor::make(datasource, presenter, configuration);
    auto buttonPatternLaneStateInteractor =
        PickerPatternLaneEnabledInteractor::make(datasource, presenter, patternLaneConfiguration);
    // The pointer to member selects which part of the presenter this generic interactor drives.
    // The popover uses the same template with its own presenter type.
    auto manualModeInteractor = TWManualModeEnabledToggleInteractor<FollowPickerButtonPresenter>::make(
        manualModeDatasource, presenter, &FollowPickerButtonPresenter::isManualModeEnabled);
    // The button only has to show the chord setting, so it gets a value-update interactor; the
    // popover gets a toggle interactor on the same followChordsKey.
    auto chordFollowInteractor = TWGenericValueUpdateInteractor<FollowPickerButtonPresenter, bool>::make(
        datasource, presenter, &FollowPickerButtonPresenter::isFollowChordsEnabled, followChordsKey, false);
    auto followTrackInteractor = TWFollowMenuInteractor::make(datasource, presenter);

    // The popover side.
    auto popoverVariationPresenter = PickerPopoverPresenter::make(picker.popoverVariationsViewModel, patternProvider);
    // Wraps the plain variation presenter and adds the manual, chord and track models. The manual
    // and chord models share one type, so the compiler would not notice if they were swapped here.
    auto popoverPresenter = FollowPickerPopoverPresenter::make(popoverVariationPresenter, picker.popoverManualModeViewModel,
                                                               picker.popoverFollowChordsViewModel,
                                                               picker.popoverFollowTrackViewModel, patternProvider);
    // Takes the outer presenter, not popoverVariationPresenter, so variation updates pass through
    // the object that also knows about manual mode and following.
    auto popoverVariationInteractor = TWGenericVariationSliderInteractor::make(configuration, datasource, popoverPresenter);
    auto popoverFollowTrackAllowedInteractor =
        TWFollowElementsVisibilityInteractor::make(datasource, picker.popoverFollowTrackAllowedViewModel);
    auto popoverManualModeInteractor = TWManualModeEnabledToggleInteractor<FollowPickerPopoverPresenter>::make(
        manualModeDatasource, popoverPresenter, &FollowPickerPopoverPresenter::isManualModeEnabled);
    // Drives the view model's isOn directly, with no presenter between; the popover view reads
    // that flag to decide whether the manual row is shown.
    auto popoverManualModeIsFirstUsageInteractor = TWManualModeIsFirstUsageInteractor<TWGenericBooleanViewModel>::make(
        manualModeDatasource, picker.popoverManualModeIsFirstUsageViewModel, &TWGenericBooleanViewModel::isOn);
    auto popoverFollowChordsInteractor = TWGenericToggleInteractor<FollowPickerPopoverPresenter>::make(
        datasource, popoverPresenter, &FollowPickerPopoverPresenter::isFollowChordsEnabled, followChordsKey);
    auto popoverFollowTrackInteractor = TWFollowMenuInteractor::make(datasource, popoverPresenter);

    // The controller gets the very instances that are also listed below, so actions from the
    // popover and updates from the host meet in the same objects. Second copies would each hold
    // their own state.
    picker.popoverController = std::make_shared<FollowPopoverController>(
        popoverFollowTrackInteractor, popoverVariationInteractor, popoverFollowChordsInteractor, popoverManualModeInteractor);
    // Each interactor made above must appear here. One that is left out would still be built, but
    // whoever registers the list would never see it.
    picker.interactors = {buttonInteractor,
                          buttonPatternLaneStateInteractor,
                          manualModeInteractor,
                          chordFollowInteractor,
                          followTrackInteractor,
                          popoverVariationInteractor,
                          popoverManualModeInteractor,
                          popoverManualModeIsFirstUsageInteractor,
                          popoverFollowChordsInteractor,
                          popoverFollowTrackInteractor,
                          popoverFollowTrackAllowedInteractor};
    return picker;
}

} // namespace ZRTonewrightUI::TWVariation

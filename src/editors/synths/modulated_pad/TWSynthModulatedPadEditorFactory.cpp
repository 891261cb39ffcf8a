/*
 * Binds the synth modulated pad's controls to their parameters and assembles the settings of its
 * main page. The two factories work alike: the constructor stores the shared services, then calls
 * its own interactor getters, each of which hands a parameter ID to a slot. The slot builds the
 * view model and the interactor at that moment, so views that ask later get the same objects. The
 * main page configuration shares no state with them.
 */
#include "editors/synths/modulated_pad/TWSynthModulatedPadEditorFactory.hpp"

#include "core/TWSynthKeysParameterIDs.hpp"
#include "editors/synths/chord_stabs/TWSynthSharedMenuPickerItems.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = ZRTonewrightCore::TWParameterIDs::SynthModulatedPad;
namespace KeysIDs = ZRTonewrightCore::TWParameterIDs::SynthKeysCommon;

} // namespace

// The parameters have been moved from by the time the body runs, so it must use the members.
// dispatcher_ is dereferenced at once and must not be null, and the getters called here already
// read datasource_ and accessibilityFormatter_.
TWSynthModulatedPadEditorFactory::TWSynthModulatedPadEditorFactory(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                                   std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                                   std::shared_ptr<const base::NumberFormatter> accessibilityFormatter)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)), accessibilityFormatter_(std::move(accessibilityFormatter)) {
    dispatcher_->register_(envAmountSliderInteractor());
    dispatcher_->register_(envComplexitySliderInteractor());
}

// The slot uses these arguments on its first call only, which the constructor makes; later calls
// return the kept interactor whatever ID is passed. A further parameter therefore needs a slot of
// its own.
const std::shared_ptr<TWSynthModulatedPadEditorFactory::RealSliderInteractor>& TWSynthModulatedPadEditorFactory::envComplexitySliderInteractor() const {
    return complexity_.interactor(datasource_, KeysIDs::rComp, accessibilityFormatter_);
}
const std::shared_ptr<TWSynthModulatedPadEditorFactory::RealSliderInteractor>& TWSynthModulatedPadEditorFactory::envAmountSliderInteractor() const {
    return amount_.interactor(datasource_, IDs::envAmount, accessibilityFormatter_);
}

TWSynthModulatedPadEditorFactoryDetails::TWSynthModulatedPadEditorFactoryDetails(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                                                 std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                                                 std::shared_ptr<const base::NumberFormatter> accessibilityFormatter)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)), accessibilityFormatter_(std::move(accessibilityFormatter)) {
    dispatcher_->register_(strumKnobInteractor());
    dispatcher_->register_(velocityKnobInteractor());
    dispatcher_->register_(phraseVariationScrubberInteractor());
}

const std::shared_ptr<TWSynthModulatedPadEditorFactoryDetails::RealSliderInteractor>& TWSynthModulatedPadEditorFactoryDetails::strumKnobInteractor() const {
    return strum_.interactor(datasource_, KeysIDs::chordRoll, accessibilityFormatter_);
}
const std::shared_ptr<TWSynthModulatedPadEditorFactoryDetails::RealSliderInteractor>& TWSynthModulatedPadEditorFactoryDetails::velocityKnobInteractor() const {
    return velocity_.interactor(datasource_, KeysIDs::intensity, accessibilityFormatter_);
}
const std::shared_ptr<TWSynthModulatedPadEditorFactoryDetails::IntSliderInteractor>&
TWSynthModulatedPadEditorFactoryDetails::phraseVariationScrubberInteractor() const {
    return phraseVariation_.interactor(datasource_, KeysIDs::phraseVariation, accessibilityFormatter_);
}

TWPadPlayerEditorFactoryMainConfiguration makeSynthModulatedPadMainConfiguration() {
    // The left-hand voicings and the tie-note choices are the pad player's.
    auto configuration = TWPadPlayerEditorFactoryMainConfiguration::padPlayer();
    configuration.rightHandVoicingMenuPickerItems = TWSynthSharedMenuPickerItems::rightHandVoicingItems();
    // Replaces the whole set at once, so a field left out here takes its default and not the ID
    // that padPlayer() gave it. Designated initializers must follow the order in which the fields
    // are declared. Tie notes and the two note offsets use the pad's own IDs, the rest the shared
    // keys IDs.
    configuration.parameterIDs = {
        .lowerEnabled = std::string(KeysIDs::lowerEnabled),
        .upperEnabled = std::string(KeysIDs::upperEnabled),
        .lowerPosition = std::string(KeysIDs::lowerPosition),
        .upperPosition = std::string(KeysIDs::upperPosition),
        .upperVoicingStyle = std::string(KeysIDs::upperVoicingStyle),
        .lowerVoicingStyle = std::string(KeysIDs::lowerVoicingStyle),
        .tieNotes = std::string(IDs::tieNotes),
        .noteStartOffset = std::string(IDs::noteStartOffset),
        .noteLengthOffset = std::string(IDs::noteLengthOffset),
    };
    return configuration;
}

} // namespace ZRTonewrightUI

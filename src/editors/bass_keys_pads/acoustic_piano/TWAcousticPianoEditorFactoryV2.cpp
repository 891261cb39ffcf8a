#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoEditorFactoryV2.hpp"

#include "performer/TWPlayerParameterIDs.hpp"
#include "texts/AxStrings.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = ZRTonewrightCore::TWParameterIDs::AcousticPiano;

std::string id(std::string_view parameterID) { return std::string(parameterID); }

} // namespace

TWAcousticPianoEditorFactoryV2::TWAcousticPianoEditorFactoryV2(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, Configuration configuration)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)),
      accessibilityFormatter_(std::move(accessibilityFormatter)),
      regionSelectionDispatcher_(std::make_shared<TWRegionSelectionMessageDispatcher>()),
      regionSelectionObserver_(TWRegionSelectionChangeObserver::make(datasource_, regionSelectionDispatcher_)),
      editorAreaPickerViewModel_(std::move(editorAreaPickerViewModel)), configuration_(std::move(configuration)) {
    dispatcher_->register_(leftHandMuteButtonInteractor());
    dispatcher_->register_(rightHandMuteButtonInteractor());
    for (const auto& receiver : variationPicker().interactors) dispatcher_->register_(receiver);
    dispatcher_->register_(noteRangeDualSliderInteractor());
    dispatcher_->register_(rightHandMelodicMovementMenuPickerInteractor());
    dispatcher_->register_(rightHandVoicingMenuPickerInteractor());
    dispatcher_->register_(leftHandPlayingStyleMenuPickerInteractor());
    dispatcher_->register_(leftHandVoicingMenuPickerInteractor());
    dispatcher_->register_(additionalMenuContentInteractor());
    // The additional menu's items are the character's, not a parameter's: region selections reload them.
    regionSelectionDispatcher_->register_(additionalMenuContentInteractor());
    dispatcher_->register_(graceNotesAmountInteractor());
    dispatcher_->register_(steadyEightsStateInteractor());
    regionSelectionDispatcher_->register_(additionalPopoverElementVisibilityInteractor());
    regionSelectionDispatcher_->dispatchAllValuesDidChange();
}

std::shared_ptr<TWAcousticPianoEditorFactoryV2> TWAcousticPianoEditorFactoryV2::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, Configuration configuration) {
    return std::make_shared<TWAcousticPianoEditorFactoryV2>(std::move(datasource), std::move(dispatcher),
                                                            std::move(editorAreaPickerViewModel),
                                                            std::move(accessibilityFormatter), std::move(configuration));
}

TWAcousticPianoEditorFactoryV2::HandSlot& TWAcousticPianoEditorFactoryV2::hand(HandSlot& slot,
                                                                                const std::string& accessibilityLabel,
                                                                                bool flipped,
                                                                                std::string_view parameterID) const {
    if (!slot.viewModel) slot.viewModel = TWGlyphSymbolToggleViewModel::make({handGlyphName_, accessibilityLabel, flipped}, false);
    if (!slot.interactor) {
        slot.interactor = HandToggleInteractor::make(datasource_, slot.viewModel, &TWGlyphSymbolToggleViewModel::state, id(parameterID));
    }
    return slot;
}

TWAcousticPianoEditorFactoryV2::HandSlot& TWAcousticPianoEditorFactoryV2::leftHand() const {
    return hand(leftHand_, AxStrings::SharedKeyboardPlayer::toggleLeftHand(), false, IDs::lowerEnabled);
}

TWAcousticPianoEditorFactoryV2::HandSlot& TWAcousticPianoEditorFactoryV2::rightHand() const {
    return hand(rightHand_, AxStrings::SharedKeyboardPlayer::toggleRightHand(), true, IDs::upperEnabled);
}

const std::shared_ptr<TWGlyphSymbolToggleViewModel>& TWAcousticPianoEditorFactoryV2::leftHandMuteButtonViewModel() const {
    return leftHand().viewModel;
}

const std::shared_ptr<TWAcousticPianoEditorFactoryV2::HandToggleInteractor>&
TWAcousticPianoEditorFactoryV2::leftHandMuteButtonInteractor() const {
    return leftHand().interactor;
}

const std::shared_ptr<TWGlyphSymbolToggleViewModel>& TWAcousticPianoEditorFactoryV2::rightHandMuteButtonViewModel() const {
    return rightHand().viewModel;
}

const std::shared_ptr<TWAcousticPianoEditorFactoryV2::HandToggleInteractor>&
TWAcousticPianoEditorFactoryV2::rightHandMuteButtonInteractor() const {
    return rightHand().interactor;
}

const std::shared_ptr<TWAcousticPianoEditorFactoryV2::DualSliderViewModel>&
TWAcousticPianoEditorFactoryV2::noteRangeDualSliderViewModel() const {
    // Placeholders until the first all-values message reads the host's values and ranges.
    if (!noteRangeViewModel_) noteRangeViewModel_ = DualSliderViewModel::make();
    return noteRangeViewModel_;
}

const std::shared_ptr<TWAcousticPianoEditorFactoryV2::DualSliderInteractor>&
TWAcousticPianoEditorFactoryV2::noteRangeDualSliderInteractor() const {
    if (!noteRangeInteractor_) {
        noteRangeInteractor_ = DualSliderInteractor::make(datasource_, noteRangeDualSliderViewModel(), id(IDs::lowerPosition),
                                                          id(IDs::upperPosition), accessibilityFormatter_);
    }
    return noteRangeInteractor_;
}

const TWVariation::FollowPicker& TWAcousticPianoEditorFactoryV2::variationPicker() const {
    if (!variationPicker_) {
        variationPicker_ = TWVariation::PickerFactory{datasource_}.makeFollowPicker(
            TWVariation::FollowPickerParameterKeys::acousticPiano(),
            TWVariation::PickerPatternLaneEnabledConfiguration::anyLane({id(IDs::upperEnabled), id(IDs::lowerEnabled)},
                                                                        datasource_));
    }
    return *variationPicker_;
}

TWAcousticPianoEditorFactoryV2::MenuSlot& TWAcousticPianoEditorFactoryV2::menu(MenuSlot& slot, const std::string& parameterID,
                                                                              Items items) const {
    if (!slot.viewModel) slot.viewModel = TWMenuPickerViewModel::make();
    if (!slot.interactor) {
        // Asked afresh at every refresh, so lists that depend on the character follow it.
        slot.interactor = TWMenuPickerInteractor::make(datasource_, slot.viewModel, parameterID,
                                                       [configuration = configuration_, items] { return ((*configuration).*items)(); });
    }
    return slot;
}

#define TW_PIANO_MENU_ACCESSORS(viewModelName, interactorName, slot, parameter, items)                                 \
    const std::shared_ptr<TWMenuPickerViewModel>& TWAcousticPianoEditorFactoryV2::viewModelName() const {              \
        return menu(slot, id(IDs::parameter), &TWAcousticPianoFactoryConfigurationProtocol::items).viewModel;         \
    }                                                                                                                  \
    const std::shared_ptr<TWMenuPickerInteractor>& TWAcousticPianoEditorFactoryV2::interactorName() const {            \
        return menu(slot, id(IDs::parameter), &TWAcousticPianoFactoryConfigurationProtocol::items).interactor;        \
    }

TW_PIANO_MENU_ACCESSORS(rightHandMelodicMovementMenuPickerViewModel, rightHandMelodicMovementMenuPickerInteractor,
                        rightHandMovement_, mComp, rightHandMelodicMovementItems)
TW_PIANO_MENU_ACCESSORS(rightHandVoicingMenuPickerViewModel, rightHandVoicingMenuPickerInteractor, rightHandVoicing_,
                        upperVoicingStyle, rightHandVoicingItems)
TW_PIANO_MENU_ACCESSORS(leftHandPlayingStyleMenuPickerViewModel, leftHandPlayingStyleMenuPickerInteractor,
                        leftHandPlayingStyle_, lowerPlayingStyle, leftHandPlayingStyleItems)
TW_PIANO_MENU_ACCESSORS(leftHandVoicingMenuPickerViewModel, leftHandVoicingMenuPickerInteractor, leftHandVoicing_,
                        lowerVoicingStyle, leftHandVoicingItems)

#undef TW_PIANO_MENU_ACCESSORS

const TWControlConfiguration& TWAcousticPianoEditorFactoryV2::additionalMenuConfiguration() const {
    if (!additionalMenuConfiguration_) additionalMenuConfiguration_ = configuration_->additionalMenuConfiguration();
    return *additionalMenuConfiguration_;
}

TWAcousticPianoEditorFactoryV2::MenuSlot& TWAcousticPianoEditorFactoryV2::additionalMenu() const {
    if (additionalMenu_.interactor) return additionalMenu_;
    // The parameter is asked once, when the interactor is made.
    return menu(additionalMenu_, configuration_->additionalMenuParameterID(),
                &TWAcousticPianoFactoryConfigurationProtocol::additionalMenuItems);
}

const std::shared_ptr<TWMenuPickerViewModel>& TWAcousticPianoEditorFactoryV2::additionalMenuContentViewModel() const {
    return additionalMenu().viewModel;
}

const std::shared_ptr<TWMenuPickerInteractor>& TWAcousticPianoEditorFactoryV2::additionalMenuContentInteractor() const {
    return additionalMenu().interactor;
}

const std::shared_ptr<TWAcousticPianoEditorFactoryV2::SliderViewModel>&
TWAcousticPianoEditorFactoryV2::graceNotesAmountViewModel() const {
    // Placeholders until the first all-values message reads the host's range.
    if (!graceNotesViewModel_) graceNotesViewModel_ = SliderViewModel::make(0, 0, 100, 0);
    return graceNotesViewModel_;
}

const std::shared_ptr<TWAcousticPianoEditorFactoryV2::SliderInteractor>&
TWAcousticPianoEditorFactoryV2::graceNotesAmountInteractor() const {
    if (!graceNotesInteractor_) {
        graceNotesInteractor_ = SliderInteractor::make(datasource_, graceNotesAmountViewModel(), id(IDs::graceNotesAmount),
                                                       TWValueTransformerIdentity<double>::makeDefault(), accessibilityFormatter_);
    }
    return graceNotesInteractor_;
}

const std::shared_ptr<TWGenericBooleanViewModel>& TWAcousticPianoEditorFactoryV2::steadyEightsStateViewModel() const {
    if (!steadyEightsViewModel_) steadyEightsViewModel_ = TWGenericBooleanViewModel::make(false);
    return steadyEightsViewModel_;
}

const std::shared_ptr<TWAcousticPianoEditorFactoryV2::BooleanToggleInteractor>&
TWAcousticPianoEditorFactoryV2::steadyEightsStateInteractor() const {
    if (!steadyEightsInteractor_) {
        steadyEightsInteractor_ = BooleanToggleInteractor::make(datasource_, steadyEightsStateViewModel(),
                                                                &TWGenericBooleanViewModel::isOn, id(IDs::steady8th));
    }
    return steadyEightsInteractor_;
}

const std::shared_ptr<TWGenericBooleanViewModel>&
TWAcousticPianoEditorFactoryV2::additionalPopoverElementVisibilityViewModel() const {
    if (!popoverElementVisibilityViewModel_) popoverElementVisibilityViewModel_ = TWGenericBooleanViewModel::make(false);
    return popoverElementVisibilityViewModel_;
}

const std::shared_ptr<TWAcousticPianoEditorFactoryV2::VisibilityInteractor>&
TWAcousticPianoEditorFactoryV2::additionalPopoverElementVisibilityInteractor() const {
    if (!popoverElementVisibilityInteractor_) {
        popoverElementVisibilityInteractor_ =
            VisibilityInteractor::make(additionalPopoverElementVisibilityViewModel(), &TWGenericBooleanViewModel::isOn,
                                       [configuration = configuration_] { return configuration->additionalPopoverElement(); });
    }
    return popoverElementVisibilityInteractor_;
}

} // namespace ZRTonewrightUI

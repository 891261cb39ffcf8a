#include "editors/synths/chord_stabs/TWSynthChordStabsEditorFactory.hpp"

#include "performer/TWPlayerParameterIDs.hpp"
#include "texts/AxStrings.hpp"

namespace ZRTonewrightUI {

namespace {

// The keyboard's own strings, as the acoustic piano's editor binds them.
namespace IDs = ZRTonewrightCore::TWParameterIDs::AcousticPiano;

std::string id(std::string_view parameterID) { return std::string(parameterID); }

} // namespace

TWSynthChordStabsEditorFactory::TWSynthChordStabsEditorFactory(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, Configuration configuration)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)),
      accessibilityFormatter_(std::move(accessibilityFormatter)),
      editorAreaPickerViewModel_(std::move(editorAreaPickerViewModel)), configuration_(std::move(configuration)) {
    dispatcher_->register_(leftHandMuteButtonInteractor());
    dispatcher_->register_(rightHandMuteButtonInteractor());
    for (const auto& receiver : variationPicker().interactors) dispatcher_->register_(receiver);
    dispatcher_->register_(noteRangeDualSliderInteractor());
    dispatcher_->register_(rightHandMelodicMovementMenuPickerInteractor());
    dispatcher_->register_(rightHandVoicingMenuPickerInteractor());
    dispatcher_->register_(leftHandPlayingStyleMenuPickerInteractor());
    dispatcher_->register_(leftHandVoicingMenuPickerInteractor());
}

std::shared_ptr<TWSynthChordStabsEditorFactory> TWSynthChordStabsEditorFactory::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, Configuration configuration) {
    return std::make_shared<TWSynthChordStabsEditorFactory>(std::move(datasource), std::move(dispatcher),
                                                            std::move(editorAreaPickerViewModel),
                                                            std::move(accessibilityFormatter), std::move(configuration));
}

TWSynthChordStabsEditorFactory::HandSlot& TWSynthChordStabsEditorFactory::hand(HandSlot& slot,
                                                                                const std::string& accessibilityLabel,
                                                                                bool flipped,
                                                                                std::string_view parameterID) const {
    if (!slot.viewModel) slot.viewModel = TWGlyphSymbolToggleViewModel::make({handGlyphName_, accessibilityLabel, flipped}, false);
    if (!slot.interactor) {
        slot.interactor = HandToggleInteractor::make(datasource_, slot.viewModel, &TWGlyphSymbolToggleViewModel::state, id(parameterID));
    }
    return slot;
}

TWSynthChordStabsEditorFactory::HandSlot& TWSynthChordStabsEditorFactory::leftHand() const {
    return hand(leftHand_, AxStrings::SharedKeyboardPlayer::toggleLeftHand(), false, IDs::lowerEnabled);
}

TWSynthChordStabsEditorFactory::HandSlot& TWSynthChordStabsEditorFactory::rightHand() const {
    return hand(rightHand_, AxStrings::SharedKeyboardPlayer::toggleRightHand(), true, IDs::upperEnabled);
}

const std::shared_ptr<TWGlyphSymbolToggleViewModel>& TWSynthChordStabsEditorFactory::leftHandMuteButtonViewModel() const {
    return leftHand().viewModel;
}

const std::shared_ptr<TWSynthChordStabsEditorFactory::HandToggleInteractor>&
TWSynthChordStabsEditorFactory::leftHandMuteButtonInteractor() const {
    return leftHand().interactor;
}

const std::shared_ptr<TWGlyphSymbolToggleViewModel>& TWSynthChordStabsEditorFactory::rightHandMuteButtonViewModel() const {
    return rightHand().viewModel;
}

const std::shared_ptr<TWSynthChordStabsEditorFactory::HandToggleInteractor>&
TWSynthChordStabsEditorFactory::rightHandMuteButtonInteractor() const {
    return rightHand().interactor;
}

const std::shared_ptr<TWSynthChordStabsEditorFactory::DualSliderViewModel>&
TWSynthChordStabsEditorFactory::noteRangeDualSliderViewModel() const {
    // Placeholders until the first all-values message reads the host's values and ranges.
    if (!noteRangeViewModel_) noteRangeViewModel_ = DualSliderViewModel::make();
    return noteRangeViewModel_;
}

const std::shared_ptr<TWSynthChordStabsEditorFactory::DualSliderInteractor>&
TWSynthChordStabsEditorFactory::noteRangeDualSliderInteractor() const {
    if (!noteRangeInteractor_) {
        noteRangeInteractor_ = DualSliderInteractor::make(datasource_, noteRangeDualSliderViewModel(), id(IDs::lowerPosition),
                                                          id(IDs::upperPosition), accessibilityFormatter_);
    }
    return noteRangeInteractor_;
}

const TWVariation::FollowPicker& TWSynthChordStabsEditorFactory::variationPicker() const {
    if (!variationPicker_) {
        variationPicker_ = TWVariation::PickerFactory{datasource_}.makeFollowPicker(
            TWVariation::FollowPickerParameterKeys::acousticPiano(),
            TWVariation::PickerPatternLaneEnabledConfiguration::anyLane({id(IDs::upperEnabled), id(IDs::lowerEnabled)},
                                                                        datasource_));
    }
    return *variationPicker_;
}

TWSynthChordStabsEditorFactory::MenuSlot& TWSynthChordStabsEditorFactory::menu(MenuSlot& slot, std::string_view parameterID,
                                                                              Items items) const {
    if (!slot.viewModel) slot.viewModel = TWMenuPickerViewModel::make();
    if (!slot.interactor) {
        slot.interactor = TWMenuPickerInteractor::make(datasource_, slot.viewModel, id(parameterID),
                                                       [configuration = configuration_, items] { return ((*configuration).*items)(); });
    }
    return slot;
}

#define TW_CHORD_STABS_MENU_ACCESSORS(viewModelName, interactorName, slot, parameter, items)                          \
    const std::shared_ptr<TWMenuPickerViewModel>& TWSynthChordStabsEditorFactory::viewModelName() const {              \
        return menu(slot, IDs::parameter, &TWAcousticPianoFactoryConfigurationProtocol::items).viewModel;             \
    }                                                                                                                  \
    const std::shared_ptr<TWMenuPickerInteractor>& TWSynthChordStabsEditorFactory::interactorName() const {            \
        return menu(slot, IDs::parameter, &TWAcousticPianoFactoryConfigurationProtocol::items).interactor;            \
    }

TW_CHORD_STABS_MENU_ACCESSORS(rightHandMelodicMovementMenuPickerViewModel, rightHandMelodicMovementMenuPickerInteractor,
                              rightHandMovement_, mComp, rightHandMelodicMovementItems)
TW_CHORD_STABS_MENU_ACCESSORS(rightHandVoicingMenuPickerViewModel, rightHandVoicingMenuPickerInteractor, rightHandVoicing_,
                              upperVoicingStyle, rightHandVoicingItems)
TW_CHORD_STABS_MENU_ACCESSORS(leftHandPlayingStyleMenuPickerViewModel, leftHandPlayingStyleMenuPickerInteractor,
                              leftHandPlayingStyle_, lowerPlayingStyle, leftHandPlayingStyleItems)
TW_CHORD_STABS_MENU_ACCESSORS(leftHandVoicingMenuPickerViewModel, leftHandVoicingMenuPickerInteractor, leftHandVoicing_,
                              lowerVoicingStyle, leftHandVoicingItems)

#undef TW_CHORD_STABS_MENU_ACCESSORS

} // namespace ZRTonewrightUI

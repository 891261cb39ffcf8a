/*
 * Builds the view models and interactors for the hand controls on demand and joins each pair to a
 * parameter of the datasource. A const accessor fills its mutable slot when it finds it empty and
 * returns a reference to what is kept, so the pages and the dispatcher share the same objects
 * whichever asks first. In every pair the view model is made before the interactor, which is bound
 * to it. Registering reads every interactor and so brings the whole set into being.
 */
#include "editors/bass_keys_pads/keyboard/TWKeyboardHandControls.hpp"

#include "performer/TWPlayerParameterIDs.hpp"
#include "texts/AxStrings.hpp"

namespace ZRTonewrightUI {

namespace {

// The keyboard's own strings, bound by the piano and the chord stabs alike.
namespace IDs = ZRTonewrightCore::TWParameterIDs::AcousticPiano;

// Makes an owning string out of the constant's view, as the interactors and the lane configuration
// are given strings.
std::string id(std::string_view parameterID) { return std::string(parameterID); }

} // namespace

// Only stores its arguments; no view model or interactor is made until an accessor is called.
TWKeyboardHandControls::TWKeyboardHandControls(std::shared_ptr<TonewrightUIDatasource> datasource,
                                               std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                                               Configuration configuration)
    : datasource_(std::move(datasource)), accessibilityFormatter_(std::move(accessibilityFormatter)),
      configuration_(std::move(configuration)) {}

void TWKeyboardHandControls::registerHandControls(TWMessageDispatcher& dispatcher) const {
    dispatcher.register_(leftHandMuteButtonInteractor());
    dispatcher.register_(rightHandMuteButtonInteractor());
    // The picker is returned by reference to the kept member, so its list of receivers stays alive
    // throughout the loop.
    for (const auto& receiver : variationPicker().interactors) dispatcher.register_(receiver);
    dispatcher.register_(noteRangeDualSliderInteractor());
    dispatcher.register_(rightHandMelodicMovementMenuPickerInteractor());
    dispatcher.register_(rightHandVoicingMenuPickerInteractor());
    dispatcher.register_(leftHandPlayingStyleMenuPickerInteractor());
    dispatcher.register_(leftHandVoicingMenuPickerInteractor());
}

// Fills whichever half of the slot is empty. The label, flip and parameter count only on the first
// call for a slot; later calls return what is there and ignore them.
TWKeyboardHandControls::HandSlot& TWKeyboardHandControls::hand(HandSlot& slot, const std::string& accessibilityLabel, bool flipped,
                                                                std::string_view parameterID) const {
    // The button starts as off, and its state is then the member that the interactor is bound to.
    if (!slot.viewModel) slot.viewModel = TWGlyphSymbolToggleViewModel::make({handGlyphName_, accessibilityLabel, flipped}, false);
    if (!slot.interactor) {
        slot.interactor = HandToggleInteractor::make(datasource_, slot.viewModel, &TWGlyphSymbolToggleViewModel::state, id(parameterID));
    }
    return slot;
}

// The left hand is bound to the lower part's parameter and the right hand to the upper part's,
// here as in the note range.
TWKeyboardHandControls::HandSlot& TWKeyboardHandControls::leftHand() const {
    return hand(leftHand_, AxStrings::SharedKeyboardPlayer::toggleLeftHand(), false, IDs::lowerEnabled);
}

// Flipped, so that one symbol serves as both a left and a right hand.
TWKeyboardHandControls::HandSlot& TWKeyboardHandControls::rightHand() const {
    return hand(rightHand_, AxStrings::SharedKeyboardPlayer::toggleRightHand(), true, IDs::upperEnabled);
}

// Reading a hand's view model also makes its interactor, because both live in one slot. The note
// range differs: there the view model can exist alone.
const std::shared_ptr<TWGlyphSymbolToggleViewModel>& TWKeyboardHandControls::leftHandMuteButtonViewModel() const {
    return leftHand().viewModel;
}

const std::shared_ptr<TWKeyboardHandControls::HandToggleInteractor>& TWKeyboardHandControls::leftHandMuteButtonInteractor() const {
    return leftHand().interactor;
}

const std::shared_ptr<TWGlyphSymbolToggleViewModel>& TWKeyboardHandControls::rightHandMuteButtonViewModel() const {
    return rightHand().viewModel;
}

const std::shared_ptr<TWKeyboardHandControls::HandToggleInteractor>& TWKeyboardHandControls::rightHandMuteButtonInteractor() const {
    return rightHand().interactor;
}

const std::shared_ptr<TWKeyboardHandControls::DualSliderViewModel>& TWKeyboardHandControls::noteRangeDualSliderViewModel() const {
    // Placeholders until the first all-values message reads the host's values and ranges.
    if (!noteRangeViewModel_) noteRangeViewModel_ = DualSliderViewModel::make();
    return noteRangeViewModel_;
}

const std::shared_ptr<TWKeyboardHandControls::DualSliderInteractor>& TWKeyboardHandControls::noteRangeDualSliderInteractor() const {
    if (!noteRangeInteractor_) {
        // The view model is fetched through its accessor, so a page that read it earlier holds the
        // very object bound here. The lower parameter comes before the upper, matching the order
        // of the handles.
        noteRangeInteractor_ = DualSliderInteractor::make(datasource_, noteRangeDualSliderViewModel(), id(IDs::lowerPosition),
                                                          id(IDs::upperPosition), accessibilityFormatter_);
    }
    return noteRangeInteractor_;
}

// The picker is a plain value rather than a shared pointer, so an optional marks whether it has
// been made. Its lane counts as enabled when at least one of the two hand parameters is on: upper
// on and lower off still enables it.
const TWVariation::FollowPicker& TWKeyboardHandControls::variationPicker() const {
    if (!variationPicker_) {
        variationPicker_ = TWVariation::PickerFactory{datasource_}.makeFollowPicker(
            TWVariation::FollowPickerParameterKeys::acousticPiano(),
            TWVariation::PickerPatternLaneEnabledConfiguration::anyLane({id(IDs::upperEnabled), id(IDs::lowerEnabled)},
                                                                        datasource_));
    }
    return *variationPicker_;
}

// The slot, not the parameter, decides whether a menu is made again. Each slot must therefore
// belong to one pair of parameter and item list, or the second caller would get the first one's
// menu.
TWKeyboardHandControls::MenuSlot& TWKeyboardHandControls::menu(MenuSlot& slot, const std::string& parameterID, Items items) const {
    if (!slot.viewModel) slot.viewModel = TWMenuPickerViewModel::make();
    if (!slot.interactor) {
        // Asked afresh at every refresh, so lists that depend on the character follow it.
        slot.interactor = TWMenuPickerInteractor::make(datasource_, slot.viewModel, parameterID,
                                                       [configuration = configuration_, items] { return ((*configuration).*items)(); });
    }
    return slot;
}

// Writes both accessors of a menu from one set of arguments, so the two cannot disagree on slot,
// parameter or item list. Either one may be called first, since both fill the whole slot.
#define TW_KEYBOARD_MENU_ACCESSORS(viewModelName, interactorName, slot, parameter, items)                              \
    const std::shared_ptr<TWMenuPickerViewModel>& TWKeyboardHandControls::viewModelName() const {                      \
        return menu(slot, id(IDs::parameter), &TWAcousticPianoFactoryConfigurationProtocol::items).viewModel;         \
    }                                                                                                                  \
    const std::shared_ptr<TWMenuPickerInteractor>& TWKeyboardHandControls::interactorName() const {                    \
        return menu(slot, id(IDs::parameter), &TWAcousticPianoFactoryConfigurationProtocol::items).interactor;        \
    }

// Arguments run in the order view model accessor, interactor accessor, slot, parameter name and
// the configuration's item method. A new menu needs a slot of its own, its two declarations in the
// header and a line in registerHandControls.
TW_KEYBOARD_MENU_ACCESSORS(rightHandMelodicMovementMenuPickerViewModel, rightHandMelodicMovementMenuPickerInteractor,
                           rightHandMovement_, mComp, rightHandMelodicMovementItems)
TW_KEYBOARD_MENU_ACCESSORS(rightHandVoicingMenuPickerViewModel, rightHandVoicingMenuPickerInteractor, rightHandVoicing_,
                           upperVoicingStyle, rightHandVoicingItems)
TW_KEYBOARD_MENU_ACCESSORS(leftHandPlayingStyleMenuPickerViewModel, leftHandPlayingStyleMenuPickerInteractor,
                           leftHandPlayingStyle_, lowerPlayingStyle, leftHandPlayingStyleItems)
TW_KEYBOARD_MENU_ACCESSORS(leftHandVoicingMenuPickerViewModel, leftHandVoicingMenuPickerInteractor, leftHandVoicing_,
                           lowerVoicingStyle, leftHandVoicingItems)

#undef TW_KEYBOARD_MENU_ACCESSORS

} // namespace ZRTonewrightUI

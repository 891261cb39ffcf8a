/*
 * Creates, caches and registers the view models and interactors of a two-handed pad editor. An
 * accessor fills its slot on the first call, view model before interactor because the interactor
 * is built around it, and later calls return the same objects. The page that draws a view model
 * and the dispatcher that holds its interactor therefore work on one shared state. make() is the
 * normal way in: it constructs the factory and then registers the interactors, which fills the
 * slots.
 */
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorFactoryMain.hpp"

#include "texts/AxStrings.hpp"

namespace ZRTonewrightUI {

// Only stores its arguments. No interactor may be made here: menu() calls weak_from_this(), which
// yields an empty pointer until a shared_ptr owns the object, and a menu built that early would
// get an empty item list for good.
TWPadPlayerEditorFactoryMain::TWPadPlayerEditorFactoryMain(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                                           std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                           std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                                                           TWPadPlayerEditorFactoryMainConfiguration configuration)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)),
      accessibilityFormatter_(std::move(accessibilityFormatter)), configuration_(std::move(configuration)),
      handGlyphName_("hand.raised.fill") {}

// The dispatcher must not be null, since registration calls it before this function returns.
std::shared_ptr<TWPadPlayerEditorFactoryMain> TWPadPlayerEditorFactoryMain::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
    TWPadPlayerEditorFactoryMainConfiguration configuration) {
    auto factory = std::make_shared<TWPadPlayerEditorFactoryMain>(Token{}, std::move(datasource), std::move(dispatcher),
                                                                  std::move(accessibilityFormatter),
                                                                  std::move(configuration));
    // After make_shared: the menus' item providers hold the factory weakly.
    factory->registerInteractors();
    return factory;
}

// Runs once, from make(). Asking for an interactor also creates its view model, so afterwards the
// slots are filled and the accessors merely read them. A second run would hand the same
// interactors to the dispatcher again.
void TWPadPlayerEditorFactoryMain::registerInteractors() {
    dispatcher_->register_(leftHandMuteButtonInteractor());
    dispatcher_->register_(rightHandMuteButtonInteractor());
    dispatcher_->register_(noteRangeDualSliderInteractor());
    dispatcher_->register_(rightHandVoicingMenuPickerInteractor());
    dispatcher_->register_(leftHandVoicingMenuPickerInteractor());
    dispatcher_->register_(tieNotesMenuPickerInteractor());
    dispatcher_->register_(noteLengthSliderInteractor());
    dispatcher_->register_(noteStartOffsetSliderInteractor());
}

// Shared by the four hand accessors. The label, the flip and the parameter ID count only while the
// slot is being filled and are ignored afterwards, so both accessors of one hand must pass the
// same values; otherwise the result would depend on which was called first.
TWPadPlayerEditorFactoryMain::HandSlot& TWPadPlayerEditorFactoryMain::hand(HandSlot& slot,
                                                                           const std::string& accessibilityLabel,
                                                                           bool flipped,
                                                                           const std::string& parameterID) const {
    if (!slot.viewModel)
        slot.viewModel = TWGlyphSymbolToggleViewModel::make({handGlyphName_, accessibilityLabel, flipped}, false);
    // The pointer to `state` tells the generic interactor which property of the view model to bind
    // to the parameter.
    if (!slot.interactor) {
        slot.interactor =
            HandToggleInteractor::make(datasource_, slot.viewModel, &TWGlyphSymbolToggleViewModel::state, parameterID);
    }
    return slot;
}

const std::shared_ptr<TWGlyphSymbolToggleViewModel>& TWPadPlayerEditorFactoryMain::leftHandMuteButtonViewModel() const {
    // hand() returns the slot by reference, so this is a reference to a member of the factory and
    // not to a temporary. It stays valid for as long as the factory lives.
    return hand(leftHand_, AxStrings::SharedKeyboardPlayer::toggleLeftHand(), false,
                configuration_.parameterIDs.lowerEnabled)
        .viewModel;
}

const std::shared_ptr<TWPadPlayerEditorFactoryMain::HandToggleInteractor>&
TWPadPlayerEditorFactoryMain::leftHandMuteButtonInteractor() const {
    return hand(leftHand_, AxStrings::SharedKeyboardPlayer::toggleLeftHand(), false,
                configuration_.parameterIDs.lowerEnabled)
        .interactor;
}

const std::shared_ptr<TWGlyphSymbolToggleViewModel>& TWPadPlayerEditorFactoryMain::rightHandMuteButtonViewModel() const {
    // `true` flips the glyph for this hand, as both use the same symbol. The right hand is the
    // upper one in the parameter names and the left hand the lower.
    return hand(rightHand_, AxStrings::SharedKeyboardPlayer::toggleRightHand(), true,
                configuration_.parameterIDs.upperEnabled)
        .viewModel;
}

const std::shared_ptr<TWPadPlayerEditorFactoryMain::HandToggleInteractor>&
TWPadPlayerEditorFactoryMain::rightHandMuteButtonInteractor() const {
    return hand(rightHand_, AxStrings::SharedKeyboardPlayer::toggleRightHand(), true,
                configuration_.parameterIDs.upperEnabled)
        .interactor;
}

const std::shared_ptr<TWPadPlayerEditorFactoryMain::NoteRangeViewModel>&
TWPadPlayerEditorFactoryMain::noteRangeDualSliderViewModel() const {
    // Placeholders (0...100) until the first all-values message reads the host's ranges.
    if (!noteRangeViewModel_) noteRangeViewModel_ = NoteRangeViewModel::make();
    return noteRangeViewModel_;
}

const std::shared_ptr<TWPadPlayerEditorFactoryMain::NoteRangeInteractor>&
TWPadPlayerEditorFactoryMain::noteRangeDualSliderInteractor() const {
    if (!noteRangeInteractor_) {
        // Goes through the accessor, not the member, so the view model exists whichever of the two
        // is asked for first. The lower position comes before the upper one; both are plain
        // strings, so a swap would compile.
        noteRangeInteractor_ = NoteRangeInteractor::make(datasource_, noteRangeDualSliderViewModel(),
                                                         configuration_.parameterIDs.lowerPosition,
                                                         configuration_.parameterIDs.upperPosition,
                                                         accessibilityFormatter_);
    }
    return noteRangeInteractor_;
}

// `items` is a pointer to a member and names which list of the configuration this menu shows. With
// &TWPadPlayerEditorFactoryMainConfiguration::tieNotesMenuPickerItems, for example,
// `configuration_.*items` is the tie-notes list. As in hand(), the arguments after the slot matter
// only on the first call.
TWPadPlayerEditorFactoryMain::MenuSlot& TWPadPlayerEditorFactoryMain::menu(MenuSlot& slot, const std::string& parameterID,
                                                                           ItemList items) const {
    if (!slot.viewModel) slot.viewModel = TWMenuPickerViewModel::make();
    if (!slot.interactor) {
        // The provider must not keep its factory alive: the factory owns the interactor.
        std::weak_ptr<const TWPadPlayerEditorFactoryMain> weakSelf = weak_from_this();
        slot.interactor = TWMenuPickerInteractor::make(datasource_, slot.viewModel, parameterID, [weakSelf, items] {
            // The lock keeps the factory alive while its list is copied. Once the factory is gone
            // the provider returns an empty list, so an interactor that outlives it reads no freed
            // memory.
            const auto self = weakSelf.lock();
            return self ? self->configuration_.*items : std::vector<TWMenuPickerItem>{};
        });
    }
    return slot;
}

// Writes both accessors of one menu from one set of arguments, so they cannot disagree about how
// the slot is filled. For tie notes, `parameter` becomes configuration_.parameterIDs.tieNotes and
// `items` becomes the pointer to tieNotesMenuPickerItems.
#define TW_PAD_MENU_ACCESSORS(viewModelName, interactorName, slot, parameter, items)                                    \
    const std::shared_ptr<TWMenuPickerViewModel>& TWPadPlayerEditorFactoryMain::viewModelName() const {               \
        return menu(slot, configuration_.parameterIDs.parameter, &TWPadPlayerEditorFactoryMainConfiguration::items)    \
            .viewModel;                                                                                                \
    }                                                                                                                  \
    const std::shared_ptr<TWMenuPickerInteractor>& TWPadPlayerEditorFactoryMain::interactorName() const {             \
        return menu(slot, configuration_.parameterIDs.parameter, &TWPadPlayerEditorFactoryMainConfiguration::items)    \
            .interactor;                                                                                               \
    }

// The right hand's menu binds the upper voicing parameter and the left hand's the lower one, the
// same pairing as for the hand toggles.
TW_PAD_MENU_ACCESSORS(rightHandVoicingMenuPickerViewModel, rightHandVoicingMenuPickerInteractor, rightHandVoicing_,
                      upperVoicingStyle, rightHandVoicingMenuPickerItems)
TW_PAD_MENU_ACCESSORS(leftHandVoicingMenuPickerViewModel, leftHandVoicingMenuPickerInteractor, leftHandVoicing_,
                      lowerVoicingStyle, leftHandVoicingMenuPickerItems)
TW_PAD_MENU_ACCESSORS(tieNotesMenuPickerViewModel, tieNotesMenuPickerInteractor, tieNotes_, tieNotes,
                      tieNotesMenuPickerItems)

#undef TW_PAD_MENU_ACCESSORS

TWPadPlayerEditorFactoryMain::SliderSlot& TWPadPlayerEditorFactoryMain::slider(SliderSlot& slot,
                                                                               const std::string& parameterID) const {
    if (!slot.viewModel) slot.viewModel = SliderViewModel::make();
    if (!slot.interactor) {
        // The identity transformer passes the value through unchanged, so the slider works in the
        // parameter's own units. The formatter is the one the note range uses too.
        slot.interactor = SliderInteractor::make(datasource_, slot.viewModel, parameterID,
                                                 TWValueTransformerIdentity<double>::makeDefault(), accessibilityFormatter_);
    }
    return slot;
}

const std::shared_ptr<TWPadPlayerEditorFactoryMain::SliderViewModel>&
TWPadPlayerEditorFactoryMain::noteStartOffsetSliderViewModel() const {
    return slider(noteStart_, configuration_.parameterIDs.noteStartOffset).viewModel;
}

const std::shared_ptr<TWPadPlayerEditorFactoryMain::SliderInteractor>&
TWPadPlayerEditorFactoryMain::noteStartOffsetSliderInteractor() const {
    return slider(noteStart_, configuration_.parameterIDs.noteStartOffset).interactor;
}

const std::shared_ptr<TWPadPlayerEditorFactoryMain::SliderViewModel>&
TWPadPlayerEditorFactoryMain::noteLengthSliderViewModel() const {
    // The parameter behind the length slider is noteLengthOffset, although the accessor's name
    // leaves out the offset.
    return slider(noteLength_, configuration_.parameterIDs.noteLengthOffset).viewModel;
}

const std::shared_ptr<TWPadPlayerEditorFactoryMain::SliderInteractor>&
TWPadPlayerEditorFactoryMain::noteLengthSliderInteractor() const {
    return slider(noteLength_, configuration_.parameterIDs.noteLengthOffset).interactor;
}

} // namespace ZRTonewrightUI

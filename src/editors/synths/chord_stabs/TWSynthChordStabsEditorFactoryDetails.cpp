/*
 * Builds and keeps pairs of view model and interactor, one pair per control of the details page,
 * each tied to one parameter ID. The constructor asks for every interactor in order to register
 * it, which fills all five slots at once; the accessors then only hand back what is stored. Both
 * halves of a pair come from the same slot, so a control and its interactor work on the same view
 * model.
 */
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorFactoryDetails.hpp"

#include "core/TWSynthKeysParameterIDs.hpp"
#include "texts/LocStringsSynthChordStabs.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = ZRTonewrightCore::TWParameterIDs;

// Makes an owning copy: a string_view does not convert to std::string by itself, and the copy does
// not depend on the viewed characters staying alive.
std::string id(std::string_view parameterID) { return std::string(parameterID); }

} // namespace

TWSynthChordStabsEditorFactoryDetails::TWSynthChordStabsEditorFactoryDetails(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)),
      accessibilityFormatter_(std::move(accessibilityFormatter)) {
    // Each accessor call creates its pair before the dispatcher sees the interactor. The accessors
    // read the data source and the formatter from the members, so these calls belong in the body,
    // after the initializer list has moved the arguments in. Reordering the lines changes the
    // registration order.
    dispatcher_->register_(phrasingMenuPickerInteractor());
    dispatcher_->register_(fillsScrubberInteractor());
    dispatcher_->register_(rhythmScrubberInteractor());
    dispatcher_->register_(noteLengthKnobInteractor());
    dispatcher_->register_(strumKnobInteractor());
}

std::shared_ptr<TWSynthChordStabsEditorFactoryDetails> TWSynthChordStabsEditorFactoryDetails::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter) {
    return std::make_shared<TWSynthChordStabsEditorFactoryDetails>(std::move(datasource), std::move(dispatcher),
                                                                   std::move(accessibilityFormatter));
}

// Each row holds the full label, its short form and a third field that stays empty here. The row
// order is the order of the list handed to the interactor, so a new phrasing shifts the position
// of those below it: "Medium" is at index 5, counted from zero, and "Long" at index 6.
std::vector<TWMenuPickerItem> TWSynthChordStabsEditorFactoryDetails::phrasingItems() {
    namespace S = LocStrings::SynthChordStabs;
    return {
        {S::menuPhrasingOptionShort(), S::menuPhrasingOptionShortShort(), ""},
        {S::menuPhrasingOptionAccentuated1(), S::menuPhrasingOptionAccentuated1Short(), ""},
        {S::menuPhrasingOptionAccentuated2(), S::menuPhrasingOptionAccentuated2Short(), ""},
        {S::menuPhrasingOptionAccentuated3(), S::menuPhrasingOptionAccentuated3Short(), ""},
        {S::menuPhrasingOptionAccentuated4(), S::menuPhrasingOptionAccentuated4Short(), ""},
        {S::menuPhrasingOptionMedium(), S::menuPhrasingOptionMediumShort(), ""},
        {S::menuPhrasingOptionLong(), S::menuPhrasingOptionLongShort(), ""},
    };
}

// Fills the slot on demand, which is why the slot is mutable and this const method can return it
// for writing. The view model has to come first because the interactor is made with it. Later
// calls find both pointers set and return the same pair.
TWSynthChordStabsEditorFactoryDetails::MenuSlot& TWSynthChordStabsEditorFactoryDetails::phrasing() const {
    if (!phrasing_.viewModel) phrasing_.viewModel = TWMenuPickerViewModel::make();
    if (!phrasing_.interactor) {
        // Passes the list function itself, not a finished list. It is static, so the pointer does
        // not tie the interactor to the lifetime of this factory.
        phrasing_.interactor = TWMenuPickerInteractor::make(datasource_, phrasing_.viewModel,
                                                            id(IDs::SynthChordStabs::phrasing), &phrasingItems);
    }
    return phrasing_;
}

const std::shared_ptr<TWMenuPickerViewModel>& TWSynthChordStabsEditorFactoryDetails::phrasingMenuPickerViewModel() const {
    return phrasing().viewModel;
}

const std::shared_ptr<TWMenuPickerInteractor>& TWSynthChordStabsEditorFactoryDetails::phrasingMenuPickerInteractor() const {
    return phrasing().interactor;
}

// Does for the four sliders what phrasing() does for the menu. The slot's type settles T: 64-bit
// integers for the fills and rhythm scrubbers, doubles for the note-length and strum knobs. The
// parameter ID counts only on the call that creates the interactor; a different ID for a filled
// slot would be ignored, so a slot must always be used with the same one.
template <class T>
TWSynthChordStabsEditorFactoryDetails::SliderSlot<T>& TWSynthChordStabsEditorFactoryDetails::slider(
    SliderSlot<T>& slot, std::string_view parameterID) const {
    // Placeholders until the first all-values message reads the host's range and value.
    if (!slot.viewModel) slot.viewModel = TWGenericSliderViewModel<T>::make();
    if (!slot.interactor) {
        slot.interactor = TWGenericSliderInteractor<T>::make(datasource_, slot.viewModel, id(parameterID),
                                                             TWValueTransformerIdentity<T>::makeDefault(),
                                                             accessibilityFormatter_);
    }
    return slot;
}

// Defines the view model and interactor accessors of one slider together, so both name the same
// slot and parameter ID. With fills_, for example, it yields fillsScrubberViewModel() and
// fillsScrubberInteractor(). The returned references point into the slot and are valid only while
// the factory lives; copy the pointer to keep it longer.
#define TW_CHORD_STABS_SLIDER_ACCESSORS(ViewModel, Interactor, viewModelName, interactorName, slot, parameter)        \
    const std::shared_ptr<TWSynthChordStabsEditorFactoryDetails::ViewModel>&                                          \
    TWSynthChordStabsEditorFactoryDetails::viewModelName() const {                                                     \
        return slider(slot, parameter).viewModel;                                                                      \
    }                                                                                                                  \
    const std::shared_ptr<TWSynthChordStabsEditorFactoryDetails::Interactor>&                                         \
    TWSynthChordStabsEditorFactoryDetails::interactorName() const {                                                    \
        return slider(slot, parameter).interactor;                                                                     \
    }

// The control names differ from the parameter names: the rhythm scrubber drives phraseVariation
// and the strum knob drives chordRoll.
TW_CHORD_STABS_SLIDER_ACCESSORS(IntegerSliderViewModel, IntegerSliderInteractor, fillsScrubberViewModel,
                                fillsScrubberInteractor, fills_, IDs::SynthKeysCommon::fillVariation)
TW_CHORD_STABS_SLIDER_ACCESSORS(IntegerSliderViewModel, IntegerSliderInteractor, rhythmScrubberViewModel,
                                rhythmScrubberInteractor, rhythm_, IDs::SynthKeysCommon::phraseVariation)
TW_CHORD_STABS_SLIDER_ACCESSORS(SliderViewModel, SliderInteractor, noteLengthKnobViewModel, noteLengthKnobInteractor,
                                noteLength_, IDs::SynthChordStabs::noteLengthScale)
TW_CHORD_STABS_SLIDER_ACCESSORS(SliderViewModel, SliderInteractor, strumKnobViewModel, strumKnobInteractor, strum_,
                                IDs::SynthKeysCommon::chordRoll)

#undef TW_CHORD_STABS_SLIDER_ACCESSORS

} // namespace ZRTonewrightUI

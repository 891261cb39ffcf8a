/*
 * Builds the details page's controls in pairs and registers their interactors. The make function
 * creates the factory, then registerAll reads every interactor getter once, and each read fills a
 * slot with a view model and the interactor bound to it. Sliders go through one template and a
 * macro that writes their getters, while the two menus have a helper each because their items and
 * value transformers come from different places. Since registerAll touches every slot, getters
 * called after make find their pair ready and change nothing.
 */
#include "editors/synths/bass/TWSynthBassEditorFactoryDetails.hpp"

#include <string>

#include "binding/TWValueTransformerParameterOffset.hpp"
#include "core/TWSynthBassParameterIDs.hpp"
#include "texts/LocStringsSynthStepBass.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = ZRTonewrightCore::TWParameterIDs;

// Copies the view's characters into an owning string, so what is passed on does not depend on the
// view's storage.
std::string id(std::string_view parameterID) { return std::string(parameterID); }

} // namespace

// Only stores its arguments. Nothing is registered or created here, because weak_from_this gives
// an empty pointer until a shared_ptr owns the object.
TWSynthBassEditorFactoryDetails::TWSynthBassEditorFactoryDetails(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                                                 std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                                 std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                                                                 RestartPickerItemsProvider restartPickerItemsProvider)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)), accessibilityFormatter_(std::move(accessibilityFormatter)),
      restartPickerItemsProvider_(std::move(restartPickerItemsProvider)) {}

std::shared_ptr<TWSynthBassEditorFactoryDetails> TWSynthBassEditorFactoryDetails::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, RestartPickerItemsProvider restartPickerItemsProvider) {
    // The arguments are moved from here on, so later steps must go through the factory's own
    // members.
    auto factory = std::make_shared<TWSynthBassEditorFactoryDetails>(Token{}, std::move(datasource), std::move(dispatcher),
                                                                     std::move(accessibilityFormatter), std::move(restartPickerItemsProvider));
    // The restart menu's items hold the factory weakly, which only a made factory can give.
    factory->registerAll();
    return factory;
}

// Each getter called here creates its view model and interactor as a side effect, so this list
// also decides the order of creation. A new control has to be added here too: its getter would
// still build a working pair, but the dispatcher would not know the interactor. Call this once per
// factory, as a second call would hand the same twelve interactors to the dispatcher again.
void TWSynthBassEditorFactoryDetails::registerAll() {
    dispatcher_->register_(rhythmScrubberInteractor());
    dispatcher_->register_(octaveScrubberInteractor());
    dispatcher_->register_(melodyScrubberInteractor());
    dispatcher_->register_(restartPickerInteractor());
    dispatcher_->register_(transposePickerInteractor());
    dispatcher_->register_(accentToNoteLengthInteractor());
    dispatcher_->register_(accentToVelocityInteractor());
    dispatcher_->register_(accentToMidiCCInteractor());
    dispatcher_->register_(tripletsKnobInteractor());
    dispatcher_->register_(repeatsKnobInteractor());
    dispatcher_->register_(pumpShapeKnobInteractor());
    dispatcher_->register_(pumpAmountKnobInteractor());
}

std::vector<TWMenuPickerItem> TWSynthBassEditorFactoryDetails::transposePickerItems() {
    namespace S = LocStrings::SynthStepBass;
    // The texts are fetched on each call and not kept in a static list. An entry holds two texts
    // and an identifier but no parameter value, so its position is what tells it apart: "shift
    // all" is at 0 and "none" at 4. Keep the order when editing.
    return {
        {S::chordResponseShiftAllOption(), S::chordResponseShiftAllOptionShort(), "BDE_165_ChordAll"},
        {S::chordResponseShiftBassNotesOption(), S::chordResponseShiftBassNotesOptionShort(), "BDE_166_ShiftBass"},
        {S::chordResponseShiftFirstNoteInChordOption(), S::chordResponseShiftFirstNoteInChordOptionShort(), "BDE_167_ShiftFirst"},
        {S::chordResponseShiftOnPhraseStartOption(), S::chordResponseShiftOnPhraseStartOptionShort(), "BDE_168_ShiftStart"},
        {S::chordResponseShiftNoneOption(), S::chordResponseShiftNoneOptionShort(), "BDE_169_ShiftNone"},
    };
}

// The view model is made first because the interactor is given it at creation. Later calls find
// both pointers set and return the same slot.
TWSynthBassEditorFactoryDetails::MenuSlot& TWSynthBassEditorFactoryDetails::restart() const {
    if (!restart_.viewModel) restart_.viewModel = TWMenuPickerViewModel::make();
    if (!restart_.interactor) {
        // The factory owns the interactor and the interactor gets this callback, so capturing a
        // shared_ptr would form a cycle and neither would be freed. If the callback runs after the
        // factory is gone, lock returns null and the menu gets an empty list.
        auto items = [weak = weak_from_this()] {
            const auto self = weak.lock();
            return self ? self->restartPickerItemsProvider_.items : std::vector<TWMenuPickerItem>{};
        };
        // The transformer is handed over once, now, while the items are looked up each time the
        // callback runs. Both come from the same provider because positions in the list and
        // parameter values have to agree.
        restart_.interactor = TWMenuPickerInteractor::make(datasource_, restart_.viewModel, id(IDs::SynthBassCommon::restart),
                                                           restartPickerItemsProvider_.transformer, std::move(items));
    }
    return restart_;
}

TWSynthBassEditorFactoryDetails::MenuSlot& TWSynthBassEditorFactoryDetails::transpose() const {
    if (!transpose_.viewModel) transpose_.viewModel = TWMenuPickerViewModel::make();
    if (!transpose_.interactor) {
        // The same ID goes to the interactor and to its transformer. If they differed, the menu
        // would translate one parameter's values by the settings of another.
        const auto parameterID = id(IDs::SynthStepBass::transposeMode);
        // The items come from a static function, so no weak reference to the factory is needed
        // here, unlike in the restart menu.
        transpose_.interactor =
            TWMenuPickerInteractor::make(datasource_, transpose_.viewModel, parameterID,
                                         std::make_shared<const TWValueTransformerParameterOffsetInt>(datasource_, parameterID),
                                         &transposePickerItems);
    }
    return transpose_;
}

const std::shared_ptr<TWMenuPickerViewModel>& TWSynthBassEditorFactoryDetails::restartPickerViewModel() const { return restart().viewModel; }
const std::shared_ptr<TWMenuPickerInteractor>& TWSynthBassEditorFactoryDetails::restartPickerInteractor() const { return restart().interactor; }
const std::shared_ptr<TWMenuPickerViewModel>& TWSynthBassEditorFactoryDetails::transposePickerViewModel() const { return transpose().viewModel; }
const std::shared_ptr<TWMenuPickerInteractor>& TWSynthBassEditorFactoryDetails::transposePickerInteractor() const {
    return transpose().interactor;
}

// T follows from the slot: rhythm_ gives std::int64_t and repeats_ gives double. The identity
// transformer passes values through unchanged, so the slider works in the parameter's own units.
template <class T>
TWSynthBassEditorFactoryDetails::SliderSlot<T>& TWSynthBassEditorFactoryDetails::slider(SliderSlot<T>& slot, std::string_view parameterID) const {
    // Placeholders until the first all-values message reads the host's range and value.
    if (!slot.viewModel) slot.viewModel = TWGenericSliderViewModel<T>::make();
    // The two halves are tested separately, but one call always leaves both set, so a getter never
    // returns a null half.
    if (!slot.interactor) {
        slot.interactor = TWGenericSliderInteractor<T>::make(datasource_, slot.viewModel, id(parameterID),
                                                             TWValueTransformerIdentity<T>::makeDefault(), accessibilityFormatter_);
    }
    return slot;
}

// Writes the two getters of one slider. Both name the same slot and parameter, so whichever runs
// first makes the pair and the other returns its second half. The first two arguments must fit the
// slot's value type: an integer alias with a double slot does not compile.
#define TW_SYNTH_BASS_SLIDER_ACCESSORS(ViewModel, Interactor, viewModelName, interactorName, slot, parameter)                               \
    const std::shared_ptr<TWSynthBassEditorFactoryDetails::ViewModel>& TWSynthBassEditorFactoryDetails::viewModelName() const {             \
        return slider(slot, parameter).viewModel;                                                                                          \
    }                                                                                                                                      \
    const std::shared_ptr<TWSynthBassEditorFactoryDetails::Interactor>& TWSynthBassEditorFactoryDetails::interactorName() const {           \
        return slider(slot, parameter).interactor;                                                                                         \
    }

// Rhythm, octave and melody use the integer aliases; the seven knobs after them use the double
// ones. The parameter is used only when the slot is first filled, so each slot must appear with
// one ID.
TW_SYNTH_BASS_SLIDER_ACCESSORS(IntegerSliderViewModel, IntegerSliderInteractor, rhythmScrubberViewModel, rhythmScrubberInteractor, rhythm_,
                               IDs::SynthBassCommon::rVar)
TW_SYNTH_BASS_SLIDER_ACCESSORS(IntegerSliderViewModel, IntegerSliderInteractor, octaveScrubberViewModel, octaveScrubberInteractor, octave_,
                               IDs::SynthBassCommon::oVar)
TW_SYNTH_BASS_SLIDER_ACCESSORS(IntegerSliderViewModel, IntegerSliderInteractor, melodyScrubberViewModel, melodyScrubberInteractor, melody_,
                               IDs::SynthBassCommon::mVar)
TW_SYNTH_BASS_SLIDER_ACCESSORS(SliderViewModel, SliderInteractor, accentToVelocityKnobViewModel, accentToVelocityInteractor, accentToVelocity_,
                               IDs::SynthStepBass::accentToVelocity)
TW_SYNTH_BASS_SLIDER_ACCESSORS(SliderViewModel, SliderInteractor, accentToNoteLengthKnobViewModel, accentToNoteLengthInteractor,
                               accentToNoteLength_, IDs::SynthStepBass::accentToNoteLength)
TW_SYNTH_BASS_SLIDER_ACCESSORS(SliderViewModel, SliderInteractor, accentToMidiCCKnobViewModel, accentToMidiCCInteractor, accentToMidiCC_,
                               IDs::SynthStepBass::accentToMidiCC)
TW_SYNTH_BASS_SLIDER_ACCESSORS(SliderViewModel, SliderInteractor, repeatsKnobViewModel, repeatsKnobInteractor, repeats_, IDs::SynthSubBass::repeats)
TW_SYNTH_BASS_SLIDER_ACCESSORS(SliderViewModel, SliderInteractor, tripletsKnobViewModel, tripletsKnobInteractor, triplets_,
                               IDs::SynthSubBass::triplets)
TW_SYNTH_BASS_SLIDER_ACCESSORS(SliderViewModel, SliderInteractor, pumpAmountKnobViewModel, pumpAmountKnobInteractor, pumpAmount_,
                               IDs::SynthSubBass::pumpAmount)
TW_SYNTH_BASS_SLIDER_ACCESSORS(SliderViewModel, SliderInteractor, pumpShapeKnobViewModel, pumpShapeKnobInteractor, pumpShape_,
                               IDs::SynthSubBass::pumpShape)

#undef TW_SYNTH_BASS_SLIDER_ACCESSORS

} // namespace ZRTonewrightUI

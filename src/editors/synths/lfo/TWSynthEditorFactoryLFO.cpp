/*
 * Creates and wires the LFO page's view models and interactors, each pair tied to one host
 * parameter. Accessors build their objects on first use and return the same ones afterwards, so
 * the page, the popover and the dispatcher share state whatever the order of calls. Registration
 * runs once, from make, after the factory is owned by a shared pointer, and connects the parameter
 * interactors to the main dispatcher. The flag for the additional parameters depends on the
 * character instead, so it listens to a separate dispatcher driven by region selection.
 */
#include "editors/synths/lfo/TWSynthEditorFactoryLFO.hpp"

#include "core/TWCharacterIDs.hpp"
#include "core/TWParameterIDs.hpp"
#include "binding/TWValueTransformerParameterOffset.hpp"
#include "editors/synths/bass/TWCCTargetMenuItemsProvider.hpp"
#include "texts/LocStringsSynthLFOPage.hpp"
#include "texts/TWFrameworkBundle.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = ZRTonewrightCore::TWParameterIDs::LFO;

// Makes an owned string from the constant's view, as the interactors and transformers are given
// strings.
std::string id(std::string_view parameterID) { return std::string(parameterID); }

} // namespace

std::vector<TWSegmentedControlItem> lfoWaveformItems() {
    const auto item = [](const char* title, const char* image, const char* identifier) {
        return TWSegmentedControlItem{.title = title,
                                      .glyph = TWSegmentedControlItem::Glyph::custom(image, frameworkBundle()),
                                      .hintcardIdentifier = "",
                                      .accessibilityIdentifier = identifier};
    };
    // An item's position is the index the display casts to TWLFOWaveform, so the order here has to
    // match that enum.
    return {item("Triangle", "waveform.shape.triangle", "waveTri"), item("Sine", "waveform.shape.sine", "waveSine"),
            item("Pulse", "waveform.shape.pulse", "waveSquare"), item("Random", "waveform.shape.random", "waveRandom")};
}

// Serves as the items provider of the sync picker, which identifies an entry by its position;
// reordering the labels would attach them to other sync modes.
std::vector<TWMenuPickerItem> lfoSyncItems() {
    namespace Texts = LocStrings::SynthLFOPage;
    std::vector<TWMenuPickerItem> items;
    // The loop runs over pointers to the localised strings, so each text is copied once, into its
    // item.
    for (const auto* label : {&Texts::syncRegion(), &Texts::syncChord(), &Texts::syncBeats(), &Texts::syncFree(), &Texts::syncRandom()})
        items.push_back(TWMenuPickerItem{.label = *label, .shortLabel = std::nullopt, .hintcardIdentifier = ""});
    return items;
}

// The observer is built from the stored datasource and dispatcher, not from the parameters,
// because the datasource parameter has already been moved from. Members initialise in declaration
// order, so both must be declared before the observer.
TWSynthEditorFactoryLFO::TWSynthEditorFactoryLFO(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                                 std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                 std::shared_ptr<const base::NumberFormatter> accessibilityFormatter)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)), accessibilityFormatter_(std::move(accessibilityFormatter)),
      regionSelectionDispatcher_(std::make_shared<TWRegionSelectionMessageDispatcher>()),
      regionSelectionObserver_(TWRegionSelectionChangeObserver::make(datasource_, regionSelectionDispatcher_)) {}

// Registration cannot move into the constructor: the flag interactor captures weak_from_this,
// which is empty until a shared pointer owns the factory. Built too early, it would hold an empty
// pointer for good and report false each time.
std::shared_ptr<TWSynthEditorFactoryLFO> TWSynthEditorFactoryLFO::make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                                       std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                                       std::shared_ptr<const base::NumberFormatter> accessibilityFormatter) {
    auto factory = std::make_shared<TWSynthEditorFactoryLFO>(Token{}, std::move(datasource), std::move(dispatcher),
                                                             std::move(accessibilityFormatter));
    factory->registerAll();
    return factory;
}

// Asking for each interactor here also creates it and its view model, so after this call the whole
// set exists and no parameter interactor misses a message because its control has not been shown
// yet.
void TWSynthEditorFactoryLFO::registerAll() {
    dispatcher_->register_(phaseScrubberInteractor());
    dispatcher_->register_(symmetryScrubberInteractor());
    dispatcher_->register_(lfoSegmentedInteractor());
    dispatcher_->register_(lfoAmountKnobInteractor());
    dispatcher_->register_(lfoRegionOrChordRateKnobInteractor());
    dispatcher_->register_(lfoBeatsRateKnobInteractor());
    dispatcher_->register_(lfoFreeRateKnobInteractor());
    dispatcher_->register_(lfoSyncPickerInteractor());
    // The character's, not a parameter's: only region selections change it.
    regionSelectionDispatcher_->register_(showLFOAdditionalMoreMenuParametersInteractor());
    dispatcher_->register_(curveInteractor());
    dispatcher_->register_(sCurveInteractor());
    dispatcher_->register_(ccTargetInteractor());
    dispatcher_->register_(toVelocityInteractor());
    dispatcher_->register_(toNoteLengthInteractor());
    dispatcher_->register_(offsetInteractor());
    // Comes last so that the flag's interactor is already registered and picks up the current
    // character at once. This message goes to the region selection dispatcher only; the parameter
    // interactors wait for one from the main dispatcher.
    regionSelectionDispatcher_->dispatchAllValuesDidChange();
}

// Fills the slot on the first call and returns it unchanged later. The parameter ID counts only on
// that first call, so each slot must be used with the same ID everywhere. The accessors are const,
// so the slots they fill have to be mutable members.
template <class T>
TWSynthEditorFactoryLFO::SliderSlot<T>& TWSynthEditorFactoryLFO::slider(SliderSlot<T>& slot, std::string_view parameterID) const {
    // Placeholders until the first all-values message reads the host's range.
    if (!slot.viewModel) slot.viewModel = TWGenericSliderViewModel<T>::make();
    // The view model is created first because the interactor is built around it; checking the two
    // separately keeps an existing view model when only the interactor is absent.
    if (!slot.interactor) {
        slot.interactor = TWGenericSliderInteractor<T>::make(datasource_, slot.viewModel, id(parameterID),
                                                             TWValueTransformerIdentity<T>::makeDefault(), accessibilityFormatter_);
    }
    return slot;
}

// Works like slider, but adds a logarithmic value strategy, which suits rates that span a wide
// range. The strategy and the interactor are given the same parameter ID and must stay in step.
TWSynthEditorFactoryLFO::RateSlot& TWSynthEditorFactoryLFO::rate(RateSlot& slot, std::string_view parameterID) const {
    if (!slot.viewModel) slot.viewModel = RealSliderViewModel::make();
    if (!slot.interactor) {
        slot.interactor = RateSliderInteractor::make(datasource_, slot.viewModel, id(parameterID), accessibilityFormatter_,
                                                     TWValueTransformerIdentity<double>::makeDefault(),
                                                     TWGenericSlider::LogarithmicValueStrategy<double>::make(datasource_, id(parameterID)));
    }
    return slot;
}

// The items provider is consumed only when the interactor is built; on later calls the argument is
// simply dropped. Both accessors of a picker therefore have to pass the same provider, since
// whichever runs first decides.
TWSynthEditorFactoryLFO::MenuSlot& TWSynthEditorFactoryLFO::menu(MenuSlot& slot, std::string_view parameterID,
                                                                 TWMenuPickerInteractor::ItemsProvider items) const {
    if (!slot.viewModel) slot.viewModel = TWMenuPickerViewModel::make();
    if (!slot.interactor) {
        // The offset transformer is made for the same parameter as the interactor, to convert
        // between that parameter's values and the picker's item positions.
        slot.interactor = TWMenuPickerInteractor::make(datasource_, slot.viewModel, id(parameterID),
                                                       std::make_shared<TWValueTransformerParameterOffsetInt>(datasource_, id(parameterID)),
                                                       std::move(items));
    }
    return slot;
}

// This accessor and the interactor's go through the same slot, so either may be called first and
// both return halves of one pair. The returned reference points into the factory and is valid only
// as long as the factory lives; copy the shared pointer to keep the view model longer.
const std::shared_ptr<TWSynthEditorFactoryLFO::IntSliderViewModel>& TWSynthEditorFactoryLFO::phaseScrubberViewModel() const {
    return slider(phase_, IDs::phase).viewModel;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::IntSliderInteractor>& TWSynthEditorFactoryLFO::phaseScrubberInteractor() const {
    return slider(phase_, IDs::phase).interactor;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::IntSliderViewModel>& TWSynthEditorFactoryLFO::symmetryScrubberViewModel() const {
    return slider(symmetry_, IDs::symmetry).viewModel;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::IntSliderInteractor>& TWSynthEditorFactoryLFO::symmetryScrubberInteractor() const {
    return slider(symmetry_, IDs::symmetry).interactor;
}

const std::shared_ptr<TWGenericSegmentedControlViewModel>& TWSynthEditorFactoryLFO::lfoSegmentedViewModel() const {
    if (!segmentedViewModel_) segmentedViewModel_ = TWGenericSegmentedControlViewModel::make(lfoWaveformItems());
    return segmentedViewModel_;
}
const std::shared_ptr<TWGenericSegmentedControlInteractor>& TWSynthEditorFactoryLFO::lfoSegmentedInteractor() const {
    if (!segmentedInteractor_) {
        // Calls the accessor rather than reading the member, so the view model exists even if the
        // interactor is requested first, as happens during registration.
        segmentedInteractor_ = TWGenericSegmentedControlInteractor::make(
            datasource_, lfoSegmentedViewModel(), std::make_shared<TWValueTransformerParameterOffsetInt>(datasource_, id(IDs::type)),
            id(IDs::type));
    }
    return segmentedInteractor_;
}

const std::shared_ptr<TWSynthEditorFactoryLFO::RealSliderViewModel>& TWSynthEditorFactoryLFO::lfoAmountKnobViewModel() const {
    return slider(amount_, IDs::amount).viewModel;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::RealSliderInteractor>& TWSynthEditorFactoryLFO::lfoAmountKnobInteractor() const {
    return slider(amount_, IDs::amount).interactor;
}
// One knob covers both region and chord sync, as the two modes share a single rate parameter.
const std::shared_ptr<TWSynthEditorFactoryLFO::RealSliderViewModel>& TWSynthEditorFactoryLFO::lfoRegionOrChordRateKnobViewModel() const {
    return rate(regionOrChordRate_, IDs::rateScale).viewModel;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::RateSliderInteractor>& TWSynthEditorFactoryLFO::lfoRegionOrChordRateKnobInteractor() const {
    return rate(regionOrChordRate_, IDs::rateScale).interactor;
}
// Uses slider and not rate, so unlike the other two rate knobs this one has no logarithmic
// strategy.
const std::shared_ptr<TWSynthEditorFactoryLFO::RealSliderViewModel>& TWSynthEditorFactoryLFO::lfoBeatsRateKnobViewModel() const {
    return slider(beatsRate_, IDs::rateBeats).viewModel;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::RealSliderInteractor>& TWSynthEditorFactoryLFO::lfoBeatsRateKnobInteractor() const {
    return slider(beatsRate_, IDs::rateBeats).interactor;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::RealSliderViewModel>& TWSynthEditorFactoryLFO::lfoFreeRateKnobViewModel() const {
    return rate(freeRate_, IDs::rateFree).viewModel;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::RateSliderInteractor>& TWSynthEditorFactoryLFO::lfoFreeRateKnobInteractor() const {
    return rate(freeRate_, IDs::rateFree).interactor;
}
const std::shared_ptr<TWMenuPickerViewModel>& TWSynthEditorFactoryLFO::lfoSyncPickerViewModel() const {
    return menu(sync_, IDs::rateSync, lfoSyncItems).viewModel;
}
const std::shared_ptr<TWMenuPickerInteractor>& TWSynthEditorFactoryLFO::lfoSyncPickerInteractor() const {
    return menu(sync_, IDs::rateSync, lfoSyncItems).interactor;
}

// Assembled on the first call and kept. The bundle holds shared pointers to the same objects the
// accessors return, so a popover built from it sees every change the interactors make.
const LFOMoreMenuViewViewModels& TWSynthEditorFactoryLFO::moreMenuViewModels() const {
    if (!moreMenuViewModels_) {
        // Designated initialisers must follow the order in which the struct declares its fields,
        // so a field moved there has to move here too.
        moreMenuViewModels_ = LFOMoreMenuViewViewModels{
            .curveViewModel = curveViewModel(),
            .sCurveViewModel = sCurveViewModel(),
            .ccTargetViewModel = ccTargetViewModel(),
            .ccTargetController = ccTargetInteractor(),
            .toVelocityViewModel = toVelocityViewModel(),
            .toNoteLengthViewModel = toNoteLengthViewModel(),
            .offsetViewModel = offsetViewModel(),
            .showLFOAdditionalMoreMenuParametersViewModel = showLFOAdditionalMoreMenuParametersViewModel(),
        };
    }
    return *moreMenuViewModels_;
}

// The popover's Curve row is the waveform's shape parameter and its S-Curve switch the curve
// parameter: the names cross over.
const std::shared_ptr<TWSynthEditorFactoryLFO::IntSliderViewModel>& TWSynthEditorFactoryLFO::curveViewModel() const {
    return slider(curve_, IDs::shape).viewModel;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::IntSliderInteractor>& TWSynthEditorFactoryLFO::curveInteractor() const {
    return slider(curve_, IDs::shape).interactor;
}
const std::shared_ptr<TWButtonViewModel>& TWSynthEditorFactoryLFO::sCurveViewModel() const {
    if (!sCurveViewModel_) sCurveViewModel_ = TWButtonViewModel::make();
    return sCurveViewModel_;
}
const std::shared_ptr<TWGenericButtonInteractor>& TWSynthEditorFactoryLFO::sCurveInteractor() const {
    // Bound to the curve parameter, while the curve slider above is bound to the shape parameter.
    if (!sCurveInteractor_) sCurveInteractor_ = TWGenericButtonInteractor::make(datasource_, sCurveViewModel(), id(IDs::curve));
    return sCurveInteractor_;
}
const std::shared_ptr<TWMenuPickerViewModel>& TWSynthEditorFactoryLFO::ccTargetViewModel() const {
    return menu(ccTarget_, IDs::target, makeCCTargetMenuItems).viewModel;
}
const std::shared_ptr<TWMenuPickerInteractor>& TWSynthEditorFactoryLFO::ccTargetInteractor() const {
    return menu(ccTarget_, IDs::target, makeCCTargetMenuItems).interactor;
}
// The velocity and note length pairs exist and are registered even while the popover leaves out
// their rows, so their values are already current when a character turns the rows on.
const std::shared_ptr<TWSynthEditorFactoryLFO::IntSliderViewModel>& TWSynthEditorFactoryLFO::toVelocityViewModel() const {
    return slider(toVelocity_, IDs::toVelocity).viewModel;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::IntSliderInteractor>& TWSynthEditorFactoryLFO::toVelocityInteractor() const {
    return slider(toVelocity_, IDs::toVelocity).interactor;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::IntSliderViewModel>& TWSynthEditorFactoryLFO::toNoteLengthViewModel() const {
    return slider(toNoteLength_, IDs::toNoteLength).viewModel;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::IntSliderInteractor>& TWSynthEditorFactoryLFO::toNoteLengthInteractor() const {
    return slider(toNoteLength_, IDs::toNoteLength).interactor;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::IntSliderViewModel>& TWSynthEditorFactoryLFO::offsetViewModel() const {
    return slider(offset_, IDs::offset).viewModel;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::IntSliderInteractor>& TWSynthEditorFactoryLFO::offsetInteractor() const {
    return slider(offset_, IDs::offset).interactor;
}

// Starts as false, so the extra rows stay out until a character is known to offer them.
const std::shared_ptr<TWGenericBooleanViewModel>& TWSynthEditorFactoryLFO::showLFOAdditionalMoreMenuParametersViewModel() const {
    if (!additionalParametersViewModel_) additionalParametersViewModel_ = TWGenericBooleanViewModel::make(false);
    return additionalParametersViewModel_;
}
const std::shared_ptr<TWSynthEditorFactoryLFO::FlagInteractor>& TWSynthEditorFactoryLFO::showLFOAdditionalMoreMenuParametersInteractor() const {
    if (!additionalParametersInteractor_) {
        // The interactor is given the view model, the member to write and a closure that computes
        // the value. The closure holds the factory weakly because the factory owns this
        // interactor; a strong pointer would form a cycle and neither would be freed.
        additionalParametersInteractor_ = FlagInteractor::make(
            showLFOAdditionalMoreMenuParametersViewModel(), &TWGenericBooleanViewModel::isOn,
            [weak = std::weak_ptr<const TWSynthEditorFactoryLFO>(weak_from_this())] {
                const auto self = weak.lock();
                // The rows stay hidden if the factory is gone or the datasource has no character
                // values.
                if (!self) return false;
                const auto values = self->datasource_->characterValues();
                if (!values) return false;
                const auto found = values->find(std::string(ZRTonewrightCore::TWCharacterIDs::SynthCommon::showLFOAdditionalMoreMenuParameters));
                // A character without this key, or with a value that does not read as a boolean,
                // also counts as not offering the parameters.
                return found != values->end() && found->second.asBool().value_or(false);
            });
    }
    return additionalParametersInteractor_;
}

} // namespace ZRTonewrightUI

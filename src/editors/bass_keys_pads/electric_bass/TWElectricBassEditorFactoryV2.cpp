/*
 * Builds the bass controls on demand and connects them to the message dispatchers. Small helpers
 * fill a slot with a view model and then an interactor bound to one parameter, and macro-made
 * accessors return one half of that slot. The constructor calls the interactor accessors in order
 * to register them, so the controls already exist when it returns. Controls that depend on the
 * character get their items, label or parameter from the strategy factory.
 */
#include "editors/bass_keys_pads/electric_bass/TWElectricBassEditorFactoryV2.hpp"

#include "performer/TWPlayerParameterIDs.hpp"
#include "performer/TWVariationLaneEnabled.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = ZRTonewrightCore::TWParameterIDs::ElectricBass;

// Parameter IDs are string views, while the interactors are given an owning string.
std::string id(std::string_view parameterID) { return std::string(parameterID); }

} // namespace

// Members are initialised in the order the class declares them. The observer needs datasource_ and
// regionSelectionDispatcher_, so both must be declared before it. It reads the member datasource_
// because the parameter of that name has been moved from by then.
TWElectricBassEditorFactoryV2::TWElectricBassEditorFactoryV2(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)),
      accessibilityFormatter_(std::move(accessibilityFormatter)),
      accessibilityIntegerFormatter_(base::NumberFormatter::make(
          base::NumberFormatterOptions(base::NumberFormatterStyle::none).withMaximumFractionDigits(0))),
      regionSelectionDispatcher_(std::make_shared<TWRegionSelectionMessageDispatcher>()),
      regionSelectionObserver_(TWRegionSelectionChangeObserver::make(datasource_, regionSelectionDispatcher_)),
      editorAreaPickerViewModel_(std::move(editorAreaPickerViewModel)) {
    // Each accessor used here creates its slot on first read, so these lines both build the
    // controls and fix their order in the dispatcher. Reordering them changes the order of
    // registration. The dispatcher must not be null.
    for (const auto& receiver : variationPicker().interactors) dispatcher_->register_(receiver);
    dispatcher_->register_(melodyMenuPickerInteractor());
    dispatcher_->register_(octavesMenuPickerInteractor());
    dispatcher_->register_(phrasingMenuPickerInteractor());
    dispatcher_->register_(lowestNoteSliderInteractor());
    dispatcher_->register_(muteGradeSliderInteractor());
    dispatcher_->register_(dynamicMuteToggleInteractor());
    dispatcher_->register_(deadNotesSliderInteractor());
    dispatcher_->register_(pickupHitsToggleInteractor());
    dispatcher_->register_(slidesAmountInteractor());
    dispatcher_->register_(autoRootToggleInteractor());
    // Both additional controls are registered even when the character has no configuration for
    // them, because their interactors exist in that case too.
    dispatcher_->register_(additionalControl1Interactor());
    dispatcher_->register_(additionalControl2Interactor());
    // The melody options are the character's, not a parameter's: a region selection changes them.
    regionSelectionDispatcher_->register_(melodyMenuPickerInteractor());
    // Has to follow the registration above: sent earlier, the message would not reach the melody
    // menu.
    regionSelectionDispatcher_->dispatchAllValuesDidChange();
}

// The arguments are passed on in the constructor's order. The caller gets a factory whose
// interactors are already registered.
std::shared_ptr<TWElectricBassEditorFactoryV2> TWElectricBassEditorFactoryV2::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter) {
    return std::make_shared<TWElectricBassEditorFactoryV2>(std::move(datasource), std::move(dispatcher),
                                                           std::move(editorAreaPickerViewModel),
                                                           std::move(accessibilityFormatter));
}

// Made from the datasource on first use and then kept. The menus' item providers each take a copy
// of it.
const TWElectricBassStrategyFactory& TWElectricBassEditorFactoryV2::strategyFactory() const {
    if (!strategyFactory_) strategyFactory_ = TWElectricBassStrategyFactory{datasource_};
    return *strategyFactory_;
}

// Besides what the view needs, the picker carries the interactors that the constructor registers
// ahead of the other controls.
const TWVariation::FollowPicker& TWElectricBassEditorFactoryV2::variationPicker() const {
    // One pattern lane, always drawn as enabled.
    if (!variationPicker_) {
        variationPicker_ = TWVariation::PickerFactory{datasource_}.makeFollowPicker(
            TWVariation::FollowPickerParameterKeys::electricBass(),
            TWVariation::PickerPatternLaneEnabledConfiguration::constant({true}));
    }
    return *variationPicker_;
}

// The parameter and the item method count only on the call that fills the slot; later calls ignore
// them. One slot must therefore always be used with the same pair, which the accessors ensure by
// naming each slot in one place. The item method is a member pointer, called on the copied
// strategies whenever the provider runs.
TWElectricBassEditorFactoryV2::MenuSlot& TWElectricBassEditorFactoryV2::menu(MenuSlot& slot, std::string_view parameterID,
                                                                              ItemsOf items) const {
    // The view model comes first because the interactor is made with it. An existing one is never
    // replaced, so views that hold it stay connected.
    if (!slot.viewModel) slot.viewModel = TWMenuPickerViewModel::make();
    if (!slot.interactor) {
        // The provider keeps its own copy of the strategies, so it outlives nothing it needs.
        slot.interactor = TWMenuPickerInteractor::make(datasource_, slot.viewModel, id(parameterID),
                                                       [strategies = strategyFactory(), items] { return (strategies.*items)(); });
    }
    // The slot is a member of the factory, so the reference stays good for as long as the factory
    // lives.
    return slot;
}

// For parameters held as doubles. The identity transformer leaves the value unscaled between
// parameter and slider, and the caller's formatter supplies the accessibility text.
TWElectricBassEditorFactoryV2::SliderSlot<double>& TWElectricBassEditorFactoryV2::slider(SliderSlot<double>& slot,
                                                                                          std::string_view parameterID) const {
    if (!slot.viewModel) slot.viewModel = SliderViewModel::make();
    if (!slot.interactor) {
        slot.interactor = SliderInteractor::make(datasource_, slot.viewModel, id(parameterID),
                                                 TWValueTransformerIdentity<double>::makeDefault(), accessibilityFormatter_);
    }
    return slot;
}

// The whole-number counterpart of slider. It uses the formatter made in the constructor, limited
// to zero fraction digits, so an integer value is never announced with decimals.
TWElectricBassEditorFactoryV2::SliderSlot<std::int64_t>& TWElectricBassEditorFactoryV2::integerSlider(
    SliderSlot<std::int64_t>& slot, std::string_view parameterID) const {
    if (!slot.viewModel) slot.viewModel = IntegerSliderViewModel::make();
    if (!slot.interactor) {
        slot.interactor = IntegerSliderInteractor::make(datasource_, slot.viewModel, id(parameterID),
                                                        TWValueTransformerIdentity<std::int64_t>::makeDefault(),
                                                        accessibilityIntegerFormatter_);
    }
    return slot;
}

// Starts at false until a value arrives.
TWElectricBassEditorFactoryV2::ToggleSlot& TWElectricBassEditorFactoryV2::toggle(ToggleSlot& slot,
                                                                                  std::string_view parameterID) const {
    if (!slot.viewModel) slot.viewModel = TWGenericBooleanViewModel::make(false);
    // The member pointer tells the generic interactor which property of the view model it drives.
    if (!slot.interactor)
        slot.interactor = ToggleInteractor::make(datasource_, slot.viewModel, &TWGenericBooleanViewModel::isOn, id(parameterID));
    return slot;
}

// Defines both accessors of one control from the same build expression, so they cannot name
// different slots. The expression runs on each call, and reading the view model also creates the
// interactor. The trailing return type matters: after the parameter list, names such as
// SliderViewModel are looked up inside the class and need no qualification.
#define TW_BASS_ACCESSORS(viewModelType, interactorType, viewModelName, interactorName, build)                     \
    auto TWElectricBassEditorFactoryV2::viewModelName() const->const std::shared_ptr<viewModelType>& {                \
        return build.viewModel;                                                                                        \
    }                                                                                                                  \
    auto TWElectricBassEditorFactoryV2::interactorName() const->const std::shared_ptr<interactorType>& {              \
        return build.interactor;                                                                                       \
    }

// This first use makes melodyMenuPickerViewModel() return menu(melody_, IDs::mComp,
// ...).viewModel, and the interactor accessor returns the other half. The two additional controls
// pass additional1().slider and additional2().slider instead, because their parameter has to be
// read from the character first.
TW_BASS_ACCESSORS(TWMenuPickerViewModel, TWMenuPickerInteractor, melodyMenuPickerViewModel, melodyMenuPickerInteractor,
                  menu(melody_, IDs::mComp, &TWElectricBassStrategyFactory::melodyItems))
TW_BASS_ACCESSORS(TWMenuPickerViewModel, TWMenuPickerInteractor, octavesMenuPickerViewModel, octavesMenuPickerInteractor,
                  menu(octaves_, IDs::oRange, &TWElectricBassStrategyFactory::octavesItems))
TW_BASS_ACCESSORS(TWMenuPickerViewModel, TWMenuPickerInteractor, phrasingMenuPickerViewModel, phrasingMenuPickerInteractor,
                  menu(phrasing_, IDs::phrasing, &TWElectricBassStrategyFactory::phrasingItems))
TW_BASS_ACCESSORS(SliderViewModel, SliderInteractor, lowestNoteSliderViewModel, lowestNoteSliderInteractor,
                  slider(lowestNote_, IDs::lowestNote))
TW_BASS_ACCESSORS(IntegerSliderViewModel, IntegerSliderInteractor, muteGradeSliderViewModel, muteGradeSliderInteractor,
                  integerSlider(muteGrade_, IDs::muteGradeOffset))
TW_BASS_ACCESSORS(TWGenericBooleanViewModel, ToggleInteractor, dynamicMuteToggleViewModel, dynamicMuteToggleInteractor,
                  toggle(dynamicMute_, IDs::dynamicMute))
TW_BASS_ACCESSORS(SliderViewModel, SliderInteractor, deadNotesSliderViewModel, deadNotesSliderInteractor,
                  slider(deadNotes_, IDs::deadNotes))
TW_BASS_ACCESSORS(TWGenericBooleanViewModel, ToggleInteractor, pickupHitsToggleViewModel, pickupHitsToggleInteractor,
                  toggle(pickupHits_, IDs::pickupHits))
TW_BASS_ACCESSORS(SliderViewModel, SliderInteractor, slidesAmountViewModel, slidesAmountInteractor,
                  slider(slidesAmount_, IDs::slidesAmount))
TW_BASS_ACCESSORS(TWGenericBooleanViewModel, ToggleInteractor, autoRootToggleViewModel, autoRootToggleInteractor,
                  toggle(autoRoot_, IDs::autoRoot))
TW_BASS_ACCESSORS(IntegerSliderViewModel, IntegerSliderInteractor, additionalControl1ViewModel,
                  additionalControl1Interactor, additional1().slider)
TW_BASS_ACCESSORS(IntegerSliderViewModel, IntegerSliderInteractor, additionalControl2ViewModel,
                  additionalControl2Interactor, additional2().slider)

#undef TW_BASS_ACCESSORS

const std::string& TWElectricBassEditorFactoryV2::pickupHitsToggleLabel() const {
    // The optional separates a label not yet read from one that is empty, so an empty label is not
    // read again.
    if (!pickupHitsToggleLabel_) pickupHitsToggleLabel_ = strategyFactory().pickupHitsLabel();
    return *pickupHitsToggleLabel_;
}

// Reads the configuration first, as the slider's parameter comes from it. The member pointer
// selects which of the two configurations is asked for.
TWElectricBassEditorFactoryV2::AdditionalSlot& TWElectricBassEditorFactoryV2::additional(
    AdditionalSlot& slot, std::optional<AdditionalControlConfiguration> (TWElectricBassStrategyFactory::*read)() const) const {
    // A flag is needed because an empty configuration is a valid answer. Testing the optional
    // instead would ask the character again on each call when there is none.
    if (!slot.read) {
        slot.configuration = (strategyFactory().*read)();
        slot.read = true;
    }
    // Without a configuration the slider is bound to no parameter: no host value ever reaches it.
    integerSlider(slot.slider, slot.configuration ? std::string_view(slot.configuration->parameterID) : std::string_view());
    // The slider is bound only the first time through. Its parameter ID was copied into a string
    // then, so it does not depend on the view into the configuration.
    return slot;
}

// Ties the first slot to the first configuration. The slider accessors and the configuration
// accessor go through here, so whichever is called first does the reading.
TWElectricBassEditorFactoryV2::AdditionalSlot& TWElectricBassEditorFactoryV2::additional1() const {
    return additional(additionalControl1_, &TWElectricBassStrategyFactory::additionalControl1Configuration);
}

// The same pairing for the second control, with a slot and flag of its own, so one control can be
// present while the other is absent.
TWElectricBassEditorFactoryV2::AdditionalSlot& TWElectricBassEditorFactoryV2::additional2() const {
    return additional(additionalControl2_, &TWElectricBassStrategyFactory::additionalControl2Configuration);
}

const std::optional<TWElectricBassEditorFactoryV2::AdditionalControlConfiguration>&
TWElectricBassEditorFactoryV2::additionalControl1Configuration() const {
    // Asking for the configuration also creates the slider, so the two always come from one
    // reading.
    return additional1().configuration;
}

const std::optional<TWElectricBassEditorFactoryV2::AdditionalControlConfiguration>&
TWElectricBassEditorFactoryV2::additionalControl2Configuration() const {
    return additional2().configuration;
}

// The strategy factory is kept but its answer is not, unlike the pickup label above.
bool TWElectricBassEditorFactoryV2::isMutingEnabled() const { return strategyFactory().isMutingEnabled(); }

} // namespace ZRTonewrightUI

/*
 * Makes the view models and interactors of the shared player controls and ties each interactor to
 * a host parameter. An accessor has a slot filled if it is still empty and returns a reference to
 * what the slot holds. The way to an interactor leads through its view model, so both accessors of
 * a control hand out one connected pair. The constructor calls the interactor accessors once,
 * which builds the whole set while registering it. Swing and speed have accessors written out by
 * hand, because one needs a transformer and the other is a menu.
 */
#include "performer/TWCharacterCommonEditorFactory.hpp"

#include <map>

#include "texts/LocStringsEditorControls.hpp"

namespace ZRTonewrightUI {

namespace {
// Until the first all-values message the sliders show these.
std::shared_ptr<TWGenericSliderViewModel<double>> placeholderSliderViewModel() {
    // Each call makes a new object, so no two sliders share a view model.
    return TWGenericSliderViewModel<double>::make(0, 0, 100, 0);
}
} // namespace

TWCharacterCommonEditorFactory::TWCharacterCommonEditorFactory(
    std::shared_ptr<TonewrightUIDatasource> datasource, TWCharacterCommonParameterIDs parameterIDs,
    std::shared_ptr<TWMessageDispatcher> dispatcher, std::shared_ptr<const base::NumberFormatter> accessibilityFormatter)
    : datasource_(std::move(datasource)), parameterIDs_(std::move(parameterIDs)), dispatcher_(std::move(dispatcher)),
      accessibilityFormatter_(std::move(accessibilityFormatter)) {
    // The accessors read the members initialised above, so these calls belong in the body. Each
    // one creates the interactor together with its view model. A control added to this class needs
    // a line here too, or the factory does not register its interactor.
    dispatcher_->register_(complexitySliderInteractor());
    dispatcher_->register_(intensitySliderInteractor());
    dispatcher_->register_(swingSliderInteractor());
    dispatcher_->register_(swingLockInteractor());
    dispatcher_->register_(swingTypeInteractor());
    dispatcher_->register_(fillAmountSliderInteractor());
    dispatcher_->register_(fillAmountLockInteractor());
    dispatcher_->register_(fillComplexitySliderInteractor());
    dispatcher_->register_(feelSliderInteractor());
    dispatcher_->register_(speedMenuInteractor());
    dispatcher_->register_(dynamicsInteractor());
    dispatcher_->register_(humanizeSliderInteractor());
}

std::shared_ptr<TWCharacterCommonEditorFactory> TWCharacterCommonEditorFactory::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, TWCharacterCommonParameterIDs parameterIDs,
    std::shared_ptr<TWMessageDispatcher> dispatcher, std::shared_ptr<const base::NumberFormatter> accessibilityFormatter) {
    return std::make_shared<TWCharacterCommonEditorFactory>(std::move(datasource), std::move(parameterIDs),
                                                            std::move(dispatcher), std::move(accessibilityFormatter));
}

TWCharacterCommonEditorFactory::SliderPair& TWCharacterCommonEditorFactory::sliderViewModelOnly(SliderPair& slot) const {
    // A view model that exists is kept: replacing it would cut the interactor and the views off
    // from each other.
    if (!slot.viewModel) slot.viewModel = placeholderSliderViewModel();
    return slot;
}

// The transformer counts only in the call that makes the interactor; later calls return the kept
// one and ignore the argument.
TWCharacterCommonEditorFactory::SliderPair& TWCharacterCommonEditorFactory::slider(
    SliderPair& slot, const std::string& parameterID, TWValueTransformerRef<double> accessibilityTransformer) const {
    // This has to come first, because the interactor is built on slot.viewModel, which may still
    // be null.
    sliderViewModelOnly(slot);
    if (!slot.interactor) {
        // A slider that passes no transformer gets the identity, so the interactor is not handed a
        // null one.
        slot.interactor = SliderInteractor::make(datasource_, slot.viewModel, parameterID,
                                                 accessibilityTransformer
                                                     ? std::move(accessibilityTransformer)
                                                     : TWValueTransformerIdentity<double>::makeDefault(),
                                                 accessibilityFormatter_);
    }
    return slot;
}

TWCharacterCommonEditorFactory::TogglePair& TWCharacterCommonEditorFactory::toggleViewModelOnly(TogglePair& slot) const {
    if (!slot.viewModel) slot.viewModel = TWGenericBooleanViewModel::make(false);
    return slot;
}

TWCharacterCommonEditorFactory::TogglePair& TWCharacterCommonEditorFactory::toggle(TogglePair& slot,
                                                                                  const std::string& parameterID) const {
    // The same order as for sliders: the view model has to exist before the interactor takes it.
    toggleViewModelOnly(slot);
    if (!slot.interactor) {
        // The member pointer tells the interactor which property of the view model stands for the
        // parameter.
        slot.interactor = ToggleInteractor::make(datasource_, slot.viewModel, &TWGenericBooleanViewModel::isOn,
                                                 parameterID);
    }
    return slot;
}

// Defines both public accessors of one slider. Reading the view model fills only that half of the
// slot, while reading the interactor fills both. The parameter argument is inserted as a name, so
// it must be a field of TWCharacterCommonParameterIDs.
#define TW_SLIDER_ACCESSORS(viewModelName, interactorName, slot, parameter)                                         \
    const std::shared_ptr<TWCharacterCommonEditorFactory::SliderViewModel>&                                        \
    TWCharacterCommonEditorFactory::viewModelName() const {                                                        \
        return sliderViewModelOnly(slot).viewModel;                                                                \
    }                                                                                                              \
    const std::shared_ptr<TWCharacterCommonEditorFactory::SliderInteractor>&                                       \
    TWCharacterCommonEditorFactory::interactorName() const {                                                       \
        return slider(slot, parameterIDs_.parameter).interactor;                                                   \
    }

// The counterpart for on/off controls, with the boolean view model and the toggle helpers.
#define TW_TOGGLE_ACCESSORS(viewModelName, interactorName, slot, parameter)                                         \
    const std::shared_ptr<TWGenericBooleanViewModel>& TWCharacterCommonEditorFactory::viewModelName() const {     \
        return toggleViewModelOnly(slot).viewModel;                                                                \
    }                                                                                                              \
    const std::shared_ptr<TWCharacterCommonEditorFactory::ToggleInteractor>&                                       \
    TWCharacterCommonEditorFactory::interactorName() const {                                                       \
        return toggle(slot, parameterIDs_.parameter).interactor;                                                   \
    }

// Each row joins two accessors to one slot and one parameter ID. A slot may stand in one row only:
// its interactor keeps the ID it was made with, so a second row on that slot would get an
// interactor for the wrong parameter. The slot and ID names can be shorter than the accessor
// names, as with fillLock.
TW_SLIDER_ACCESSORS(complexitySliderViewModel, complexitySliderInteractor, complexity_, complexity)
TW_SLIDER_ACCESSORS(intensitySliderViewModel, intensitySliderInteractor, intensity_, intensity)
TW_SLIDER_ACCESSORS(fillAmountSliderViewModel, fillAmountSliderInteractor, fillAmount_, fillAmount)
TW_SLIDER_ACCESSORS(fillComplexitySliderViewModel, fillComplexitySliderInteractor, fillComplexity_, fillComplexity)
TW_SLIDER_ACCESSORS(feelSliderViewModel, feelSliderInteractor, feel_, feel)
TW_SLIDER_ACCESSORS(dynamicsViewModel, dynamicsInteractor, dynamics_, dynamics)
TW_SLIDER_ACCESSORS(humanizeSliderViewModel, humanizeSliderInteractor, humanize_, humanize)
TW_TOGGLE_ACCESSORS(swingLockViewModel, swingLockInteractor, swingLock_, swingLock)
TW_TOGGLE_ACCESSORS(swingTypeValueViewModel, swingTypeInteractor, swingType_, swingType)
TW_TOGGLE_ACCESSORS(fillAmountLockViewModel, fillAmountLockInteractor, fillLock_, fillLock)

#undef TW_SLIDER_ACCESSORS
#undef TW_TOGGLE_ACCESSORS

const std::shared_ptr<const TWCharacterCommonEditorFactory::SwingTransformer>&
TWCharacterCommonEditorFactory::swingSliderValueTransformer() const {
    // The parameter's range comes first, the shown range second: 1 reads as 50 and 100 as 78.
    if (!swingTransformer_) swingTransformer_ = std::make_shared<const SwingTransformer>(1.0, 100.0, 50.0, 78.0);
    return swingTransformer_;
}

const std::shared_ptr<TWCharacterCommonEditorFactory::SliderViewModel>&
TWCharacterCommonEditorFactory::swingSliderViewModel() const {
    return sliderViewModelOnly(swing_).viewModel;
}

const std::shared_ptr<TWCharacterCommonEditorFactory::SliderInteractor>&
TWCharacterCommonEditorFactory::swingSliderInteractor() const {
    // The transformer goes in as the accessibility transformer, where the other sliders get the
    // identity. It matters only the first time, when the interactor is made.
    return slider(swing_, parameterIDs_.swing, swingSliderValueTransformer()).interactor;
}

const std::shared_ptr<TWMenuPickerViewModel>& TWCharacterCommonEditorFactory::speedMenuViewModel() const {
    if (!speedViewModel_) speedViewModel_ = TWMenuPickerViewModel::make();
    return speedViewModel_;
}

const std::shared_ptr<TWMenuPickerInteractor>& TWCharacterCommonEditorFactory::speedMenuInteractor() const {
    // The view model comes from its accessor below, not from the member, so this works whichever
    // of the two is read first.
    if (!speedInteractor_) {
        // The host counts standard first, the menu half time first.
        auto hostValueToIndex = std::make_shared<const TWValueTransformerValueMap<std::int64_t>>(
            std::map<std::int64_t, std::int64_t>{{0, 1}, {1, 0}, {2, 2}, {3, 3}});
        // The map and the item list depend on each other: host value 0 becomes index 1, which is
        // the standard entry of speedMenuItems(). Whoever reorders the items has to change the map
        // as well.
        speedInteractor_ = TWMenuPickerInteractor::make(datasource_, speedMenuViewModel(), parameterIDs_.speed,
                                                        std::move(hostValueToIndex), &speedMenuItems);
    }
    return speedInteractor_;
}

std::vector<TWMenuPickerItem> TWCharacterCommonEditorFactory::speedMenuItems() {
    namespace Texts = LocStrings::EditorControls;
    // The position in this list is the index the host value is mapped to: half time is index 0 for
    // host value 1, and automatic is index 3 for host value 3.
    return {
        {Texts::tempoMenuHalfTime(), std::nullopt, "BDE_044_SpeedHalfTime"},
        {Texts::tempoMenuStandard(), std::nullopt, "BDE_045_SpeedStandard"},
        {Texts::tempoMenuDoubleTime(), std::nullopt, "BDE_046_SpeedDoubleTime"},
        {Texts::tempoMenuAutomatic(), std::nullopt, ""},
    };
}

} // namespace ZRTonewrightUI

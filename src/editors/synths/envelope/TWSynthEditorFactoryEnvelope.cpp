/*
 * Builds the envelope page's state on demand and connects it to the datasource and the dispatcher.
 * The const accessors fill mutable slots: slider and menu make a view model, then an interactor
 * around it, and later calls return the same pair. The constructor asks for every interactor in
 * order to register it, so all those view models exist once construction ends. The bundle for the
 * popover gathers the same objects, so popover and page share state.
 */
#include "editors/synths/envelope/TWSynthEditorFactoryEnvelope.hpp"

#include "binding/TWValueTransformerParameterOffset.hpp"
#include "core/TWSynthKeysParameterIDs.hpp"
#include "editors/synths/bass/TWCCTargetMenuItemsProvider.hpp"
#include "texts/LocStringsSynthModulatedPad.hpp"
#include "texts/LocStringsSynthMoreMenus.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = ZRTonewrightCore::TWParameterIDs::SynthModulatedPad;
namespace KeysIDs = ZRTonewrightCore::TWParameterIDs::SynthKeysCommon;

// Makes an owning string from the view, so that what is built with it does not depend on the
// view's storage.
std::string id(std::string_view parameterID) { return std::string(parameterID); }

} // namespace

// The items carry no parameter value of their own, so their order is what ties a label to a value:
// attack is position 0, hold is position 1. Reordering them changes what a choice means.
std::vector<TWMenuPickerItem> envAlignPickerItems() {
    namespace Texts = LocStrings::SynthModulatedPad;
    return {TWMenuPickerItem{.label = Texts::envelopeSyncOptionAttack(), .shortLabel = Texts::envelopeSyncOptionAttackShort(),
                             .hintcardIdentifier = ""},
            TWMenuPickerItem{.label = Texts::envelopeSyncOptionHold(), .shortLabel = Texts::envelopeSyncOptionHoldShort(),
                             .hintcardIdentifier = ""}};
}

std::vector<TWMenuPickerItem> lengthPickerItems() {
    namespace Texts = LocStrings::SynthMoreMenus::Envelope;
    std::vector<TWMenuPickerItem> items;
    // Taking addresses avoids copying each label twice, and it requires the text functions to
    // return references to strings that outlive the loop. The dereference below makes the one copy
    // that each item keeps.
    for (const auto* label : {&Texts::lengthOptionRelative(), &Texts::lengthOptionAbsoluteScaled(), &Texts::lengthOptionAbsoluteClipped(),
                              &Texts::lengthOptionAbsoluteFixedAD()})
        items.push_back(TWMenuPickerItem{.label = *label, .shortLabel = std::nullopt, .hintcardIdentifier = ""});
    return items;
}

// The parameters are moved from before the body runs, so the body must use the members. The lazy
// accessors can be called here because their slots are already initialised as empty.
TWSynthEditorFactoryEnvelope::TWSynthEditorFactoryEnvelope(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                           std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                           std::shared_ptr<const base::NumberFormatter> accessibilityFormatter)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)), accessibilityFormatter_(std::move(accessibilityFormatter)) {
    // The picker lives in the factory, so the interactors looped over here are the ones later
    // handed to the page.
    for (const auto& receiver : variationPicker().interactors) dispatcher_->register_(receiver);
    // Each argument below creates its slot's view model and interactor before the dispatcher
    // receives the interactor. A parameter added to this class needs a line here too, or its
    // control keeps its placeholder when the all-values message is sent.
    dispatcher_->register_(envAttackScrubberInteractor());
    dispatcher_->register_(envAttackCurveScrubberInteractor());
    dispatcher_->register_(envHoldScrubberInteractor());
    dispatcher_->register_(envDecayScrubberInteractor());
    dispatcher_->register_(envDecayCurveScrubberInteractor());
    dispatcher_->register_(envPhaseKnobInteractor());
    dispatcher_->register_(envAlignPickerInteractor());
    dispatcher_->register_(invertButtonInteractor());
    dispatcher_->register_(lengthInteractor());
    dispatcher_->register_(ccTargetInteractor());
    dispatcher_->register_(offsetInteractor());
}

// Returns a reference into the optional, which is filled once and never reset, so the reference
// holds for the factory's lifetime.
const TWVariation::FollowPicker& TWSynthEditorFactoryEnvelope::variationPicker() const {
    if (!variationPicker_) {
        // The pad plays one lane, always on.
        variationPicker_ = TWVariation::PickerFactory{datasource_}.makeFollowPicker(
            TWVariation::FollowPickerParameterKeys::synth(), TWVariation::PickerPatternLaneEnabledConfiguration::constant({true}));
    }
    return *variationPicker_;
}

// Fills both halves of a slot, in this order because the interactor is built around the view
// model. The slot is a member passed by reference, so a second call finds both set and changes
// nothing. The parameter ID therefore counts only on the first call for a slot.
template <class T>
TWSynthEditorFactoryEnvelope::SliderSlot<T>& TWSynthEditorFactoryEnvelope::slider(SliderSlot<T>& slot, std::string_view parameterID) const {
    // Placeholders until the first all-values message reads the host's range.
    if (!slot.viewModel) slot.viewModel = TWGenericSliderViewModel<T>::make();
    if (!slot.interactor) {
        // The identity transformer leaves the value as the parameter has it, so the view model
        // works in the parameter's own units; menus use an offset transformer instead.
        slot.interactor = TWGenericSliderInteractor<T>::make(datasource_, slot.viewModel, id(parameterID),
                                                             TWValueTransformerIdentity<T>::makeDefault(), accessibilityFormatter_);
    }
    return slot;
}

// Works like slider, with an items provider added. The provider is moved into the interactor on
// the first call; on later calls it is simply dropped, so passing a different one then has no
// effect.
TWSynthEditorFactoryEnvelope::MenuSlot& TWSynthEditorFactoryEnvelope::menu(MenuSlot& slot, std::string_view parameterID,
                                                                           TWMenuPickerInteractor::ItemsProvider items) const {
    if (!slot.viewModel) slot.viewModel = TWMenuPickerViewModel::make();
    if (!slot.interactor) {
        // The interactor and its transformer must be given the same parameter ID, since the
        // transformer reads its offset for that parameter from the datasource.
        slot.interactor = TWMenuPickerInteractor::make(datasource_, slot.viewModel, id(parameterID),
                                                       std::make_shared<TWValueTransformerParameterOffsetInt>(datasource_, id(parameterID)),
                                                       std::move(items));
    }
    return slot;
}

// Generates the view model and interactor accessors for one slot. Type is pasted into the alias
// names, so Int yields IntSliderViewModel and IntSliderInteractor, and it has to match the slot:
// Int for std::int64_t, Real for double. Naming the slot and the ID once per pair keeps the two
// accessors from disagreeing. Both return references to the stored pointers, not copies.
#define TW_ENVELOPE_SLIDER(Type, viewModelName, interactorName, slot, parameterID)                                          \
    const std::shared_ptr<TWSynthEditorFactoryEnvelope::Type##SliderViewModel>& TWSynthEditorFactoryEnvelope::viewModelName() \
        const {                                                                                                              \
        return slider(slot, parameterID).viewModel;                                                                         \
    }                                                                                                                        \
    const std::shared_ptr<TWSynthEditorFactoryEnvelope::Type##SliderInteractor>& TWSynthEditorFactoryEnvelope::interactorName() \
        const {                                                                                                              \
        viewModelName();                                                                                                     \
        return slider(slot, parameterID).interactor;                                                                        \
    }

// Phase is the one real-valued slider in this list. The offset takes its ID from the common keys
// set, the others from the modulated pad's own set.
TW_ENVELOPE_SLIDER(Int, envAttackScrubberViewModel, envAttackScrubberInteractor, attack_, IDs::envAttack)
TW_ENVELOPE_SLIDER(Int, envAttackCurveScrubberViewModel, envAttackCurveScrubberInteractor, attackCurve_, IDs::envAttackCurve)
TW_ENVELOPE_SLIDER(Int, envHoldScrubberViewModel, envHoldScrubberInteractor, hold_, IDs::envHold)
TW_ENVELOPE_SLIDER(Int, envDecayScrubberViewModel, envDecayScrubberInteractor, decay_, IDs::envDecay)
TW_ENVELOPE_SLIDER(Int, envDecayCurveScrubberViewModel, envDecayCurveScrubberInteractor, decayCurve_, IDs::envDecayCurve)
TW_ENVELOPE_SLIDER(Real, envPhaseKnobViewModel, envPhaseKnobInteractor, phase_, IDs::envPhase)
TW_ENVELOPE_SLIDER(Int, offsetViewModel, offsetInteractor, offset_, KeysIDs::envOffset)

#undef TW_ENVELOPE_SLIDER

const std::shared_ptr<TWMenuPickerViewModel>& TWSynthEditorFactoryEnvelope::envAlignPickerViewModel() const {
    // Whichever accessor of a menu runs first fills both halves of the slot, so the two must pass
    // the same ID and the same provider.
    return menu(align_, IDs::autoAlignPhase, envAlignPickerItems).viewModel;
}
const std::shared_ptr<TWMenuPickerInteractor>& TWSynthEditorFactoryEnvelope::envAlignPickerInteractor() const {
    return menu(align_, IDs::autoAlignPhase, envAlignPickerItems).interactor;
}
const std::shared_ptr<TWMenuPickerViewModel>& TWSynthEditorFactoryEnvelope::lengthViewModel() const {
    return menu(length_, IDs::envLengthType, lengthPickerItems).viewModel;
}
const std::shared_ptr<TWMenuPickerInteractor>& TWSynthEditorFactoryEnvelope::lengthInteractor() const {
    return menu(length_, IDs::envLengthType, lengthPickerItems).interactor;
}
// Like the offset, this parameter comes from the common keys IDs, not from the pad's.
const std::shared_ptr<TWMenuPickerViewModel>& TWSynthEditorFactoryEnvelope::ccTargetViewModel() const {
    return menu(ccTarget_, KeysIDs::envTarget, makeCCTargetMenuItems).viewModel;
}
const std::shared_ptr<TWMenuPickerInteractor>& TWSynthEditorFactoryEnvelope::ccTargetInteractor() const {
    return menu(ccTarget_, KeysIDs::envTarget, makeCCTargetMenuItems).interactor;
}

// Unlike the slider and menu accessors, this one creates only the view model; false stands until
// something sets it.
const std::shared_ptr<TWGenericBooleanViewModel>& TWSynthEditorFactoryEnvelope::invertButtonViewModel() const {
    if (!invertViewModel_) invertViewModel_ = TWGenericBooleanViewModel::make(false);
    return invertViewModel_;
}
const std::shared_ptr<TWSynthEditorFactoryEnvelope::ToggleInteractor>& TWSynthEditorFactoryEnvelope::invertButtonInteractor() const {
    if (!invertInteractor_) {
        // The member pointer tells the toggle interactor which flag of the view model it works on.
        // Calling the accessor for the view model makes sure it exists first.
        invertInteractor_ =
            ToggleInteractor::make(datasource_, invertButtonViewModel(), &TWGenericBooleanViewModel::isOn, id(IDs::invertShape));
    }
    return invertInteractor_;
}

// Collects the pointers that the accessors return, so edits in the popover reach the view models
// registered at construction. The offset contributes only its view model, while its interactor is
// held in the slot and by registration.
const EnvelopeMoreMenuViewModels& TWSynthEditorFactoryEnvelope::moreMenuViewModels() const {
    if (!moreMenuViewModels_) {
        moreMenuViewModels_ = EnvelopeMoreMenuViewModels{
            .lengthViewModel = lengthViewModel(),
            .lengthController = lengthInteractor(),
            .ccTargetViewModel = ccTargetViewModel(),
            .ccTargetController = ccTargetInteractor(),
            .offsetViewModel = offsetViewModel(),
        };
    }
    return *moreMenuViewModels_;
}

} // namespace ZRTonewrightUI

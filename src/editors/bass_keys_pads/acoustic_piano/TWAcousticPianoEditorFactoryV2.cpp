/*
 * Builds the models behind the acoustic piano editor's controls: the base class's hand controls
 * plus an additional menu, a grace-notes slider, a steady-eighths toggle and the visibility of a
 * popover element. Each has a view model and an interactor that updates it, created on first
 * request and kept in a member. The constructor requests the interactors and registers them with
 * the dispatcher it was given, with its own region-selection dispatcher, or with both, so later
 * getter calls return objects that are already registered.
 */
#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoEditorFactoryV2.hpp"

#include "performer/TWPlayerParameterIDs.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = ZRTonewrightCore::TWParameterIDs::AcousticPiano;

std::string id(std::string_view parameterID) { return std::string(parameterID); }

} // namespace

// The base class takes datasource, formatter and configuration first and leaves those parameters
// moved from, hence this->datasource() for the observer. The observer also needs
// regionSelectionDispatcher_, which has to be initialised ahead of it. The dispatcher must not be
// null, as the body dereferences it.
TWAcousticPianoEditorFactoryV2::TWAcousticPianoEditorFactoryV2(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, Configuration configuration)
    : TWKeyboardHandControls(std::move(datasource), std::move(accessibilityFormatter), std::move(configuration)),
      dispatcher_(std::move(dispatcher)), regionSelectionDispatcher_(std::make_shared<TWRegionSelectionMessageDispatcher>()),
      regionSelectionObserver_(TWRegionSelectionChangeObserver::make(this->datasource(), regionSelectionDispatcher_)),
      editorAreaPickerViewModel_(std::move(editorAreaPickerViewModel)) {
    registerHandControls(*dispatcher_);
    dispatcher_->register_(additionalMenuContentInteractor());
    // The additional menu's items are the character's, not a parameter's: region selections reload them.
    regionSelectionDispatcher_->register_(additionalMenuContentInteractor());
    dispatcher_->register_(graceNotesAmountInteractor());
    dispatcher_->register_(steadyEightsStateInteractor());
    // Visibility depends on the configuration, not on a parameter, so it is registered for region
    // selections alone.
    regionSelectionDispatcher_->register_(additionalPopoverElementVisibilityInteractor());
    // Has to follow the registrations, since it prompts the menu and the popover visibility to
    // load their first values. It does not go through dispatcher_, so the slider and toggle are
    // not loaded by it.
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

const TWControlConfiguration& TWAcousticPianoEditorFactoryV2::additionalMenuConfiguration() const {
    if (!additionalMenuConfiguration_) additionalMenuConfiguration_ = configuration()->additionalMenuConfiguration();
    return *additionalMenuConfiguration_;
}

// A set interactor marks the slot as filled. Both getters below go through here, so whichever runs
// first creates the pair and the other returns its counterpart.
TWAcousticPianoEditorFactoryV2::MenuSlot& TWAcousticPianoEditorFactoryV2::additionalMenu() const {
    if (additionalMenu_.interactor) return additionalMenu_;
    // The parameter is asked once, when the interactor is made.
    return menu(additionalMenu_, configuration()->additionalMenuParameterID(),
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
        // Taking the view model from its getter makes the view and the interactor share one
        // instance, whichever is requested first. The identity transformer leaves the parameter's
        // values unscaled.
        graceNotesInteractor_ = SliderInteractor::make(datasource(), graceNotesAmountViewModel(), id(IDs::graceNotesAmount),
                                                       TWValueTransformerIdentity<double>::makeDefault(), accessibilityFormatter());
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
        steadyEightsInteractor_ = BooleanToggleInteractor::make(datasource(), steadyEightsStateViewModel(),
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
        // The lambda asks for the element when it is called, not now, so the answer can change
        // with the selected region. It captures the configuration instead of this, so the stored
        // interactor does not refer back to the factory.
        popoverElementVisibilityInteractor_ =
            VisibilityInteractor::make(additionalPopoverElementVisibilityViewModel(), &TWGenericBooleanViewModel::isOn,
                                       [configuration = configuration()] { return configuration->additionalPopoverElement(); });
    }
    return popoverElementVisibilityInteractor_;
}

} // namespace ZRTonewrightUI

/*
 * Makes the state behind the acoustic drummer's controls: view models that the views show, and
 * interactors that tie them to a parameter or to the character. An accessor fills its member when
 * that is empty and then returns it, so the constructor, which registers the interactors, and the
 * views, which read later, get the same objects. An interactor's accessor asks for its view model
 * first, so registering an interactor builds both. Two dispatchers carry the messages: the
 * editor's, and the factory's own for region selections, with which the constructor registers only
 * the brush toggle's visibility.
 */
#include "editors/drummers/acoustic/TWAcousticDrummerEditorFactoryV2.hpp"

#include "editors/drummers/kit_pieces/TWGlyph.hpp"
#include "performer/TWPlayerParameterIDs.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = ZRTonewrightCore::TWParameterIDs::AcousticDrummerV2;

// Parameter IDs come in as string views; the copy gives each interactor a string that depends on
// no outside storage.
std::string id(std::string_view parameterID) { return std::string(parameterID); }

} // namespace

// The arguments are moved into the members, so from then on only the members may be read; the
// region observer already takes datasource_ and not the emptied argument. Each registration below
// runs an accessor, so the order of registration also decides the order in which the objects are
// made.
TWAcousticDrummerEditorFactoryV2::TWAcousticDrummerEditorFactoryV2(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)),
      accessibilityFormatter_(std::move(accessibilityFormatter)),
      regionSelectionDispatcher_(std::make_shared<TWRegionSelectionMessageDispatcher>()),
      regionSelectionObserver_(TWRegionSelectionChangeObserver::make(datasource_, regionSelectionDispatcher_)),
      editorAreaPickerViewModel_(std::move(editorAreaPickerViewModel)) {
    // The systems picker first: its receivers must hear of a focus change before the row and the menus.
    const auto& systemsPicker = systemsVariationPicker();
    // The reference stays good through both steps because the picker sits in a member that is
    // filled once.
    for (const auto& receiver : systemsPicker.interactors) dispatcher_->register_(receiver);
    dispatcher_->register_(systemsPicker.popoverInteractor);
    // One row interactor speaks for all three system buttons, so they need a single registration,
    // while kick and snare have one each.
    dispatcher_->register_(systemsButtonsRowInteractor());
    dispatcher_->register_(accentsButtonKickInteractor());
    dispatcher_->register_(accentsButtonSnareInteractor());
    for (const auto& receiver : accentsVariationPicker().interactors) dispatcher_->register_(receiver);
    dispatcher_->register_(brushArticulationInteractor());
    // The brush type is the character's, not a parameter's: only region selections change it.
    regionSelectionDispatcher_->register_(additionalPopoverElementVisibilityInteractor());
    dispatcher_->register_(ghostNotesSliderInteractor());
    dispatcher_->register_(snareArticulationMenuPickerInteractor());
    // The dynamic right-hand menu goes ahead of the three menus it switches between. Those three
    // are registered as well, so a menu that is not on show still hears the messages.
    dispatcher_->register_(rightHandArticulationMenuPickerInteractor());
    dispatcher_->register_(rightHandArticulation1HiHatMenuPickerInteractor());
    dispatcher_->register_(rightHandArticulation2TomsMenuPickerInteractor());
    dispatcher_->register_(rightHandArticulation3CymbalsMenuPickerInteractor());
    dispatcher_->register_(percInstrumentMenuPickerInteractor());
    // This must come after the visibility interactor's registration. Otherwise the message would
    // pass it by, and the brush toggle would keep its initial false until a later region
    // selection.
    regionSelectionDispatcher_->dispatchAllValuesDidChange();
}

std::shared_ptr<TWAcousticDrummerEditorFactoryV2> TWAcousticDrummerEditorFactoryV2::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter) {
    return std::make_shared<TWAcousticDrummerEditorFactoryV2>(std::move(datasource), std::move(dispatcher),
                                                              std::move(editorAreaPickerViewModel),
                                                              std::move(accessibilityFormatter));
}

const TWAcousticDrummerStrategyFactory& TWAcousticDrummerEditorFactoryV2::strategyFactory() const {
    // menu() and the visibility provider copy this object into their closures, so the closures
    // never refer back to the member.
    if (!strategyFactory_) strategyFactory_ = TWAcousticDrummerStrategyFactory{datasource_};
    return *strategyFactory_;
}

// Shared by the system and accent buttons. The glyph counts only while the slot is empty; later
// calls return the model already there and ignore the argument. A button starts off, and its real
// state arrives with the first message.
const std::shared_ptr<TWGlyphToggleViewModel>& TWAcousticDrummerEditorFactoryV2::glyphButton(
    std::shared_ptr<TWGlyphToggleViewModel>& slot, const TWVariationGlyphDescription& glyph) const {
    if (!slot) slot = TWGlyphToggleViewModel::make(glyph, false);
    return slot;
}

const std::shared_ptr<TWGlyphToggleViewModel>& TWAcousticDrummerEditorFactoryV2::systemsButtonHiHatViewModel() const {
    return glyphButton(systemsHiHat_, TWGlyph::hihatclosed().glyphDescription());
}

const std::shared_ptr<TWGlyphToggleViewModel>& TWAcousticDrummerEditorFactoryV2::systemsButtonCymbalsViewModel() const {
    return glyphButton(systemsCymbals_, TWGlyph::crash().glyphDescription());
}

const std::shared_ptr<TWGlyphToggleViewModel>& TWAcousticDrummerEditorFactoryV2::systemsButtonTomsViewModel() const {
    return glyphButton(systemsToms_, TWGlyph::lowtom().glyphDescription());
}

const std::shared_ptr<TWAcousticDrummerEditorFactoryV2::SystemsRowInteractor>&
TWAcousticDrummerEditorFactoryV2::systemsButtonsRowInteractor() const {
    if (!systemsRowInteractor_) {
        // The view models go in as hi-hat, toms, cymbals, which is not the order in which the row
        // shows them (hi-hat, cymbals, toms). All three have the same type, so a swap here would
        // compile without complaint.
        systemsRowInteractor_ = std::make_shared<SystemsRowInteractor>(
            datasource_, systemsButtonHiHatViewModel(), systemsButtonTomsViewModel(), systemsButtonCymbalsViewModel(),
            id(IDs::kitpieceFocus), id(IDs::systemsEnabled));
    }
    return systemsRowInteractor_;
}

const std::shared_ptr<TWAcousticDrummerEditorFactoryV2::GlyphToggleInteractor>&
TWAcousticDrummerEditorFactoryV2::accentInteractor(std::shared_ptr<GlyphToggleInteractor>& slot,
                                                   const std::shared_ptr<TWGlyphToggleViewModel>& viewModel,
                                                   std::string_view parameterID) const {
    // The member pointer tells the generic interactor which field of the view model to drive. View
    // model and parameter are used only while the slot is empty, so a slot must always be passed
    // with the same pair.
    if (!slot) slot = GlyphToggleInteractor::make(datasource_, viewModel, &TWGlyphToggleViewModel::state, id(parameterID));
    return slot;
}

const std::shared_ptr<TWGlyphToggleViewModel>& TWAcousticDrummerEditorFactoryV2::accentsButtonKickViewModel() const {
    return glyphButton(kickViewModel_, TWGlyph::kick01().glyphDescription());
}

const std::shared_ptr<TWAcousticDrummerEditorFactoryV2::GlyphToggleInteractor>&
TWAcousticDrummerEditorFactoryV2::accentsButtonKickInteractor() const {
    return accentInteractor(kickInteractor_, accentsButtonKickViewModel(), IDs::kickEnabled);
}

const std::shared_ptr<TWGlyphToggleViewModel>& TWAcousticDrummerEditorFactoryV2::accentsButtonSnareViewModel() const {
    return glyphButton(snareViewModel_, TWGlyph::snare01().glyphDescription());
}

const std::shared_ptr<TWAcousticDrummerEditorFactoryV2::GlyphToggleInteractor>&
TWAcousticDrummerEditorFactoryV2::accentsButtonSnareInteractor() const {
    return accentInteractor(snareInteractor_, accentsButtonSnareViewModel(), IDs::snareEnabled);
}

const std::shared_ptr<TWAcousticDrummerEditorFactoryV2::SliderViewModel>&
TWAcousticDrummerEditorFactoryV2::ghostNotesSliderViewModel() const {
    // Placeholders until the first all-values message reads the host's range.
    if (!ghostNotesViewModel_) ghostNotesViewModel_ = SliderViewModel::make(0, 0, 100, 0);
    return ghostNotesViewModel_;
}

const std::shared_ptr<TWAcousticDrummerEditorFactoryV2::SliderInteractor>&
TWAcousticDrummerEditorFactoryV2::ghostNotesSliderInteractor() const {
    if (!ghostNotesInteractor_) {
        // The identity transformer keeps slider and parameter on one scale: a parameter value of
        // 40 is 40 on the slider. A parameter with another scale would need a different
        // transformer here.
        ghostNotesInteractor_ = SliderInteractor::make(datasource_, ghostNotesSliderViewModel(), id(IDs::ghostNotes),
                                                       TWValueTransformerIdentity<double>::makeDefault(),
                                                       accessibilityFormatter_);
    }
    return ghostNotesInteractor_;
}

// Fills both halves of a menu on the first call, the view model first because the interactor is
// built on it. items points to the strategy method that lists the choices; the provider stores the
// pointer and calls the method when it is run, so no list is worked out here. A filled slot
// ignores parameterID and items, so each slot must always come with the same two.
TWAcousticDrummerEditorFactoryV2::MenuSlot& TWAcousticDrummerEditorFactoryV2::menu(
    MenuSlot& slot, std::string_view parameterID,
    std::vector<TWMenuPickerItem> (TWAcousticDrummerStrategyFactory::*items)() const) const {
    if (!slot.viewModel) slot.viewModel = TWMenuPickerViewModel::make();
    if (!slot.interactor) {
        // The provider keeps its own copy of the strategies, so it outlives nothing it needs.
        slot.interactor = TWMenuPickerInteractor::make(datasource_, slot.viewModel, id(parameterID),
                                                       [strategies = strategyFactory(), items] { return (strategies.*items)(); });
    }
    return slot;
}

// Writes the two accessors of one menu. Both pass the same slot, parameter and items to menu(), so
// whichever is called first builds the pair and the two cannot disagree. parameter is a bare name
// that gets IDs:: put before it, and items is the bare name of a strategy factory method.
#define TW_ACOUSTIC_MENU_ACCESSORS(viewModelName, interactorName, slot, parameter, items)                              \
    const std::shared_ptr<TWMenuPickerViewModel>& TWAcousticDrummerEditorFactoryV2::viewModelName() const {           \
        return menu(slot, IDs::parameter, &TWAcousticDrummerStrategyFactory::items).viewModel;                        \
    }                                                                                                                  \
    const std::shared_ptr<TWMenuPickerInteractor>& TWAcousticDrummerEditorFactoryV2::interactorName() const {         \
        return menu(slot, IDs::parameter, &TWAcousticDrummerStrategyFactory::items).interactor;                       \
    }

// Slot, parameter and items must belong together; the compiler cannot tell when they do not, since
// all slots share one type and so do all the item methods. Two pairings are easy to miss: the
// percussion menu works on percStyle, and rightHandArticulation1, 2 and 3 stand for hi-hat, toms
// and cymbals.
TW_ACOUSTIC_MENU_ACCESSORS(snareArticulationMenuPickerViewModel, snareArticulationMenuPickerInteractor, snareArticulation_,
                           snareArticulation, snareArticulationItems)
TW_ACOUSTIC_MENU_ACCESSORS(percInstrumentMenuPickerViewModel, percInstrumentMenuPickerInteractor, percInstrument_,
                           percStyle, percInstrumentItems)
TW_ACOUSTIC_MENU_ACCESSORS(rightHandArticulation1HiHatMenuPickerViewModel, rightHandArticulation1HiHatMenuPickerInteractor,
                           hiHatArticulation_, rightHandArticulation1, hiHatArticulationItems)
TW_ACOUSTIC_MENU_ACCESSORS(rightHandArticulation2TomsMenuPickerViewModel, rightHandArticulation2TomsMenuPickerInteractor,
                           tomsArticulation_, rightHandArticulation2, tomsArticulationItems)
TW_ACOUSTIC_MENU_ACCESSORS(rightHandArticulation3CymbalsMenuPickerViewModel,
                           rightHandArticulation3CymbalsMenuPickerInteractor, cymbalsArticulation_, rightHandArticulation3,
                           cymbalsArticulationItems)

#undef TW_ACOUSTIC_MENU_ACCESSORS

const std::shared_ptr<TWGenericBooleanViewModel>&
TWAcousticDrummerEditorFactoryV2::additionalPopoverElementVisibilityViewModel() const {
    if (!popoverElementVisibilityViewModel_) popoverElementVisibilityViewModel_ = TWGenericBooleanViewModel::make(false);
    return popoverElementVisibilityViewModel_;
}

const std::shared_ptr<TWAcousticDrummerEditorFactoryV2::VisibilityInteractor>&
TWAcousticDrummerEditorFactoryV2::additionalPopoverElementVisibilityInteractor() const {
    if (!popoverElementVisibilityInteractor_) {
        // The provider calls isBrushTypeKnown() afresh on each run instead of capturing one
        // answer, so a later region selection can change the visibility. There is no parameter ID,
        // as nothing is written back.
        popoverElementVisibilityInteractor_ = VisibilityInteractor::make(
            additionalPopoverElementVisibilityViewModel(), &TWGenericBooleanViewModel::isOn,
            [strategies = strategyFactory()] { return strategies.isBrushTypeKnown(); });
    }
    return popoverElementVisibilityInteractor_;
}

const std::string& TWAcousticDrummerEditorFactoryV2::brushArticulationLabel() const {
    // The constructor does not touch this text or the help identifier below; they are read when
    // the brush toggle's view is first built.
    if (!brushArticulationLabel_) brushArticulationLabel_ = strategyFactory().brushArticulationLabel();
    return *brushArticulationLabel_;
}

const std::string& TWAcousticDrummerEditorFactoryV2::brushArticulationHintcardID() const {
    if (!brushArticulationHintcardID_) brushArticulationHintcardID_ = strategyFactory().brushArticulationHintcardID();
    return *brushArticulationHintcardID_;
}

const std::shared_ptr<TWGenericBooleanViewModel>& TWAcousticDrummerEditorFactoryV2::brushArticulationViewModel() const {
    if (!brushArticulationViewModel_) brushArticulationViewModel_ = TWGenericBooleanViewModel::make(false);
    return brushArticulationViewModel_;
}

const std::shared_ptr<TWAcousticDrummerEditorFactoryV2::BooleanToggleInteractor>&
TWAcousticDrummerEditorFactoryV2::brushArticulationInteractor() const {
    if (!brushArticulationInteractor_) {
        // Drives the toggle's on state from brushSweepEnabled. Whether the toggle is shown is a
        // separate boolean with its own interactor, which is given no parameter, so hiding the
        // toggle leaves brushSweepEnabled as it was.
        brushArticulationInteractor_ = BooleanToggleInteractor::make(datasource_, brushArticulationViewModel(),
                                                                     &TWGenericBooleanViewModel::isOn,
                                                                     id(IDs::brushSweepEnabled));
    }
    return brushArticulationInteractor_;
}

const std::shared_ptr<TWDynamicMenuViewModel>& TWAcousticDrummerEditorFactoryV2::rightHandArticulationMenuPickerViewModel() const {
    if (!rightHandViewModel_) rightHandViewModel_ = TWDynamicMenuViewModel::make();
    return rightHandViewModel_;
}

const std::shared_ptr<TWDynamicMenuPickerInteractor>&
TWAcousticDrummerEditorFactoryV2::rightHandArticulationMenuPickerInteractor() const {
    if (!rightHandInteractor_) {
        // This pair does not go through menu(): the helper gets no parameter ID and no item list,
        // only the datasource and the view model it has to fill. The view model therefore has a
        // slot of its own and must exist first.
        rightHandInteractor_ =
            makeAcousticDrummerRightHandArticulationInteractor(datasource_, rightHandArticulationMenuPickerViewModel());
    }
    return rightHandInteractor_;
}

const TWVariation::Picker& TWAcousticDrummerEditorFactoryV2::systemsVariationPicker() const {
    // The picker factory is a temporary and only the picker it makes is kept. The constructor
    // registers the interactors of this very object, and the systems row later shows the same one.
    if (!systemsVariationPicker_)
        systemsVariationPicker_ = TWVariation::PickerFactory{datasource_}.makeAcousticDrummerSystemsPicker();
    return *systemsVariationPicker_;
}

const TWVariation::FollowPicker& TWAcousticDrummerEditorFactoryV2::accentsVariationPicker() const {
    if (!accentsVariationPicker_) {
        // The lanes are the same snareEnabled and kickEnabled parameters that the accent buttons
        // drive, so buttons and picker work on shared state. The snare lane is listed first here,
        // although the buttons show the kick first; the two orders are separate.
        accentsVariationPicker_ = TWVariation::PickerFactory{datasource_}.makeFollowPicker(
            TWVariation::FollowPickerParameterKeys::acousticDrummerV2(),
            TWVariation::PickerPatternLaneEnabledConfiguration::perLane({id(IDs::snareEnabled), id(IDs::kickEnabled)},
                                                                         datasource_));
    }
    return *accentsVariationPicker_;
}

} // namespace ZRTonewrightUI

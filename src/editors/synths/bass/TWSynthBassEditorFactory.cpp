/*
 * Creates and keeps the view models and interactors behind the bass editor's main and slides
 * controls. The helpers slider, dual, menu and toggle fill a slot with a matching pair on first
 * use and return it, and the accessors hand out one half, so a view and its interactor work on the
 * same view model. The constructor asks for the interactors and registers them with the
 * dispatcher, which creates the pairs at once. Accessors that share a slot must pass the same
 * arguments, because a filled slot ignores them.
 */
#include "editors/synths/bass/TWSynthBassEditorFactory.hpp"

#include "binding/TWValueTransformerParameterOffset.hpp"
#include "core/TWSynthBassParameterIDs.hpp"
#include "texts/LocStringsSynthMoreMenus.hpp"
#include "texts/LocStringsSynthSlidesPage.hpp"
#include "texts/LocStringsSynthStepBass.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Bass = ZRTonewrightCore::TWParameterIDs::SynthBassCommon;
namespace Slides = ZRTonewrightCore::TWParameterIDs::Slides;
namespace StepBass = ZRTonewrightCore::TWParameterIDs::SynthStepBass;

// The parameter ids arrive as views, while the interactors are given an owning string.
std::string id(std::string_view parameterID) { return std::string(parameterID); }

// The label is copied, while the other two arguments are taken by value and moved on, so callers
// can pass temporaries.
TWMenuPickerItem item(const std::string& label, std::optional<std::string> shortLabel, std::string hintcardIdentifier) {
    return TWMenuPickerItem{.label = label, .shortLabel = std::move(shortLabel), .hintcardIdentifier = std::move(hintcardIdentifier)};
}

} // namespace

// The items set no host value, so their order decides which value each stands for, and reordering
// them would change what a choice means to the host. The same holds for the three lists that
// follow.
std::vector<TWMenuPickerItem> TWSynthBassEditorFactory::startSlidesPickerItems() {
    namespace Texts = LocStrings::SynthSlidesPage;
    return {item(Texts::startTowardsEventOption(), Texts::startTowardsEventOptionShort(), "BDE_170_NextNote"),
            item(Texts::startOnEventOption(), Texts::startOnEventOptionShort(), "BDE_171_NoteStart"),
            item(Texts::startAutoOption(), Texts::startAutoOptionShort(), "BDE_172_Auto")};
}

std::vector<TWMenuPickerItem> TWSynthBassEditorFactory::addSubDivisionsPickerItems() {
    namespace Texts = LocStrings::SynthStepBass;
    return {item(Texts::addSubdivisionsMenuItemOff(), std::nullopt, ""), item(Texts::addSubdivisionsMenuItem8th(), std::nullopt, ""),
            item(Texts::addSubdivisionsMenuItem16th(), std::nullopt, "")};
}

std::vector<TWMenuPickerItem> TWSynthBassEditorFactory::slideModePickerItems() {
    namespace Texts = LocStrings::SynthMoreMenus::Slides;
    return {item(Texts::modeOption1(), std::nullopt, "BDE_174_SlidePitchBend"),
            item(Texts::modeOption2(), std::nullopt, "BDE_175_SlideStudioBass"),
            item(Texts::modeOption3(), std::nullopt, "BDE_176_SlideOverlap")};
}

std::vector<TWMenuPickerItem> TWSynthBassEditorFactory::midiMonoModePickerItems() {
    namespace Texts = LocStrings::SynthMoreMenus::Slides;
    return {item(Texts::midiMonoModeOff(), std::nullopt, "BDE_178_MIDIoff"),
            item(Texts::midiMonoModeBaseChannel1(), Texts::midiMonoModeBaseChannel1Short(), "BDE_179_OnBase1"),
            item(Texts::midiMonoModeBaseChannel16(), Texts::midiMonoModeBaseChannel16Short(), "BDE_180_OnBase16")};
}

// The members are set before the body runs, which matters because the accessors called there build
// interactors from datasource_ and accessibilityFormatter_. The area picker's view model is just
// stored here; this constructor registers nothing for it.
TWSynthBassEditorFactory::TWSynthBassEditorFactory(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                   std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                   std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
                                                   std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                                                   bool showAddSubdivisionsPopoverItem)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)), accessibilityFormatter_(std::move(accessibilityFormatter)),
      showAddSubdivisionsPopoverItem_(showAddSubdivisionsPopoverItem), editorAreaPickerViewModel_(std::move(editorAreaPickerViewModel)) {
    // The follow picker brings a list of interactors, so they are registered in a loop.
    // variationPicker returns a reference to the stored picker, so views later get the picker
    // whose interactors were registered here.
    for (const auto& receiver : variationPicker().interactors) dispatcher_->register_(receiver);
    // A new control needs a line here as well as its accessors, because the slot helpers create
    // interactors but don't register them.
    dispatcher_->register_(xyPadInteractor());
    dispatcher_->register_(noteRangeDualSliderInteractor());
    dispatcher_->register_(noteLengthSliderInteractor());
    dispatcher_->register_(startSlidesPickerInteractor());
    dispatcher_->register_(legatoScrubberInteractor());
    dispatcher_->register_(curveScrubberInteractor());
    dispatcher_->register_(sCurveInteractor());
    dispatcher_->register_(slideLengthKnobInteractor());
    dispatcher_->register_(slideAmountKnobInteractor());
    // Registered whatever showAddSubdivisionsPopoverItem says; here the flag decides the
    // visibility view model's value, not whether the menu exists.
    dispatcher_->register_(addSubDivisionsMenuPickerInteractor());
    dispatcher_->register_(autoLengthButtonInteractor());
    dispatcher_->register_(slideModePickerInteractor());
    dispatcher_->register_(midiMonoModePickerInteractor());
    dispatcher_->register_(pitchBendRangeInteractor());
    dispatcher_->register_(pitchBendSectionVisibilityInteractor());
}

// Registration happens inside the constructor, so by the time the factory is returned its
// interactors are already with the dispatcher.
std::shared_ptr<TWSynthBassEditorFactory> TWSynthBassEditorFactory::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, bool showAddSubdivisionsPopoverItem) {
    return std::make_shared<TWSynthBassEditorFactory>(std::move(datasource), std::move(dispatcher), std::move(editorAreaPickerViewModel),
                                                      std::move(accessibilityFormatter), showAddSubdivisionsPopoverItem);
}

// Serves the integer and the real sliders alike. It is const although it fills the slot, so the
// const accessors can create on demand. The returned reference points to the slot passed in, so
// what an accessor hands out is valid for as long as the factory lives.
template <class T>
TWSynthBassEditorFactory::SliderSlot<T>& TWSynthBassEditorFactory::slider(SliderSlot<T>& slot, std::string_view parameterID) const {
    // Placeholders until the first all-values message reads the host's range.
    if (!slot.viewModel) slot.viewModel = TWGenericSliderViewModel<T>::make();
    // The view model has to exist first, as the interactor is given it at creation. The identity
    // transformer hands the parameter's values on unchanged, unlike the offset transformer that
    // menu uses.
    if (!slot.interactor) {
        slot.interactor = TWGenericSliderInteractor<T>::make(datasource_, slot.viewModel, id(parameterID),
                                                             TWValueTransformerIdentity<T>::makeDefault(), accessibilityFormatter_);
    }
    return slot;
}

// Ties two parameters to one view model, the lower one first. minimumDistance is applied when the
// view model is created, so a later call with another distance has no effect on a filled slot.
TWSynthBassEditorFactory::DualSlot& TWSynthBassEditorFactory::dual(DualSlot& slot, std::string_view lowerParameterID,
                                                                   std::string_view upperParameterID, std::int64_t minimumDistance) const {
    if (!slot.viewModel) {
        slot.viewModel = DualSliderViewModel::make();
        // Set before the interactor is made, so the interactor starts with a view model that
        // already has its distance.
        slot.viewModel->minimumValueDistance = minimumDistance;
    }
    if (!slot.interactor) {
        slot.interactor =
            DualSliderInteractor::make(datasource_, slot.viewModel, id(lowerParameterID), id(upperParameterID), accessibilityFormatter_);
    }
    return slot;
}

// Takes the items as a provider function rather than a finished list. On a filled slot the
// provider is dropped unused, so passing it on later calls costs little.
TWSynthBassEditorFactory::MenuSlot& TWSynthBassEditorFactory::menu(MenuSlot& slot, std::string_view parameterID,
                                                                   TWMenuPickerInteractor::ItemsProvider items) const {
    if (!slot.viewModel) slot.viewModel = TWMenuPickerViewModel::make();
    if (!slot.interactor) {
        // The interactor and its offset transformer get the same parameter id and must keep doing
        // so, since the transformer is built for that one parameter's values.
        slot.interactor = TWMenuPickerInteractor::make(datasource_, slot.viewModel, id(parameterID),
                                                       std::make_shared<TWValueTransformerParameterOffsetInt>(datasource_, id(parameterID)),
                                                       std::move(items));
    }
    return slot;
}

// Starts the view model at false, a placeholder until the interactor brings the host's value.
TWSynthBassEditorFactory::ToggleSlot& TWSynthBassEditorFactory::toggle(ToggleSlot& slot, std::string_view parameterID) const {
    if (!slot.viewModel) slot.viewModel = TWGenericBooleanViewModel::make(false);
    // The pointer to member isOn tells the interactor which property of the view model it is bound
    // to.
    if (!slot.interactor) slot.interactor = ToggleInteractor::make(datasource_, slot.viewModel, &TWGenericBooleanViewModel::isOn, id(parameterID));
    return slot;
}

// Unlike the slots, the picker is built whole by another factory, interactors included, and kept
// in an optional, so it is made once and then returned by reference.
const TWVariation::FollowPicker& TWSynthBassEditorFactory::variationPicker() const {
    if (!variationPicker_) {
        // The synth key set picks the parameters. The lane configuration is a constant with a
        // single true entry rather than something read from a parameter.
        variationPicker_ = TWVariation::PickerFactory{datasource_}.makeFollowPicker(
            TWVariation::FollowPickerParameterKeys::synth(), TWVariation::PickerPatternLaneEnabledConfiguration::constant({true}));
    }
    return *variationPicker_;
}

// The pad reuses the two-value slider, with mComp as its lower and oComp as its upper parameter. A
// distance of 0 asks for no gap between them.
const std::shared_ptr<TWSynthBassEditorFactory::DualSliderViewModel>& TWSynthBassEditorFactory::xyPadViewModel() const {
    return dual(xyPad_, Bass::mComp, Bass::oComp, 0).viewModel;
}
const std::shared_ptr<TWSynthBassEditorFactory::DualSliderInteractor>& TWSynthBassEditorFactory::xyPadInteractor() const {
    return dual(xyPad_, Bass::mComp, Bass::oComp, 0).interactor;
}
const std::shared_ptr<TWSynthBassEditorFactory::RealSliderViewModel>& TWSynthBassEditorFactory::noteLengthSliderViewModel() const {
    return slider(noteLength_, Bass::noteLength).viewModel;
}
const std::shared_ptr<TWSynthBassEditorFactory::RealSliderInteractor>& TWSynthBassEditorFactory::noteLengthSliderInteractor() const {
    return slider(noteLength_, Bass::noteLength).interactor;
}
// The distance of 10 keeps the ends of the range apart: a lowest note of 40 means a highest note
// of at least 50. The interactor accessor below repeats the number because whichever accessor runs
// first sets it, and the constructor calls that one first. Change both together.
const std::shared_ptr<TWSynthBassEditorFactory::DualSliderViewModel>& TWSynthBassEditorFactory::noteRangeDualSliderViewModel() const {
    return dual(noteRange_, Bass::lowestNote, Bass::highestNote, 10).viewModel;
}
const std::shared_ptr<TWSynthBassEditorFactory::DualSliderInteractor>& TWSynthBassEditorFactory::noteRangeDualSliderInteractor() const {
    return dual(noteRange_, Bass::lowestNote, Bass::highestNote, 10).interactor;
}

// The list function is passed by name, not called, so the item texts are looked up when the
// interactor runs the provider.
const std::shared_ptr<TWMenuPickerViewModel>& TWSynthBassEditorFactory::startSlidesPickerViewModel() const {
    return menu(startSlides_, Slides::slideStart, startSlidesPickerItems).viewModel;
}
const std::shared_ptr<TWMenuPickerInteractor>& TWSynthBassEditorFactory::startSlidesPickerInteractor() const {
    return menu(startSlides_, Slides::slideStart, startSlidesPickerItems).interactor;
}
const std::shared_ptr<TWSynthBassEditorFactory::IntSliderViewModel>& TWSynthBassEditorFactory::legatoScrubberViewModel() const {
    return slider(legato_, Bass::legatoProb).viewModel;
}
const std::shared_ptr<TWSynthBassEditorFactory::IntSliderInteractor>& TWSynthBassEditorFactory::legatoScrubberInteractor() const {
    return slider(legato_, Bass::legatoProb).interactor;
}
const std::shared_ptr<TWSynthBassEditorFactory::IntSliderViewModel>& TWSynthBassEditorFactory::curveScrubberViewModel() const {
    return slider(curve_, Slides::slidesCurve).viewModel;
}
const std::shared_ptr<TWSynthBassEditorFactory::IntSliderInteractor>& TWSynthBassEditorFactory::curveScrubberInteractor() const {
    return slider(curve_, Slides::slidesCurve).interactor;
}
const std::shared_ptr<TWGenericBooleanViewModel>& TWSynthBassEditorFactory::sCurveViewModel() const {
    return toggle(sCurve_, Slides::sCurve).viewModel;
}
const std::shared_ptr<TWSynthBassEditorFactory::ToggleInteractor>& TWSynthBassEditorFactory::sCurveInteractor() const {
    return toggle(sCurve_, Slides::sCurve).interactor;
}
const std::shared_ptr<TWGenericBooleanViewModel>& TWSynthBassEditorFactory::autoLengthButtonViewModel() const {
    return toggle(autoLength_, Slides::slideAutoLength).viewModel;
}
const std::shared_ptr<TWSynthBassEditorFactory::ToggleInteractor>& TWSynthBassEditorFactory::autoLengthButtonInteractor() const {
    return toggle(autoLength_, Slides::slideAutoLength).interactor;
}
const std::shared_ptr<TWSynthBassEditorFactory::RealSliderViewModel>& TWSynthBassEditorFactory::slideLengthKnobViewModel() const {
    return slider(slideLength_, Slides::slideLength).viewModel;
}
const std::shared_ptr<TWSynthBassEditorFactory::RealSliderInteractor>& TWSynthBassEditorFactory::slideLengthKnobInteractor() const {
    return slider(slideLength_, Slides::slideLength).interactor;
}
const std::shared_ptr<TWSynthBassEditorFactory::RealSliderViewModel>& TWSynthBassEditorFactory::slideAmountKnobViewModel() const {
    return slider(slideAmount_, Slides::slidesAmount).viewModel;
}
const std::shared_ptr<TWSynthBassEditorFactory::RealSliderInteractor>& TWSynthBassEditorFactory::slideAmountKnobInteractor() const {
    return slider(slideAmount_, Slides::slidesAmount).interactor;
}

// Has no matching interactor: the value comes from the constructor's flag, not from a host
// parameter.
const std::shared_ptr<TWGenericBooleanViewModel>& TWSynthBassEditorFactory::addSubDivisionsVisibilityViewModel() const {
    if (!addSubDivisionsVisibilityViewModel_)
        addSubDivisionsVisibilityViewModel_ = TWGenericBooleanViewModel::make(showAddSubdivisionsPopoverItem_);
    return addSubDivisionsVisibilityViewModel_;
}
const std::shared_ptr<TWMenuPickerViewModel>& TWSynthBassEditorFactory::addSubDivisionsMenuPickerViewModel() const {
    return menu(addSubDivisions_, StepBass::addSubdivisions, addSubDivisionsPickerItems).viewModel;
}
const std::shared_ptr<TWMenuPickerInteractor>& TWSynthBassEditorFactory::addSubDivisionsMenuPickerInteractor() const {
    return menu(addSubDivisions_, StepBass::addSubdivisions, addSubDivisionsPickerItems).interactor;
}

const std::shared_ptr<TWGenericBooleanViewModel>& TWSynthBassEditorFactory::pitchBendSectionVisibilityViewModel() const {
    // Shown until the first refresh applies the slide mode.
    if (!pitchBendSectionVisibilityViewModel_) pitchBendSectionVisibilityViewModel_ = TWGenericBooleanViewModel::make(true);
    return pitchBendSectionVisibilityViewModel_;
}
// Fetches the visibility view model through its accessor rather than the member, so it is created
// in time whichever of the two is asked for first. No parameter id is passed, unlike with the slot
// interactors.
const std::shared_ptr<TWSlidesMoreMenuPitchBendVisibilityInteractor>& TWSynthBassEditorFactory::pitchBendSectionVisibilityInteractor() const {
    if (!pitchBendSectionVisibilityInteractor_) {
        pitchBendSectionVisibilityInteractor_ =
            TWSlidesMoreMenuPitchBendVisibilityInteractor::make(datasource_, pitchBendSectionVisibilityViewModel());
    }
    return pitchBendSectionVisibilityInteractor_;
}

// Gathers the parts of the slides popover once and returns the same bundle afterwards. Its fields
// come from the accessors, so the popover works on the same view models as the interactors
// registered in the constructor.
const SlidesMoreMenuViewModels& TWSynthBassEditorFactory::slidesMoreMenuViewModels() const {
    if (!slidesMoreMenuViewModels_) {
        // The two menus go in with their interactors as controllers, while the pitch bend range
        // and the section visibility go in as view models alone.
        slidesMoreMenuViewModels_ = SlidesMoreMenuViewModels{
            .modeViewModel = slideModePickerViewModel(),
            .modeController = slideModePickerInteractor(),
            .midiMonoModeViewModel = midiMonoModePickerViewModel(),
            .midiMonoModeController = midiMonoModePickerInteractor(),
            .pitchBendRangeViewModel = pitchBendRangeViewModel(),
            .pitchBendSectionVisibilityViewModel = pitchBendSectionVisibilityViewModel(),
        };
    }
    return *slidesMoreMenuViewModels_;
}
const std::shared_ptr<TWMenuPickerViewModel>& TWSynthBassEditorFactory::slideModePickerViewModel() const {
    return menu(slideMode_, Slides::slideMode, slideModePickerItems).viewModel;
}
const std::shared_ptr<TWMenuPickerInteractor>& TWSynthBassEditorFactory::slideModePickerInteractor() const {
    return menu(slideMode_, Slides::slideMode, slideModePickerItems).interactor;
}
const std::shared_ptr<TWMenuPickerViewModel>& TWSynthBassEditorFactory::midiMonoModePickerViewModel() const {
    return menu(midiMonoMode_, Slides::midiMonoMode, midiMonoModePickerItems).viewModel;
}
const std::shared_ptr<TWMenuPickerInteractor>& TWSynthBassEditorFactory::midiMonoModePickerInteractor() const {
    return menu(midiMonoMode_, Slides::midiMonoMode, midiMonoModePickerItems).interactor;
}
// This slot is filled and its interactor registered whether or not the pitch bend section is
// visible, so hiding the section doesn't remove the range's link to its parameter.
const std::shared_ptr<TWSynthBassEditorFactory::IntSliderViewModel>& TWSynthBassEditorFactory::pitchBendRangeViewModel() const {
    return slider(pitchBendRange_, Slides::pitchBendRange).viewModel;
}
const std::shared_ptr<TWSynthBassEditorFactory::IntSliderInteractor>& TWSynthBassEditorFactory::pitchBendRangeInteractor() const {
    return slider(pitchBendRange_, Slides::pitchBendRange).interactor;
}

} // namespace ZRTonewrightUI

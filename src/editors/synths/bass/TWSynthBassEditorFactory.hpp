/*
 * Pairs a view model, which a control shows, with an interactor that ties it to one or two
 * parameters, and hands out either half through const getters. The private helpers take a slot
 * with its parameter IDs and return that slot, so both halves stay together whichever is asked for
 * first. The slots are mutable because a first read fills them through a const getter. The
 * datasource and dispatcher come from the caller and are held by shared ownership, so they last at
 * least as long as the factory.
 */
#pragma once
// View models and interactors of a synth bass's main page, slides page and slide settings, for
// one build of the step bass's or the sub and pump bass's editor. Creating the factory registers
// the variation picker's receivers, then every other interactor, with the editor's dispatcher;
// the caller's all-values message is their first read. Each member is made on first read and kept.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericDualSliderInteractor.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/synths/slides/SlidesMoreMenuViewModels.hpp"
#include "editors/synths/slides/TWSlidesMoreMenuPitchBendVisibilityInteractor.hpp"
#include "performer/TWVariationPickerFactory.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"

namespace ZRTonewrightUI {

// Unlike the details page's factory, this one does not derive from enable_shared_from_this, so its
// callbacks cannot take a weak reference to it. The menu entries are static functions for which no
// factory is needed.
class TWSynthBassEditorFactory final {
public:
    using DualSliderViewModel = TWGenericDualSliderViewModel<std::int64_t>;
    using DualSliderInteractor = TWGenericDualSliderInteractor<std::int64_t>;
    using IntSliderViewModel = TWGenericSliderViewModel<std::int64_t>;
    using IntSliderInteractor = TWGenericSliderInteractor<std::int64_t>;
    using RealSliderViewModel = TWGenericSliderViewModel<double>;
    using RealSliderInteractor = TWGenericSliderInteractor<double>;
    using ToggleInteractor = TWGenericToggleInteractor<TWGenericBooleanViewModel>;

    // showAddSubdivisionsPopoverItem: the step bass offers "Add Notes" beside its variation picker.
    TWSynthBassEditorFactory(std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
                             std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
                             std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, bool showAddSubdivisionsPopoverItem);
    // Returns the factory under shared ownership; the arguments and their order are those of the
    // constructor.
    static std::shared_ptr<TWSynthBassEditorFactory> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                          std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                          std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
                                                          std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                                                          bool showAddSubdivisionsPopoverItem);
    // A copy would share the members made so far and then make its own for the rest, so two
    // factories could drive one control. Deleting the copy also rules out moves, so references
    // returned by the getters keep pointing at the same object.
    TWSynthBassEditorFactory(const TWSynthBassEditorFactory&) = delete;
    TWSynthBassEditorFactory& operator=(const TWSynthBassEditorFactory&) = delete;

    // The shared pointers are returned as references to members, valid only while the factory
    // lives. Copy the pointer to keep its object for longer.
    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }
    bool showAddSubdivisionsPopoverItem() const { return showAddSubdivisionsPopoverItem_; }
    const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& editorAreaPickerViewModel() const {
        return editorAreaPickerViewModel_;
    }

    // One pattern lane, always drawn as enabled.
    const TWVariation::FollowPicker& variationPicker() const;
    // Melody complexity on the horizontal axis (lower value), octave complexity on the vertical.
    const std::shared_ptr<DualSliderViewModel>& xyPadViewModel() const;
    // A single interactor covers both axes, so the pad takes one registration with the dispatcher
    // instead of two.
    const std::shared_ptr<DualSliderInteractor>& xyPadInteractor() const;
    const std::shared_ptr<RealSliderViewModel>& noteLengthSliderViewModel() const;
    const std::shared_ptr<RealSliderInteractor>& noteLengthSliderInteractor() const;
    // Its handles keep ten notes apart.
    const std::shared_ptr<DualSliderViewModel>& noteRangeDualSliderViewModel() const;
    // With handles ten notes apart, a lower handle at 40 leaves the upper one at 50 or above.
    const std::shared_ptr<DualSliderInteractor>& noteRangeDualSliderInteractor() const;

    const std::shared_ptr<TWMenuPickerViewModel>& startSlidesPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& startSlidesPickerInteractor() const;
    // Legato and curve are whole numbers, while the slide length and amount knobs carry doubles.
    // To change a parameter's kind, change both of its getters and its slot together, or the types
    // no longer match.
    const std::shared_ptr<IntSliderViewModel>& legatoScrubberViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& legatoScrubberInteractor() const;
    const std::shared_ptr<IntSliderViewModel>& curveScrubberViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& curveScrubberInteractor() const;
    const std::shared_ptr<TWGenericBooleanViewModel>& sCurveViewModel() const;
    const std::shared_ptr<ToggleInteractor>& sCurveInteractor() const;
    const std::shared_ptr<TWGenericBooleanViewModel>& autoLengthButtonViewModel() const;
    const std::shared_ptr<ToggleInteractor>& autoLengthButtonInteractor() const;
    const std::shared_ptr<RealSliderViewModel>& slideLengthKnobViewModel() const;
    const std::shared_ptr<RealSliderInteractor>& slideLengthKnobInteractor() const;
    const std::shared_ptr<RealSliderViewModel>& slideAmountKnobViewModel() const;
    const std::shared_ptr<RealSliderInteractor>& slideAmountKnobInteractor() const;

    // Fixed at creation: no message changes it.
    const std::shared_ptr<TWGenericBooleanViewModel>& addSubDivisionsVisibilityViewModel() const;
    // The menu's view model is separate from the flag that shows or hides it, so these two getters
    // can be called even when the item is not offered.
    const std::shared_ptr<TWMenuPickerViewModel>& addSubDivisionsMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& addSubDivisionsMenuPickerInteractor() const;

    const std::shared_ptr<TWGenericBooleanViewModel>& pitchBendSectionVisibilityViewModel() const;
    // This visibility has an interactor, so it can change while the editor is open, unlike the one
    // for adding subdivisions.
    const std::shared_ptr<TWSlidesMoreMenuPitchBendVisibilityInteractor>& pitchBendSectionVisibilityInteractor() const;
    const SlidesMoreMenuViewModels& slidesMoreMenuViewModels() const;
    const std::shared_ptr<TWMenuPickerViewModel>& slideModePickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& slideModePickerInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& midiMonoModePickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& midiMonoModePickerInteractor() const;
    const std::shared_ptr<IntSliderViewModel>& pitchBendRangeViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& pitchBendRangeInteractor() const;

    // The fixed entries of the four menus, in position order.
    static std::vector<TWMenuPickerItem> startSlidesPickerItems();
    // An entry's place in its list matters: inserting one at position 1 turns the old 1 into 2 and
    // shifts the rest with it.
    static std::vector<TWMenuPickerItem> addSubDivisionsPickerItems();
    static std::vector<TWMenuPickerItem> slideModePickerItems();
    static std::vector<TWMenuPickerItem> midiMonoModePickerItems();

private:
    // Both pointers start out null, which marks the pair as not yet made. T is the slider's value
    // type, std::int64_t or double here.
    template <class T>
    struct SliderSlot {
        std::shared_ptr<TWGenericSliderViewModel<T>> viewModel;
        std::shared_ptr<TWGenericSliderInteractor<T>> interactor;
    };
    // One pair stands for two parameters, a lower and an upper value.
    struct DualSlot {
        std::shared_ptr<DualSliderViewModel> viewModel;
        std::shared_ptr<DualSliderInteractor> interactor;
    };
    // The entries are not kept in the slot; they reach the interactor through its items provider.
    struct MenuSlot {
        std::shared_ptr<TWMenuPickerViewModel> viewModel;
        std::shared_ptr<TWMenuPickerInteractor> interactor;
    };
    struct ToggleSlot {
        std::shared_ptr<TWGenericBooleanViewModel> viewModel;
        std::shared_ptr<ToggleInteractor> interactor;
    };
    // The slot must be a member of this factory, since the getters return references into it. T is
    // deduced from the slot, so the slot alone decides between whole and real values.
    template <class T>
    SliderSlot<T>& slider(SliderSlot<T>& slot, std::string_view parameterID) const;
    // The order of the two IDs matters: for the pad, the lower one is the horizontal axis, so
    // swapping them would swap melody and octave complexity. minimumDistance is a whole number in
    // the parameters' own units.
    DualSlot& dual(DualSlot& slot, std::string_view lowerParameterID, std::string_view upperParameterID,
                   std::int64_t minimumDistance) const;
    // Takes a provider and not a finished list, so the interactor can ask for the entries when it
    // needs them.
    MenuSlot& menu(MenuSlot& slot, std::string_view parameterID, TWMenuPickerInteractor::ItemsProvider items) const;
    ToggleSlot& toggle(ToggleSlot& slot, std::string_view parameterID) const;

    // Members are initialized in the order declared here, not in the order of the constructor's
    // parameters, where the segmented control's view model comes third. The slots follow these
    // shared objects, so they are destroyed before them.
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    bool showAddSubdivisionsPopoverItem_;
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel_;

    // Held by value, so an empty optional plays the part that a null pointer plays in the slots.
    mutable std::optional<TWVariation::FollowPicker> variationPicker_;
    mutable DualSlot xyPad_;
    mutable SliderSlot<double> noteLength_;
    mutable DualSlot noteRange_;
    mutable MenuSlot startSlides_;
    mutable SliderSlot<std::int64_t> legato_, curve_;
    mutable ToggleSlot sCurve_, autoLength_;
    mutable SliderSlot<double> slideLength_, slideAmount_;
    // A lone view model without a slot, because no interactor belongs to it.
    mutable std::shared_ptr<TWGenericBooleanViewModel> addSubDivisionsVisibilityViewModel_;
    mutable MenuSlot addSubDivisions_;
    mutable std::shared_ptr<TWGenericBooleanViewModel> pitchBendSectionVisibilityViewModel_;
    mutable std::shared_ptr<TWSlidesMoreMenuPitchBendVisibilityInteractor> pitchBendSectionVisibilityInteractor_;
    // An optional again, since this is a group of view models held by value; its getter returns a
    // reference to the content.
    mutable std::optional<SlidesMoreMenuViewModels> slidesMoreMenuViewModels_;
    mutable MenuSlot slideMode_, midiMonoMode_;
    mutable SliderSlot<std::int64_t> pitchBendRange_;
};

} // namespace ZRTonewrightUI

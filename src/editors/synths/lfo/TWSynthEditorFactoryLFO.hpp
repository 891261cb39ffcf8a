/*
 * Gives an LFO page one view model and one interactor per control, handed out by const reference.
 * The accessors are const while the slots behind them are mutable, which is what lets a plain read
 * fill a slot. Views take the view models to show state and, for menus, the interactor too, so
 * pieces that ask for the same control share one state. The two enums tie list positions to
 * meaning: the selected waveform and sync indices are compared with them as plain 64-bit integers.
 */
#pragma once
// View models and interactors of a synth player's LFO page and its settings popover. Creating the
// factory registers the page's interactors, then the popover's, with the editor's dispatcher; the
// caller's all-values message is their first read. Whether the popover offers the velocity and
// note-length rows is the character's, so it is read at once and again on every region selection,
// through the factory's own dispatcher. Each member is made on first read and kept.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericButtonInteractor.hpp"
#include "binding/TWGenericSegmentedControl.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWGenericValueUpdateInteractor.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/synths/lfo/LFOMoreMenuViewViewModels.hpp"

namespace ZRTonewrightUI {

// The waveform codes of the segmented control's positions, as the display reads them.
enum class TWLFOWaveform : std::int64_t { triangle = 0, sine = 1, pulse = 2, random = 3 };

// The sync modes of the sync menu's positions; they choose the rate knob.
enum class TWLFOSync : std::int64_t { region = 0, chord = 1, beats = 2, free = 3, random = 4 };

// Has to be owned by a shared_ptr, since a weak reference to itself exists only once such an owner
// does. Inside the constructor there is none yet, so work that needs the self-reference belongs
// after construction, in make().
class TWSynthEditorFactoryLFO final : public std::enable_shared_from_this<TWSynthEditorFactoryLFO> {
    // std::make_shared needs a public constructor; this private tag is an argument type that
    // outside code cannot name.
    struct Token {};

public:
    using IntSliderViewModel = TWGenericSliderViewModel<std::int64_t>;
    using IntSliderInteractor = TWGenericSliderInteractor<std::int64_t>;
    using RealSliderViewModel = TWGenericSliderViewModel<double>;
    using RealSliderInteractor = TWGenericSliderInteractor<double>;
    using RateSliderInteractor = TWGenericSliderInteractor<double, TWGenericSlider::LogarithmicValueStrategy<double>>;
    using FlagInteractor = TWGenericUpdateProviderInteractor<bool, TWGenericBooleanViewModel>;

    TWSynthEditorFactoryLFO(Token, std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
                            std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    // The character's flag reader holds the factory weakly, so the factory is made here only.
    static std::shared_ptr<TWSynthEditorFactoryLFO> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                         std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                         std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    // A copy would share the slots already filled and make its own for the rest, so two pages
    // could disagree about some controls. Declaring the copy operations also suppresses the
    // implicit moves.
    TWSynthEditorFactoryLFO(const TWSynthEditorFactoryLFO&) = delete;
    TWSynthEditorFactoryLFO& operator=(const TWSynthEditorFactoryLFO&) = delete;

    // These return references to the factory's own pointers. Copy the shared_ptr to keep the
    // object beyond the factory's life.
    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TWRegionSelectionMessageDispatcher>& regionSelectionDispatcher() const { return regionSelectionDispatcher_; }
    const std::shared_ptr<TWRegionSelectionChangeObserver>& regionSelectionObserver() const { return regionSelectionObserver_; }

    const std::shared_ptr<IntSliderViewModel>& phaseScrubberViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& phaseScrubberInteractor() const;
    const std::shared_ptr<IntSliderViewModel>& symmetryScrubberViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& symmetryScrubberInteractor() const;
    const std::shared_ptr<TWGenericSegmentedControlViewModel>& lfoSegmentedViewModel() const;
    const std::shared_ptr<TWGenericSegmentedControlInteractor>& lfoSegmentedInteractor() const;
    const std::shared_ptr<RealSliderViewModel>& lfoAmountKnobViewModel() const;
    const std::shared_ptr<RealSliderInteractor>& lfoAmountKnobInteractor() const;
    // Three knobs stand for one rate. The region-or-chord and free knobs use the logarithmic
    // strategy and the beats knob the plain slider interactor. The text bindings in rateKnob()
    // follow the same split, so changing a knob's strategy here calls for the matching text
    // binding there.
    const std::shared_ptr<RealSliderViewModel>& lfoRegionOrChordRateKnobViewModel() const;
    const std::shared_ptr<RateSliderInteractor>& lfoRegionOrChordRateKnobInteractor() const;
    const std::shared_ptr<RealSliderViewModel>& lfoBeatsRateKnobViewModel() const;
    const std::shared_ptr<RealSliderInteractor>& lfoBeatsRateKnobInteractor() const;
    const std::shared_ptr<RealSliderViewModel>& lfoFreeRateKnobViewModel() const;
    const std::shared_ptr<RateSliderInteractor>& lfoFreeRateKnobInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& lfoSyncPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& lfoSyncPickerInteractor() const;
    const LFOMoreMenuViewViewModels& moreMenuViewModels() const;
    const std::shared_ptr<IntSliderViewModel>& curveViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& curveInteractor() const;
    const std::shared_ptr<TWButtonViewModel>& sCurveViewModel() const;
    const std::shared_ptr<TWGenericButtonInteractor>& sCurveInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& ccTargetViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& ccTargetInteractor() const;
    const std::shared_ptr<IntSliderViewModel>& toVelocityViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& toVelocityInteractor() const;
    const std::shared_ptr<IntSliderViewModel>& toNoteLengthViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& toNoteLengthInteractor() const;
    const std::shared_ptr<IntSliderViewModel>& offsetViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& offsetInteractor() const;
    const std::shared_ptr<TWGenericBooleanViewModel>& showLFOAdditionalMoreMenuParametersViewModel() const;
    const std::shared_ptr<FlagInteractor>& showLFOAdditionalMoreMenuParametersInteractor() const;

private:
    // A slot starts with two null pointers, the state before its control is first read. Keeping
    // both halves together lets one helper serve both accessors of a control.
    template <class T>
    struct SliderSlot {
        std::shared_ptr<TWGenericSliderViewModel<T>> viewModel;
        std::shared_ptr<TWGenericSliderInteractor<T>> interactor;
    };
    // Needed beside SliderSlot<double> because the logarithmic interactor is a different template
    // instantiation, which that slot's pointer cannot hold. The view model type is the same, so
    // views treat all three rate knobs alike.
    struct RateSlot {
        std::shared_ptr<RealSliderViewModel> viewModel;
        std::shared_ptr<RateSliderInteractor> interactor;
    };
    struct MenuSlot {
        std::shared_ptr<TWMenuPickerViewModel> viewModel;
        std::shared_ptr<TWMenuPickerInteractor> interactor;
    };
    // The helpers take the slot by non-const reference although they are const themselves; this
    // compiles only because the slots are mutable. Each returns the slot type it was given, so an
    // accessor can pick either half.
    template <class T>
    SliderSlot<T>& slider(SliderSlot<T>& slot, std::string_view parameterID) const;
    RateSlot& rate(RateSlot& slot, std::string_view parameterID) const;
    MenuSlot& menu(MenuSlot& slot, std::string_view parameterID, TWMenuPickerInteractor::ItemsProvider items) const;
    void registerAll();

    // Members are initialised in declaration order, so the selection dispatcher and observer can
    // be built from the three pointers above them. Moving those two up would have them read
    // pointers not yet initialised.
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    std::shared_ptr<TWRegionSelectionMessageDispatcher> regionSelectionDispatcher_;
    std::shared_ptr<TWRegionSelectionChangeObserver> regionSelectionObserver_;

    // A const read may write here, and no member guards these slots, so const does not mean that
    // several threads may read at once.
    mutable SliderSlot<std::int64_t> phase_, symmetry_;
    mutable std::shared_ptr<TWGenericSegmentedControlViewModel> segmentedViewModel_;
    mutable std::shared_ptr<TWGenericSegmentedControlInteractor> segmentedInteractor_;
    mutable SliderSlot<double> amount_;
    // Serves the random sync mode as well as region and chord, so those three modes share one rate
    // value.
    mutable RateSlot regionOrChordRate_;
    mutable SliderSlot<double> beatsRate_;
    mutable RateSlot freeRate_;
    mutable MenuSlot sync_;
    // The bundle is held by value and has no null state of its own, so the optional records
    // whether it has been made.
    mutable std::optional<LFOMoreMenuViewViewModels> moreMenuViewModels_;
    mutable SliderSlot<std::int64_t> curve_;
    mutable std::shared_ptr<TWButtonViewModel> sCurveViewModel_;
    mutable std::shared_ptr<TWGenericButtonInteractor> sCurveInteractor_;
    mutable MenuSlot ccTarget_;
    mutable SliderSlot<std::int64_t> toVelocity_, toNoteLength_, offset_;
    mutable std::shared_ptr<TWGenericBooleanViewModel> additionalParametersViewModel_;
    mutable std::shared_ptr<FlagInteractor> additionalParametersInteractor_;
};

// The four waveform segments and the five sync items, in position order.
std::vector<TWSegmentedControlItem> lfoWaveformItems();
// The order is a contract with TWLFOSync, as the selected position is compared with it directly:
// position 2 shows the beats knob and position 3 the free one. Reordering items without the enum
// would show the wrong knob. The waveform items are bound to TWLFOWaveform in the same way, where
// position 3 dims the symmetry scrubber.
std::vector<TWMenuPickerItem> lfoSyncItems();

} // namespace ZRTonewrightUI

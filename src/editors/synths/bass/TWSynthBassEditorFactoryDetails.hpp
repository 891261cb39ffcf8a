/*
 * Declares getters that return a control's view model or its interactor, both kept in one slot per
 * control. The class splits construction in two: the constructor stores what it is given, and make
 * then runs the registration, which fills the slots. The restart menu needs that split because its
 * callback refers back to the factory through a weak pointer. Getters are const and the slots
 * mutable, and no lock guards the filling, so create the factory on one thread before sharing it.
 */
#pragma once
// View models and interactors of a synth bass's details page, the same full set for the step, sub
// and pump bass: the phrase-variation scrubbers, the phrase-length and chord-response menus, the
// step bass's accent knobs, the sub bass's repeats and triplets and the pump bass's amount and
// shape. Which of them a page shows is the page's choice; only the phrase-length items differ
// by kind. `make` registers every interactor with the editor's dispatcher; the caller's
// all-values message is their first read. Each member is made on first read and kept.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/synths/bass/RestartPickerItemsProvider.hpp"

namespace ZRTonewrightUI {

// The base class supplies weak_from_this, which works only when a shared_ptr owns the object. A
// factory on the stack would give the restart menu an empty list.
class TWSynthBassEditorFactoryDetails final : public std::enable_shared_from_this<TWSynthBassEditorFactoryDetails> {
    // The constructor has to be public for std::make_shared to reach it. This type is private, so
    // code outside the class cannot name it, which steers callers to make.
    struct Token {};

public:
    using IntegerSliderViewModel = TWGenericSliderViewModel<std::int64_t>;
    using IntegerSliderInteractor = TWGenericSliderInteractor<std::int64_t>;
    using SliderViewModel = TWGenericSliderViewModel<double>;
    using SliderInteractor = TWGenericSliderInteractor<double>;

    TWSynthBassEditorFactoryDetails(Token, std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
                                    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                                    RestartPickerItemsProvider restartPickerItemsProvider);
    // Returns a factory whose slots are all filled and whose interactors are registered.
    static std::shared_ptr<TWSynthBassEditorFactoryDetails> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                                 std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                                 std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                                                                 RestartPickerItemsProvider restartPickerItemsProvider);
    // A copy would share interactors that are already registered, while the restart menu's
    // callback would still point to the first factory.
    TWSynthBassEditorFactoryDetails(const TWSynthBassEditorFactoryDetails&) = delete;
    TWSynthBassEditorFactoryDetails& operator=(const TWSynthBassEditorFactoryDetails&) = delete;

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }
    // The provider is fixed for the factory's life; it supplies both the restart menu's items and
    // the transformer for its values.
    const RestartPickerItemsProvider& restartPickerItemsProvider() const { return restartPickerItemsProvider_; }

    // The five chord responses; each call builds a new list.
    static std::vector<TWMenuPickerItem> transposePickerItems();

    // These getters return references into the slots, so a reference must not outlive the factory.
    // Copy the shared_ptr to hold a view model longer.
    const std::shared_ptr<IntegerSliderViewModel>& rhythmScrubberViewModel() const;
    const std::shared_ptr<IntegerSliderInteractor>& rhythmScrubberInteractor() const;
    const std::shared_ptr<IntegerSliderViewModel>& octaveScrubberViewModel() const;
    const std::shared_ptr<IntegerSliderInteractor>& octaveScrubberInteractor() const;
    const std::shared_ptr<IntegerSliderViewModel>& melodyScrubberViewModel() const;
    const std::shared_ptr<IntegerSliderInteractor>& melodyScrubberInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& restartPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& restartPickerInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& transposePickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& transposePickerInteractor() const;
    // From here on the controls carry doubles, unlike the three whole-number scrubbers above.
    const std::shared_ptr<SliderViewModel>& accentToVelocityKnobViewModel() const;
    const std::shared_ptr<SliderInteractor>& accentToVelocityInteractor() const;
    const std::shared_ptr<SliderViewModel>& accentToNoteLengthKnobViewModel() const;
    const std::shared_ptr<SliderInteractor>& accentToNoteLengthInteractor() const;
    const std::shared_ptr<SliderViewModel>& accentToMidiCCKnobViewModel() const;
    const std::shared_ptr<SliderInteractor>& accentToMidiCCInteractor() const;
    const std::shared_ptr<SliderViewModel>& repeatsKnobViewModel() const;
    const std::shared_ptr<SliderInteractor>& repeatsKnobInteractor() const;
    const std::shared_ptr<SliderViewModel>& tripletsKnobViewModel() const;
    const std::shared_ptr<SliderInteractor>& tripletsKnobInteractor() const;
    const std::shared_ptr<SliderViewModel>& pumpAmountKnobViewModel() const;
    const std::shared_ptr<SliderInteractor>& pumpAmountKnobInteractor() const;
    const std::shared_ptr<SliderViewModel>& pumpShapeKnobViewModel() const;
    const std::shared_ptr<SliderInteractor>& pumpShapeKnobInteractor() const;

private:
    // A null pointer means that half has not been made yet. After make, neither half is null in
    // any slot.
    template <class T>
    struct SliderSlot {
        std::shared_ptr<TWGenericSliderViewModel<T>> viewModel;
        std::shared_ptr<TWGenericSliderInteractor<T>> interactor;
    };
    // Fills the slot if it is empty and returns it. The body is in the source file, so only code
    // there can use the template.
    template <class T>
    SliderSlot<T>& slider(SliderSlot<T>& slot, std::string_view parameterID) const;
    struct MenuSlot {
        std::shared_ptr<TWMenuPickerViewModel> viewModel;
        std::shared_ptr<TWMenuPickerInteractor> interactor;
    };
    // Restart and transpose take no slot argument, since each fills its own member.
    MenuSlot& restart() const;
    MenuSlot& transpose() const;
    // Must run after a shared_ptr owns the factory and just once, which make ensures by calling it
    // right after creation.
    void registerAll();

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    // Declared before the slots, so the interactors kept there are released before the provider is
    // destroyed.
    RestartPickerItemsProvider restartPickerItemsProvider_;

    // Mutable so that const getters can fill them. A new slot here also needs a pair of getters
    // and a line in registerAll.
    mutable SliderSlot<std::int64_t> rhythm_, octave_, melody_;
    mutable MenuSlot restart_, transpose_;
    mutable SliderSlot<double> accentToVelocity_, accentToNoteLength_, accentToMidiCC_, repeats_, triplets_, pumpAmount_, pumpShape_;
};

} // namespace ZRTonewrightUI

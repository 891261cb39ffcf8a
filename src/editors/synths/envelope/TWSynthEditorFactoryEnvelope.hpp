/*
 * Owns one view model and one interactor for each envelope parameter, so that the page, its
 * display and its popover work on shared objects. Views read const accessors, which fill mutable
 * slots through slider and menu. Construction already fills the slots of the registered
 * interactors, which leaves the popover bundle as the one member still made later. Nothing here
 * locks, so calls must not overlap across threads.
 */
#pragma once
// View models and interactors of the synth modulated pad's envelope page and its settings popover.
// Creating the factory registers the variation picker's receivers, then the page's and the
// popover's interactors, with the editor's dispatcher; the caller's all-values message is their
// first read. Each member is made on first read and kept.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/synths/envelope/EnvelopeMoreMenuViewModels.hpp"
#include "performer/TWVariationPickerFactory.hpp"

namespace ZRTonewrightUI {

class TWSynthEditorFactoryEnvelope final {
public:
    using IntSliderViewModel = TWGenericSliderViewModel<std::int64_t>;
    using IntSliderInteractor = TWGenericSliderInteractor<std::int64_t>;
    using RealSliderViewModel = TWGenericSliderViewModel<double>;
    using RealSliderInteractor = TWGenericSliderInteractor<double>;
    using ToggleInteractor = TWGenericToggleInteractor<TWGenericBooleanViewModel>;

    // The dispatcher must not be null, because construction registers with it at once. All three
    // pointers are kept for as long as the factory lives.
    TWSynthEditorFactoryEnvelope(std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
                                 std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    // A copy would hold the same view models and interactors without having registered anything
    // itself. Deleting the copy operations also removes the implicit moves, so a factory is shared
    // by pointer.
    TWSynthEditorFactoryEnvelope(const TWSynthEditorFactoryEnvelope&) = delete;
    TWSynthEditorFactoryEnvelope& operator=(const TWSynthEditorFactoryEnvelope&) = delete;

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }

    const TWVariation::FollowPicker& variationPicker() const;
    // These accessors return references to members, valid only while the factory lives. Copy the
    // shared pointer to keep a view model longer, for example in a closure.
    const std::shared_ptr<IntSliderViewModel>& envAttackScrubberViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& envAttackScrubberInteractor() const;
    const std::shared_ptr<IntSliderViewModel>& envAttackCurveScrubberViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& envAttackCurveScrubberInteractor() const;
    const std::shared_ptr<IntSliderViewModel>& envHoldScrubberViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& envHoldScrubberInteractor() const;
    const std::shared_ptr<IntSliderViewModel>& envDecayScrubberViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& envDecayScrubberInteractor() const;
    const std::shared_ptr<IntSliderViewModel>& envDecayCurveScrubberViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& envDecayCurveScrubberInteractor() const;
    // Holds a double, so its value can have a fraction, unlike the integer scrubbers above and the
    // offset.
    const std::shared_ptr<RealSliderViewModel>& envPhaseKnobViewModel() const;
    const std::shared_ptr<RealSliderInteractor>& envPhaseKnobInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& envAlignPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& envAlignPickerInteractor() const;
    // Kept outside the slots, with separate members for the view model and the interactor.
    const std::shared_ptr<TWGenericBooleanViewModel>& invertButtonViewModel() const;
    const std::shared_ptr<ToggleInteractor>& invertButtonInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& lengthViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& lengthInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& ccTargetViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& ccTargetInteractor() const;
    const std::shared_ptr<IntSliderViewModel>& offsetViewModel() const;
    const std::shared_ptr<IntSliderInteractor>& offsetInteractor() const;
    // Gathers pointers from the menu and offset slots, and so creates no further state for the
    // popover.
    const EnvelopeMoreMenuViewModels& moreMenuViewModels() const;

private:
    // What one numeric parameter needs. After a pass through slider both pointers are set, and the
    // interactor works on the view model beside it.
    template <class T>
    struct SliderSlot {
        std::shared_ptr<TWGenericSliderViewModel<T>> viewModel;
        std::shared_ptr<TWGenericSliderInteractor<T>> interactor;
    };
    // Needs no type parameter, since every menu here uses the same picker view model type.
    struct MenuSlot {
        std::shared_ptr<TWMenuPickerViewModel> viewModel;
        std::shared_ptr<TWMenuPickerInteractor> interactor;
    };
    // Const, yet it hands back a writable slot: the slots are mutable and come in by non-const
    // reference, so const accessors can fill them.
    template <class T>
    SliderSlot<T>& slider(SliderSlot<T>& slot, std::string_view parameterID) const;
    MenuSlot& menu(MenuSlot& slot, std::string_view parameterID, TWMenuPickerInteractor::ItemsProvider items) const;

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    // Given to slider interactors only; the menus and the toggle are built without it.
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;

    // An empty optional or a null pointer means not made yet, here and in the members below.
    // Resetting one would make the next read build a new object that the dispatcher does not know.
    mutable std::optional<TWVariation::FollowPicker> variationPicker_;
    mutable SliderSlot<std::int64_t> attack_, attackCurve_, hold_, decay_, decayCurve_;
    mutable SliderSlot<double> phase_;
    mutable MenuSlot align_;
    mutable std::shared_ptr<TWGenericBooleanViewModel> invertViewModel_;
    mutable std::shared_ptr<ToggleInteractor> invertInteractor_;
    mutable MenuSlot length_, ccTarget_;
    mutable SliderSlot<std::int64_t> offset_;
    // Holds further shared pointers to objects already kept in the slots above.
    mutable std::optional<EnvelopeMoreMenuViewModels> moreMenuViewModels_;
};

// The align menu's two items and the length menu's four, in position order.
std::vector<TWMenuPickerItem> envAlignPickerItems();
// A plain function, as is the align one, so that it can be passed by name as a menu's items
// provider.
std::vector<TWMenuPickerItem> lengthPickerItems();

} // namespace ZRTonewrightUI

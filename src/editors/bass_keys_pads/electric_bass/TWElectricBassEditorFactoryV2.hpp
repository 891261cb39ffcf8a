/*
 * Declares an owner that pairs each control's view model with its interactor in a slot and hands
 * out the halves by const reference. The accessors are const to callers although they may create
 * what they return, which is why the slots are mutable. Views bind to the view models, while the
 * dispatchers deliver messages to the interactors. Both halves share the factory's datasource, so
 * a control stays consistent only when its parts come from one factory.
 */
#pragma once
// View models and interactors of every electric bass control, for one build of its editor.
// Creating the factory registers the interactors with the editor's dispatcher in a fixed order
// (the variation picker's receivers first). The melody menu also listens to the factory's own
// region-selection dispatcher, so its items follow the character; it reads them once at
// construction, before the caller's all-values message reaches every control. Each member is made
// on first read and kept.

#include <memory>
#include <optional>
#include <string>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/bass_keys_pads/electric_bass/TWElectricBassStrategyFactory.hpp"
#include "performer/TWVariationPickerFactory.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"

namespace ZRTonewrightUI {

// The accessors return references to members. A view or closure that may outlive the factory has
// to copy the shared pointer and not keep the reference.
class TWElectricBassEditorFactoryV2 final {
public:
    using SliderViewModel = TWGenericSliderViewModel<double>;
    using SliderInteractor = TWGenericSliderInteractor<double>;
    using IntegerSliderViewModel = TWGenericSliderViewModel<std::int64_t>;
    using IntegerSliderInteractor = TWGenericSliderInteractor<std::int64_t>;
    using ToggleInteractor = TWGenericToggleInteractor<TWGenericBooleanViewModel>;
    using AdditionalControlConfiguration = TWElectricBassStrategyFactory::AdditionalControlConfiguration;

    // Public because make uses std::make_shared, which needs an accessible constructor.
    // Constructing has an effect outside the object: it registers interactors with the given
    // dispatcher.
    TWElectricBassEditorFactoryV2(std::shared_ptr<TonewrightUIDatasource> datasource,
                                  std::shared_ptr<TWMessageDispatcher> dispatcher,
                                  std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
                                  std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    static std::shared_ptr<TWElectricBassEditorFactoryV2> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
        std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    // A copy would share the view models, interactors and dispatchers through its shared pointers
    // and so would not be an independent editor. Deleting the copy operations also leaves the
    // class without implicit moves.
    TWElectricBassEditorFactoryV2(const TWElectricBassEditorFactoryV2&) = delete;
    TWElectricBassEditorFactoryV2& operator=(const TWElectricBassEditorFactoryV2&) = delete;

    // The same datasource is given to the interactors, the strategy factory and the region
    // observer.
    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    // Used by the sliders whose value is a double.
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }
    // Whole numbers, for the integer sliders.
    const std::shared_ptr<const base::NumberFormatter>& accessibilityIntegerFormatter() const {
        return accessibilityIntegerFormatter_;
    }
    // The constructor registers the melody interactor here in addition to the editor's dispatcher,
    // so that interactor receives messages from both.
    const std::shared_ptr<TWRegionSelectionMessageDispatcher>& regionSelectionDispatcher() const {
        return regionSelectionDispatcher_;
    }
    // Made from the datasource and the dispatcher above, and held here for the factory's lifetime.
    const std::shared_ptr<TWRegionSelectionChangeObserver>& regionSelectionObserver() const { return regionSelectionObserver_; }
    const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& editorAreaPickerViewModel() const {
        return editorAreaPickerViewModel_;
    }

    // The source of everything that depends on the character: menu items, the pickup label, the
    // additional configurations and the muting answer.
    const TWElectricBassStrategyFactory& strategyFactory() const;
    const TWVariation::FollowPicker& variationPicker() const;

    // For each control below, either accessor fills the whole slot, so the view model and
    // interactor may be asked for in any order.
    const std::shared_ptr<TWMenuPickerViewModel>& melodyMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& melodyMenuPickerInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& octavesMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& octavesMenuPickerInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& phrasingMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& phrasingMenuPickerInteractor() const;

    // A double slider, like dead notes and slides amount.
    const std::shared_ptr<SliderViewModel>& lowestNoteSliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& lowestNoteSliderInteractor() const;
    // Holds a std::int64_t and is bound to the parameter muteGradeOffset.
    const std::shared_ptr<IntegerSliderViewModel>& muteGradeSliderViewModel() const;
    const std::shared_ptr<IntegerSliderInteractor>& muteGradeSliderInteractor() const;
    const std::shared_ptr<TWGenericBooleanViewModel>& dynamicMuteToggleViewModel() const;
    const std::shared_ptr<ToggleInteractor>& dynamicMuteToggleInteractor() const;
    const std::shared_ptr<SliderViewModel>& deadNotesSliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& deadNotesSliderInteractor() const;
    // "Slaps" or "Pickup Hits", read from the character once and kept for the factory's life.
    const std::string& pickupHitsToggleLabel() const;
    // Bound to the same parameter whichever label the character gives; the label changes the
    // wording and not the control.
    const std::shared_ptr<TWGenericBooleanViewModel>& pickupHitsToggleViewModel() const;
    const std::shared_ptr<ToggleInteractor>& pickupHitsToggleInteractor() const;
    const std::shared_ptr<SliderViewModel>& slidesAmountViewModel() const;
    const std::shared_ptr<SliderInteractor>& slidesAmountInteractor() const;
    const std::shared_ptr<TWGenericBooleanViewModel>& autoRootToggleViewModel() const;
    const std::shared_ptr<ToggleInteractor>& autoRootToggleInteractor() const;

    // Read from the character once; an absent configuration stays absent.
    const std::optional<AdditionalControlConfiguration>& additionalControl1Configuration() const;
    // Independent of the first control: each has its own slot and is read separately.
    const std::optional<AdditionalControlConfiguration>& additionalControl2Configuration() const;
    // Bound to the configuration's parameter, or to none without a configuration.
    const std::shared_ptr<IntegerSliderViewModel>& additionalControl1ViewModel() const;
    // Never null, even without a configuration, so the constructor can register it without a
    // check.
    const std::shared_ptr<IntegerSliderInteractor>& additionalControl1Interactor() const;
    const std::shared_ptr<IntegerSliderViewModel>& additionalControl2ViewModel() const;
    const std::shared_ptr<IntegerSliderInteractor>& additionalControl2Interactor() const;

    // Asked afresh at every read: the details page chooses its columns by it.
    bool isMutingEnabled() const;

private:
    using ItemsOf = std::vector<TWMenuPickerItem> (TWElectricBassStrategyFactory::*)() const;
    // Both pointers are null until menu fills them in one call, and neither is replaced
    // afterwards.
    struct MenuSlot {
        std::shared_ptr<TWMenuPickerViewModel> viewModel;
        std::shared_ptr<TWMenuPickerInteractor> interactor;
    };
    // One shape for both number types, so slider and integerSlider differ in the transformer and
    // formatter and not in how they keep their parts.
    template <class T>
    struct SliderSlot {
        std::shared_ptr<TWGenericSliderViewModel<T>> viewModel;
        std::shared_ptr<TWGenericSliderInteractor<T>> interactor;
    };
    // The view model must exist before the interactor, which is given a pointer to its isOn
    // member.
    struct ToggleSlot {
        std::shared_ptr<TWGenericBooleanViewModel> viewModel;
        std::shared_ptr<ToggleInteractor> interactor;
    };
    // Three states are possible: not read yet, read with a configuration, and read without one. In
    // the last two the slider is filled as well.
    struct AdditionalSlot {
        // Tells "not asked yet" from "asked, and there is none", which the empty optional alone
        // cannot do.
        bool read = false;
        std::optional<AdditionalControlConfiguration> configuration;
        SliderSlot<std::int64_t> slider;
    };
    // These helpers fill the slot they are given if it is empty and return that same slot. The
    // other arguments have no effect once it is filled, so a slot must not be reused for a second
    // parameter.
    MenuSlot& menu(MenuSlot& slot, std::string_view parameterID, ItemsOf items) const;
    SliderSlot<double>& slider(SliderSlot<double>& slot, std::string_view parameterID) const;
    SliderSlot<std::int64_t>& integerSlider(SliderSlot<std::int64_t>& slot, std::string_view parameterID) const;
    ToggleSlot& toggle(ToggleSlot& slot, std::string_view parameterID) const;
    // Takes the configuration method as a member pointer, so both additional controls share one
    // implementation.
    AdditionalSlot& additional(AdditionalSlot& slot,
                               std::optional<AdditionalControlConfiguration> (TWElectricBassStrategyFactory::*read)() const) const;
    AdditionalSlot& additional1() const;
    AdditionalSlot& additional2() const;

    // The order of these members is their order of initialisation. The region observer is built
    // from the datasource and the region dispatcher and has to stay below both.
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    std::shared_ptr<const base::NumberFormatter> accessibilityIntegerFormatter_;
    std::shared_ptr<TWRegionSelectionMessageDispatcher> regionSelectionDispatcher_;
    std::shared_ptr<TWRegionSelectionChangeObserver> regionSelectionObserver_;
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel_;

    // Empty until first use. The constructor already reaches it when it registers the melody menu,
    // whose provider takes a copy.
    mutable std::optional<TWElectricBassStrategyFactory> strategyFactory_;
    mutable std::optional<TWVariation::FollowPicker> variationPicker_;
    // Each slot belongs to one parameter, named where its accessors are defined in the source
    // file.
    mutable MenuSlot melody_, octaves_, phrasing_;
    mutable SliderSlot<double> lowestNote_;
    mutable SliderSlot<std::int64_t> muteGrade_;
    mutable ToggleSlot dynamicMute_;
    mutable SliderSlot<double> deadNotes_;
    // Kept outside the toggle's slot because it is read from the character and not from the
    // toggle's parameter. No accessor resets it.
    mutable std::optional<std::string> pickupHitsToggleLabel_;
    mutable ToggleSlot pickupHits_;
    mutable SliderSlot<double> slidesAmount_;
    mutable ToggleSlot autoRoot_;
    mutable AdditionalSlot additionalControl1_, additionalControl2_;
};

} // namespace ZRTonewrightUI

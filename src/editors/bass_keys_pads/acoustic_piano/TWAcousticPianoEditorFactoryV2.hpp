#pragma once
// View models and interactors of every acoustic piano control, for one build of its editor: the
// keyboard players' shared hand controls and the piano's own.
// Creating the factory registers the interactors with the editor's dispatcher in a fixed order
// (the hand toggles, then the variation picker's receivers) and loads the additional menu and the
// steady-eighths toggle's visibility from the current character; the caller's all-values message
// is every other control's first read. Those two follow later region selections through the
// factory's own dispatcher. What differs by character is asked of the configuration. Each member
// is made on first read and kept.

#include <memory>
#include <optional>
#include <string>

#include "base/NumberFormatter.hpp"
#include "binding/TWControlConfiguration.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWGenericValueUpdateInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/bass_keys_pads/keyboard/TWKeyboardHandControls.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"

namespace ZRTonewrightUI {

class TWAcousticPianoEditorFactoryV2 final : public TWKeyboardHandControls {
public:
    using BooleanToggleInteractor = TWGenericToggleInteractor<TWGenericBooleanViewModel>;
    using SliderViewModel = TWGenericSliderViewModel<double>;
    using SliderInteractor = TWGenericSliderInteractor<double>;
    using VisibilityInteractor = TWGenericUpdateProviderInteractor<bool, TWGenericBooleanViewModel>;

    TWAcousticPianoEditorFactoryV2(std::shared_ptr<TonewrightUIDatasource> datasource,
                                   std::shared_ptr<TWMessageDispatcher> dispatcher,
                                   std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
                                   std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                                   Configuration configuration);
    static std::shared_ptr<TWAcousticPianoEditorFactoryV2> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
        std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, Configuration configuration);

    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::shared_ptr<TWRegionSelectionMessageDispatcher>& regionSelectionDispatcher() const {
        return regionSelectionDispatcher_;
    }
    const std::shared_ptr<TWRegionSelectionChangeObserver>& regionSelectionObserver() const { return regionSelectionObserver_; }
    const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& editorAreaPickerViewModel() const {
        return editorAreaPickerViewModel_;
    }

    // Asked of the configuration once and kept, as is the menu's parameter: a character change
    // builds a new factory.
    const TWControlConfiguration& additionalMenuConfiguration() const;
    const std::shared_ptr<TWMenuPickerViewModel>& additionalMenuContentViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& additionalMenuContentInteractor() const;

    const std::shared_ptr<SliderViewModel>& graceNotesAmountViewModel() const;
    const std::shared_ptr<SliderInteractor>& graceNotesAmountInteractor() const;

    const std::shared_ptr<TWGenericBooleanViewModel>& steadyEightsStateViewModel() const;
    const std::shared_ptr<BooleanToggleInteractor>& steadyEightsStateInteractor() const;
    // Whether the variation popover shows the steady-eighths toggle.
    const std::shared_ptr<TWGenericBooleanViewModel>& additionalPopoverElementVisibilityViewModel() const;
    const std::shared_ptr<VisibilityInteractor>& additionalPopoverElementVisibilityInteractor() const;

private:
    MenuSlot& additionalMenu() const;

    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<TWRegionSelectionMessageDispatcher> regionSelectionDispatcher_;
    std::shared_ptr<TWRegionSelectionChangeObserver> regionSelectionObserver_;
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel_;

    mutable std::optional<TWControlConfiguration> additionalMenuConfiguration_;
    mutable MenuSlot additionalMenu_;
    mutable std::shared_ptr<SliderViewModel> graceNotesViewModel_;
    mutable std::shared_ptr<SliderInteractor> graceNotesInteractor_;
    mutable std::shared_ptr<TWGenericBooleanViewModel> steadyEightsViewModel_;
    mutable std::shared_ptr<BooleanToggleInteractor> steadyEightsInteractor_;
    mutable std::shared_ptr<TWGenericBooleanViewModel> popoverElementVisibilityViewModel_;
    mutable std::shared_ptr<VisibilityInteractor> popoverElementVisibilityInteractor_;
};

} // namespace ZRTonewrightUI

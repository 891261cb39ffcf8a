#pragma once
// View models and interactors of every acoustic piano control, for one build of its editor.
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
#include "binding/TWGenericDualSliderInteractor.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWGenericValueUpdateInteractor.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/bass_keys_pads/keyboard/TWAcousticPianoFactoryConfigurationProtocol.hpp"
#include "performer/TWVariationPickerFactory.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"

namespace ZRTonewrightUI {

class TWAcousticPianoEditorFactoryV2 final {
public:
    using Configuration = std::shared_ptr<const TWAcousticPianoFactoryConfigurationProtocol>;
    using HandToggleInteractor = TWGenericToggleInteractor<TWGlyphSymbolToggleViewModel>;
    using BooleanToggleInteractor = TWGenericToggleInteractor<TWGenericBooleanViewModel>;
    using DualSliderViewModel = TWGenericDualSliderViewModel<std::int64_t>;
    using DualSliderInteractor = TWGenericDualSliderInteractor<std::int64_t>;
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
    TWAcousticPianoEditorFactoryV2(const TWAcousticPianoEditorFactoryV2&) = delete;
    TWAcousticPianoEditorFactoryV2& operator=(const TWAcousticPianoEditorFactoryV2&) = delete;

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }
    const std::shared_ptr<TWRegionSelectionMessageDispatcher>& regionSelectionDispatcher() const {
        return regionSelectionDispatcher_;
    }
    const std::shared_ptr<TWRegionSelectionChangeObserver>& regionSelectionObserver() const { return regionSelectionObserver_; }
    const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& editorAreaPickerViewModel() const {
        return editorAreaPickerViewModel_;
    }
    const Configuration& configuration() const { return configuration_; }
    // The system symbol of both hand toggles.
    const std::string& handGlyphName() const { return handGlyphName_; }

    const std::shared_ptr<TWGlyphSymbolToggleViewModel>& leftHandMuteButtonViewModel() const;
    const std::shared_ptr<HandToggleInteractor>& leftHandMuteButtonInteractor() const;
    const std::shared_ptr<TWGlyphSymbolToggleViewModel>& rightHandMuteButtonViewModel() const;
    const std::shared_ptr<HandToggleInteractor>& rightHandMuteButtonInteractor() const;

    const std::shared_ptr<DualSliderViewModel>& noteRangeDualSliderViewModel() const;
    const std::shared_ptr<DualSliderInteractor>& noteRangeDualSliderInteractor() const;

    // One pattern lane, enabled while either hand plays.
    const TWVariation::FollowPicker& variationPicker() const;

    const std::shared_ptr<TWMenuPickerViewModel>& rightHandMelodicMovementMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& rightHandMelodicMovementMenuPickerInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& rightHandVoicingMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& rightHandVoicingMenuPickerInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& leftHandPlayingStyleMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& leftHandPlayingStyleMenuPickerInteractor() const;
    const std::shared_ptr<TWMenuPickerViewModel>& leftHandVoicingMenuPickerViewModel() const;
    const std::shared_ptr<TWMenuPickerInteractor>& leftHandVoicingMenuPickerInteractor() const;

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
    struct HandSlot {
        std::shared_ptr<TWGlyphSymbolToggleViewModel> viewModel;
        std::shared_ptr<HandToggleInteractor> interactor;
    };
    struct MenuSlot {
        std::shared_ptr<TWMenuPickerViewModel> viewModel;
        std::shared_ptr<TWMenuPickerInteractor> interactor;
    };
    using Items = std::vector<TWMenuPickerItem> (TWAcousticPianoFactoryConfigurationProtocol::*)() const;
    HandSlot& hand(HandSlot& slot, const std::string& accessibilityLabel, bool flipped, std::string_view parameterID) const;
    MenuSlot& menu(MenuSlot& slot, const std::string& parameterID, Items items) const;
    HandSlot& leftHand() const;
    HandSlot& rightHand() const;
    MenuSlot& additionalMenu() const;

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    std::shared_ptr<TWRegionSelectionMessageDispatcher> regionSelectionDispatcher_;
    std::shared_ptr<TWRegionSelectionChangeObserver> regionSelectionObserver_;
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel_;
    Configuration configuration_;
    std::string handGlyphName_ = "hand.raised.fill";

    mutable HandSlot leftHand_, rightHand_;
    mutable std::shared_ptr<DualSliderViewModel> noteRangeViewModel_;
    mutable std::shared_ptr<DualSliderInteractor> noteRangeInteractor_;
    mutable std::optional<TWVariation::FollowPicker> variationPicker_;
    mutable MenuSlot rightHandMovement_, rightHandVoicing_, leftHandPlayingStyle_, leftHandVoicing_;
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

#pragma once
// View models and interactors of the synth chord stabs' main page, for one build of its editor:
// the two hand buttons, the hand-position range, the variation picker and the four hand menus.
// Creating the factory registers the interactors with the editor's dispatcher in a fixed order;
// the caller's all-values message is their first read. The menus' entries come from the keyboard
// configuration. Each member is made on first read and kept.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericDualSliderInteractor.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/bass_keys_pads/keyboard/TWAcousticPianoFactoryConfigurationProtocol.hpp"
#include "performer/TWVariationPickerFactory.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"

namespace ZRTonewrightUI {

class TWSynthChordStabsEditorFactory final {
public:
    using Configuration = std::shared_ptr<const TWAcousticPianoFactoryConfigurationProtocol>;
    using HandToggleInteractor = TWGenericToggleInteractor<TWGlyphSymbolToggleViewModel>;
    using DualSliderViewModel = TWGenericDualSliderViewModel<std::int64_t>;
    using DualSliderInteractor = TWGenericDualSliderInteractor<std::int64_t>;

    TWSynthChordStabsEditorFactory(std::shared_ptr<TonewrightUIDatasource> datasource,
                                   std::shared_ptr<TWMessageDispatcher> dispatcher,
                                   std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
                                   std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                                   Configuration configuration);
    static std::shared_ptr<TWSynthChordStabsEditorFactory> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
        std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, Configuration configuration);
    TWSynthChordStabsEditorFactory(const TWSynthChordStabsEditorFactory&) = delete;
    TWSynthChordStabsEditorFactory& operator=(const TWSynthChordStabsEditorFactory&) = delete;

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }
    const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& editorAreaPickerViewModel() const {
        return editorAreaPickerViewModel_;
    }
    const Configuration& configuration() const { return configuration_; }
    // The system symbol of both hand buttons.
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
    MenuSlot& menu(MenuSlot& slot, std::string_view parameterID, Items items) const;
    HandSlot& leftHand() const;
    HandSlot& rightHand() const;

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel_;
    Configuration configuration_;
    std::string handGlyphName_ = "hand.raised.fill";

    mutable HandSlot leftHand_, rightHand_;
    mutable std::shared_ptr<DualSliderViewModel> noteRangeViewModel_;
    mutable std::shared_ptr<DualSliderInteractor> noteRangeInteractor_;
    mutable std::optional<TWVariation::FollowPicker> variationPicker_;
    mutable MenuSlot rightHandMovement_, rightHandVoicing_, leftHandPlayingStyle_, leftHandVoicing_;
};

} // namespace ZRTonewrightUI

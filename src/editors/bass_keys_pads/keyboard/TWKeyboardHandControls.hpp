#pragma once
// The controls the keyboard-like players' main pages share, over the keyboard configuration: the
// two hand buttons, the hand-position range, the variation picker with its one lane and the four
// hand menus, bound to the keyboard's own parameter strings. Each member is made on first read
// and kept. A player's editor factory derives from it and registers the members with its own
// dispatcher.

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

namespace ZRTonewrightUI {

class TWKeyboardHandControls {
public:
    using Configuration = std::shared_ptr<const TWAcousticPianoFactoryConfigurationProtocol>;
    using HandToggleInteractor = TWGenericToggleInteractor<TWGlyphSymbolToggleViewModel>;
    using DualSliderViewModel = TWGenericDualSliderViewModel<std::int64_t>;
    using DualSliderInteractor = TWGenericDualSliderInteractor<std::int64_t>;

    TWKeyboardHandControls(const TWKeyboardHandControls&) = delete;
    TWKeyboardHandControls& operator=(const TWKeyboardHandControls&) = delete;

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }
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

protected:
    TWKeyboardHandControls(std::shared_ptr<TonewrightUIDatasource> datasource,
                           std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, Configuration configuration);
    ~TWKeyboardHandControls() = default;

    // The hand buttons, the picker's receivers, the range, then the movement, right-hand voicing,
    // left-hand style and left-hand voicing menus: the order both keyboard players register in.
    void registerHandControls(TWMessageDispatcher& dispatcher) const;

    struct MenuSlot {
        std::shared_ptr<TWMenuPickerViewModel> viewModel;
        std::shared_ptr<TWMenuPickerInteractor> interactor;
    };
    using Items = std::vector<TWMenuPickerItem> (TWAcousticPianoFactoryConfigurationProtocol::*)() const;
    // A menu over `parameterID` whose entries are the configuration's answer to `items`.
    MenuSlot& menu(MenuSlot& slot, const std::string& parameterID, Items items) const;

private:
    struct HandSlot {
        std::shared_ptr<TWGlyphSymbolToggleViewModel> viewModel;
        std::shared_ptr<HandToggleInteractor> interactor;
    };
    HandSlot& hand(HandSlot& slot, const std::string& accessibilityLabel, bool flipped, std::string_view parameterID) const;
    HandSlot& leftHand() const;
    HandSlot& rightHand() const;

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    Configuration configuration_;
    std::string handGlyphName_ = "hand.raised.fill";

    mutable HandSlot leftHand_, rightHand_;
    mutable std::shared_ptr<DualSliderViewModel> noteRangeViewModel_;
    mutable std::shared_ptr<DualSliderInteractor> noteRangeInteractor_;
    mutable std::optional<TWVariation::FollowPicker> variationPicker_;
    mutable MenuSlot rightHandMovement_, rightHandVoicing_, leftHandPlayingStyle_, leftHandVoicing_;
};

} // namespace ZRTonewrightUI

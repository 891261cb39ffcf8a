#pragma once
// The acoustic piano's answers: fixed hand menus, and an additional menu (phrasing or arpeggio
// mode) and steady-eighths toggle chosen by the current character's values, read at every call. A
// value the character lacks, of another type or matching no name exactly gives the empty answers.

#include <memory>

#include "binding/TonewrightUIDatasource.hpp"
#include "editors/bass_keys_pads/keyboard/TWAcousticPianoFactoryConfigurationProtocol.hpp"

namespace ZRTonewrightUI {

struct TWAcousticPianoFactoryConfiguration final : TWAcousticPianoFactoryConfigurationProtocol {
    explicit TWAcousticPianoFactoryConfiguration(std::shared_ptr<TonewrightUIDatasource> source)
        : datasource(std::move(source)) {}

    std::vector<TWMenuPickerItem> rightHandMelodicMovementItems() const override;
    std::vector<TWMenuPickerItem> rightHandVoicingItems() const override;
    std::vector<TWMenuPickerItem> leftHandVoicingItems() const override;
    TWControlConfiguration additionalMenuConfiguration() const override;
    std::vector<TWMenuPickerItem> additionalMenuItems() const override;
    std::string additionalMenuParameterID() const override;
    std::vector<TWMenuPickerItem> leftHandPlayingStyleItems() const override;
    bool additionalPopoverElement() const override;

    std::shared_ptr<TonewrightUIDatasource> datasource;
};

} // namespace ZRTonewrightUI

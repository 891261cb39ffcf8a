#pragma once
// The synth chord stabs' answers to the keyboard configuration: no melodic-movement menu, the synth
// players' shared voicing lists, seven left-hand playing styles (the piano's with steady fourths),
// a phrasing menu and the steady-eighths toggle. Every call gives the same answer.

#include "editors/bass_keys_pads/keyboard/TWAcousticPianoFactoryConfigurationProtocol.hpp"

namespace ZRTonewrightUI {

struct TWAcousticPianoFactoryChordStabsConfiguration final : TWAcousticPianoFactoryConfigurationProtocol {
    std::vector<TWMenuPickerItem> rightHandMelodicMovementItems() const override;
    std::vector<TWMenuPickerItem> rightHandVoicingItems() const override;
    std::vector<TWMenuPickerItem> leftHandVoicingItems() const override;
    TWControlConfiguration additionalMenuConfiguration() const override;
    std::vector<TWMenuPickerItem> additionalMenuItems() const override;
    std::string additionalMenuParameterID() const override;
    std::vector<TWMenuPickerItem> leftHandPlayingStyleItems() const override;
    bool additionalPopoverElement() const override;
};

} // namespace ZRTonewrightUI

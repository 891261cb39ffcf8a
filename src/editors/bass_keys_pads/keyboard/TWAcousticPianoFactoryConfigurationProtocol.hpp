#pragma once
// What differs between the keyboard-like players that share the piano's controls: the items of the
// four hand menus, the one character-dependent additional menu (its parameter, items and how it is
// titled) and whether the variation popover offers the steady-eighths toggle. A conformer answers
// afresh at every call, so answers that depend on the character follow it.

#include <string>
#include <vector>

#include "binding/TWControlConfiguration.hpp"
#include "binding/TWMenuPickerViewModel.hpp"

namespace ZRTonewrightUI {

class TWAcousticPianoFactoryConfigurationProtocol {
public:
    virtual ~TWAcousticPianoFactoryConfigurationProtocol() = default;

    // An empty list hides the movement menu.
    virtual std::vector<TWMenuPickerItem> rightHandMelodicMovementItems() const = 0;
    virtual std::vector<TWMenuPickerItem> rightHandVoicingItems() const = 0;
    virtual std::vector<TWMenuPickerItem> leftHandVoicingItems() const = 0;
    virtual TWControlConfiguration additionalMenuConfiguration() const = 0;
    virtual std::vector<TWMenuPickerItem> additionalMenuItems() const = 0;
    // The empty text when the character has no additional menu.
    virtual std::string additionalMenuParameterID() const = 0;
    virtual std::vector<TWMenuPickerItem> leftHandPlayingStyleItems() const = 0;
    // Whether the variation popover shows the steady-eighths toggle.
    virtual bool additionalPopoverElement() const = 0;
};

} // namespace ZRTonewrightUI

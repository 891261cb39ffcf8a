#pragma once

#include <string>

namespace ZRTonewrightUI {

// What a style picker row calls when it is chosen.
class TWCharacterPickerPopoverInteractorActions {
public:
    virtual ~TWCharacterPickerPopoverInteractorActions() = default;
    virtual void selectCharacter(const std::string& identifier) = 0;
};

} // namespace ZRTonewrightUI

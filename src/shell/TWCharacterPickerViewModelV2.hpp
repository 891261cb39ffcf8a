#pragma once
// What the player picker button shows: the player kind's picture, the character's title and name.

#include <memory>
#include <string>

#include "rx/Published.hpp"
#include "shell/TWCharacterPickerImageV2.hpp"

namespace ZRTonewrightUI {

class TWCharacterPickerViewModelV2 : public rx::ObservableObject {
public:
    TWCharacterPickerViewModelV2() = default;
    static std::shared_ptr<TWCharacterPickerViewModelV2> make() { return std::make_shared<TWCharacterPickerViewModelV2>(); }

    rx::Published<TWCharacterPickerImageV2> image{this, TWCharacterPickerImageV2::none};
    // The first line, also the button's accessibility value.
    rx::Published<std::string> label{this, std::string()};
    rx::Published<std::string> subLabel{this, std::string()};
};

} // namespace ZRTonewrightUI

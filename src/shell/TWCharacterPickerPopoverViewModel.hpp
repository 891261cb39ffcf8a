#pragma once
// What the style picker shows as chosen: the region's current character (its row is marked) and the
// category whose genres the list shows (the "Type" menu). Both absent until the interactor reads
// the host.

#include <memory>
#include <optional>
#include <string>

#include "rx/Published.hpp"

namespace ZRTonewrightUI {

class TWCharacterPickerPopoverViewModel : public rx::ObservableObject {
public:
    TWCharacterPickerPopoverViewModel() = default;
    static std::shared_ptr<TWCharacterPickerPopoverViewModel> make() {
        return std::make_shared<TWCharacterPickerPopoverViewModel>();
    }

    rx::Published<std::optional<std::string>> selectedCharacterIdentifier{this, std::nullopt};
    rx::Published<std::optional<std::string>> selectedCategoryIdentifier{this, std::nullopt};
};

} // namespace ZRTonewrightUI

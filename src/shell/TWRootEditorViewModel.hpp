#pragma once
// The current player's pair of factories, or none (no player, or a first-generation one). Every
// assignment notifies, also of an equal or empty value; a new value releases the previous pair.

#include <memory>
#include <optional>

#include "rx/Published.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"

namespace ZRTonewrightUI {

class TWRootEditorViewModel : public rx::ObservableObject {
public:
    TWRootEditorViewModel() = default;
    static std::shared_ptr<TWRootEditorViewModel> make() { return std::make_shared<TWRootEditorViewModel>(); }

    rx::Published<std::optional<TWCurrentCharacterFactories>> currentCharacterFactories{this, std::nullopt};
};

} // namespace ZRTonewrightUI

#pragma once
// What the outermost view shows: the prompt for an empty selection or the editor.

#include <cstdint>
#include <memory>

#include "rx/Published.hpp"

namespace ZRTonewrightUI {

enum class TWContainerContentType : std::uint8_t {
    empty,
    editor,
};

class TWContainerViewModelV2 : public rx::ObservableObject {
public:
    TWContainerViewModelV2() = default;
    static std::shared_ptr<TWContainerViewModelV2> make() { return std::make_shared<TWContainerViewModelV2>(); }

    rx::Published<TWContainerContentType> contentType{this, TWContainerContentType::empty};
};

} // namespace ZRTonewrightUI

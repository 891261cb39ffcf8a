#pragma once

#include <cstdint>

namespace ZRTonewrightUI {

// The host's two editing contexts: its arrange area and its Tessera grid of loop cells. The
// library takes and returns none; it is there for the host.
enum class EditorFocus : std::uint8_t {
    arrange,
    tessera,
};

} // namespace ZRTonewrightUI

#pragma once

#include <cstdint>

namespace ZRTonewrightUI {

// The editor pages; the raw values cross the host boundary.
enum class TWEditorPage : std::uint8_t {
    main = 0,
    details = 1,
    manual = 2,
    generic = 3,
    envelope = 4,
    slides = 5,
    lfo = 6,
};

} // namespace ZRTonewrightUI

#pragma once

#include <string>

namespace ZRTonewrightUI {

// How a configuration describes an optional control: returned when the control is shown.
struct TWControlConfiguration {
    std::string title;
    std::string accessibilityIdentifier;
    std::string hintcardID;
    friend bool operator==(const TWControlConfiguration&, const TWControlConfiguration&) = default;
};

} // namespace ZRTonewrightUI

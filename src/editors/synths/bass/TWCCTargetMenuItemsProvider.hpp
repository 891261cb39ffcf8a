#pragma once
// The items of every CC target menu: one per MIDI controller number, 0 to 127, in order, so that
// an item's position is its controller number. Labels follow the current locale's digits.

#include <vector>

#include "binding/TWMenuPickerViewModel.hpp"

namespace ZRTonewrightUI {

struct TWCCTargetMenuItemsProvider {
    static constexpr int controllerCount = 128;

    // Built afresh on every call, so a change of locale shows at the next refresh.
    std::vector<TWMenuPickerItem> items() const;
};

// The item provider every CC target menu interactor is given.
std::vector<TWMenuPickerItem> makeCCTargetMenuItems();

} // namespace ZRTonewrightUI

/*
 * Lists the MIDI controllers as menu items by counting up from 0, with makeCCTargetMenuItems as a
 * plain function around a temporary provider.
 */
#include "editors/synths/bass/TWCCTargetMenuItemsProvider.hpp"

#include <array>

#include "base/Format.hpp"

namespace ZRTonewrightUI {

std::vector<TWMenuPickerItem> TWCCTargetMenuItemsProvider::items() const {
    std::vector<TWMenuPickerItem> items;
    items.reserve(controllerCount);
    for (std::int64_t number = 0; number < controllerCount; ++number) {
        // If formatting fails the label falls back to a bare CC, so the item still exists and the
        // later positions don't shift.
        const std::array<base::FormatArgument, 1> arguments{number};
        // Our own formatter: the locale's digits, and no printf anywhere near the format.
        items.push_back(TWMenuPickerItem{.label = base::formatChecked("CC %d", arguments).value_or("CC"),
                                         .shortLabel = std::nullopt,
                                         .hintcardIdentifier = ""});
    }
    return items;
}

std::vector<TWMenuPickerItem> makeCCTargetMenuItems() { return TWCCTargetMenuItemsProvider{}.items(); }

} // namespace ZRTonewrightUI

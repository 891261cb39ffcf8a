/*
 * Builds the restart menus of two basses from lists of label and host value pairs. make numbers
 * the pairs in list order, which yields the items and a map from host value to position, and wraps
 * the map in a TWRestartValueMap that converts in both directions. Reordering a list therefore
 * moves items and map together.
 */
#include "editors/synths/bass/RestartPickerItemsProvider.hpp"

#include <string>
#include <utility>

#include "texts/LocStringsSynthStepBass.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::SynthStepBass;

// No position a menu can show.
constexpr std::int64_t noItem = -1;

RestartPickerItemsProvider make(const std::vector<std::pair<const std::string*, std::int64_t>>& choices) {
    RestartPickerItemsProvider provider;
    std::map<std::int64_t, std::int64_t> map;
    for (const auto& [label, hostValue] : choices) {
        // Must come before the push_back, because the list's current size is the position the new
        // item will get. A repeated host value would keep its first position.
        map.emplace(hostValue, static_cast<std::int64_t>(provider.items.size()));
        provider.items.push_back(TWMenuPickerItem{.label = *label, .shortLabel = std::nullopt, .hintcardIdentifier = ""});
    }
    provider.transformer = std::make_shared<const TWRestartValueMap>(std::move(map));
    return provider;
}

} // namespace

std::int64_t TWRestartValueMap::forward(std::int64_t value) const {
    const auto found = map.find(value);
    return found == map.end() ? noItem : found->second;
}

// Searches the map by entry instead of key. In the step bass menu position 1 gives host value 3,
// while -1 or 6 matches no entry and comes back as it is.
std::int64_t TWRestartValueMap::inverse(std::int64_t value) const {
    for (const auto& [key, entry] : map) {
        if (entry == value) return key;
    }
    return value;
}

// Host value 2 has no item, so forward(2) gives -1 and the later positions trail by two: 3 maps to
// 1 and 7 to 5.
RestartPickerItemsProvider RestartPickerItemsProvider::stepBass() {
    return make({{&Texts::restartChordOption(), 1},
                 {&Texts::restart4BarsOption(), 3},
                 {&Texts::restart2BarsOption(), 4},
                 {&Texts::restart1BarOption(), 5},
                 {&Texts::restartHalfBarOption(), 6},
                 {&Texts::restartQuarterBarOption(), 7}});
}

RestartPickerItemsProvider RestartPickerItemsProvider::subBass() {
    return make({{&Texts::restartChordOption(), 1},
                 {&Texts::restart8BarsOption(), 2},
                 {&Texts::restart4BarsOption(), 3},
                 {&Texts::restart2BarsOption(), 4},
                 {&Texts::restart1BarOption(), 5}});
}

} // namespace ZRTonewrightUI

#pragma once
// The phrase-length menu of a synth bass: its items and how a host value of the restart parameter
// maps to an item's position. The step bass and the sub bass offer different lengths.

#include <cstdint>
#include <map>
#include <vector>

#include "binding/TWMenuPickerViewModel.hpp"
#include "binding/TWValueTransformer.hpp"

namespace ZRTonewrightUI {

struct RestartPickerItemsProvider {
    std::vector<TWMenuPickerItem> items;
    TWValueTransformerRef<std::int64_t> transformer;

    // Chord, 4 Bars, 2 Bars, 1 Bar, 1/2, 1/4 (host values 1, 3 to 7).
    static RestartPickerItemsProvider stepBass();
    // Chord, 8 Bars, 4 Bars, 2 Bars, 1 Bar (host values 1 to 5).
    static RestartPickerItemsProvider subBass();
};

// Host value to menu position through a map. A host value the menu has no item for maps to no
// position, so the menu shows no selection rather than the item that happens to stand at that
// number; a position without a key passes back unchanged.
struct TWRestartValueMap final : TWValueTransformer<std::int64_t> {
    explicit TWRestartValueMap(std::map<std::int64_t, std::int64_t> map) : map(std::move(map)) {}

    std::int64_t forward(std::int64_t value) const override;
    std::int64_t inverse(std::int64_t value) const override;

    std::map<std::int64_t, std::int64_t> map;
};

} // namespace ZRTonewrightUI

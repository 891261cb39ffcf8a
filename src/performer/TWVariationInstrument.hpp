#pragma once
// One kit piece of a player with instrument lanes: the key that lists it in the character's
// mute-button setup, the Bool parameter that switches it on, and the two ends of its complexity range.

#include <cstddef>
#include <functional>
#include <string>

namespace ZRTonewrightUI {

struct TWVariationInstrument {
    std::string muteButtonSetupID;
    std::string isEnabledParameterID;
    std::string complexityRangeMinParameterID;
    std::string complexityRangeMaxParameterID;

    friend bool operator==(const TWVariationInstrument&, const TWVariationInstrument&) = default;

    // Hash of the four strings in field order; keys the instrument in lists of views.
    std::size_t id() const {
        std::size_t seed = 0;
        for (const auto* part : {&muteButtonSetupID, &isEnabledParameterID, &complexityRangeMinParameterID,
                                 &complexityRangeMaxParameterID}) {
            seed ^= std::hash<std::string>{}(*part) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        }
        return seed;
    }
};

} // namespace ZRTonewrightUI

template <>
struct std::hash<ZRTonewrightUI::TWVariationInstrument> {
    std::size_t operator()(const ZRTonewrightUI::TWVariationInstrument& instrument) const { return instrument.id(); }
};

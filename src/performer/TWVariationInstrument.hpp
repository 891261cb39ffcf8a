#pragma once
// One kit piece of a player with instrument lanes: the key that lists it in the character's
// mute-button setup, the Bool parameter that switches it on, and the two ends of its complexity range.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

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

    // The nine kit pieces of the electronic drummer and of the percussion player, in three groups
    // of three (A, B, C); each made once, on first use. Defined with the kit pieces' editors.
    static const TWVariationInstrument& electronicDrummerA1();
    static const TWVariationInstrument& electronicDrummerA2();
    static const TWVariationInstrument& electronicDrummerA3();
    static const TWVariationInstrument& electronicDrummerB1();
    static const TWVariationInstrument& electronicDrummerB2();
    static const TWVariationInstrument& electronicDrummerB3();
    static const TWVariationInstrument& electronicDrummerC1();
    static const TWVariationInstrument& electronicDrummerC2();
    static const TWVariationInstrument& electronicDrummerC3();
    static const std::vector<TWVariationInstrument>& electronicDrummerGroupA();
    static const std::vector<TWVariationInstrument>& electronicDrummerGroupB();
    static const std::vector<TWVariationInstrument>& electronicDrummerGroupC();
    // A1 to A3, B1 to B3, C1 to C3.
    static const std::vector<TWVariationInstrument>& electronicDrummerAll();

    static const TWVariationInstrument& percussionA1();
    static const TWVariationInstrument& percussionA2();
    static const TWVariationInstrument& percussionA3();
    static const TWVariationInstrument& percussionB1();
    static const TWVariationInstrument& percussionB2();
    static const TWVariationInstrument& percussionB3();
    static const TWVariationInstrument& percussionC1();
    static const TWVariationInstrument& percussionC2();
    static const TWVariationInstrument& percussionC3();
    static const std::vector<TWVariationInstrument>& percussionGroupA();
    static const std::vector<TWVariationInstrument>& percussionGroupB();
    static const std::vector<TWVariationInstrument>& percussionGroupC();
    static const std::vector<TWVariationInstrument>& percussionAll();
};

} // namespace ZRTonewrightUI

template <>
struct std::hash<ZRTonewrightUI::TWVariationInstrument> {
    std::size_t operator()(const ZRTonewrightUI::TWVariationInstrument& instrument) const { return instrument.id(); }
};

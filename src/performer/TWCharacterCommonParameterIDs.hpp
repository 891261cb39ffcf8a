#pragma once
// The twelve host parameters of the controls every player shares, with one preset per player.

#include <string>

namespace ZRTonewrightUI {

struct TWCharacterCommonParameterIDs {
    std::string complexity;
    std::string intensity;
    std::string swing;
    std::string swingLock;
    std::string swingType; // true: sixteenth-note swing
    std::string fillAmount;
    std::string fillLock;
    std::string fillComplexity;
    std::string feel;
    std::string speed;
    std::string dynamics;
    std::string humanize;

    // Built on first use and kept.
    static const TWCharacterCommonParameterIDs& acousticDrummerV2();
    static const TWCharacterCommonParameterIDs& electronicDrummerV2();
    static const TWCharacterCommonParameterIDs& percussionDrummerV2();
    static const TWCharacterCommonParameterIDs& acousticPiano();
    static const TWCharacterCommonParameterIDs& padPlayer();
    static const TWCharacterCommonParameterIDs& electricBass();

    friend bool operator==(const TWCharacterCommonParameterIDs&, const TWCharacterCommonParameterIDs&) = default;
};

} // namespace ZRTonewrightUI

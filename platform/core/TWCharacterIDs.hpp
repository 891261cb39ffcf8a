#pragma once
// Keys of the character-value dictionary. Each text is the namespace and member name.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ZRTonewrightCore::TWCharacterIDs {

#define TW_CHARACTER_ID(space, name) inline constexpr std::string_view name = #space "." #name

namespace Common {
TW_CHARACTER_ID(Common, icon);
TW_CHARACTER_ID(Common, muteButtonSetup);

// The picture a character asks for, stored under `icon` as its raw value.
enum class icons : std::int64_t {
    standard = 0, // the player kind's own picture
    uprightBass = 1,
};
constexpr std::int64_t rawValue(icons icon) { return static_cast<std::int64_t>(icon); }
// The case of a raw value; nothing for a value no case has.
constexpr std::optional<icons> makeIcons(std::int64_t raw) {
    switch (raw) {
    case 0: return icons::standard;
    case 1: return icons::uprightBass;
    default: return std::nullopt;
    }
}
} // namespace Common

namespace AcousticDrummerV2 {
TW_CHARACTER_ID(AcousticDrummerV2, systemVariationPatterns1);
TW_CHARACTER_ID(AcousticDrummerV2, systemVariationPatterns2);
TW_CHARACTER_ID(AcousticDrummerV2, systemVariationPatterns3);
TW_CHARACTER_ID(AcousticDrummerV2, accentVariationPatterns);
TW_CHARACTER_ID(AcousticDrummerV2, brushType);
} // namespace AcousticDrummerV2

namespace ElectronicDrummerV2 {
TW_CHARACTER_ID(ElectronicDrummerV2, systemVariationPatterns);
TW_CHARACTER_ID(ElectronicDrummerV2, accentVariationPatterns);
TW_CHARACTER_ID(ElectronicDrummerV2, percVariationPatterns);
} // namespace ElectronicDrummerV2

namespace PercussionV2 {
TW_CHARACTER_ID(PercussionV2, variationPatterns1);
TW_CHARACTER_ID(PercussionV2, variationPatterns2);
TW_CHARACTER_ID(PercussionV2, variationPatterns3);
} // namespace PercussionV2

namespace ElectricBassV2 {
TW_CHARACTER_ID(ElectricBassV2, variationPatterns);
TW_CHARACTER_ID(ElectricBassV2, melodyOptions);
TW_CHARACTER_ID(ElectricBassV2, mutingDisabled);
TW_CHARACTER_ID(ElectricBassV2, pickupHitsType);
TW_CHARACTER_ID(ElectricBassV2, additionalControl1);
TW_CHARACTER_ID(ElectricBassV2, additionalControl2);
} // namespace ElectricBassV2

namespace AcousticPianoV2 {
TW_CHARACTER_ID(AcousticPianoV2, variationPatterns);
TW_CHARACTER_ID(AcousticPianoV2, additionalMenu);
TW_CHARACTER_ID(AcousticPianoV2, additionalPopoverElement);
} // namespace AcousticPianoV2

namespace SynthCommon {
TW_CHARACTER_ID(SynthCommon, variationPatterns);
TW_CHARACTER_ID(SynthCommon, showLFOAdditionalMoreMenuParameters);
} // namespace SynthCommon

namespace SynthSubBass {
TW_CHARACTER_ID(SynthSubBass, supportsPumping);
} // namespace SynthSubBass

#undef TW_CHARACTER_ID

} // namespace ZRTonewrightCore::TWCharacterIDs

namespace TWCharacterIDs = ZRTonewrightCore::TWCharacterIDs;

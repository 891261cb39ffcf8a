#pragma once
// Parameter identifiers. Each text is the namespace and member name, so that every identifier is
// distinct. The library reopens these namespaces for its own additions.

#include <array>
#include <string_view>

namespace ZRTonewrightCore::TWParameterIDs {

#define TW_PARAMETER_ID(space, name) inline constexpr std::string_view name = #space "." #name

namespace Common {
TW_PARAMETER_ID(Common, presetUniqueIdentifier);
TW_PARAMETER_ID(Common, follow);
TW_PARAMETER_ID(Common, followUUID);
TW_PARAMETER_ID(Common, swingLock);
TW_PARAMETER_ID(Common, fillLock);
TW_PARAMETER_ID(Common, swingType);
TW_PARAMETER_ID(Common, halfTimeDoubleTime);
TW_PARAMETER_ID(Common, manualModeEnabled);
TW_PARAMETER_ID(Common, manualModeIsBars);
TW_PARAMETER_ID(Common, manualModeStepsCount);
TW_PARAMETER_ID(Common, manualModeBarsCount);
TW_PARAMETER_ID(Common, manualModeNominator);
TW_PARAMETER_ID(Common, manualModeDenominator);
} // namespace Common

namespace SynthCommon {
TW_PARAMETER_ID(SynthCommon, variation);
TW_PARAMETER_ID(SynthCommon, accentsFromChords);
} // namespace SynthCommon

namespace LFO {
TW_PARAMETER_ID(LFO, amount);
TW_PARAMETER_ID(LFO, curve);
TW_PARAMETER_ID(LFO, offset);
TW_PARAMETER_ID(LFO, phase);
TW_PARAMETER_ID(LFO, rateScale);
TW_PARAMETER_ID(LFO, rateFree);
TW_PARAMETER_ID(LFO, rateBeats);
TW_PARAMETER_ID(LFO, rateSync);
TW_PARAMETER_ID(LFO, shape);
TW_PARAMETER_ID(LFO, smoothing);
TW_PARAMETER_ID(LFO, symmetry);
TW_PARAMETER_ID(LFO, target);
TW_PARAMETER_ID(LFO, type);
TW_PARAMETER_ID(LFO, toNoteLength);
TW_PARAMETER_ID(LFO, toVelocity);
} // namespace LFO

// The synth players' texts are the host's own short names.
namespace SynthBassCommon {
// The parameters that hold one manual pattern each, in lane order.
inline constexpr std::array<std::string_view, 1> manualModeIDs{"manualPattern"};
} // namespace SynthBassCommon

namespace SynthStepBass {
inline constexpr std::string_view accentCCNr = "accentCCNr";
inline constexpr std::string_view accentCCOffset = "accentCCOffset";
} // namespace SynthStepBass

namespace SynthSubBass {
inline constexpr std::string_view pumpCCTarget = "pumpCCTarget";
inline constexpr std::string_view pumpOffset = "pumpOffset";
} // namespace SynthSubBass

#undef TW_PARAMETER_ID

} // namespace ZRTonewrightCore::TWParameterIDs

// The constants are spelt TWParameterIDs::Common::follow at call sites.
namespace TWParameterIDs = ZRTonewrightCore::TWParameterIDs;

#pragma once
// Parameter identifiers of the synth basses: what the step, sub and pump bass share, their own,
// and the slides. Each text is the namespace and member name, as in TWParameterIDs.hpp.

#include <cstdint>
#include <string_view>

#include "core/TWParameterIDs.hpp"

namespace ZRTonewrightCore::TWParameterIDs {

#define TW_PARAMETER_ID(space, name) inline constexpr std::string_view name = #space "." #name

namespace SynthBassCommon {
TW_PARAMETER_ID(SynthBassCommon, intensity);
TW_PARAMETER_ID(SynthBassCommon, rComp);
TW_PARAMETER_ID(SynthBassCommon, mComp);
TW_PARAMETER_ID(SynthBassCommon, oComp);
TW_PARAMETER_ID(SynthBassCommon, noteLength);
TW_PARAMETER_ID(SynthBassCommon, lowestNote);
TW_PARAMETER_ID(SynthBassCommon, highestNote);
TW_PARAMETER_ID(SynthBassCommon, fillsAmount);
TW_PARAMETER_ID(SynthBassCommon, fillsComp);
TW_PARAMETER_ID(SynthBassCommon, manualFills);
TW_PARAMETER_ID(SynthBassCommon, swing);
TW_PARAMETER_ID(SynthBassCommon, swingType);
TW_PARAMETER_ID(SynthBassCommon, restart);
TW_PARAMETER_ID(SynthBassCommon, rVar);
TW_PARAMETER_ID(SynthBassCommon, oVar);
TW_PARAMETER_ID(SynthBassCommon, mVar);
TW_PARAMETER_ID(SynthBassCommon, humanize);
TW_PARAMETER_ID(SynthBassCommon, pushPull);
TW_PARAMETER_ID(SynthBassCommon, legatoProb);
// The one manual lane is the pattern parameter itself.
inline constexpr std::string_view manualPattern = manualModeIDs[0];
} // namespace SynthBassCommon

namespace SynthStepBass {
TW_PARAMETER_ID(SynthStepBass, addSubdivisions);
TW_PARAMETER_ID(SynthStepBass, randVariationLength);
TW_PARAMETER_ID(SynthStepBass, accentToVelocity);
TW_PARAMETER_ID(SynthStepBass, accentToNoteLength);
TW_PARAMETER_ID(SynthStepBass, accentToMidiCC);
TW_PARAMETER_ID(SynthStepBass, transposeMode);
} // namespace SynthStepBass

namespace SynthSubBass {
TW_PARAMETER_ID(SynthSubBass, repeats);
TW_PARAMETER_ID(SynthSubBass, triplets);
TW_PARAMETER_ID(SynthSubBass, pumpAmount);
TW_PARAMETER_ID(SynthSubBass, pumpShape);
} // namespace SynthSubBass

namespace Slides {
TW_PARAMETER_ID(Slides, slidesAmount);
TW_PARAMETER_ID(Slides, slideLength);
TW_PARAMETER_ID(Slides, slideAutoLength);
TW_PARAMETER_ID(Slides, slideStart);
TW_PARAMETER_ID(Slides, slidesCurve);
TW_PARAMETER_ID(Slides, sCurve);
TW_PARAMETER_ID(Slides, slideMode);
TW_PARAMETER_ID(Slides, midiMonoMode);
TW_PARAMETER_ID(Slides, pitchBendRange);
// The host's raw slide-mode values.
namespace SlideModeConstants {
inline constexpr std::int64_t pitchBend = 0;
} // namespace SlideModeConstants
} // namespace Slides

#undef TW_PARAMETER_ID

} // namespace ZRTonewrightCore::TWParameterIDs

#pragma once
// Parameter identifiers of the keyboard-like synth players: what they share and the chord stabs'
// own and the modulated pad's. Each text is the namespace and member name, as in TWParameterIDs.hpp.

#include <string_view>

#include "core/TWParameterIDs.hpp"

namespace ZRTonewrightCore::TWParameterIDs {

#define TW_PARAMETER_ID(space, name) inline constexpr std::string_view name = #space "." #name

namespace SynthKeysCommon {
TW_PARAMETER_ID(SynthKeysCommon, chordRoll);
TW_PARAMETER_ID(SynthKeysCommon, envOffset);
TW_PARAMETER_ID(SynthKeysCommon, envTarget);
TW_PARAMETER_ID(SynthKeysCommon, fillVariation);
TW_PARAMETER_ID(SynthKeysCommon, humanize);
TW_PARAMETER_ID(SynthKeysCommon, intensity);
TW_PARAMETER_ID(SynthKeysCommon, lowerEnabled);
TW_PARAMETER_ID(SynthKeysCommon, lowerPosition);
TW_PARAMETER_ID(SynthKeysCommon, lowerVoicingStyle);
// The pattern the manual page edits: the synth players' one manual lane.
inline constexpr std::string_view manualPattern = SynthBassCommon::manualModeIDs[0];
TW_PARAMETER_ID(SynthKeysCommon, phraseVariation);
TW_PARAMETER_ID(SynthKeysCommon, rComp);
TW_PARAMETER_ID(SynthKeysCommon, randVariationLength);
TW_PARAMETER_ID(SynthKeysCommon, swing);
TW_PARAMETER_ID(SynthKeysCommon, swingType);
TW_PARAMETER_ID(SynthKeysCommon, upperEnabled);
TW_PARAMETER_ID(SynthKeysCommon, upperPosition);
TW_PARAMETER_ID(SynthKeysCommon, upperVoicingStyle);
TW_PARAMETER_ID(SynthKeysCommon, variation);
} // namespace SynthKeysCommon

namespace SynthChordStabs {
TW_PARAMETER_ID(SynthChordStabs, dynamics);
TW_PARAMETER_ID(SynthChordStabs, fillsAmount);
TW_PARAMETER_ID(SynthChordStabs, fillsComp);
TW_PARAMETER_ID(SynthChordStabs, legatoTransitions);
TW_PARAMETER_ID(SynthChordStabs, lowerPlayingStyle);
TW_PARAMETER_ID(SynthChordStabs, manualFills);
TW_PARAMETER_ID(SynthChordStabs, noteLengthScale);
TW_PARAMETER_ID(SynthChordStabs, phrasing);
TW_PARAMETER_ID(SynthChordStabs, pushPull);
TW_PARAMETER_ID(SynthChordStabs, transitions);
} // namespace SynthChordStabs

namespace SynthModulatedPad {
TW_PARAMETER_ID(SynthModulatedPad, autoAlignPhase);
TW_PARAMETER_ID(SynthModulatedPad, envAmount);
TW_PARAMETER_ID(SynthModulatedPad, envAttack);
TW_PARAMETER_ID(SynthModulatedPad, envAttackCurve);
TW_PARAMETER_ID(SynthModulatedPad, envDecay);
TW_PARAMETER_ID(SynthModulatedPad, envDecayCurve);
TW_PARAMETER_ID(SynthModulatedPad, envHold);
TW_PARAMETER_ID(SynthModulatedPad, envLengthType);
TW_PARAMETER_ID(SynthModulatedPad, envPhase);
TW_PARAMETER_ID(SynthModulatedPad, invertShape);
TW_PARAMETER_ID(SynthModulatedPad, noteLengthOffset);
TW_PARAMETER_ID(SynthModulatedPad, noteStartOffset);
TW_PARAMETER_ID(SynthModulatedPad, tieNotes);
} // namespace SynthModulatedPad

#undef TW_PARAMETER_ID

} // namespace ZRTonewrightCore::TWParameterIDs

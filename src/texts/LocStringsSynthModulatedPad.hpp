#pragma once
// The synth modulated pad's header, details and envelope pages.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::SynthModulatedPad {

const std::string& labelEnvelopeGroup();
const std::string& labelComplexity();
const std::string& labelAmount();
const std::string& menuLabelPhraseVariation();
const std::string& menuLabelVelocity();
const std::string& strum();
const std::string& envelopeAttack();
const std::string& envelopeHold();
const std::string& envelopeDecay();
const std::string& envelopeStart();
const std::string& envelopeSync();
const std::string& envelopeSyncOptionAttack();
const std::string& envelopeSyncOptionAttackShort();
const std::string& envelopeSyncOptionHold();
const std::string& envelopeSyncOptionHoldShort();
const std::string& envelopeInvert();

} // namespace ZRTonewrightUI::LocStrings::SynthModulatedPad

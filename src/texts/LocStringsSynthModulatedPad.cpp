#include "texts/LocStringsSynthModulatedPad.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::SynthModulatedPad {

namespace {
constexpr std::string_view group = "LocStrings.SynthModulatedPad";
} // namespace

TW_TEXT(labelEnvelopeGroup)
TW_TEXT(labelComplexity)
TW_TEXT(labelAmount)
TW_TEXT(menuLabelPhraseVariation)
TW_TEXT(menuLabelVelocity)
TW_TEXT(strum)
TW_TEXT(envelopeAttack)
TW_TEXT(envelopeHold)
TW_TEXT(envelopeDecay)
TW_TEXT(envelopeStart)
TW_TEXT(envelopeSync)
TW_TEXT(envelopeSyncOptionAttack)
TW_TEXT(envelopeSyncOptionAttackShort)
TW_TEXT(envelopeSyncOptionHold)
TW_TEXT(envelopeSyncOptionHoldShort)
TW_TEXT(envelopeInvert)

} // namespace ZRTonewrightUI::LocStrings::SynthModulatedPad

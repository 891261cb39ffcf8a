#include "texts/LocStringsSynthMoreMenus.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Common {

namespace {
constexpr std::string_view group = "LocStrings.SynthMoreMenus.Common";
} // namespace

TW_TEXT(ccTarget)
TW_TEXT(offset)
TW_TEXT(assignment)

} // namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Common

namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::LFO {

namespace {
constexpr std::string_view group = "LocStrings.SynthMoreMenus.LFO";
} // namespace

TW_TEXT(title)
TW_TEXT(curve)
TW_TEXT(sCurve)
TW_TEXT(toVelocity)
TW_TEXT(toNoteLength)

} // namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::LFO

namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Envelope {

namespace {
constexpr std::string_view group = "LocStrings.SynthMoreMenus.Envelope";
} // namespace

TW_TEXT(title)
TW_TEXT(lengthLabel)
TW_TEXT(lengthOptionRelative)
TW_TEXT(lengthOptionAbsoluteScaled)
TW_TEXT(lengthOptionAbsoluteClipped)
TW_TEXT(lengthOptionAbsoluteFixedAD)

} // namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Envelope

namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Accents {

namespace {
constexpr std::string_view group = "LocStrings.SynthMoreMenus.Accents";
} // namespace

TW_TEXT(title)

} // namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Accents

namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::PumpBass {

namespace {
constexpr std::string_view group = "LocStrings.SynthMoreMenus.PumpBass";
} // namespace

TW_TEXT(title)
TW_TEXT(shiftStart)

} // namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::PumpBass

namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Slides {

namespace {
constexpr std::string_view group = "LocStrings.SynthMoreMenus.Slides";
} // namespace

TW_TEXT(title)
TW_TEXT(mode)
TW_TEXT(modeOption1)
TW_TEXT(modeOption2)
TW_TEXT(modeOption3)
TW_TEXT(midiMonoMode)
TW_TEXT(midiMonoModeOff)
TW_TEXT(midiMonoModeBaseChannel1)
TW_TEXT(midiMonoModeBaseChannel16)
TW_TEXT(midiMonoModeBaseChannel1Short)
TW_TEXT(midiMonoModeBaseChannel16Short)
TW_TEXT(pitchBendRangeLabel)

} // namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Slides

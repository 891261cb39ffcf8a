#pragma once
// The popovers that the synth editors' more buttons open.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Common {

const std::string& ccTarget();
const std::string& offset();
const std::string& assignment();

} // namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Common

namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::LFO {

const std::string& title();
const std::string& curve();
const std::string& sCurve();
const std::string& toVelocity();
const std::string& toNoteLength();

} // namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::LFO

namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Envelope {

const std::string& title();
const std::string& lengthLabel();
const std::string& lengthOptionRelative();
const std::string& lengthOptionAbsoluteScaled();
const std::string& lengthOptionAbsoluteClipped();
const std::string& lengthOptionAbsoluteFixedAD();

} // namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Envelope

namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Accents {

const std::string& title();

} // namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Accents

namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::PumpBass {

const std::string& title();
const std::string& shiftStart();

} // namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::PumpBass

namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Slides {

const std::string& title();
const std::string& mode();
const std::string& modeOption1();
const std::string& modeOption2();
const std::string& modeOption3();
const std::string& midiMonoMode();
const std::string& midiMonoModeOff();
const std::string& midiMonoModeBaseChannel1();
const std::string& midiMonoModeBaseChannel16();
const std::string& midiMonoModeBaseChannel1Short();
const std::string& midiMonoModeBaseChannel16Short();
const std::string& pitchBendRangeLabel();

} // namespace ZRTonewrightUI::LocStrings::SynthMoreMenus::Slides

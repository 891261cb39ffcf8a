#pragma once
// The acoustic drummer's ghost-notes knob and its articulation and percussion menus.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::AcousticDrummer {

const std::string& ghostNotesKnobLabel();
const std::string& menuLabelSnareArticulation();
const std::string& menuLabelPercInstrument();
const std::string& menuLabelRightHandArticulationHiHat();
const std::string& menuLabelRightHandArticulationToms();
const std::string& menuLabelRightHandArticulationCymbals();
const std::string& snareArticulationBrushSweep();
const std::string& snareArticulationBrushTaps();
const std::string& snareArticulationAutomatic();
const std::string& snareArticulationCenter();
const std::string& snareArticulationRimShot();
const std::string& snareArticulationSideStick();
const std::string& snareArticulationTom();
const std::string& snareArticulationSweepAccent();
const std::string& rightHandArticulationHiHatAutomatic();
const std::string& rightHandArticulationHiHatClosed();
const std::string& rightHandArticulationHiHatHalfClosed();
const std::string& rightHandArticulationHiHatHalfOpen();
const std::string& rightHandArticulationHiHatOpen();
const std::string& rightHandArticulationHiHatWideOpen();
const std::string& rightHandArticulationCymbalsAutomatic();
const std::string& rightHandArticulationCymbalsRide();
const std::string& rightHandArticulationCymbalsRideBell();
const std::string& rightHandArticulationCymbalsRideCrashed();
const std::string& rightHandArticulationCymbalsCrash1();
const std::string& rightHandArticulationCymbalsCrash2();
const std::string& rightHandArticulationTomsAutomatic();
const std::string& rightHandArticulationTomsTomLow();
const std::string& rightHandArticulationTomsTomMid();
const std::string& rightHandArticulationTomsTomHigh();
const std::string& percInstrumentOff();
const std::string& percInstrumentTambourine1();
const std::string& percInstrumentTambourine2();
const std::string& percInstrumentTambourine3();
const std::string& percInstrumentShaker1();
const std::string& percInstrumentShaker2();
const std::string& percInstrumentShaker3();
const std::string& percInstrumentClaps1();
const std::string& percInstrumentClaps2();
const std::string& percInstrumentClaps3();

} // namespace ZRTonewrightUI::LocStrings::AcousticDrummer

// The right-hand articulation menu; its texts are the members of AcousticDrummer above, which is
// where every reader names them.
namespace ZRTonewrightUI::LocStrings::AcousticDrummer::RightHandArticulation {
} // namespace ZRTonewrightUI::LocStrings::AcousticDrummer::RightHandArticulation

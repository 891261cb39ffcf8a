#pragma once
// The electric bass editor's labels and menu options.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::ElectricBass {

const std::string& melodyLabel();
const std::string& octavesLabel();
const std::string& phrasingLabel();
const std::string& lowestNoteLabel();
const std::string& muteOffsetLabel();
const std::string& dynamicMuteLabel();
const std::string& deadNotesLabel();
const std::string& pickupHitsLabel();
const std::string& slapsLabel();
const std::string& slidesLabel();
const std::string& alignRootLabel();
const std::string& doubleStopsLabel();
const std::string& laidBackLabel();
const std::string& blueNotesLabel();
const std::string& buzzTrillsLabel();
const std::string& phrasingShort();
const std::string& phrasingMedium();
const std::string& phrasingLong();
const std::string& octavesNone();
const std::string& octavesSome();
const std::string& octavesMore();
const std::string& melodyRootOnly();
const std::string& melodySomeNotes();
const std::string& melodyMoreNotes();
const std::string& melodyMostNotes();
const std::string& melodyGroove1();
const std::string& melodyGroove2();
const std::string& melodyGroove3();
const std::string& melodyGroove4();

} // namespace ZRTonewrightUI::LocStrings::ElectricBass

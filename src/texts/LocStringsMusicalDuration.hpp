#pragma once
// Names of musical durations, from the longest to the shortest.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::MusicalDuration {

const std::string& sixteenBars();
const std::string& twelveBars();
const std::string& tenBars();
const std::string& eightBars();
const std::string& sixBars();
const std::string& fiveBars();
const std::string& fourBars();
const std::string& threeBars();
const std::string& twoBars();
const std::string& oneAndAHalfBars();
const std::string& oneBar();
const std::string& halfNoteDotted();
const std::string& halfNote();
const std::string& quarterNoteDotted();
const std::string& halfNoteTriplet();
const std::string& quarterNote();
const std::string& eighthNoteDotted();
const std::string& quarterNoteTriplet();
const std::string& eighthNote();
const std::string& sixteenthNoteDotted();
const std::string& eighthNoteTriplet();
const std::string& sixteenthNote();
const std::string& thirtySecondNoteDotted();
const std::string& sixteenthNoteTriplet();
const std::string& thirtySecondNote();
const std::string& sixtyFourthNoteDotted();
const std::string& thirtySecondNoteTriplet();
const std::string& sixtyFourthNote();
const std::string& sixtyFourthNoteTriplet();

} // namespace ZRTonewrightUI::LocStrings::MusicalDuration

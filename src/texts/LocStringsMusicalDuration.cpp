#include "texts/LocStringsMusicalDuration.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::MusicalDuration {

namespace {
constexpr std::string_view group = "LocStrings.MusicalDuration";
} // namespace

TW_TEXT(sixteenBars)
TW_TEXT(twelveBars)
TW_TEXT(tenBars)
TW_TEXT(eightBars)
TW_TEXT(sixBars)
TW_TEXT(fiveBars)
TW_TEXT(fourBars)
TW_TEXT(threeBars)
TW_TEXT(twoBars)
TW_TEXT(oneAndAHalfBars)
TW_TEXT(oneBar)
TW_TEXT(halfNoteDotted)
TW_TEXT(halfNote)
TW_TEXT(quarterNoteDotted)
TW_TEXT(halfNoteTriplet)
TW_TEXT(quarterNote)
TW_TEXT(eighthNoteDotted)
TW_TEXT(quarterNoteTriplet)
TW_TEXT(eighthNote)
TW_TEXT(sixteenthNoteDotted)
TW_TEXT(eighthNoteTriplet)
TW_TEXT(sixteenthNote)
TW_TEXT(thirtySecondNoteDotted)
TW_TEXT(sixteenthNoteTriplet)
TW_TEXT(thirtySecondNote)
TW_TEXT(sixtyFourthNoteDotted)
TW_TEXT(thirtySecondNoteTriplet)
TW_TEXT(sixtyFourthNote)
TW_TEXT(sixtyFourthNoteTriplet)

} // namespace ZRTonewrightUI::LocStrings::MusicalDuration

/*
 * Looks up a duration's display name by its position in one fixed list, which is built on the
 * first lookup and kept from then on.
 */
#include "binding/TWMusicalDurationMap.hpp"

#include <vector>

#include "texts/LocStringsMusicalDuration.hpp"

namespace ZRTonewrightUI::TWMusicalDurationMap {

namespace {

const std::vector<std::string>& names() {
    namespace D = LocStrings::MusicalDuration;
    // Position is the meaning here: inserting or moving an entry renames every value after it.
    // Length falls throughout, which is why a dotted quarter (3/8) stands before a half triplet
    // (1/3).
    static const std::vector<std::string> list{
        D::sixteenBars(),          D::twelveBars(),          D::tenBars(),
        D::eightBars(),            D::sixBars(),             D::fiveBars(),
        D::fourBars(),             D::threeBars(),           D::twoBars(),
        D::oneAndAHalfBars(),      D::oneBar(),              D::halfNoteDotted(),
        D::halfNote(),             D::quarterNoteDotted(),   D::halfNoteTriplet(),
        D::quarterNote(),          D::eighthNoteDotted(),    D::quarterNoteTriplet(),
        D::eighthNote(),           D::sixteenthNoteDotted(), D::eighthNoteTriplet(),
        D::sixteenthNote(),        D::thirtySecondNoteDotted(), D::sixteenthNoteTriplet(),
        D::thirtySecondNote(),     D::sixtyFourthNoteDotted(), D::thirtySecondNoteTriplet(),
        D::sixtyFourthNote(),      D::sixtyFourthNoteTriplet(),
    };
    return list;
}

} // namespace

std::optional<std::string> name(std::int64_t value) {
    const auto& list = names();
    // Checked before the cast, since 0 would wrap to a huge index. Value 16 reads index 15, the
    // quarter note.
    if (value < 1 || value > static_cast<std::int64_t>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(value - 1)];
}

} // namespace ZRTonewrightUI::TWMusicalDurationMap

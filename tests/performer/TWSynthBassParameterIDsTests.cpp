/*
 * Holds the two synth bass parameter lists to fixed places and names, and their common control
 * bindings to each other. A table with one case per bass drives the first two tests: the size and
 * tail of a list, then the rows one bass has and the other lacks. The last two tests compare the
 * basses directly, row ranges first and bindings after. Rows are addressed by index throughout, so
 * adding, dropping or moving a row in a list means updating the numbers here too.
 */
#include "performer/TWSynthBassParameterIDs.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "performer/TWCharacterDemoParameters.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace IDs = ZRTonewrightCore::TWParameterIDs;
using Names = std::vector<std::string>;

// Keeps list order and repeats, so that counting an identifier or looking for duplicates in the
// result tells the truth about the list.
Names idsOf(const TWDemoParameterList& list) {
    Names ids;
    for (const auto& pair : list) ids.push_back(pair.first);
    return ids;
}

struct BassCase {
    const char* name;
    // The page value is what the generic page looks its list up by; the reference beside it is the
    // list it has to find.
    TWCharacterDemoParameters page;
    // Held by reference on purpose: a test compares its address with the page's list, and a copy
    // in here would make that fail.
    const TWDemoParameterList& list;
    // Counts the pairs before the debug block, which makes it the index where that block starts as
    // well.
    std::size_t ownPairs;
    // Rows only this bass lists, with their places.
    std::vector<std::pair<std::size_t, TWDemoParameter>> ownRows;
    // Rows of the other bass that this one leaves out.
    Names absent;
};

// Built on the first call and shared by the tests afterwards. Initialisers go by position, so a
// new field in the case type has to be added in the same place in both entries.
const std::vector<BassCase>& bassCases() {
    static const std::vector<BassCase> cases{
        {"step bass", TWCharacterDemoParameters::synthStepBass, IDs::SynthStepBass::demoParameters(), 41,
         {{4, {std::string(IDs::SynthStepBass::addSubdivisions), "addSubdivisions"}},
          {7, {std::string(IDs::SynthStepBass::randVariationLength), "randVariationLength"}},
          {22, {std::string(IDs::SynthStepBass::accentCCNr), "accentCCNr"}},
          {25, {std::string(IDs::SynthStepBass::transposeMode), "transposeMode"}}},
         {std::string(IDs::SynthSubBass::repeats), std::string(IDs::SynthSubBass::pumpAmount),
          std::string(IDs::SynthSubBass::pumpOffset)}},
        {"sub and pump bass", TWCharacterDemoParameters::synthSubBass, IDs::SynthSubBass::demoParameters(), 39,
         {{33, {std::string(IDs::SynthSubBass::repeats), "repeats"}},
          {35, {std::string(IDs::SynthSubBass::pumpAmount), "pumpingAmount"}},
          {36, {std::string(IDs::SynthSubBass::pumpShape), "pumpingShape"}},
          {38, {std::string(IDs::SynthSubBass::pumpOffset), "pumpOffset"}}},
         {std::string(IDs::SynthStepBass::addSubdivisions), std::string(IDs::SynthStepBass::accentCCNr),
          std::string(IDs::SynthStepBass::transposeMode)}},
    };
    return cases;
}

TEST(TWSynthBassParameterIDs, TheGenericPageListsTheBasssOwnPairsThenTheDebugPairsAndNoLFO) {
    const auto& debug = IDs::commonDebugDemoParameters();
    for (const auto& c : bassCases()) {
        SCOPED_TRACE(c.name);
        // Has to stop the test on failure: the comparison of the debug block below reads as many
        // pairs as that block has, starting at ownPairs, and would run past the end of a shorter
        // list.
        ASSERT_EQ(c.list.size(), c.ownPairs + debug.size());
        // Compares addresses, not contents: the page must hand out this very list, and an equal
        // copy would not pass.
        EXPECT_EQ(&demoParameterList(c.page), &c.list) << "the generic page's list";
        EXPECT_TRUE(std::equal(debug.begin(), debug.end(), c.list.begin() + static_cast<std::ptrdiff_t>(c.ownPairs)));
        const auto ids = idsOf(c.list);
        for (const auto& lfo : IDs::lfoDemoParameters())
            EXPECT_EQ(std::count(ids.begin(), ids.end(), lfo.first), 0) << lfo.first;
        // Sorting puts equal identifiers next to each other, so one pass over neighbours finds a
        // repeat wherever the two rows stood. Example: b, a, b becomes a, b, b.
        auto sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no parameter listed twice";
    }
}

TEST(TWSynthBassParameterIDs, EachBassListsItsOwnRowsInPlaceAndNotTheOthers) {
    for (const auto& c : bassCases()) {
        SCOPED_TRACE(c.name);
        for (const auto& [index, row] : c.ownRows) {
            SCOPED_TRACE(index);
            // Compares identifier and display name together, and an index beyond the list throws
            // instead of reading outside it.
            EXPECT_EQ(c.list.at(index), row);
        }
        // Absence is judged by identifier alone; a row with the same display name but another
        // identifier would not count.
        const auto ids = idsOf(c.list);
        for (const auto& id : c.absent) EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0) << id;
    }
}

// The rows both basses share keep their names and their order.
TEST(TWSynthBassParameterIDs, TheSharedRowsReadTheSameInBothLists) {
    const auto& step = IDs::SynthStepBass::demoParameters();
    const auto& sub = IDs::SynthSubBass::demoParameters();
    const TWDemoParameterList firstRows{{std::string(IDs::SynthBassCommon::intensity), "Intensity"},
                                        {std::string(IDs::SynthBassCommon::rComp), "Complexity"},
                                        {std::string(IDs::SynthCommon::variation), "variation"},
                                        {std::string(IDs::SynthCommon::accentsFromChords), "accentsFromChords"}};
    EXPECT_TRUE(std::equal(firstRows.begin(), firstRows.end(), step.begin()));
    EXPECT_TRUE(std::equal(firstRows.begin(), firstRows.end(), sub.begin()));
    // The slides block closes the shared rows: the step bass's last own rows, before the sub's own.
    EXPECT_TRUE(std::equal(step.begin() + 31, step.begin() + 41, sub.begin() + 23));
    // Index 40 is the last of the step bass's 41 own pairs. The block compared above has ten rows,
    // 31 to 40 here and 23 to 32 in the sub bass, so it ends right before that list's row 33, its
    // first own row.
    EXPECT_EQ(step.at(40).first, IDs::Slides::pitchBendRange);
    EXPECT_EQ(step.at(6), (TWDemoParameter{std::string(IDs::Common::manualModeEnabled), "Manual Pattern"}));
    // The lists part after the four opening rows: place 4 holds addSubdivisions in the step bass
    // and this parameter in the sub bass.
    EXPECT_EQ(sub.at(4).first, IDs::SynthBassCommon::manualModeIDs[0]) << "the manual lane's own parameter";
}

TEST(TWSynthBassParameterIDs, BothBassesBindTheSameCommonControlsWithoutADynamicsControl) {
    // Once the two sets of bindings are found equal, checking the step bass's members is enough
    // for both.
    const auto& step = IDs::SynthStepBass::commonParameterIDs();
    EXPECT_EQ(step, IDs::SynthSubBass::commonParameterIDs());
    EXPECT_EQ(step.complexity, IDs::SynthBassCommon::rComp);
    EXPECT_EQ(step.intensity, IDs::SynthBassCommon::intensity);
    EXPECT_EQ(step.feel, IDs::SynthBassCommon::pushPull);
    EXPECT_EQ(step.speed, IDs::Common::halfTimeDoubleTime);
    EXPECT_EQ(step.swingLock, IDs::Common::swingLock);
    EXPECT_EQ(step.fillLock, IDs::Common::fillLock);
    EXPECT_TRUE(step.dynamics.empty());
    // Eleven controls; dynamics is left out because it is expected to be empty.
    std::vector<std::string> bound{step.complexity, step.intensity, step.swing,          step.swingLock,
                                   step.swingType,  step.fillAmount, step.fillLock,      step.fillComplexity,
                                   step.feel,       step.speed,      step.humanize};
    // Needed beside the duplicate check, which would notice two unbound controls as equal strings
    // but not a single one.
    EXPECT_EQ(std::count(bound.begin(), bound.end(), std::string()), 0);
    std::sort(bound.begin(), bound.end());
    EXPECT_EQ(std::adjacent_find(bound.begin(), bound.end()), bound.end()) << "each control its own parameter";
}

} // namespace

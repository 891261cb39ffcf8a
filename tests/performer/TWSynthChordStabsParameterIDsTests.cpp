/*
 * Pins down the chord stabs parameter list and its common control bindings. The first test fixes
 * the layout of the list in blocks, comparing display names for the player's own rows and whole
 * pairs for the LFO and debug blocks. The second picks single rows by index and checks their
 * identifiers, and the third checks that the twelve common controls are bound to twelve different
 * parameters. Indexes count from the start of the whole list, LFO rows included.
 */
#include "performer/TWSynthChordStabsParameterIDs.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "performer/TWCharacterDemoParameters.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace IDs = ZRTonewrightCore::TWParameterIDs;
using Names = std::vector<std::string>;

// Takes the display names in list order, the second half of each pair; identifiers are checked
// apart from them in the next test.
Names namesOf(const TWDemoParameterList& list) {
    Names names;
    for (const auto& pair : list) names.push_back(pair.second);
    return names;
}

TEST(TWSynthChordStabsParameterIDs, TheGenericPageListsThePlayersPairsAroundTheLFOAndTheDebugPairsLast) {
    const auto& list = IDs::SynthChordStabs::demoParameters();
    // The offsets below split the 57 rows into 11 own, 15 LFO, 21 own and 10 debug. A shorter list
    // has to stop the test here, since those offsets would point outside it.
    ASSERT_EQ(list.size(), 57u);
    EXPECT_EQ(&demoParameterList(TWCharacterDemoParameters::synthChordStabs), &list) << "the generic page's list";
    const auto& lfo = IDs::lfoDemoParameters();
    const auto& debug = IDs::commonDebugDemoParameters();
    EXPECT_TRUE(std::equal(lfo.begin(), lfo.end(), list.begin() + 11)) << "the LFO pairs after the first eleven";
    EXPECT_TRUE(std::equal(debug.begin(), debug.end(), list.end() - 10)) << "the debug pairs last";
    const auto names = namesOf(list);
    EXPECT_EQ(Names(names.begin(), names.begin() + 11),
              (Names{"accentsFromChords", "chordRoll", "dynamics", "envOffset", "envTarget", "fillVariation",
                     "fillsAmount", "fillsComp", "Follow Mode", "humanize", "intensity"}));
    // The end is exclusive, so this covers rows 26 to 46. "Manual Pattern" at 32 and
    // "manualPattern" at 33 are two different rows, not a repeat.
    EXPECT_EQ(Names(names.begin() + 26, names.begin() + 47),
              (Names{"legatoTransitions", "lowerEnabled", "lowerPlayingStyle", "lowerPosition", "lowerVoicingStyle",
                     "manualFills", "Manual Pattern", "manualPattern", "noteLengthScale", "phraseVariation", "phrasing",
                     "pushPull", "rComp", "randVariationLength", "swing", "swingType", "transitions", "upperEnabled",
                     "upperPosition", "upperVoicingStyle", "variation"}));
}

// Each pair names the core's constant: the display name is its member name, the identifier is the
// core's own text, which is not the library's short "lowerEnabled".
TEST(TWSynthChordStabsParameterIDs, ThePairsNameTheCoresConstants) {
    const auto& list = IDs::SynthChordStabs::demoParameters();
    // The places lie in both own blocks: 0, 8 and 10 before the LFO rows, the others behind them.
    // Row 27, for example, is the second one after the LFO block.
    const struct {
        std::size_t index;
        std::string_view id;
    } cases[] = {
        {0, IDs::SynthCommon::accentsFromChords}, {8, IDs::Common::follow},
        {10, IDs::SynthKeysCommon::intensity},    {27, IDs::SynthKeysCommon::lowerEnabled},
        {32, IDs::Common::manualModeEnabled},     {36, IDs::SynthChordStabs::phrasing},
        {46, IDs::SynthKeysCommon::variation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(list.at(c.index).first, c.id);
    }
    EXPECT_NE(list.at(27).first, "lowerEnabled");
    // Identifiers are what must be unique, so they are collected and sorted here; the display
    // names are not looked at.
    std::vector<std::string> ids;
    for (const auto& pair : list) ids.push_back(pair.first);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "no parameter listed twice";
}

// Every common control has its own parameter: none left out, none shared with another.
TEST(TWSynthChordStabsParameterIDs, EachCommonControlBindsAParameterOfItsOwn) {
    const auto& ids = IDs::SynthChordStabs::commonParameterIDs();
    // All twelve controls take part, dynamics too, so leaving one unbound fails the next check.
    std::vector<std::string> all{ids.complexity, ids.intensity,      ids.swing, ids.swingLock, ids.swingType, ids.fillAmount,
                                 ids.fillLock,   ids.fillComplexity, ids.feel,  ids.speed,     ids.dynamics,  ids.humanize};
    // A single empty identifier has no equal neighbour after sorting, so it is counted separately
    // first.
    EXPECT_EQ(std::count(all.begin(), all.end(), std::string()), 0);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(ids.complexity, IDs::SynthKeysCommon::rComp);
    EXPECT_EQ(ids.feel, IDs::SynthChordStabs::pushPull) << "the chord stabs' own feel, not a shared one";
    EXPECT_EQ(ids.speed, IDs::Common::halfTimeDoubleTime);
}

} // namespace

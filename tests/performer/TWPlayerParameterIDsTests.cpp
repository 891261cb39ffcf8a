// The identifier tables, entry by entry: every constant's text and every list in order.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "performer/TWPlayerParameterIDs.hpp"

namespace {

using ZRTonewrightUI::TWDemoParameterList;
namespace IDs = TWParameterIDs;

// Four of the player lists below (AcousticDrummerV2, ElectronicDrummerV2, ElectricBass and
// AcousticPiano) use this string as the id of their "Follow Mode" row. The id comes from the
// constant rather than a literal, so a change to the constant's text moves the expected rows with
// it. The conversion is spelled out, a form that also accepts a std::string_view, which does not
// turn into a std::string implicitly.
const std::string follow(IDs::Common::follow);
// Used in the same four lists as follow. The labels beside it always read "Manual Pattern", and
// ElectricBass and AcousticPiano also have a separate "manualPattern" row with that same label, so
// only the id tells those two rows apart.
const std::string manualModeEnabled(IDs::Common::manualModeEnabled);

// One row of the table below: the header's constant on the left, the text it must hold on the
// right. Both are views that own nothing, so a row is cheap and the text behind it has to outlive
// the loop that compares them.
struct Constant {
    std::string_view actual;
    std::string_view expected;
};

// Pins the text of the per-player constants one by one, because the same id is declared separately
// for several players. "rComp", for example, has five rows, one for each player except PadPlayer,
// and a wrong text in one namespace fails even when the other four are right. The rows are written
// by hand, so a new constant is checked only once it has a row here.
TEST(PlayerParameterIDs, EveryConstantHasItsText) {
    // The array takes its size from its rows, so adding or removing one needs no count to be
    // updated. Row order has no effect on the result, unlike in the list tests further down.
    const Constant constants[] = {
        {IDs::AcousticDrummerV2::accentVariation, "accentVariation"},
        {IDs::AcousticDrummerV2::accentsFromChords, "accentsFromChords"},
        {IDs::AcousticDrummerV2::brushSweepEnabled, "brushSweepEnabled"},
        {IDs::AcousticDrummerV2::rComp, "rComp"},
        {IDs::AcousticDrummerV2::dynamics, "dynamics"},
        {IDs::AcousticDrummerV2::fillsAmount, "fillsAmount"},
        {IDs::AcousticDrummerV2::fillsComp, "fillsComp"},
        {IDs::AcousticDrummerV2::ghostNotes, "ghostNotes"},
        {IDs::AcousticDrummerV2::humanize, "humanize"},
        {IDs::AcousticDrummerV2::intensity, "intensity"},
        {IDs::AcousticDrummerV2::kickEnabled, "kickEnabled"},
        {IDs::AcousticDrummerV2::kitpieceFocus, "kitpieceFocus"},
        {IDs::AcousticDrummerV2::percStyle, "percStyle"},
        {IDs::AcousticDrummerV2::pushPull, "pushPull"},
        {IDs::AcousticDrummerV2::rightHandArticulation1, "rightHandArticulation1"},
        {IDs::AcousticDrummerV2::rightHandArticulation2, "rightHandArticulation2"},
        {IDs::AcousticDrummerV2::rightHandArticulation3, "rightHandArticulation3"},
        {IDs::AcousticDrummerV2::snareArticulation, "snareArticulation"},
        {IDs::AcousticDrummerV2::snareEnabled, "snareEnabled"},
        {IDs::AcousticDrummerV2::swing, "swing"},
        {IDs::AcousticDrummerV2::swingType, "swingType"},
        {IDs::AcousticDrummerV2::systemVariation1, "systemVariation1"},
        {IDs::AcousticDrummerV2::systemVariation2, "systemVariation2"},
        {IDs::AcousticDrummerV2::systemVariation3, "systemVariation3"},
        {IDs::AcousticDrummerV2::systemsEnabled, "systemsEnabled"},
        {IDs::ElectronicDrummerV2::a1Enabled, "a1Enabled"},
        {IDs::ElectronicDrummerV2::a1CompEditorMin, "a1CompEditorMin"},
        {IDs::ElectronicDrummerV2::a1CompEditorMax, "a1CompEditorMax"},
        {IDs::ElectronicDrummerV2::a2Enabled, "a2Enabled"},
        {IDs::ElectronicDrummerV2::a2CompEditorMin, "a2CompEditorMin"},
        {IDs::ElectronicDrummerV2::a2CompEditorMax, "a2CompEditorMax"},
        {IDs::ElectronicDrummerV2::a3Enabled, "a3Enabled"},
        {IDs::ElectronicDrummerV2::a3CompEditorMin, "a3CompEditorMin"},
        {IDs::ElectronicDrummerV2::a3CompEditorMax, "a3CompEditorMax"},
        {IDs::ElectronicDrummerV2::b1Enabled, "b1Enabled"},
        {IDs::ElectronicDrummerV2::b1CompEditorMin, "b1CompEditorMin"},
        {IDs::ElectronicDrummerV2::b1CompEditorMax, "b1CompEditorMax"},
        {IDs::ElectronicDrummerV2::b2Enabled, "b2Enabled"},
        {IDs::ElectronicDrummerV2::b2CompEditorMin, "b2CompEditorMin"},
        {IDs::ElectronicDrummerV2::b2CompEditorMax, "b2CompEditorMax"},
        {IDs::ElectronicDrummerV2::b3Enabled, "b3Enabled"},
        {IDs::ElectronicDrummerV2::b3CompEditorMin, "b3CompEditorMin"},
        {IDs::ElectronicDrummerV2::b3CompEditorMax, "b3CompEditorMax"},
        {IDs::ElectronicDrummerV2::c1Enabled, "c1Enabled"},
        {IDs::ElectronicDrummerV2::c1CompEditorMin, "c1CompEditorMin"},
        {IDs::ElectronicDrummerV2::c1CompEditorMax, "c1CompEditorMax"},
        {IDs::ElectronicDrummerV2::c2Enabled, "c2Enabled"},
        {IDs::ElectronicDrummerV2::c2CompEditorMin, "c2CompEditorMin"},
        {IDs::ElectronicDrummerV2::c2CompEditorMax, "c2CompEditorMax"},
        {IDs::ElectronicDrummerV2::c3Enabled, "c3Enabled"},
        {IDs::ElectronicDrummerV2::c3CompEditorMin, "c3CompEditorMin"},
        {IDs::ElectronicDrummerV2::c3CompEditorMax, "c3CompEditorMax"},
        {IDs::ElectronicDrummerV2::accentVariation, "accentVariation"},
        {IDs::ElectronicDrummerV2::accentsFromChords, "accentsFromChords"},
        {IDs::ElectronicDrummerV2::dynamics, "dynamics"},
        {IDs::ElectronicDrummerV2::fillsAmount, "fillsAmount"},
        {IDs::ElectronicDrummerV2::fillsComp, "fillsComp"},
        {IDs::ElectronicDrummerV2::humanize, "humanize"},
        {IDs::ElectronicDrummerV2::intensity, "intensity"},
        {IDs::ElectronicDrummerV2::rComp, "rComp"},
        {IDs::ElectronicDrummerV2::percVariation, "percVariation"},
        {IDs::ElectronicDrummerV2::phraseVariation, "phraseVariation"},
        {IDs::ElectronicDrummerV2::pushPull, "pushPull"},
        {IDs::ElectronicDrummerV2::swing, "swing"},
        {IDs::ElectronicDrummerV2::systemVariation, "systemVariation"},
        {IDs::PercussionDrummerV2::a1Enabled, "a1Enabled"},
        {IDs::PercussionDrummerV2::a1CompEditorMin, "a1CompEditorMin"},
        {IDs::PercussionDrummerV2::a1CompEditorMax, "a1CompEditorMax"},
        {IDs::PercussionDrummerV2::a2Enabled, "a2Enabled"},
        {IDs::PercussionDrummerV2::a2CompEditorMin, "a2CompEditorMin"},
        {IDs::PercussionDrummerV2::a2CompEditorMax, "a2CompEditorMax"},
        {IDs::PercussionDrummerV2::a3Enabled, "a3Enabled"},
        {IDs::PercussionDrummerV2::a3CompEditorMin, "a3CompEditorMin"},
        {IDs::PercussionDrummerV2::a3CompEditorMax, "a3CompEditorMax"},
        {IDs::PercussionDrummerV2::b1Enabled, "b1Enabled"},
        {IDs::PercussionDrummerV2::b1CompEditorMin, "b1CompEditorMin"},
        {IDs::PercussionDrummerV2::b1CompEditorMax, "b1CompEditorMax"},
        {IDs::PercussionDrummerV2::b2Enabled, "b2Enabled"},
        {IDs::PercussionDrummerV2::b2CompEditorMin, "b2CompEditorMin"},
        {IDs::PercussionDrummerV2::b2CompEditorMax, "b2CompEditorMax"},
        {IDs::PercussionDrummerV2::b3Enabled, "b3Enabled"},
        {IDs::PercussionDrummerV2::b3CompEditorMin, "b3CompEditorMin"},
        {IDs::PercussionDrummerV2::b3CompEditorMax, "b3CompEditorMax"},
        {IDs::PercussionDrummerV2::c1Enabled, "c1Enabled"},
        {IDs::PercussionDrummerV2::c1CompEditorMin, "c1CompEditorMin"},
        {IDs::PercussionDrummerV2::c1CompEditorMax, "c1CompEditorMax"},
        {IDs::PercussionDrummerV2::c2Enabled, "c2Enabled"},
        {IDs::PercussionDrummerV2::c2CompEditorMin, "c2CompEditorMin"},
        {IDs::PercussionDrummerV2::c2CompEditorMax, "c2CompEditorMax"},
        {IDs::PercussionDrummerV2::c3Enabled, "c3Enabled"},
        {IDs::PercussionDrummerV2::c3CompEditorMin, "c3CompEditorMin"},
        {IDs::PercussionDrummerV2::c3CompEditorMax, "c3CompEditorMax"},
        {IDs::PercussionDrummerV2::dynamics, "dynamics"},
        {IDs::PercussionDrummerV2::fillsAmount, "fillsAmount"},
        {IDs::PercussionDrummerV2::fillsComp, "fillsComp"},
        {IDs::PercussionDrummerV2::groupVariationSlider_1, "groupVariationSlider_1"},
        {IDs::PercussionDrummerV2::groupVariationSlider_2, "groupVariationSlider_2"},
        {IDs::PercussionDrummerV2::groupVariationSlider_3, "groupVariationSlider_3"},
        {IDs::PercussionDrummerV2::humanize, "humanize"},
        {IDs::PercussionDrummerV2::intensity, "intensity"},
        {IDs::PercussionDrummerV2::phraseVariation, "phraseVariation"},
        {IDs::PercussionDrummerV2::pushPull, "pushPull"},
        {IDs::PercussionDrummerV2::rComp, "rComp"},
        {IDs::PercussionDrummerV2::swing, "swing"},
        {IDs::ElectricBass::accentsFromChords, "accentsFromChords"},
        {IDs::ElectricBass::dynamicMute, "dynamicMute"},
        {IDs::ElectricBass::autoRoot, "autoRoot"},
        {IDs::ElectricBass::deadNotes, "deadNotes"},
        {IDs::ElectricBass::doubleStops, "doubleStops"},
        {IDs::ElectricBass::dynamics, "dynamics"},
        {IDs::ElectricBass::fillsAmount, "fillsAmount"},
        {IDs::ElectricBass::fillsComp, "fillsComp"},
        {IDs::ElectricBass::humanize, "humanize"},
        {IDs::ElectricBass::intensity, "intensity"},
        {IDs::ElectricBass::layBackSyncopes, "layBackSyncopes"},
        {IDs::ElectricBass::buzzTrills, "buzzTrills"},
        {IDs::ElectricBass::lowestNote, "lowestNote"},
        {IDs::ElectricBass::mComp, "mComp"},
        {IDs::ElectricBass::muteGradeOffset, "muteGradeOffset"},
        {IDs::ElectricBass::oRange, "oRange"},
        {IDs::ElectricBass::phrasing, "phrasing"},
        {IDs::ElectricBass::pickupHits, "pickupHits"},
        {IDs::ElectricBass::pushPull, "pushPull"},
        {IDs::ElectricBass::rComp, "rComp"},
        {IDs::ElectricBass::slidesAmount, "slidesAmount"},
        {IDs::ElectricBass::swing, "swing"},
        {IDs::ElectricBass::swingType, "swingType"},
        {IDs::ElectricBass::variation, "variation"},
        {IDs::ElectricBass::bluesyness, "bluesyness"},
        {IDs::AcousticPiano::accentsFromChords, "accentsFromChords"},
        {IDs::AcousticPiano::dynamics, "dynamics"},
        {IDs::AcousticPiano::fillsAmount, "fillsAmount"},
        {IDs::AcousticPiano::fillsComp, "fillsComp"},
        {IDs::AcousticPiano::graceNotesAmount, "graceNotesAmount"},
        {IDs::AcousticPiano::humanize, "humanize"},
        {IDs::AcousticPiano::intensity, "intensity"},
        {IDs::AcousticPiano::lowerEnabled, "lowerEnabled"},
        {IDs::AcousticPiano::lowerPlayingStyle, "lowerPlayingStyle"},
        {IDs::AcousticPiano::lowerPosition, "lowerPosition"},
        {IDs::AcousticPiano::lowerVoicingStyle, "lowerVoicingStyle"},
        {IDs::AcousticPiano::mComp, "mComp"},
        {IDs::AcousticPiano::phrasing, "phrasing"},
        {IDs::AcousticPiano::arpDirection, "arpDirection"},
        {IDs::AcousticPiano::pushPull, "pushPull"},
        {IDs::AcousticPiano::rComp, "rComp"},
        {IDs::AcousticPiano::swing, "swing"},
        {IDs::AcousticPiano::upperEnabled, "upperEnabled"},
        {IDs::AcousticPiano::upperPosition, "upperPosition"},
        {IDs::AcousticPiano::upperVoicingStyle, "upperVoicingStyle"},
        {IDs::AcousticPiano::variation, "variation"},
        {IDs::AcousticPiano::steady8th, "steady8th"},
        {IDs::PadPlayer::tieNotes, "tieNotes"},
        {IDs::PadPlayer::lowerEnabled, "lowerEnabled"},
        {IDs::PadPlayer::lowerPosition, "lowerPosition"},
        {IDs::PadPlayer::lowerVoicingStyle, "lowerVoicingStyle"},
        {IDs::PadPlayer::noteLengthOffset, "noteLengthOffset"},
        {IDs::PadPlayer::noteStartOffset, "noteStartOffset"},
        {IDs::PadPlayer::swing, "swing"},
        {IDs::PadPlayer::upperEnabled, "upperEnabled"},
        {IDs::PadPlayer::upperPosition, "upperPosition"},
        {IDs::PadPlayer::upperVoicingStyle, "upperVoicingStyle"},
    };
    // Comparing two views compares their characters and lengths, not their addresses. EXPECT_EQ
    // does not stop the test, so one run reports every row that differs. A failure prints both
    // texts but not the player, and an id shared by several players has to be traced back through
    // the table.
    for (const auto& constant : constants) EXPECT_EQ(constant.actual, constant.expected);
}

// Vector equality checks length, content and position, so a lane that is added, dropped or moved
// fails here. The alias keeps each expected value short enough to sit on its assertion line.
TEST(PlayerParameterIDs, ManualLanesInLaneOrder) {
    using Lanes = std::vector<std::string>;
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the two strings would otherwise split the macro argument. Lane order is snare
    // then kick, the reverse of the "manualKick", "manualSnare" rows in this player's demo list,
    // so neither order can be derived from the other.
    EXPECT_EQ(IDs::AcousticDrummerV2::manualLaneParameterIDs(), (Lanes{"manualSnare", "manualKick"}));
    // Three lanes, again in the opposite order to the demo list, which runs kick, snare, clap.
    EXPECT_EQ(IDs::ElectronicDrummerV2::manualLaneParameterIDs(), (Lanes{"manualClap", "manualSnare", "manualKick"}));
    // With a single element there is no comma inside the braces, so the extra parentheses can be
    // left out. They become necessary as soon as a second lane is added.
    EXPECT_EQ(IDs::ElectricBass::manualLaneParameterIDs(), Lanes{"manualPattern"});
    // AcousticPiano expects the same single id as ElectricBass, but each namespace has its own
    // function and so gets its own check.
    EXPECT_EQ(IDs::AcousticPiano::manualLaneParameterIDs(), Lanes{"manualPattern"});
}

// The ten pairs that must close each player's demo list, in this order. They are kept once and
// appended by withDebugPairs, so a change to this shared tail is one edit here and applies to all
// six player cases at once. The ids are literals, which makes this table the place where their
// text is pinned.
const TWDemoParameterList debugPairs{
    {"freezeLastSeed", "Freeze Seed"},
    {"manualSeed", "Manual Seed"},
    {"debugIterators", "DEBUG Iterators"},
    {"debugPlyoPhrasing", "DEBUG Plyo Phrasing"},
    {"debugFigures", "DEBUG Figures"},
    {"debugTransitions", "DEBUG Transitions"},
    {"debugEvents", "DEBUG Events"},
    {"debugPerformGenerateTest", "Generate Test"},
    {"debugOrigGenTestResultToOutput", "Orig Generate Test"},
    {"debugIgnoreExistingGenerate", "Ignore Existing Test"}
};

// Here the second column is another parameter id, not a label for display. Each one is "lfo"
// followed by the constant's name with a capital, as in rateFree to "lfoRateFree", with one
// exception: curve pairs with "lfoSCurve". A rule that builds the names from the constants would
// therefore get that row wrong.
TEST(PlayerParameterIDs, LfoPairsNameTheCoreLfoParameters) {
    // The first column is taken from the constants themselves, so this test fixes which constant
    // goes with which name and in what order, while the text of the LFO constants is whatever the
    // header holds. The std::string conversions are explicit for the same reason as for follow
    // above.
    const TWDemoParameterList expected{
        {std::string(IDs::LFO::amount), "lfoAmount"},
        {std::string(IDs::LFO::curve), "lfoSCurve"},
        {std::string(IDs::LFO::offset), "lfoOffset"},
        {std::string(IDs::LFO::phase), "lfoPhase"},
        {std::string(IDs::LFO::rateScale), "lfoRateScale"},
        {std::string(IDs::LFO::rateFree), "lfoRateFree"},
        {std::string(IDs::LFO::rateBeats), "lfoRateBeats"},
        {std::string(IDs::LFO::rateSync), "lfoRateSync"},
        {std::string(IDs::LFO::shape), "lfoShape"},
        {std::string(IDs::LFO::smoothing), "lfoSmoothing"},
        {std::string(IDs::LFO::symmetry), "lfoSymmetry"},
        {std::string(IDs::LFO::target), "lfoTarget"},
        {std::string(IDs::LFO::type), "lfoType"},
        {std::string(IDs::LFO::toNoteLength), "lfoToNoteLength"},
        {std::string(IDs::LFO::toVelocity), "lfoToVelocity"}
    };
    // The whole list is compared at once, order included. No debug pairs are added to the expected
    // value, so this list must end at toVelocity, unlike the player lists.
    EXPECT_EQ(IDs::lfoDemoParameters(), expected);
}

// Builds the full expected list for one player from its own rows. The parameter is taken by value,
// so the caller's list is copied and the test case it came from stays unchanged.
TWDemoParameterList withDebugPairs(TWDemoParameterList own) {
    // Inserting at the end keeps the player's rows first and both parts in their original order.
    // PadPlayer, for example, has ten rows of its own, so "freezeLastSeed" lands at index 10 and
    // the result has 20 entries. An empty list would give just the ten debug pairs.
    own.insert(own.end(), debugPairs.begin(), debugPairs.end());
    // Returning a by-value parameter moves it, so the list is not copied a second time.
    return own;
}

// One player's input to the parameterised test. It is an aggregate filled by position, so the
// order of these members must match the braces in the instantiation below.
struct DemoListCase {
    // Becomes the last part of the test's name. GoogleTest requires such names to be unique and
    // made of letters, digits and underscores, so a label with spaces would not work here.
    const char* player;
    // A pointer to the accessor rather than its result, so the list is first asked for inside the
    // test body. The reference in the return type matters: it lets the test compare the addresses
    // of two calls, and an accessor that returned by value would not convert to this type.
    const TWDemoParameterList& (*list)();
    // The player's rows without the shared debug tail, in the exact order expected. These rows and
    // the constants table are separate statements: PadPlayer has a swing constant but no swing
    // row, while PercussionDrummerV2 has a "swingType" row with no matching entry in that table.
    TWDemoParameterList own;
};

// Holds no state and does no setup. It exists to tie TEST_P to DemoListCase, so that GetParam
// returns one of the cases below.
class PlayerDemoParameters : public testing::TestWithParam<DemoListCase> {};

// Runs once per case, so a mismatch in one player's list leaves the other players' results intact.
TEST_P(PlayerDemoParameters, AreTheOwnPairsThenTheDebugPairs) {
    // Bound by reference, since a case carries a whole list that need not be copied just to be
    // read.
    const auto& c = GetParam();
    // Equality covers order and length as well as content, so a swapped pair of rows, a repeated
    // row or a missing debug tail each fail.
    EXPECT_EQ(c.list(), withDebugPairs(c.own));
    // Built once: a second read is the same array.
    EXPECT_EQ(&c.list(), &c.list());
}

// Labels belong to a player, not to an id, so rows cannot be copied between cases unchecked.
// "fillsComp" is "Fills Length" for PercussionDrummerV2 but "Fills Complexity" elsewhere, and
// "a1Enabled" is "Kick Enabled" in one list and "A1 Enabled" in another. Order differs too:
// ElectronicDrummerV2 puts Min before Max right after each Enabled row, while PercussionDrummerV2
// gathers the bounds at the end with Max first. The lambda names each test after its player,
// giving names that end in "/PadPlayer" instead of an index.
INSTANTIATE_TEST_SUITE_P(
    Players, PlayerDemoParameters,
    testing::Values(
        DemoListCase{"AcousticDrummerV2", &IDs::AcousticDrummerV2::demoParameters,
            {
             {"rComp", "Complexity"},
             {"intensity", "Intensity"},
             {manualModeEnabled, "Manual Pattern"},
             {"manualKick", "Kick Manual"},
             {"manualSnare", "Snare Manual"},
             {"accentsFromChords", "Accents From Chords"},
             {follow, "Follow Mode"},
             {"kickEnabled", "Kick Enabled"},
             {"snareEnabled", "Snare Enabled"},
             {"accentVariation", "Kick & Snare Variation"},
             {"snareArticulation", "Snare Articulation"},
             {"systemsEnabled", "Right Hand Enabled"},
             {"kitpieceFocus", "Right Hand Kit Piece"},
             {"systemVariation1", "Right Hand Hi-Hat Variation"},
             {"systemVariation2", "Right Hand Toms Variation"},
             {"systemVariation3", "Right Hand Cymbals Variation"},
             {"rightHandArticulation1", "Right Hand Hi-Hat Articulation"},
             {"rightHandArticulation2", "Right Hand Toms Articulation"},
             {"rightHandArticulation3", "Right Hand Cymbals Articulation"},
             {"fillsAmount", "Fills Amount"},
             {"fillsComp", "Fills Complexity"},
             {"ghostNotes", "Ghost Notes"},
             {"pushPull", "Pull / Push"},
             {"humanize", "Humanize"},
             {"dynamics", "Dynamics"},
             {"percStyle", "Percussion Style"},
             {"swingType", "Swing Type 8 / 16"},
             {"swing", "Swing"}}},
        DemoListCase{"ElectronicDrummerV2", &IDs::ElectronicDrummerV2::demoParameters,
            {
             {"rComp", "Complexity"},
             {manualModeEnabled, "Manual Pattern"},
             {"manualKick", "Manual Kick"},
             {"manualSnare", "Manual Snare"},
             {"manualClap", "Manual Clap"},
             {follow, "Follow Mode"},
             {"accentsFromChords", "Follow Chords"},
             {"accentVariation", "Ki, Sn, Cl Variation"},
             {"systemVariation", "Cymbal Variation"},
             {"percVariation", "Percussion Variation"},
             {"a1Enabled", "Kick Enabled"},
             {"a1CompEditorMin", "Kick Comp Min"},
             {"a1CompEditorMax", "Kick Comp Max"},
             {"a2Enabled", "Snare Enabled"},
             {"a2CompEditorMin", "Snare Comp Min"},
             {"a2CompEditorMax", "Snare Comp Max"},
             {"a3Enabled", "Claps Enabled"},
             {"a3CompEditorMin", "Claps Comp Min"},
             {"a3CompEditorMax", "Claps Comp Max"},
             {"b1Enabled", "HiHat Closed Enabled"},
             {"b1CompEditorMin", "HiHat Closed Comp Min"},
             {"b1CompEditorMax", "HiHat Closed Comp Max"},
             {"b2Enabled", "HiHat Open Enabled"},
             {"b2CompEditorMin", "HiHat Open Comp Min"},
             {"b2CompEditorMax", "HiHat Open Comp Max"},
             {"b3Enabled", "Shaker Enabled"},
             {"b3CompEditorMin", "Shaker Comp Min"},
             {"b3CompEditorMax", "Shaker Comp Max"},
             {"c1Enabled", "Perc 1 Enabled"},
             {"c1CompEditorMin", "Perc 1 Comp Min"},
             {"c1CompEditorMax", "Perc 1 Comp Max"},
             {"c2Enabled", "Perc 2 Enabled"},
             {"c2CompEditorMin", "Perc 2 Comp Min"},
             {"c2CompEditorMax", "Perc 2 Comp Max"},
             {"c3Enabled", "Perc 3 Enabled"},
             {"c3CompEditorMin", "Perc 3 Comp Min"},
             {"c3CompEditorMax", "Perc 3 Comp Max"},
             {"fillsAmount", "Fills Amount"},
             {"fillsComp", "Fills Complexity"},
             {"phraseVariation", "Phrase Variation"},
             {"humanize", "Humanize"},
             {"dynamics", "Dynamics"},
             {"pushPull", "Pull / Push"},
             {"swing", "Swing"},
             {"swingType", "Swing Type 8 / 16"}}},
        DemoListCase{"PercussionDrummerV2", &IDs::PercussionDrummerV2::demoParameters,
            {
             {"rComp", "Complexity"},
             {"intensity", "Intensity"},
             {"groupVariationSlider_1", "Group A Variation"},
             {"a1Enabled", "A1 Enabled"},
             {"a2Enabled", "A2 Enabled"},
             {"a3Enabled", "A3 Enabled"},
             {"groupVariationSlider_2", "Group B Variation"},
             {"b1Enabled", "B1 Enabled"},
             {"b2Enabled", "B2 Enabled"},
             {"b3Enabled", "B3 Enabled"},
             {"groupVariationSlider_3", "Group C Variation"},
             {"c1Enabled", "C1 Enabled"},
             {"c2Enabled", "C2 Enabled"},
             {"c3Enabled", "C3 Enabled"},
             {"fillsAmount", "Fills Amount"},
             {"fillsComp", "Fills Length"},
             {"phraseVariation", "Phrase Variation"},
             {"humanize", "Humanize"},
             {"pushPull", "Pull / Push"},
             {"swing", "Swing"},
             {"swingType", "Swing Type 8 / 16"},
             {"a1CompEditorMax", "A1 Comp Max"},
             {"a1CompEditorMin", "A1 Comp Min"},
             {"a2CompEditorMax", "A2 Comp Max"},
             {"a2CompEditorMin", "A2 Comp Min"},
             {"a3CompEditorMax", "A3 Comp Max"},
             {"a3CompEditorMin", "A3 Comp Min"},
             {"b1CompEditorMax", "B1 Comp Max"},
             {"b1CompEditorMin", "B1 Comp Min"},
             {"b2CompEditorMax", "B2 Comp Max"},
             {"b2CompEditorMin", "B2 Comp Min"},
             {"b3CompEditorMax", "B3 Comp Max"},
             {"b3CompEditorMin", "B3 Comp Min"},
             {"c1CompEditorMax", "C1 Comp Max"},
             {"c1CompEditorMin", "C1 Comp Min"},
             {"c2CompEditorMax", "C2 Comp Max"},
             {"c2CompEditorMin", "C2 Comp Min"},
             {"c3CompEditorMax", "C3 Comp Max"},
             {"c3CompEditorMin", "C3 Comp Min"}}},
        DemoListCase{"ElectricBass", &IDs::ElectricBass::demoParameters,
            {
             {"rComp", "Rhythmic Complexity"},
             {"intensity", "Intensity"},
             {"mComp", "Melodic Complexity"},
             {"oRange", "Octaves"},
             {"variation", "Variation"},
             {"accentsFromChords", "Accents From Chords"},
             {follow, "Follow Mode"},
             {manualModeEnabled, "Manual Pattern"},
             {"manualPattern", "Manual Pattern"},
             {"phrasing", "Phrasing"},
             {"deadNotes", "Dead Notes"},
             {"pickupHits", "Pickup Hits"},
             {"slidesAmount", "Slides Amount"},
             {"fillsAmount", "Fills Amount"},
             {"fillsComp", "Fills Complexity"},
             {"humanize", "Humanize"},
             {"dynamics", "Dynamics"},
             {"pushPull", "Pull / Push"},
             {"swing", "Swing Amount"},
             {"swingType", "Swing Type 8 / 16"},
             {"lowestNote", "Lowest Note"},
             {"autoRoot", "Auto Root"},
             {"muteGradeOffset", "Mute Grade"},
             {"dynamicMute", "Auto Mute Grade"},
             {"layBackSyncopes", "Lay Back Syncopes"},
             {"doubleStops", "Double Stops"},
             {"buzzTrills", "Buzz Trills"},
             {"bluesyness", "Bluesyness"}}},
        DemoListCase{"AcousticPiano", &IDs::AcousticPiano::demoParameters,
            {
             {"rComp", "Rhythmic Complexity"},
             {"intensity", "Intensity"},
             {"variation", "Variation"},
             {"accentsFromChords", "Accents From Chords"},
             {follow, "Follow Mode"},
             {manualModeEnabled, "Manual Pattern"},
             {"manualPattern", "Manual Pattern"},
             {"upperEnabled", "Right Hand"},
             {"mComp", "RH Melodic Complexity"},
             {"upperVoicingStyle", "RH Voicing Style"},
             {"graceNotesAmount", "RH Grace Notes Amount"},
             {"lowerEnabled", "Left Hand"},
             {"lowerPlayingStyle", "LH Playing Style"},
             {"lowerVoicingStyle", "LH Voicing Style"},
             {"upperPosition", "RH Position"},
             {"lowerPosition", "LH Position"},
             {"fillsAmount", "Fills Amount"},
             {"fillsComp", "Fills Complexity"},
             {"humanize", "Humanize"},
             {"dynamics", "Dynamics"},
             {"pushPull", "Pull / Push"},
             {"swing", "Swing Amount"},
             {"swingType", "Swing Type 8 / 16"},
             {"steady8th", "Steady 8th"}}},
        DemoListCase{"PadPlayer", &IDs::PadPlayer::demoParameters,
            {
             {"intensity", "Intensity"},
             {"upperEnabled", "Right Hand"},
             {"upperVoicingStyle", "RH Voicing Style"},
             {"lowerEnabled", "Left Hand"},
             {"lowerVoicingStyle", "LH Voicing Style"},
             {"upperPosition", "RH Position"},
             {"lowerPosition", "LH Position"},
             {"tieNotes", "Tie Notes"},
             {"noteStartOffset", "Note Start Offset"},
             {"noteLengthOffset", "Note Length Offset"}}}
),
    [](const testing::TestParamInfo<DemoListCase>& info) { return std::string(info.param.player); });

// Checks a rule across rows instead of exact text: a bound's label must end in the same Max or Min
// as its id. It is a plain TEST, so GetParam is not available. The instantiated suite is named
// "Players/PlayerDemoParameters", which keeps the two apart even though they share the base name.
TEST(PlayerDemoParameters, PercussionBoundsCarryTheirOwnLabel) {
    // Walks the full list, debug pairs included. Rows whose id has neither suffix pass through
    // untouched, and an empty list would pass as well; it is the whole-list comparison above that
    // fixes which rows exist.
    for (const auto& [id, name] : IDs::PercussionDrummerV2::demoParameters()) {
        // "a1CompEditorMax" with the label "A1 Comp Max" passes, and the label "A1 Comp Min" would
        // fail. Only the endings are compared, so a label with the wrong group, such as "B1 Comp
        // Max", is left to the whole-list comparison.
        if (id.ends_with("CompEditorMax")) {
            // Without the streamed id, a failure would show only that a condition was false, not
            // which row caused it.
            EXPECT_TRUE(name.ends_with("Comp Max")) << id;
        }
        // The mirror of the check above. No id can end in both suffixes, so at most one of the two
        // branches runs for a row.
        if (id.ends_with("CompEditorMin")) {
            EXPECT_TRUE(name.ends_with("Comp Min")) << id;
        }
    }
}

} // namespace

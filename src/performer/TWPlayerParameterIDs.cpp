/*
 * Holds tables that pair parameter ids with display labels, one for each player and one for the
 * LFO, and lists of manual lane ids for some players. A table is built on the first call, in a
 * function-local static, and returned by reference, so later calls give the same object. Player
 * tables pass through withDebugPairs, which puts the shared debug pairs at the end. Unqualified
 * names such as rComp are looked up from the player's own namespace outward, so one spelling can
 * mean different constants in different tables.
 */
#include "performer/TWPlayerParameterIDs.hpp"

namespace ZRTonewrightCore::TWParameterIDs {

using ZRTonewrightUI::TWDemoParameterList;

namespace {

// The generic-page lists name the follow parameter; no control of these players binds it.
constexpr std::string_view follow = Common::follow;
// Like follow, this is a string_view, which doesn't convert to std::string implicitly; hence the
// explicit std::string in the entries.
constexpr std::string_view manualModeEnabled = Common::manualModeEnabled;

// Takes the player's pairs by value, appends copies of the debug pairs and returns the result by
// move. The player's pairs keep their order and come first. Duplicates aren't removed, so an id
// present in both lists would appear twice.
TWDemoParameterList withDebugPairs(TWDemoParameterList own) {
    // This refers to a different list, so its iterators stay valid while own grows.
    const auto& debug = commonDebugDemoParameters();
    own.insert(own.end(), debug.begin(), debug.end());
    return own;
}

} // namespace

// These ten pairs end all six player tables, so a pair added here lengthens each of them by one.
// The ids are plain literals, and a misspelled one still compiles.
const TWDemoParameterList& commonDebugDemoParameters() {
    // Initialisation on first use means that a player table built during static start-up still
    // finds this list complete. The language also makes concurrent first calls wait for one
    // initialisation.
    static const TWDemoParameterList list{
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
    return list;
}

// Fifteen pairs, returned without the debug pairs. The labels are written like identifiers and
// needn't repeat the constant's name: curve is labelled lfoSCurve.
const TWDemoParameterList& lfoDemoParameters() {
    static const TWDemoParameterList list{
        {std::string(LFO::amount), "lfoAmount"},
        {std::string(LFO::curve), "lfoSCurve"},
        {std::string(LFO::offset), "lfoOffset"},
        {std::string(LFO::phase), "lfoPhase"},
        {std::string(LFO::rateScale), "lfoRateScale"},
        {std::string(LFO::rateFree), "lfoRateFree"},
        {std::string(LFO::rateBeats), "lfoRateBeats"},
        {std::string(LFO::rateSync), "lfoRateSync"},
        {std::string(LFO::shape), "lfoShape"},
        {std::string(LFO::smoothing), "lfoSmoothing"},
        {std::string(LFO::symmetry), "lfoSymmetry"},
        {std::string(LFO::target), "lfoTarget"},
        {std::string(LFO::type), "lfoType"},
        {std::string(LFO::toNoteLength), "lfoToNoteLength"},
        {std::string(LFO::toVelocity), "lfoToVelocity"}
    };
    return list;
}

namespace AcousticDrummerV2 {

// The lanes run snare, then kick, the reverse of their rows in demoParameters. Both places spell
// the ids as literals, so a rename has to change both.
const std::vector<std::string>& manualLaneParameterIDs() {
    static const std::vector<std::string> lanes{"manualSnare", "manualKick"};
    return lanes;
}

// The 28 pairs here and the 10 debug pairs make 38. In the labels the right-hand suffixes mean the
// same in both sets: 1 is hi-hat, 2 toms and 3 cymbals, so systemVariation2 and
// rightHandArticulation2 both belong to the toms.
const TWDemoParameterList& demoParameters() {
    static const TWDemoParameterList list = withDebugPairs({
        {std::string(rComp), "Complexity"},
        {std::string(intensity), "Intensity"},
        {std::string(manualModeEnabled), "Manual Pattern"},
        {"manualKick", "Kick Manual"},
        {"manualSnare", "Snare Manual"},
        {std::string(accentsFromChords), "Accents From Chords"},
        {std::string(follow), "Follow Mode"},
        {std::string(kickEnabled), "Kick Enabled"},
        {std::string(snareEnabled), "Snare Enabled"},
        {std::string(accentVariation), "Kick & Snare Variation"},
        {std::string(snareArticulation), "Snare Articulation"},
        {std::string(systemsEnabled), "Right Hand Enabled"},
        {std::string(kitpieceFocus), "Right Hand Kit Piece"},
        {std::string(systemVariation1), "Right Hand Hi-Hat Variation"},
        {std::string(systemVariation2), "Right Hand Toms Variation"},
        {std::string(systemVariation3), "Right Hand Cymbals Variation"},
        {std::string(rightHandArticulation1), "Right Hand Hi-Hat Articulation"},
        {std::string(rightHandArticulation2), "Right Hand Toms Articulation"},
        {std::string(rightHandArticulation3), "Right Hand Cymbals Articulation"},
        {std::string(fillsAmount), "Fills Amount"},
        {std::string(fillsComp), "Fills Complexity"},
        {std::string(ghostNotes), "Ghost Notes"},
        {std::string(pushPull), "Pull / Push"},
        {std::string(humanize), "Humanize"},
        {std::string(dynamics), "Dynamics"},
        {std::string(percStyle), "Percussion Style"},
        {std::string(swingType), "Swing Type 8 / 16"},
        {std::string(swing), "Swing"}
    });
    return list;
}

} // namespace AcousticDrummerV2

namespace ElectronicDrummerV2 {

// Clap, snare, kick: here too the order is the reverse of the table's rows, which start with the
// kick.
const std::vector<std::string>& manualLaneParameterIDs() {
    static const std::vector<std::string> lanes{"manualClap", "manualSnare", "manualKick"};
    return lanes;
}

// The labels give the slots their instruments: a1 to a3 are kick, snare and claps, b1 to b3 closed
// hi-hat, open hi-hat and shaker, and c1 to c3 three percussion parts. A slot has an enable pair,
// then Min, then Max, so nine slots make 27 of the 45 pairs listed here. With the debug pairs the
// table has 55.
const TWDemoParameterList& demoParameters() {
    static const TWDemoParameterList list = withDebugPairs({
        {std::string(rComp), "Complexity"},
        {std::string(manualModeEnabled), "Manual Pattern"},
        {"manualKick", "Manual Kick"},
        {"manualSnare", "Manual Snare"},
        {"manualClap", "Manual Clap"},
        {std::string(follow), "Follow Mode"},
        {std::string(accentsFromChords), "Follow Chords"},
        {std::string(accentVariation), "Ki, Sn, Cl Variation"},
        {std::string(systemVariation), "Cymbal Variation"},
        {std::string(percVariation), "Percussion Variation"},
        {std::string(a1Enabled), "Kick Enabled"},
        {std::string(a1CompEditorMin), "Kick Comp Min"},
        {std::string(a1CompEditorMax), "Kick Comp Max"},
        {std::string(a2Enabled), "Snare Enabled"},
        {std::string(a2CompEditorMin), "Snare Comp Min"},
        {std::string(a2CompEditorMax), "Snare Comp Max"},
        {std::string(a3Enabled), "Claps Enabled"},
        {std::string(a3CompEditorMin), "Claps Comp Min"},
        {std::string(a3CompEditorMax), "Claps Comp Max"},
        {std::string(b1Enabled), "HiHat Closed Enabled"},
        {std::string(b1CompEditorMin), "HiHat Closed Comp Min"},
        {std::string(b1CompEditorMax), "HiHat Closed Comp Max"},
        {std::string(b2Enabled), "HiHat Open Enabled"},
        {std::string(b2CompEditorMin), "HiHat Open Comp Min"},
        {std::string(b2CompEditorMax), "HiHat Open Comp Max"},
        {std::string(b3Enabled), "Shaker Enabled"},
        {std::string(b3CompEditorMin), "Shaker Comp Min"},
        {std::string(b3CompEditorMax), "Shaker Comp Max"},
        {std::string(c1Enabled), "Perc 1 Enabled"},
        {std::string(c1CompEditorMin), "Perc 1 Comp Min"},
        {std::string(c1CompEditorMax), "Perc 1 Comp Max"},
        {std::string(c2Enabled), "Perc 2 Enabled"},
        {std::string(c2CompEditorMin), "Perc 2 Comp Min"},
        {std::string(c2CompEditorMax), "Perc 2 Comp Max"},
        {std::string(c3Enabled), "Perc 3 Enabled"},
        {std::string(c3CompEditorMin), "Perc 3 Comp Min"},
        {std::string(c3CompEditorMax), "Perc 3 Comp Max"},
        {std::string(fillsAmount), "Fills Amount"},
        {std::string(fillsComp), "Fills Complexity"},
        {std::string(phraseVariation), "Phrase Variation"},
        {std::string(humanize), "Humanize"},
        {std::string(dynamics), "Dynamics"},
        {std::string(pushPull), "Pull / Push"},
        {std::string(swing), "Swing"},
        {"swingType", "Swing Type 8 / 16"}
    });
    return list;
}

} // namespace ElectronicDrummerV2

namespace PercussionDrummerV2 {

// The slot names a1 to c3 return, but the labels keep them as A1 to C3 and name no instruments.
// Groups A, B and C each open with a variation slider, numbered 1 to 3, followed by three enable
// pairs. The CompEditor pairs come after the general ones, with Max before Min, the other way
// round from the electronic table. Note that fillsComp is labelled Fills Length here. In all there
// are 39 pairs plus the 10 for debugging, 49 together.
const TWDemoParameterList& demoParameters() {
    static const TWDemoParameterList list = withDebugPairs({
        {std::string(rComp), "Complexity"},
        {std::string(intensity), "Intensity"},
        {std::string(groupVariationSlider_1), "Group A Variation"},
        {std::string(a1Enabled), "A1 Enabled"},
        {std::string(a2Enabled), "A2 Enabled"},
        {std::string(a3Enabled), "A3 Enabled"},
        {std::string(groupVariationSlider_2), "Group B Variation"},
        {std::string(b1Enabled), "B1 Enabled"},
        {std::string(b2Enabled), "B2 Enabled"},
        {std::string(b3Enabled), "B3 Enabled"},
        {std::string(groupVariationSlider_3), "Group C Variation"},
        {std::string(c1Enabled), "C1 Enabled"},
        {std::string(c2Enabled), "C2 Enabled"},
        {std::string(c3Enabled), "C3 Enabled"},
        {std::string(fillsAmount), "Fills Amount"},
        {std::string(fillsComp), "Fills Length"},
        {std::string(phraseVariation), "Phrase Variation"},
        {std::string(humanize), "Humanize"},
        {std::string(pushPull), "Pull / Push"},
        {std::string(swing), "Swing"},
        {"swingType", "Swing Type 8 / 16"},
        {std::string(a1CompEditorMax), "A1 Comp Max"},
        {std::string(a1CompEditorMin), "A1 Comp Min"},
        {std::string(a2CompEditorMax), "A2 Comp Max"},
        {std::string(a2CompEditorMin), "A2 Comp Min"},
        {std::string(a3CompEditorMax), "A3 Comp Max"},
        {std::string(a3CompEditorMin), "A3 Comp Min"},
        {std::string(b1CompEditorMax), "B1 Comp Max"},
        {std::string(b1CompEditorMin), "B1 Comp Min"},
        {std::string(b2CompEditorMax), "B2 Comp Max"},
        {std::string(b2CompEditorMin), "B2 Comp Min"},
        {std::string(b3CompEditorMax), "B3 Comp Max"},
        {std::string(b3CompEditorMin), "B3 Comp Min"},
        {std::string(c1CompEditorMax), "C1 Comp Max"},
        {std::string(c1CompEditorMin), "C1 Comp Min"},
        {std::string(c2CompEditorMax), "C2 Comp Max"},
        {std::string(c2CompEditorMin), "C2 Comp Min"},
        {std::string(c3CompEditorMax), "C3 Comp Max"},
        {std::string(c3CompEditorMin), "C3 Comp Min"}
    });
    return list;
}

} // namespace PercussionDrummerV2

namespace ElectricBass {

// There is a single lane, and its id must be spelled the same in the table below.
const std::vector<std::string>& manualLaneParameterIDs() {
    static const std::vector<std::string> lanes{"manualPattern"};
    return lanes;
}

// Two rows read Manual Pattern and differ only by id: one is the shared manualModeEnabled
// constant, the other the lane listed above. A label therefore doesn't identify a pair; the id
// does. The 28 pairs grow to 38 with the debug pairs.
const TWDemoParameterList& demoParameters() {
    static const TWDemoParameterList list = withDebugPairs({
        {std::string(rComp), "Rhythmic Complexity"},
        {std::string(intensity), "Intensity"},
        {std::string(mComp), "Melodic Complexity"},
        {std::string(oRange), "Octaves"},
        {std::string(variation), "Variation"},
        {std::string(accentsFromChords), "Accents From Chords"},
        {std::string(follow), "Follow Mode"},
        {std::string(manualModeEnabled), "Manual Pattern"},
        {"manualPattern", "Manual Pattern"},
        {std::string(phrasing), "Phrasing"},
        {std::string(deadNotes), "Dead Notes"},
        {std::string(pickupHits), "Pickup Hits"},
        {std::string(slidesAmount), "Slides Amount"},
        {std::string(fillsAmount), "Fills Amount"},
        {std::string(fillsComp), "Fills Complexity"},
        {std::string(humanize), "Humanize"},
        {std::string(dynamics), "Dynamics"},
        {std::string(pushPull), "Pull / Push"},
        {std::string(swing), "Swing Amount"},
        {std::string(swingType), "Swing Type 8 / 16"},
        {std::string(lowestNote), "Lowest Note"},
        {std::string(autoRoot), "Auto Root"},
        {std::string(muteGradeOffset), "Mute Grade"},
        {std::string(dynamicMute), "Auto Mute Grade"},
        {std::string(layBackSyncopes), "Lay Back Syncopes"},
        {std::string(doubleStops), "Double Stops"},
        {std::string(buzzTrills), "Buzz Trills"},
        {std::string(bluesyness), "Bluesyness"}
    });
    return list;
}

} // namespace ElectricBass

namespace AcousticPiano {

// The id equals the bass lane's, but the list is a separate static, so a change to one leaves the
// other alone.
const std::vector<std::string>& manualLaneParameterIDs() {
    static const std::vector<std::string> lanes{"manualPattern"};
    return lanes;
}

// The labels tie upper to the right hand and lower to the left. mComp, labelled Melodic Complexity
// for the bass, is a right-hand setting here. As in the bass table, two rows read Manual Pattern
// and are told apart by id. The total is 24 pairs plus 10, or 34.
const TWDemoParameterList& demoParameters() {
    static const TWDemoParameterList list = withDebugPairs({
        {std::string(rComp), "Rhythmic Complexity"},
        {std::string(intensity), "Intensity"},
        {std::string(variation), "Variation"},
        {std::string(accentsFromChords), "Accents From Chords"},
        {std::string(follow), "Follow Mode"},
        {std::string(manualModeEnabled), "Manual Pattern"},
        {"manualPattern", "Manual Pattern"},
        {std::string(upperEnabled), "Right Hand"},
        {std::string(mComp), "RH Melodic Complexity"},
        {std::string(upperVoicingStyle), "RH Voicing Style"},
        {std::string(graceNotesAmount), "RH Grace Notes Amount"},
        {std::string(lowerEnabled), "Left Hand"},
        {std::string(lowerPlayingStyle), "LH Playing Style"},
        {std::string(lowerVoicingStyle), "LH Voicing Style"},
        {std::string(upperPosition), "RH Position"},
        {std::string(lowerPosition), "LH Position"},
        {std::string(fillsAmount), "Fills Amount"},
        {std::string(fillsComp), "Fills Complexity"},
        {std::string(humanize), "Humanize"},
        {std::string(dynamics), "Dynamics"},
        {std::string(pushPull), "Pull / Push"},
        {std::string(swing), "Swing Amount"},
        {"swingType", "Swing Type 8 / 16"},
        {std::string(steady8th), "Steady 8th"}
    });
    return list;
}

} // namespace AcousticPiano

namespace PadPlayer {

// The shortest player table: ten pairs of its own and ten for debugging, 20 in all. Upper and
// lower again mean right and left hand. It has no follow, manual pattern, fills or swing pair. The
// intensity id is a literal here, so a change to a constant of that name elsewhere wouldn't reach
// it.
const TWDemoParameterList& demoParameters() {
    static const TWDemoParameterList list = withDebugPairs({
        {"intensity", "Intensity"},
        {std::string(upperEnabled), "Right Hand"},
        {std::string(upperVoicingStyle), "RH Voicing Style"},
        {std::string(lowerEnabled), "Left Hand"},
        {std::string(lowerVoicingStyle), "LH Voicing Style"},
        {std::string(upperPosition), "RH Position"},
        {std::string(lowerPosition), "LH Position"},
        {std::string(tieNotes), "Tie Notes"},
        {std::string(noteStartOffset), "Note Start Offset"},
        {std::string(noteLengthOffset), "Note Length Offset"}
    });
    return list;
}

} // namespace PadPlayer

} // namespace ZRTonewrightCore::TWParameterIDs

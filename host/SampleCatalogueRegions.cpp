// The regions of the catalogue's players: the parameters each kind's editor reads, declared with
// their ranges and given a value, and the character values its pickers and menus show.
#include "SampleCatalogue.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "performer/TWCharacterCommonParameterIDs.hpp"

namespace sample_host {
namespace {

using Property = ZRTonewrightCore::TWParameterProperty;
using ZRTonewrightUI::TWCharacterCommonParameterIDs;

// Declares and stores in one call, as declareInteger() and declareReal() do for numbers. No range
// is passed, since a switch has no limits to give.
void boolean(SampleDatasource& host, const std::string& id, bool value) {
    host.declareParameter(id, {Property::Boolean{}});
    host.store(id, value);
}

using SampleCatalogue::variationPatterns;

// One lane per string, so variationPatterns() with its default of one lane makes four variations
// of these, as many as the bass and piano range of 1 to 4 can pick.
const std::vector<std::string> fourBeats{"x...x...x...x...", "x..x..x.x..x..x.", "x.x.x.x.x.x.x.x.", "x......x..x....."};

// The header's and the side panel's controls, and a manual pattern in steps mode.
void storeCommon(SampleDatasource& host, const TWCharacterCommonParameterIDs& ids) {
    // The caller passes the set of identifiers, so the same controls and starting values serve
    // whichever kind is being stored. A kind that needs another range declares the parameter again
    // after this call.
    host.declareReal(ids.complexity, 0, 100, 62);
    host.declareReal(ids.intensity, 0, 100, 45);
    host.declareReal(ids.swing, 0, 100, 30);
    host.declareReal(ids.fillAmount, 0, 100, 70);
    host.declareReal(ids.fillComplexity, 0, 100, 40);
    host.declareReal(ids.feel, -50, 50, -10);
    host.declareReal(ids.dynamics, 0, 100, 80);
    host.declareReal(ids.humanize, 0, 100, 25);
    host.declareInteger(ids.speed, 0, 3, 0); // standard time
    boolean(host, ids.swingLock, false);
    boolean(host, ids.fillLock, false);
    boolean(host, ids.swingType, false);
    // The values from here on are stored without a declaration, so unless something else declares
    // them, parameterProperty() has no answer for them and valueRange() returns a default one.
    host.store("Common.manualModeEnabled", false);
    host.store("Common.manualModeIsBars", false);
    // The explicit 64-bit type matches what declareInteger() stores, so readers meet a single
    // integer type.
    host.store("Common.manualModeStepsCount", std::int64_t{16});
    host.store("Common.manualModeBarsCount", std::int64_t{1});
    host.store("Common.manualModeNominator", std::int64_t{4});
    host.store("Common.manualModeDenominator", std::int64_t{4});
    host.store("accentsFromChords", false);
}

// On the hi-hat with kick accents, playing sticks.
void storeAcousticDrummer(SampleDatasource& host) {
    storeCommon(host, TWCharacterCommonParameterIDs::acousticDrummerV2());
    host.declareInteger("kitpieceFocus", 1, 3, 1);
    for (const char* menu : {"snareArticulation", "percStyle", "rightHandArticulation1", "rightHandArticulation2",
                             "rightHandArticulation3"})
        host.declareInteger(menu, 0, 9, 1);
    host.declareReal("ghostNotes", 0, 100, 40);
    // Counted from 1, one choice for each of the four variations in the lists below. A list of
    // another length needs this range changed with it.
    for (const char* variation : {"accentVariation", "systemVariation1", "systemVariation2", "systemVariation3"})
        host.declareInteger(variation, 1, 4, 2);
    for (const char* toggle : {"systemsEnabled", "kickEnabled"}) boolean(host, toggle, true);
    for (const char* toggle : {"snareEnabled", "brushSweepEnabled"}) boolean(host, toggle, false);
    // Each system list holds four variations of one lane. The accent list has eight strings read
    // two at a time, so it gives four as well: strings 1 and 2 form the first, 7 and 8 the last.
    host.setCharacterValues(base::AnyValue::Dictionary{
        {"AcousticDrummerV2.brushType", std::string("Sticks")},
        {"AcousticDrummerV2.systemVariationPatterns1", variationPatterns({"x.x.x.x.x.x.x.x.", "xxxxxxxxxxxxxxxx", "x..xx..xx..xx..x", "x.xxx.xxx.xxx.xx"})},
        {"AcousticDrummerV2.systemVariationPatterns2", variationPatterns({"x...x...x...x...", "x.x.x.x.x.x.x.x.", "x..x..x..x..x...", "xxxxxxxxxxxxxxxx"})},
        {"AcousticDrummerV2.systemVariationPatterns3", variationPatterns({"x.......x.......", "x...x...x...x...", "x.x.x.x.x.x.x.x.", "x..............x"})},
        {"AcousticDrummerV2.accentVariationPatterns",
         variationPatterns({"....x.......x...", "x.......x.x.....", "....x..x....x.x.", "x..x..x...x.....", "....x.......x..x",
                   "x.x.....x.x.....", "....x...x...x...", "x.....x.x......."},
                  2)}});
}

// All nine kit pieces on but the open hi-hat, kick, snare and claps; hi-hats and shaker; congas,
// cowbell and tambourine.
void storeKitPieces(SampleDatasource& host, const TWCharacterCommonParameterIDs& ids) {
    // Electronic drummer and percussion share this region and differ only in the identifiers
    // passed, which is why pattern keys of both kinds are set below.
    storeCommon(host, ids);
    const char* const lanes[] = {"a1", "a2", "a3", "b1", "b2", "b3", "c1", "c2", "c3"};
    for (std::size_t i = 0; i < std::size(lanes); ++i) {
        // Made a std::string so that + joins text in the next lines, giving "a1Enabled" for the
        // first lane; two plain character pointers cannot be added.
        const std::string lane = lanes[i];
        boolean(host, lane + "Enabled", lane != "b2");
        // The limits close in from both ends, so that the lanes get different spans: a1 has 0 to
        // 1, b2 (i = 4) 0.2 to 0.84 and c3 (i = 8) 0.4 to 0.68. The minimum stays below the
        // maximum while 0.09 * i is under 1, which holds up to i = 11.
        host.declareReal(lane + "CompEditorMin", 0, 1, 0.05 * static_cast<double>(i));
        host.declareReal(lane + "CompEditorMax", 0, 1, 1.0 - 0.04 * static_cast<double>(i));
    }
    for (const char* variation : {"systemVariation", "percVariation", "accentVariation", "groupVariationSlider_1",
                                  "groupVariationSlider_2", "groupVariationSlider_3"})
        host.declareInteger(variation, 1, 4, 2);
    host.declareReal("phraseVariation", 0, 100, 35);
    // Twelve strings in groups of three make four variations, to fit the range of 1 to 4 above.
    // Strings 1 to 3 are the lanes of the first variation, 10 to 12 those of the last.
    const std::vector<std::string> threeLanes{"x...x...x...x...", "..x...x...x...x.", "x.x.x.x.x.x.x.x.",
                                              "x..x..x.x..x..x.", "....x.......x...", "xxxxxxxxxxxxxxxx",
                                              "x.......x.......", "..x.x...x.x.x...", "x...x.x.x...x.x.",
                                              "x.x...x.x.x...x.", "x...x...x...x...", ".x.x.x.x.x.x.x.x"};
    // The keys of the mute setup are positions in the lanes array, written as text: b2, the piece
    // switched off above, is at 4, the open hi-hat.
    host.setCharacterValues(base::AnyValue::Dictionary{
        {"Common.muteButtonSetup",
         base::AnyValue::Dictionary{{"0", std::string("kick01")}, {"1", std::string("snare01")}, {"2", std::string("claps")},
                                    {"3", std::string("hihatclosed")}, {"4", std::string("hihatopen")}, {"5", std::string("shaker")},
                                    {"6", std::string("congas")}, {"7", std::string("cowbell")}, {"8", std::string("tambourine")}}},
        {"ElectronicDrummerV2.systemVariationPatterns", variationPatterns(threeLanes, 3)},
        {"ElectronicDrummerV2.percVariationPatterns", variationPatterns(threeLanes, 3)},
        {"ElectronicDrummerV2.accentVariationPatterns", variationPatterns(threeLanes, 3)},
        {"PercussionV2.variationPatterns1", variationPatterns(threeLanes, 3)},
        {"PercussionV2.variationPatterns2", variationPatterns(threeLanes, 3)},
        {"PercussionV2.variationPatterns3", variationPatterns(threeLanes, 3)}});
}

// On its second melody, one octave up, long phrasing, lowest note E1, with slaps.
void storeElectricBass(SampleDatasource& host) {
    storeCommon(host, TWCharacterCommonParameterIDs::electricBass());
    // Counted from 0, so the value 1 is the second melody.
    host.declareInteger("mComp", 0, 7, 1);
    host.declareInteger("oRange", 0, 2, 1);
    host.declareInteger("phrasing", 0, 2, 2);
    // Note numbers with middle C, 60, as C4: C1 is 24, and 28 lies four semitones above it, hence
    // E1.
    host.declareReal("lowestNote", 20, 60, 28);
    host.declareReal("deadNotes", 0, 100, 30);
    host.declareReal("slidesAmount", 0, 100, 60);
    host.declareInteger("muteGradeOffset", 0, 10, 3);
    host.declareInteger("doubleStops", 0, 10, 4);
    host.declareInteger("buzzTrills", 0, 10, 2);
    host.declareInteger("bluesyness", 0, 10, 5);
    host.declareInteger("layBackSyncopes", 0, 10, 7);
    host.declareInteger("variation", 1, 4, 2);
    boolean(host, "dynamicMute", true);
    boolean(host, "pickupHits", false);
    boolean(host, "autoRoot", true);
    host.setCharacterValues(base::AnyValue::Dictionary{
        {"ElectricBassV2.variationPatterns", variationPatterns(fourBeats)},
        {"ElectricBassV2.melodyOptions", base::AnyValue::List{base::AnyValue("RootOnly"), base::AnyValue("SomeNotes"),
                                                              base::AnyValue("Groove1"), base::AnyValue("Groove2")}},
        {"ElectricBassV2.pickupHitsType", std::string("Slaps")},
        {"ElectricBassV2.mutingDisabled", false},
        {"ElectricBassV2.additionalControl1", std::string("DoubleStops")},
        {"ElectricBassV2.additionalControl2", std::string("BuzzTrills")}});
}

// Left hand resting, right hand playing full chords, arpeggiating, steady eighths offered.
void storeAcousticPiano(SampleDatasource& host) {
    storeCommon(host, TWCharacterCommonParameterIDs::acousticPiano());
    boolean(host, "lowerEnabled", false);
    boolean(host, "upperEnabled", true);
    // Here the hand positions run from 0 to 100, while storePadPlayer() declares the same two
    // identifiers from 24 to 96. A later declaration replaces the earlier one, so one host holds
    // the positions of one kind at a time. The same goes for mComp and phrasing, which the bass
    // declares with narrower ranges.
    host.declareInteger("lowerPosition", 0, 100, 25);
    host.declareInteger("upperPosition", 0, 100, 70);
    for (const char* menu : {"mComp", "upperVoicingStyle", "lowerVoicingStyle", "phrasing", "arpDirection"})
        host.declareInteger(menu, 0, 9, 2);
    host.declareInteger("lowerPlayingStyle", 1, 6, 3);
    host.declareReal("graceNotesAmount", 0, 1, 0.35);
    boolean(host, "steady8th", true);
    host.declareInteger("variation", 1, 4, 2);
    host.setCharacterValues(base::AnyValue::Dictionary{{"AcousticPianoV2.variationPatterns", variationPatterns(fourBeats)},
                                                       {"AcousticPianoV2.additionalMenu", std::string("ArpMode")},
                                                       {"AcousticPianoV2.additionalPopoverElement", std::string("SteadyEights")}});
}

// Left hand off, right hand on, the hands at C2 and C5, three voices right and root and fifth left.
void storePadPlayer(SampleDatasource& host) {
    storeCommon(host, TWCharacterCommonParameterIDs::padPlayer());
    // Has to follow storeCommon(), which declares this identifier from 0 to 100 with the value 45.
    // The second declaration replaces that with 0 to 1 and 0.6; in the other order the pad would
    // end up with the wide range.
    host.declareReal(TWCharacterCommonParameterIDs::padPlayer().intensity, 0, 1, 0.6);
    boolean(host, "lowerEnabled", false);
    boolean(host, "upperEnabled", true);
    // Note numbers from C1 to C7: 36 is 12 * (2 + 1), so C2, and 72 is 12 * (5 + 1), so C5.
    host.declareInteger("lowerPosition", 24, 96, 36);
    host.declareInteger("upperPosition", 24, 96, 72);
    host.declareInteger("upperVoicingStyle", 1, 10, 5);
    host.declareInteger("lowerVoicingStyle", 0, 3, 2);
    host.declareInteger("tieNotes", 0, 3, 1);
    host.declareReal("noteStartOffset", -50, 50, 10);
    host.declareReal("noteLengthOffset", -50, 50, 25);
}

} // namespace

namespace SampleCatalogue {

// The result is a list of variations, each itself a list of lane strings, even when there is one
// lane. The lane count must be at least 1, as it is also the step of the loop.
base::AnyValue variationPatterns(const std::vector<std::string>& steps, std::size_t lanes) {
    base::AnyValue::List variations;
    // Takes full groups only: with seven strings and two lanes, first runs through 0, 2 and 4, and
    // the seventh string is left out. No strings give an empty list.
    for (std::size_t first = 0; first + lanes <= steps.size(); first += lanes) {
        base::AnyValue::List laneSteps;
        for (std::size_t lane = 0; lane < lanes; ++lane) laneSteps.emplace_back(steps[first + lane]);
        variations.emplace_back(std::move(laneSteps));
    }
    return base::AnyValue(std::move(variations));
}

// Adds to what the host already holds. Nothing is cleared first, so parameters that only an
// earlier kind declared remain, while shared identifiers take the new range and value.
void storeRegion(SampleDatasource& host, CharacterType kind) {
    switch (kind) {
    case CharacterType::acousticDrummer: storeAcousticDrummer(host); break;
    case CharacterType::electronicDrummer: storeKitPieces(host, TWCharacterCommonParameterIDs::electronicDrummerV2()); break;
    case CharacterType::percussion: storeKitPieces(host, TWCharacterCommonParameterIDs::percussionDrummerV2()); break;
    case CharacterType::electricBass: storeElectricBass(host); break;
    case CharacterType::acousticPiano: storeAcousticPiano(host); break;
    case CharacterType::padPlayer: storePadPlayer(host); break;
    default: break; // the catalogue lists no other kind
    }
}

void select(SampleDatasource& host, const char* identifier) {
    // An identifier that is not in the catalogue gives the blank character, which becomes the
    // current one all the same, and its default type then picks the region.
    const auto chosen = character(identifier);
    host.setCharacterType(chosen.characterType);
    host.setCurrentCharacter(chosen);
    storeRegion(host, chosen.characterType);
}

} // namespace SampleCatalogue

} // namespace sample_host

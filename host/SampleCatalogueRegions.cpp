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

void integer(SampleDatasource& host, const std::string& id, std::int64_t minimum, std::int64_t maximum, std::int64_t value) {
    host.declareParameter(id, {Property::Integer{minimum, maximum, minimum}},
                          {static_cast<double>(minimum), static_cast<double>(maximum), std::nullopt, std::nullopt});
    host.store(id, value);
}

void real(SampleDatasource& host, const std::string& id, double minimum, double maximum, double value) {
    host.declareParameter(id, {Property::Real{minimum, maximum, minimum, minimum}}, {minimum, maximum, std::nullopt, std::nullopt});
    host.store(id, value);
}

void boolean(SampleDatasource& host, const std::string& id, bool value) {
    host.declareParameter(id, {Property::Boolean{}});
    host.store(id, value);
}

// Four variations of `lanes` lanes each, taken in turn from the steps given.
base::AnyValue patterns(const std::vector<std::string>& steps, std::size_t lanes = 1) {
    base::AnyValue::List variations;
    for (std::size_t first = 0; first + lanes <= steps.size(); first += lanes) {
        base::AnyValue::List laneSteps;
        for (std::size_t lane = 0; lane < lanes; ++lane) laneSteps.emplace_back(steps[first + lane]);
        variations.emplace_back(std::move(laneSteps));
    }
    return base::AnyValue(std::move(variations));
}

const std::vector<std::string> fourBeats{"x...x...x...x...", "x..x..x.x..x..x.", "x.x.x.x.x.x.x.x.", "x......x..x....."};

// The header's and the side panel's controls, and a manual pattern in steps mode.
void storeCommon(SampleDatasource& host, const TWCharacterCommonParameterIDs& ids) {
    real(host, ids.complexity, 0, 100, 62);
    real(host, ids.intensity, 0, 100, 45);
    real(host, ids.swing, 0, 100, 30);
    real(host, ids.fillAmount, 0, 100, 70);
    real(host, ids.fillComplexity, 0, 100, 40);
    real(host, ids.feel, -50, 50, -10);
    real(host, ids.dynamics, 0, 100, 80);
    real(host, ids.humanize, 0, 100, 25);
    integer(host, ids.speed, 0, 3, 0); // standard time
    boolean(host, ids.swingLock, false);
    boolean(host, ids.fillLock, false);
    boolean(host, ids.swingType, false);
    host.store("Common.manualModeEnabled", false);
    host.store("Common.manualModeIsBars", false);
    host.store("Common.manualModeStepsCount", std::int64_t{16});
    host.store("Common.manualModeBarsCount", std::int64_t{1});
    host.store("Common.manualModeNominator", std::int64_t{4});
    host.store("Common.manualModeDenominator", std::int64_t{4});
    host.store("accentsFromChords", false);
}

// On the hi-hat with kick accents, playing sticks.
void storeAcousticDrummer(SampleDatasource& host) {
    storeCommon(host, TWCharacterCommonParameterIDs::acousticDrummerV2());
    integer(host, "kitpieceFocus", 1, 3, 1);
    for (const char* menu : {"snareArticulation", "percStyle", "rightHandArticulation1", "rightHandArticulation2",
                             "rightHandArticulation3"})
        integer(host, menu, 0, 9, 1);
    real(host, "ghostNotes", 0, 100, 40);
    for (const char* variation : {"accentVariation", "systemVariation1", "systemVariation2", "systemVariation3"})
        integer(host, variation, 1, 4, 2);
    for (const char* toggle : {"systemsEnabled", "kickEnabled"}) boolean(host, toggle, true);
    for (const char* toggle : {"snareEnabled", "brushSweepEnabled"}) boolean(host, toggle, false);
    host.setCharacterValues(base::AnyValue::Dictionary{
        {"AcousticDrummerV2.brushType", std::string("Sticks")},
        {"AcousticDrummerV2.systemVariationPatterns1", patterns({"x.x.x.x.x.x.x.x.", "xxxxxxxxxxxxxxxx", "x..xx..xx..xx..x", "x.xxx.xxx.xxx.xx"})},
        {"AcousticDrummerV2.systemVariationPatterns2", patterns({"x...x...x...x...", "x.x.x.x.x.x.x.x.", "x..x..x..x..x...", "xxxxxxxxxxxxxxxx"})},
        {"AcousticDrummerV2.systemVariationPatterns3", patterns({"x.......x.......", "x...x...x...x...", "x.x.x.x.x.x.x.x.", "x..............x"})},
        {"AcousticDrummerV2.accentVariationPatterns",
         patterns({"....x.......x...", "x.......x.x.....", "....x..x....x.x.", "x..x..x...x.....", "....x.......x..x",
                   "x.x.....x.x.....", "....x...x...x...", "x.....x.x......."},
                  2)}});
}

// All nine kit pieces on but the open hi-hat, kick, snare and claps; hi-hats and shaker; congas,
// cowbell and tambourine.
void storeKitPieces(SampleDatasource& host, const TWCharacterCommonParameterIDs& ids) {
    storeCommon(host, ids);
    const char* const lanes[] = {"a1", "a2", "a3", "b1", "b2", "b3", "c1", "c2", "c3"};
    for (std::size_t i = 0; i < std::size(lanes); ++i) {
        const std::string lane = lanes[i];
        boolean(host, lane + "Enabled", lane != "b2");
        real(host, lane + "CompEditorMin", 0, 1, 0.05 * static_cast<double>(i));
        real(host, lane + "CompEditorMax", 0, 1, 1.0 - 0.04 * static_cast<double>(i));
    }
    for (const char* variation : {"systemVariation", "percVariation", "accentVariation", "groupVariationSlider_1",
                                  "groupVariationSlider_2", "groupVariationSlider_3"})
        integer(host, variation, 1, 4, 2);
    real(host, "phraseVariation", 0, 100, 35);
    const std::vector<std::string> threeLanes{"x...x...x...x...", "..x...x...x...x.", "x.x.x.x.x.x.x.x.",
                                              "x..x..x.x..x..x.", "....x.......x...", "xxxxxxxxxxxxxxxx",
                                              "x.......x.......", "..x.x...x.x.x...", "x...x.x.x...x.x.",
                                              "x.x...x.x.x...x.", "x...x...x...x...", ".x.x.x.x.x.x.x.x"};
    host.setCharacterValues(base::AnyValue::Dictionary{
        {"Common.muteButtonSetup",
         base::AnyValue::Dictionary{{"0", std::string("kick01")}, {"1", std::string("snare01")}, {"2", std::string("claps")},
                                    {"3", std::string("hihatclosed")}, {"4", std::string("hihatopen")}, {"5", std::string("shaker")},
                                    {"6", std::string("congas")}, {"7", std::string("cowbell")}, {"8", std::string("tambourine")}}},
        {"ElectronicDrummerV2.systemVariationPatterns", patterns(threeLanes, 3)},
        {"ElectronicDrummerV2.percVariationPatterns", patterns(threeLanes, 3)},
        {"ElectronicDrummerV2.accentVariationPatterns", patterns(threeLanes, 3)},
        {"PercussionV2.variationPatterns1", patterns(threeLanes, 3)},
        {"PercussionV2.variationPatterns2", patterns(threeLanes, 3)},
        {"PercussionV2.variationPatterns3", patterns(threeLanes, 3)}});
}

// On its second melody, one octave up, long phrasing, lowest note E1, with slaps.
void storeElectricBass(SampleDatasource& host) {
    storeCommon(host, TWCharacterCommonParameterIDs::electricBass());
    integer(host, "mComp", 0, 7, 1);
    integer(host, "oRange", 0, 2, 1);
    integer(host, "phrasing", 0, 2, 2);
    real(host, "lowestNote", 20, 60, 28);
    real(host, "deadNotes", 0, 100, 30);
    real(host, "slidesAmount", 0, 100, 60);
    integer(host, "muteGradeOffset", 0, 10, 3);
    integer(host, "doubleStops", 0, 10, 4);
    integer(host, "buzzTrills", 0, 10, 2);
    integer(host, "bluesyness", 0, 10, 5);
    integer(host, "layBackSyncopes", 0, 10, 7);
    integer(host, "variation", 1, 4, 2);
    boolean(host, "dynamicMute", true);
    boolean(host, "pickupHits", false);
    boolean(host, "autoRoot", true);
    host.setCharacterValues(base::AnyValue::Dictionary{
        {"ElectricBassV2.variationPatterns", patterns(fourBeats)},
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
    integer(host, "lowerPosition", 0, 100, 25);
    integer(host, "upperPosition", 0, 100, 70);
    for (const char* menu : {"mComp", "upperVoicingStyle", "lowerVoicingStyle", "phrasing", "arpDirection"})
        integer(host, menu, 0, 9, 2);
    integer(host, "lowerPlayingStyle", 1, 6, 3);
    real(host, "graceNotesAmount", 0, 1, 0.35);
    boolean(host, "steady8th", true);
    integer(host, "variation", 1, 4, 2);
    host.setCharacterValues(base::AnyValue::Dictionary{{"AcousticPianoV2.variationPatterns", patterns(fourBeats)},
                                                       {"AcousticPianoV2.additionalMenu", std::string("ArpMode")},
                                                       {"AcousticPianoV2.additionalPopoverElement", std::string("SteadyEights")}});
}

// Left hand off, right hand on, the hands at C2 and C5, three voices right and root and fifth left.
void storePadPlayer(SampleDatasource& host) {
    storeCommon(host, TWCharacterCommonParameterIDs::padPlayer());
    real(host, TWCharacterCommonParameterIDs::padPlayer().intensity, 0, 1, 0.6);
    boolean(host, "lowerEnabled", false);
    boolean(host, "upperEnabled", true);
    integer(host, "lowerPosition", 24, 96, 36);
    integer(host, "upperPosition", 24, 96, 72);
    integer(host, "upperVoicingStyle", 1, 10, 5);
    integer(host, "lowerVoicingStyle", 0, 3, 2);
    integer(host, "tieNotes", 0, 3, 1);
    real(host, "noteStartOffset", -50, 50, 10);
    real(host, "noteLengthOffset", -50, 50, 25);
}

} // namespace

namespace SampleCatalogue {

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
    const auto chosen = character(identifier);
    host.setCharacterType(chosen.characterType);
    host.setCurrentCharacter(chosen);
    storeRegion(host, chosen.characterType);
}

} // namespace SampleCatalogue

} // namespace sample_host

/*
 * Builds the generic page's list and the common-control identifiers for the two synth basses. A
 * single compile-time table marks each row as shared or as belonging to one bass; a filter turns
 * it into one list per bass and appends the debug pairs. The common identifiers are the same for
 * both, so both accessors hand out one object. Everything handed out is a function-local static,
 * built on first call and returned by reference.
 */
#include "performer/TWSynthBassParameterIDs.hpp"

#include <array>

namespace ZRTonewrightCore::TWParameterIDs {

namespace {

using ZRTonewrightUI::TWDemoParameterList;

// Says which list a row goes into. It also serves as the argument of listFor, where both would
// select only the shared rows and not the whole table.
enum class Basses { both, stepOnly, subOnly };

// Holds views and not strings so that the table can be constexpr; listFor makes the owning copies.
struct Row {
    Basses basses;
    std::string_view id;
    std::string_view name;
};

// One table in the generic page's order for both basses, so their shared rows cannot drift apart.
constexpr std::array rows{
    Row{Basses::both, SynthBassCommon::intensity, "Intensity"},
    Row{Basses::both, SynthBassCommon::rComp, "Complexity"},
    Row{Basses::both, SynthCommon::variation, "variation"},
    Row{Basses::both, SynthCommon::accentsFromChords, "accentsFromChords"},
    Row{Basses::stepOnly, SynthStepBass::addSubdivisions, "addSubdivisions"},
    Row{Basses::both, SynthBassCommon::manualPattern, "manualPattern"},
    Row{Basses::both, Common::manualModeEnabled, "Manual Pattern"},
    Row{Basses::stepOnly, SynthStepBass::randVariationLength, "randVariationLength"},
    Row{Basses::both, SynthBassCommon::mComp, "mComp"},
    Row{Basses::both, SynthBassCommon::oComp, "oComp"},
    Row{Basses::both, SynthBassCommon::noteLength, "noteLength"},
    Row{Basses::both, SynthBassCommon::lowestNote, "lowestNote"},
    Row{Basses::both, SynthBassCommon::highestNote, "highestNote"},
    Row{Basses::both, SynthBassCommon::fillsAmount, "fillsAmount"},
    Row{Basses::both, SynthBassCommon::fillsComp, "fillsComp"},
    Row{Basses::both, SynthBassCommon::manualFills, "manualFills"},
    Row{Basses::both, Common::follow, "Follow Mode"},
    Row{Basses::both, SynthBassCommon::swing, "swing"},
    Row{Basses::both, SynthBassCommon::swingType, "swingType"},
    Row{Basses::stepOnly, SynthStepBass::accentToVelocity, "accentToVelocity"},
    Row{Basses::stepOnly, SynthStepBass::accentToNoteLength, "accentToNoteLength"},
    Row{Basses::stepOnly, SynthStepBass::accentToMidiCC, "accentToMidiCC"},
    Row{Basses::stepOnly, SynthStepBass::accentCCNr, "accentCCNr"},
    Row{Basses::stepOnly, SynthStepBass::accentCCOffset, "accentCCOffset"},
    Row{Basses::both, SynthBassCommon::restart, "restart"},
    Row{Basses::stepOnly, SynthStepBass::transposeMode, "transposeMode"},
    Row{Basses::both, SynthBassCommon::rVar, "rVar"},
    Row{Basses::both, SynthBassCommon::oVar, "oVar"},
    Row{Basses::both, SynthBassCommon::mVar, "mVar"},
    Row{Basses::both, SynthBassCommon::humanize, "humanize"},
    Row{Basses::both, SynthBassCommon::pushPull, "pushPull"},
    Row{Basses::both, Slides::slidesAmount, "slidesAmount"},
    Row{Basses::both, Slides::slideLength, "slideLength"},
    Row{Basses::both, Slides::slideAutoLength, "slideAutoLength"},
    Row{Basses::both, SynthBassCommon::legatoProb, "legatoProb"},
    Row{Basses::both, Slides::slideStart, "slideStart"},
    Row{Basses::both, Slides::slidesCurve, "slidesCurve"},
    Row{Basses::both, Slides::sCurve, "sCurve"},
    Row{Basses::both, Slides::slideMode, "slideMode"},
    Row{Basses::both, Slides::midiMonoMode, "midiMonoMode"},
    Row{Basses::both, Slides::pitchBendRange, "pitchBendRange"},
    Row{Basses::subOnly, SynthSubBass::repeats, "repeats"},
    Row{Basses::subOnly, SynthSubBass::triplets, "triplets"},
    Row{Basses::subOnly, SynthSubBass::pumpAmount, "pumpingAmount"},
    Row{Basses::subOnly, SynthSubBass::pumpShape, "pumpingShape"},
    Row{Basses::subOnly, SynthSubBass::pumpCCTarget, "pumpCCTarget"},
    Row{Basses::subOnly, SynthSubBass::pumpOffset, "pumpOffset"},
};

// Keeps the table's order and skips the other bass's rows. Of the 47 rows, 33 are shared, 8 are
// for the step bass and 6 for the sub bass, which gives 33 + 8 = 41 or 33 + 6 = 39 own pairs.
TWDemoParameterList listFor(Basses bass) {
    TWDemoParameterList list;
    for (const auto& row : rows) {
        // The explicit std::string calls are needed because a string_view does not convert to a
        // string implicitly.
        if (row.basses == Basses::both || row.basses == bass) list.emplace_back(std::string(row.id), std::string(row.name));
    }
    // The debug pairs are copied after the loop so that they end the list. The copy happens once,
    // so the finished list does not depend on the source list afterwards.
    const auto& debug = commonDebugDemoParameters();
    list.insert(list.end(), debug.begin(), debug.end());
    return list;
}

// The basses have no dynamics control, so that identifier stays empty.
const ZRTonewrightUI::TWCharacterCommonParameterIDs& synthBassCommonParameterIDs() {
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // field moved there has to move here too. The two locks and the speed come from Common, and
    // the rest of the filled fields from SynthBassCommon.
    static const ZRTonewrightUI::TWCharacterCommonParameterIDs ids{
        .complexity = std::string(SynthBassCommon::rComp),
        .intensity = std::string(SynthBassCommon::intensity),
        .swing = std::string(SynthBassCommon::swing),
        .swingLock = std::string(Common::swingLock),
        .swingType = std::string(SynthBassCommon::swingType),
        .fillAmount = std::string(SynthBassCommon::fillsAmount),
        .fillLock = std::string(Common::fillLock),
        .fillComplexity = std::string(SynthBassCommon::fillsComp),
        .feel = std::string(SynthBassCommon::pushPull),
        .speed = std::string(Common::halfTimeDoubleTime),
        .dynamics = std::string(),
        .humanize = std::string(SynthBassCommon::humanize),
    };
    return ids;
}

} // namespace

namespace SynthStepBass {

// The static makes later calls cheap and keeps the returned reference valid; the language
// guarantees a single initialisation even when threads race for the first call.
const TWDemoParameterList& demoParameters() {
    static const TWDemoParameterList list = listFor(Basses::stepOnly);
    return list;
}

// Returns the very object that the sub bass returns, so a field that should differ between the
// basses would first need a second table.
const ZRTonewrightUI::TWCharacterCommonParameterIDs& commonParameterIDs() { return synthBassCommonParameterIDs(); }

} // namespace SynthStepBass

namespace SynthSubBass {

// Has its own static, so reading one bass's list does not build the other's.
const TWDemoParameterList& demoParameters() {
    static const TWDemoParameterList list = listFor(Basses::subOnly);
    return list;
}

const ZRTonewrightUI::TWCharacterCommonParameterIDs& commonParameterIDs() { return synthBassCommonParameterIDs(); }

} // namespace SynthSubBass

} // namespace ZRTonewrightCore::TWParameterIDs

/*
 * Builds the modulated pad's generic-page list and common-control identifiers. The player's own
 * pairs come first, named after the last part of their identifier except for two with a written
 * label; the LFO pairs and then the debug pairs follow. Both tables are made on the first call to
 * their accessor, kept for the rest of the run and returned by reference.
 */
#include "performer/TWSynthModulatedPadParameterIDs.hpp"

namespace ZRTonewrightCore::TWParameterIDs::SynthModulatedPad {

namespace {

using ZRTonewrightUI::TWDemoParameterList;

// A pair shown under the constant's member name, which is the text after the namespace.
ZRTonewrightUI::TWDemoParameter named(std::string_view id) {
    // Cuts after the last dot, so "pad.env.hold" (dot at index 7) is shown as "hold". The first
    // member always keeps the full identifier, because the short name alone need not be unique.
    const auto dot = id.rfind('.');
    return {std::string(id), std::string(dot == std::string_view::npos ? id : id.substr(dot + 1))};
}

} // namespace

const TWDemoParameterList& demoParameters() {
    namespace Keys = SynthKeysCommon;
    // Filled through a lambda so that the list can grow in steps and still end up const.
    static const TWDemoParameterList list = [] {
        TWDemoParameterList made{
            named(SynthCommon::accentsFromChords),
            named(autoAlignPhase),
            named(Keys::chordRoll),
            named(envAmount),
            named(envAttack),
            named(envAttackCurve),
            named(envHold),
            named(envDecay),
            named(envDecayCurve),
            named(envLengthType),
            named(Keys::envOffset),
            named(envPhase),
            named(Keys::envTarget),
            named(Keys::fillVariation),
            {std::string(Common::follow), "Follow Mode"},
            named(Keys::humanize),
            named(Keys::intensity),
            named(invertShape),
            named(Keys::lowerEnabled),
            named(Keys::lowerPosition),
            named(Keys::lowerVoicingStyle),
            {std::string(Common::manualModeEnabled), "Manual Pattern"},
            named(Keys::manualPattern),
            named(noteLengthOffset),
            named(noteStartOffset),
            named(Keys::phraseVariation),
            named(Keys::rComp),
            named(Keys::randVariationLength),
            named(Keys::swing),
            named(Keys::swingType),
            named(tieNotes),
            named(Keys::upperEnabled),
            named(Keys::upperPosition),
            named(Keys::upperVoicingStyle),
            named(SynthCommon::variation),
        };
        // Inserting at the end keeps the 35 own pairs at indexes 0 to 34, so the first LFO pair,
        // if there is one, lands at index 35. Swapping the two inserts would put the debug pairs
        // before the LFO pairs.
        const auto& lfo = lfoDemoParameters();
        made.insert(made.end(), lfo.begin(), lfo.end());
        const auto& debug = commonDebugDemoParameters();
        made.insert(made.end(), debug.begin(), debug.end());
        return made;
    }();
    return list;
}

const ZRTonewrightUI::TWCharacterCommonParameterIDs& commonParameterIDs() {
    namespace Keys = SynthKeysCommon;
    // Four fields are given no identifier: fillAmount, fillComplexity, feel and dynamics. The fill
    // lock is bound all the same. Naming the empty fields shows that they are left out on purpose,
    // and the entries must stay in the struct's declaration order.
    static const ZRTonewrightUI::TWCharacterCommonParameterIDs ids{
        .complexity = std::string(Keys::rComp),
        .intensity = std::string(Keys::intensity),
        .swing = std::string(Keys::swing),
        .swingLock = std::string(Common::swingLock),
        .swingType = std::string(Keys::swingType),
        .fillAmount = "",
        .fillLock = std::string(Common::fillLock),
        .fillComplexity = "",
        .feel = "",
        .speed = std::string(Common::halfTimeDoubleTime),
        .dynamics = "",
        .humanize = std::string(Keys::humanize),
    };
    return ids;
}

} // namespace ZRTonewrightCore::TWParameterIDs::SynthModulatedPad

/*
 * Builds the chord stabs' generic-page list and common-control identifiers from constants of three
 * kinds: the player's own, those shared by the synth keys, and the general ones. Most pairs get
 * their shown name cut from the identifier itself, and two have a written label. The list is
 * assembled in steps, because the LFO pairs sit in its middle and the debug pairs at its end. Both
 * tables are function-local statics returned by reference.
 */
#include "performer/TWSynthChordStabsParameterIDs.hpp"

namespace ZRTonewrightCore::TWParameterIDs::SynthChordStabs {

namespace {

using ZRTonewrightUI::TWDemoParameterList;

// A pair shown under the constant's member name, which is the text after the namespace.
ZRTonewrightUI::TWDemoParameter named(std::string_view id) {
    // The last dot counts, not the first: "synth.keys.swing" has it at index 10, so the name is
    // the text from index 11, "swing". An identifier without a dot is shown whole.
    const auto dot = id.rfind('.');
    return {std::string(id), std::string(dot == std::string_view::npos ? id : id.substr(dot + 1))};
}

// The two lists must be different objects, since a vector may not insert a range of its own
// elements.
void append(TWDemoParameterList& list, const TWDemoParameterList& more) { list.insert(list.end(), more.begin(), more.end()); }

} // namespace

const TWDemoParameterList& demoParameters() {
    namespace Keys = SynthKeysCommon;
    // The lambda lets the list be put together in several steps and still be initialised once as a
    // const static.
    static const TWDemoParameterList list = [] {
        TWDemoParameterList made{
            named(SynthCommon::accentsFromChords),
            named(Keys::chordRoll),
            named(dynamics),
            named(Keys::envOffset),
            named(Keys::envTarget),
            named(Keys::fillVariation),
            named(fillsAmount),
            named(fillsComp),
            {std::string(Common::follow), "Follow Mode"},
            named(Keys::humanize),
            named(Keys::intensity),
        };
        // The order of these appends is the order of the list: 11 own pairs, the LFO pairs, 21
        // more own pairs, then the debug pairs.
        append(made, lfoDemoParameters());
        // The braces make a temporary list that lives until the call ends, which is enough because
        // append copies its pairs.
        append(made, {
                         named(legatoTransitions),
                         named(Keys::lowerEnabled),
                         named(lowerPlayingStyle),
                         named(Keys::lowerPosition),
                         named(Keys::lowerVoicingStyle),
                         named(manualFills),
                         {std::string(Common::manualModeEnabled), "Manual Pattern"},
                         named(Keys::manualPattern),
                         named(noteLengthScale),
                         named(Keys::phraseVariation),
                         named(phrasing),
                         named(pushPull),
                         named(Keys::rComp),
                         named(Keys::randVariationLength),
                         named(Keys::swing),
                         named(Keys::swingType),
                         named(transitions),
                         named(Keys::upperEnabled),
                         named(Keys::upperPosition),
                         named(Keys::upperVoicingStyle),
                         named(Keys::variation),
                     });
        append(made, commonDebugDemoParameters());
        return made;
    }();
    return list;
}

const ZRTonewrightUI::TWCharacterCommonParameterIDs& commonParameterIDs() {
    namespace Keys = SynthKeysCommon;
    // All twelve fields get an identifier here. Unqualified names such as dynamics and pushPull
    // are looked up in this player's namespace first, while the Keys ones are shared.
    static const ZRTonewrightUI::TWCharacterCommonParameterIDs ids{
        .complexity = std::string(Keys::rComp),
        .intensity = std::string(Keys::intensity),
        .swing = std::string(Keys::swing),
        .swingLock = std::string(Common::swingLock),
        .swingType = std::string(Keys::swingType),
        .fillAmount = std::string(fillsAmount),
        .fillLock = std::string(Common::fillLock),
        .fillComplexity = std::string(fillsComp),
        .feel = std::string(pushPull),
        .speed = std::string(Common::halfTimeDoubleTime),
        .dynamics = std::string(dynamics),
        .humanize = std::string(Keys::humanize),
    };
    return ids;
}

} // namespace ZRTonewrightCore::TWParameterIDs::SynthChordStabs

/*
 * Fills one identifier set per player from compile-time constants. A template copies the seven
 * names that come from a player's namespace, adds the two locks and the speed parameter from the
 * common namespace, and takes swing and swing type as arguments. Each accessor keeps its result in
 * a function-local static and returns a reference to it.
 */
#include "performer/TWCharacterCommonParameterIDs.hpp"

#include "performer/TWPlayerParameterIDs.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Core = TWParameterIDs::Common;

// The players share the shape of their preset; they differ in swing and in the swing type.
template <class Space>
TWCharacterCommonParameterIDs preset(std::string_view swing, std::string_view swingType) {
    // Designated initializers must follow the declaration order of the struct. A field left out
    // here would compile and become an empty identifier, so a new field needs a line here too.
    return TWCharacterCommonParameterIDs{
        .complexity = std::string(Space::rComp),
        .intensity = std::string(Space::intensity),
        .swing = std::string(swing),
        .swingLock = std::string(Core::swingLock),
        .swingType = std::string(swingType),
        .fillAmount = std::string(Space::fillsAmount),
        .fillLock = std::string(Core::fillLock),
        .fillComplexity = std::string(Space::fillsComp),
        .feel = std::string(Space::pushPull),
        .speed = std::string(Core::halfTimeDoubleTime),
        .dynamics = std::string(Space::dynamics),
        .humanize = std::string(Space::humanize),
    };
}

// Namespaces cannot be template arguments; these structs name their members.
#define TW_PRESET_SPACE(Name)                                                                                 \
    struct Name##Space {                                                                                      \
        static constexpr std::string_view rComp = TWParameterIDs::Name::rComp;                                \
        static constexpr std::string_view intensity = TWParameterIDs::Name::intensity;                        \
        static constexpr std::string_view fillsAmount = TWParameterIDs::Name::fillsAmount;                    \
        static constexpr std::string_view fillsComp = TWParameterIDs::Name::fillsComp;                        \
        static constexpr std::string_view pushPull = TWParameterIDs::Name::pushPull;                          \
        static constexpr std::string_view dynamics = TWParameterIDs::Name::dynamics;                          \
        static constexpr std::string_view humanize = TWParameterIDs::Name::humanize;                          \
    };
// A namespace listed here must declare all seven names, or the expansion fails to compile.
TW_PRESET_SPACE(AcousticDrummerV2)
TW_PRESET_SPACE(ElectronicDrummerV2)
TW_PRESET_SPACE(PercussionDrummerV2)
TW_PRESET_SPACE(AcousticPiano)
TW_PRESET_SPACE(ElectricBass)
#undef TW_PRESET_SPACE

} // namespace

// This player and the electric bass have a swing type parameter of their own; the other four
// presets use the common one.
const TWCharacterCommonParameterIDs& TWCharacterCommonParameterIDs::acousticDrummerV2() {
    // Initialization of a local static runs once even when several threads arrive together, and
    // the returned reference stays valid until static objects are destroyed at exit.
    static const auto ids = preset<AcousticDrummerV2Space>(TWParameterIDs::AcousticDrummerV2::swing,
                                                           TWParameterIDs::AcousticDrummerV2::swingType);
    return ids;
}

const TWCharacterCommonParameterIDs& TWCharacterCommonParameterIDs::electronicDrummerV2() {
    static const auto ids = preset<ElectronicDrummerV2Space>(TWParameterIDs::ElectronicDrummerV2::swing, Core::swingType);
    return ids;
}

const TWCharacterCommonParameterIDs& TWCharacterCommonParameterIDs::percussionDrummerV2() {
    static const auto ids = preset<PercussionDrummerV2Space>(TWParameterIDs::PercussionDrummerV2::swing, Core::swingType);
    return ids;
}

const TWCharacterCommonParameterIDs& TWCharacterCommonParameterIDs::acousticPiano() {
    static const auto ids = preset<AcousticPianoSpace>(TWParameterIDs::AcousticPiano::swing, Core::swingType);
    return ids;
}

const TWCharacterCommonParameterIDs& TWCharacterCommonParameterIDs::padPlayer() {
    // Only swing comes from the pad player's own namespace; the seven names of the space are those
    // of the acoustic piano. A change to the piano's identifiers therefore changes this preset
    // too, and the two sets differ in no field but swing.
    static const auto ids = preset<AcousticPianoSpace>(TWParameterIDs::PadPlayer::swing, Core::swingType);
    return ids;
}

const TWCharacterCommonParameterIDs& TWCharacterCommonParameterIDs::electricBass() {
    // Both arguments are string views, so swapping swing and swing type would compile unnoticed.
    static const auto ids = preset<ElectricBassSpace>(TWParameterIDs::ElectricBass::swing,
                                                      TWParameterIDs::ElectricBass::swingType);
    return ids;
}

} // namespace ZRTonewrightUI

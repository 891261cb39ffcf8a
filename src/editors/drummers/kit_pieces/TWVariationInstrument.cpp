// The two players' kit-piece tables. Both use the same setup keys and parameter strings, each
// from its own player's identifiers.
#include "performer/TWVariationInstrument.hpp"

#include "performer/TWPlayerParameterIDs.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Electronic = ZRTonewrightCore::TWParameterIDs::ElectronicDrummerV2;
namespace Percussion = ZRTonewrightCore::TWParameterIDs::PercussionDrummerV2;

// Turns one kit piece's identifiers into owned strings, so that the result does not depend on the
// storage behind the views. The enabled, minimum and maximum arguments have the same type, so
// swapping two of them still compiles and would tie a control to the wrong parameter. Their order
// has to match the fields of the returned struct.
TWVariationInstrument instrument(const char* setupKey, std::string_view enabled, std::string_view minimum,
                                 std::string_view maximum) {
    return {setupKey, std::string(enabled), std::string(minimum), std::string(maximum)};
}

} // namespace

// One kit piece of one player: its setup key and the player's three parameters of that piece.
#define TW_KIT_PIECE(player, Ids, lane, lower, key)                                                                  \
    const TWVariationInstrument& TWVariationInstrument::player##lane() {                                              \
        static const TWVariationInstrument piece =                                                                    \
            instrument(key, Ids::lower##Enabled, Ids::lower##CompEditorMin, Ids::lower##CompEditorMax);               \
        return piece;                                                                                                 \
    }

// Writes out one player's whole table: nine pieces, three groups and the full list. With
// electronicDrummer and Electronic, the A1 line becomes electronicDrummerA1(), with setup key "0"
// and the parameters Electronic::a1Enabled, Electronic::a1CompEditorMin and
// Electronic::a1CompEditorMax. The keys follow the order of the full list, so its element at index
// 4 is B2 with key "4". That key is what the mute-button setup is searched for, so renumbering a
// piece would give it another piece's glyph. The groups and the full list hold copies of the
// pieces.
#define TW_KIT_PIECES(player, Ids)                                                                                    \
    TW_KIT_PIECE(player, Ids, A1, a1, "0")                                                                            \
    TW_KIT_PIECE(player, Ids, A2, a2, "1")                                                                            \
    TW_KIT_PIECE(player, Ids, A3, a3, "2")                                                                            \
    TW_KIT_PIECE(player, Ids, B1, b1, "3")                                                                            \
    TW_KIT_PIECE(player, Ids, B2, b2, "4")                                                                            \
    TW_KIT_PIECE(player, Ids, B3, b3, "5")                                                                            \
    TW_KIT_PIECE(player, Ids, C1, c1, "6")                                                                            \
    TW_KIT_PIECE(player, Ids, C2, c2, "7")                                                                            \
    TW_KIT_PIECE(player, Ids, C3, c3, "8")                                                                            \
    const std::vector<TWVariationInstrument>& TWVariationInstrument::player##GroupA() {                               \
        static const std::vector<TWVariationInstrument> group{player##A1(), player##A2(), player##A3()};              \
        return group;                                                                                                 \
    }                                                                                                                 \
    const std::vector<TWVariationInstrument>& TWVariationInstrument::player##GroupB() {                               \
        static const std::vector<TWVariationInstrument> group{player##B1(), player##B2(), player##B3()};              \
        return group;                                                                                                 \
    }                                                                                                                 \
    const std::vector<TWVariationInstrument>& TWVariationInstrument::player##GroupC() {                               \
        static const std::vector<TWVariationInstrument> group{player##C1(), player##C2(), player##C3()};              \
        return group;                                                                                                 \
    }                                                                                                                 \
    const std::vector<TWVariationInstrument>& TWVariationInstrument::player##All() {                                  \
        static const std::vector<TWVariationInstrument> all{player##A1(), player##A2(), player##A3(),                 \
                                                            player##B1(), player##B2(), player##B3(),                 \
                                                            player##C1(), player##C2(), player##C3()};                \
        return all;                                                                                                   \
    }

// Each use creates a separate set of functions whose tables are built on first call. A group calls
// its pieces' functions and so finds them ready, whatever is asked for first. Both players have
// the keys "0" to "8", so a key alone does not tell which player a piece belongs to; the parameter
// strings do. The helper macro is expanded here and not where the table macro is defined, so both
// must stay defined until after these lines.
TW_KIT_PIECES(electronicDrummer, Electronic)
TW_KIT_PIECES(percussion, Percussion)

#undef TW_KIT_PIECES
#undef TW_KIT_PIECE

} // namespace ZRTonewrightUI

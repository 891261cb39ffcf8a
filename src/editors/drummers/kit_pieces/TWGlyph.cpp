/*
 * Defines the fixed set of kit-piece glyphs and finds them by name. The macro makes one accessor
 * per glyph, the catalogue copies the accessors' results into a list, and the index is filled from
 * that list, so a lookup passes through all three. The first lookup by name therefore creates
 * every glyph and reads every spoken name at once. After that the texts stay as they were read,
 * even if the host's language were to change while the process runs.
 */
#include "editors/drummers/kit_pieces/TWGlyph.hpp"

#include "texts/LocStringsGlyphDescription.hpp"

namespace ZRTonewrightUI {

// The spoken name is read when the glyph is first used, as the host's bundle then gives it.
#define TW_GLYPH(member, glyphName, icon, text)                                                   \
    const TWGlyph& TWGlyph::member() {                                                             \
        static const TWGlyph glyph{glyphName, icon, LocStrings::GlyphDescription::text()};          \
        return glyph;                                                                               \
    }

// The lookup name and the image name are separate and often differ, so neither can be derived from
// the other. For example "claps" draws "Icon_e_handclap", "kick01" draws "Icon_e_kick2" and
// "woodblock" draws "Icon_e_claves", while "woodblock02" draws "Icon_e_woodblock". The second
// argument has to match the setup's spelling exactly, and the last one names a function of the
// text table.
TW_GLYPH(agogo, "agogo", "Icon_e_agogo", agogo)
TW_GLYPH(bassdrops, "bassdrops", "Icon_e_bassdrops_right", bassdrops)
TW_GLYPH(bleep, "bleep", "Icon_e_bleep1", bleep)
TW_GLYPH(bongos, "bongos", "Icon_e_bongos", bongos)
TW_GLYPH(boom, "boom", "Icon_e_boom", boom)
TW_GLYPH(cabasa, "cabasa", "Icon_e_cabasa", cabasa)
TW_GLYPH(cajon, "cajon", "Icon_e_cajon", cajon)
TW_GLYPH(castanets, "castanets", "Icon_e_castanets", castanets)
TW_GLYPH(chimes, "chimes", "Icon_e_chimes", chimes)
TW_GLYPH(claps, "claps", "Icon_e_handclap", claps)
TW_GLYPH(congas, "congas", "Icon_e_congas", congas)
TW_GLYPH(crash, "crash", "Icon_e_crash", crash)
TW_GLYPH(cowbell, "cowbell", "Icon_e_cowbell", cowbell)
TW_GLYPH(footstomp, "footstomp", "Icon_e_footstomp", footstomp)
TW_GLYPH(fxmisc, "fxmisc", "Icon_e_fxmisc", fxmisc)
TW_GLYPH(hihatclosed, "hihatclosed", "Icon_e_closed", hihatclosed)
TW_GLYPH(hihatopen, "hihatopen", "Icon_e_hihatopen", hihatopen)
TW_GLYPH(jamBlock, "jamBlock", "Icon_e_jamblock", jamblock)
TW_GLYPH(kick01, "kick01", "Icon_e_kick2", kick01)
TW_GLYPH(lowtom, "lowtom", "Icon_e_lowtom", lowtom)
TW_GLYPH(percussionmisc, "percussionmisc", "Icon_e_percussionmisc", percussionmisc)
TW_GLYPH(ride, "ride", "Icon_e_ride", ride)
TW_GLYPH(rimclick, "rimclick", "Icon_e_rimclick", rimclick)
TW_GLYPH(riser, "riser", "Icon_e_riser", riser)
TW_GLYPH(shaker, "shaker", "Icon_e_shaker", shaker)
TW_GLYPH(shaker02, "shaker02", "Icon_e_shaker2", shaker02)
TW_GLYPH(shekere, "shekere", "Icon_e_shekere", shekere)
TW_GLYPH(siren, "siren", "Icon_e_siren", siren)
TW_GLYPH(sleighbells, "sleighbells", "Icon_e_sleighbells", sleighbells)
TW_GLYPH(snare01, "snare01", "Icon_e_snare2", snare01)
TW_GLYPH(swoosh, "swoosh", "Icon_e_swoosh", swoosh)
TW_GLYPH(tambourine, "tambourine", "Icon_e_tambourine", tambourine)
TW_GLYPH(timbales, "timbales", "Icon_e_timbales", timbales)
TW_GLYPH(triangle, "triangle", "Icon_e_triangel", triangle)
TW_GLYPH(woodblock, "woodblock", "Icon_e_claves", woodblock)
TW_GLYPH(woodblock02, "woodblock02", "Icon_e_woodblock", woodblock02)
TW_GLYPH(zap, "zap", "Icon_e_zap", zap)

#undef TW_GLYPH

const std::vector<TWGlyph>& TWGlyph::catalogue() {
    // A glyph added above must be added here too: its own accessor would work without this entry,
    // but a lookup by name would not find it. The list holds copies, so its elements are not the
    // same objects as those the accessors return.
    static const std::vector<TWGlyph> glyphs{
        TWGlyph::agogo(),
        TWGlyph::bassdrops(),
        TWGlyph::bleep(),
        TWGlyph::bongos(),
        TWGlyph::boom(),
        TWGlyph::cabasa(),
        TWGlyph::cajon(),
        TWGlyph::castanets(),
        TWGlyph::chimes(),
        TWGlyph::claps(),
        TWGlyph::congas(),
        TWGlyph::crash(),
        TWGlyph::cowbell(),
        TWGlyph::footstomp(),
        TWGlyph::fxmisc(),
        TWGlyph::hihatclosed(),
        TWGlyph::hihatopen(),
        TWGlyph::jamBlock(),
        TWGlyph::kick01(),
        TWGlyph::lowtom(),
        TWGlyph::percussionmisc(),
        TWGlyph::ride(),
        TWGlyph::rimclick(),
        TWGlyph::riser(),
        TWGlyph::shaker(),
        TWGlyph::shaker02(),
        TWGlyph::shekere(),
        TWGlyph::siren(),
        TWGlyph::sleighbells(),
        TWGlyph::snare01(),
        TWGlyph::swoosh(),
        TWGlyph::tambourine(),
        TWGlyph::timbales(),
        TWGlyph::triangle(),
        TWGlyph::woodblock(),
        TWGlyph::woodblock02(),
        TWGlyph::zap(),
    };
    return glyphs;
}

const std::map<std::string, TWGlyph, std::less<>>& TWGlyph::catalogueByName() {
    static const auto byName = [] {
        std::map<std::string, TWGlyph, std::less<>> glyphs;
        // If two glyphs shared a name, emplace would keep the earlier one in catalogue order and
        // drop the later one silently.
        for (const auto& glyph : catalogue()) glyphs.emplace(glyph.name, glyph);
        return glyphs;
    }();
    return byName;
}

std::optional<TWVariationGlyphDescription> TWGlyph::glyphDescription(std::string_view named) {
    const auto& glyphs = catalogueByName();
    // The map's transparent comparison lets the string view be searched for directly, without
    // building a temporary string. The key is the glyph name: "jamBlock" is found, while
    // "jamblock" and "Icon_e_jamblock" both give no result.
    const auto found = glyphs.find(named);
    if (found == glyphs.end()) return std::nullopt;
    return found->second.glyphDescription();
}

} // namespace ZRTonewrightUI

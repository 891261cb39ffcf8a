/*
 * Defines the glyph names with the same macro as the library's own texts; nothing here selects the
 * host's bundle.
 */
#include "texts/LocStringsGlyphDescription.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::GlyphDescription {

namespace {
constexpr std::string_view group = "LocStrings.GlyphDescription";
} // namespace

// Numbers belong to the name: shaker and shaker02 are two entries, and kick01 keeps its 01 though
// no other kick stands beside it.
TW_TEXT(agogo)
TW_TEXT(bassdrops)
TW_TEXT(bleep)
TW_TEXT(bongos)
TW_TEXT(boom)
TW_TEXT(cabasa)
TW_TEXT(cajon)
TW_TEXT(castanets)
TW_TEXT(chimes)
TW_TEXT(claps)
TW_TEXT(congas)
TW_TEXT(crash)
TW_TEXT(cowbell)
TW_TEXT(footstomp)
TW_TEXT(fxmisc)
TW_TEXT(hihatclosed)
TW_TEXT(hihatopen)
TW_TEXT(jamblock)
TW_TEXT(kick01)
TW_TEXT(lowtom)
TW_TEXT(percussionmisc)
TW_TEXT(ride)
TW_TEXT(rimclick)
TW_TEXT(riser)
TW_TEXT(shaker)
TW_TEXT(shaker02)
TW_TEXT(shekere)
TW_TEXT(siren)
TW_TEXT(sleighbells)
TW_TEXT(snare01)
TW_TEXT(swoosh)
TW_TEXT(tambourine)
TW_TEXT(timbales)
TW_TEXT(triangle)
TW_TEXT(woodblock)
TW_TEXT(woodblock02)
TW_TEXT(zap)

} // namespace ZRTonewrightUI::LocStrings::GlyphDescription

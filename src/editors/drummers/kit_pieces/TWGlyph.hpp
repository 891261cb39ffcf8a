#pragma once
// The kit-piece glyphs the editor knows: the name a character's mute-button setup uses, the image
// of the library's bundle it draws and the name it speaks. Each glyph, the list and the index by
// name are made once, on first use, and never change.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "binding/TWVariationGlyphDescription.hpp"

namespace ZRTonewrightUI {

struct TWGlyph {
    std::string name;
    std::string iconName;
    std::string accessibilityLabel;

    TWVariationGlyphDescription glyphDescription() const { return {iconName, accessibilityLabel}; }

    static const TWGlyph& agogo();
    static const TWGlyph& bassdrops();
    static const TWGlyph& bleep();
    static const TWGlyph& bongos();
    static const TWGlyph& boom();
    static const TWGlyph& cabasa();
    static const TWGlyph& cajon();
    static const TWGlyph& castanets();
    static const TWGlyph& chimes();
    static const TWGlyph& claps();
    static const TWGlyph& congas();
    static const TWGlyph& crash();
    static const TWGlyph& cowbell();
    static const TWGlyph& footstomp();
    static const TWGlyph& fxmisc();
    static const TWGlyph& hihatclosed();
    static const TWGlyph& hihatopen();
    static const TWGlyph& jamBlock();
    static const TWGlyph& kick01();
    static const TWGlyph& lowtom();
    static const TWGlyph& percussionmisc();
    static const TWGlyph& ride();
    static const TWGlyph& rimclick();
    static const TWGlyph& riser();
    static const TWGlyph& shaker();
    static const TWGlyph& shaker02();
    static const TWGlyph& shekere();
    static const TWGlyph& siren();
    static const TWGlyph& sleighbells();
    static const TWGlyph& snare01();
    static const TWGlyph& swoosh();
    static const TWGlyph& tambourine();
    static const TWGlyph& timbales();
    static const TWGlyph& triangle();
    static const TWGlyph& woodblock();
    static const TWGlyph& woodblock02();
    static const TWGlyph& zap();

    // Every glyph above, in that order.
    static const std::vector<TWGlyph>& catalogue();
    static const std::map<std::string, TWGlyph, std::less<>>& catalogueByName();

    // What the glyph of exactly this name (case counts) shows; none for a name the catalogue lacks.
    static std::optional<TWVariationGlyphDescription> glyphDescription(std::string_view named);
};

} // namespace ZRTonewrightUI

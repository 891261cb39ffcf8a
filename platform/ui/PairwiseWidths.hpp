#pragma once
// Printable characters that a font shapes pairwise: in a text of only such characters no
// substitution can start (nothing but their nominal glyphs is ever in the buffer) and the only
// positioning that can start is pair kerning that changes the first glyph's advance alone. The
// width of each glyph is then decided by its character and the next one: its advance and the
// pair kerning of the two. Those are worked out from the font where its tables allow (see
// PairAdjustments.hpp), else widths seen in one shaping hold in any other text of these
// characters; either way a text whose pairs are all known needs no shaping call.
//
// Read from the font's layout tables for the lookups the shaper runs on a left-to-right text of
// one script, the context's language and the font's features (monospaced digits add theirs).

#include <pango/pango.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "ui/PlainTextLine.hpp"

namespace ui::pango {

class PairwiseWidths {
public:
    static constexpr std::size_t characters = lastPrintable - firstPrintable + 1;

    // What the font's tables allow; no character when they cannot be read or hold tables of a
    // kind this does not read (state machines, legacy kerning, tracking). The widths of every pair
    // are worked out from the font's advances and pair kerning where the tables read are all of
    // kinds this reads as the shaper does; otherwise they are learned from shapings.
    enum class Source { font, shapings };
    PairwiseWidths(PangoFont* font, const PrintableGlyphs& glyphs, hb_script_t script, bool tabular, Source source = Source::font);

    // Whether the widths of pairs were worked out from the font.
    bool computed() const { return computed_; }

    // Any byte may be asked: those outside the printable characters never are pairwise.
    bool shapesPairwise(unsigned char character) const {
        return usable_ && character >= firstPrintable && character <= lastPrintable && pairwise_[character - firstPrintable];
    }

    // The glyph widths of a text of pairwise characters, when every pair of it was seen; written
    // into the geometry of `glyphs` (one a character).
    bool widthsOf(std::string_view text, PangoGlyphInfo* glyphs) const;
    // Learns from a shaping of a text of pairwise characters (one nominal glyph a character, as
    // the tables promise). A width that disagrees with one seen or worked out before means the
    // tables were misread: nothing is answered from this font again.
    void learn(std::string_view text, const PangoGlyphString& glyphs, const PrintableGlyphs& nominal);

private:
    static std::size_t slot(unsigned char character, std::optional<unsigned char> next) {
        return (character - firstPrintable) * (characters + 1) + (next ? *next - firstPrintable : characters);
    }

    bool computeWidths(hb_font_t* shaper, const PrintableGlyphs& glyphs, const hb_set_t* positionings);

    bool usable_ = false;
    bool computed_ = false;
    std::bitset<characters> pairwise_;
    // Pango units; 0 where not known yet (a glyph of no width or less is never learned).
    std::unique_ptr<std::array<int, characters * (characters + 1)>> widths_;
};

// The characters of `glyphs` (by character, from the first printable) that the face's tables
// leave to pair kerning alone when a shaping runs the lookups listed of its substitutions and its
// positionings; none when a table cannot be read.
std::bitset<PairwiseWidths::characters> pairwiseCharacters(hb_face_t* face, const PrintableGlyphs& glyphs, const hb_set_t* substitutions,
                                                           const hb_set_t* positionings);

} // namespace ui::pango

#pragma once
// Texts that one shaping call lays out exactly as a PangoLayout does: one run of printable ASCII
// in a font that has every one of its characters. Such a text is one item of one font, so
// itemizing, breaking and building lines (most of what a short label costs) tell nothing that
// the shaping does not; whether it fits a width is up to the caller.

#include <pango/pango.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/Font.hpp"

namespace ui::pango {

inline constexpr unsigned char firstPrintable = 0x20, lastPrintable = 0x7e;
// A font's glyph of each printable character, by itself; 0 where it has none.
using PrintableGlyphs = std::array<PangoGlyph, lastPrintable - firstPrintable + 1>;

struct PlainTextLine {
    const PangoGlyphString* glyphs = nullptr; // the process's, shaped again by the next call of another text
    PangoFont* font = nullptr;                // kept for the process
    PangoRectangle logical{};                 // the line's logical extents, as the layout's
    const PrintableGlyphs* nominal = nullptr; // the font's, kept for the process
};

// Call with lock() held. None when the text is not such a text (empty ones included). A text
// whose characters the font shapes pairwise, and whose pairs' widths are worked out from the
// font or were shown by earlier shapings, is not shaped (see PairwiseWidths.hpp).
std::optional<PlainTextLine> shapePlainTextLine(std::string_view text, const Font& font, DynamicTypeSize typeSize);

// Call with lock() held, with a line of a layout that is drawn: when it is a plain line whose
// widths were answered from pairs, its shaping must agree with them (see PairwiseWidths::learn).
void checkDrawnLine(PangoLayoutLine* line);

// Plain lines measured from the widths of their pairs, without a shaping call, so far.
std::uint64_t pairedTextCount();

} // namespace ui::pango

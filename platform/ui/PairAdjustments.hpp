#pragma once
// What a font's pair kerning adds to the advance of the first glyph of each pair of printable
// characters, read from its GPOS pair lookups as the shaper applies them: in a lookup the first
// subtable that takes the pair decides it, and the lookups' adjustments add up.

#include <hb.h>

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/PlainTextLine.hpp"

namespace ui::pango {

inline constexpr std::size_t printableCount = lastPrintable - firstPrintable + 1;

// The pairs a lookup adjusts (by first character, then second, from the first printable: first *
// printableCount + second), each with its adjustment in font units. Lookups are kept apart
// because the shaper scales each adjustment by itself.
struct PairAdjustment {
    std::uint16_t pair;
    std::int16_t value;
};
using PairAdjustmentTable = std::vector<PairAdjustment>;

// Only for pairs of `pairwise` characters, whose lookups are known to be pair kerning of the first
// advance alone. None when a table read is one the shaper may read otherwise than this: cut,
// unsorted, overlapping, or of a format this does not read.
std::optional<std::vector<PairAdjustmentTable>> pairAdjustments(hb_face_t* face, const PrintableGlyphs& glyphs,
                                                                const std::bitset<printableCount>& pairwise, const hb_set_t* positionings);

} // namespace ui::pango

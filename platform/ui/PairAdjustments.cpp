/*
 * Turns the pair positioning lookups of a font's GPOS table into sparse tables of advance
 * adjustments, one table per lookup. pairAdjustments walks the lookups and hands each subtable to
 * a PairReader, which checks its order and bounds before it believes a value. Two grids pass
 * through the subtables of a lookup: the values, and which pairs have been decided, so that the
 * first subtable to take a pair settles it. Doubt anywhere clears one shared flag, and the whole
 * result is then dropped rather than returned in part.
 */
#include "ui/PairAdjustments.hpp"

#include <hb-ot.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "ui/FontTable.hpp"

namespace ui::pango {
namespace {

// GPOS lookup types: pair positioning, and the extension that wraps another type behind a 32-bit
// offset.
constexpr unsigned pairPositioning = 2, positioningExtension = 9;
constexpr unsigned xAdvance = 0x0004;

// Lives for one face and one set of characters. Once exact is false nothing sets it back, and
// pairAdjustments answers nothing.
struct PairReader {
    FontTable& table;
    const GlyphCharacters& glyphs;
    const std::bitset<printableCount>& pairwise;
    bool exact = true;
    std::map<std::size_t, std::array<std::uint16_t, printableCount>> classTables; // by class definition

    // Row by first character, column by second. Both are single bytes, so there are at most 256 *
    // 256 slots and the highest, 65535, still fits the 16 bits of PairAdjustment::pair.
    static std::size_t pair(unsigned char first, unsigned char second) {
        return (first - firstPrintable) * printableCount + (second - firstPrintable);
    }

    // The shaper finds glyphs in coverages and class ranges by binary search: only glyphs or
    // ranges in ascending order, apart, are found as this finds them.
    bool ascendingRanges(std::size_t at, unsigned count) {
        const unsigned char* records = table.span(at, 6 * std::size_t{count});
        if (!records) return false;
        // Starts below zero so that glyph 0 may come first.
        long previous = -1;
        for (unsigned range = 0; range < count; ++range, records += 6) {
            const long first = FontTable::u16(records), last = FontTable::u16(records + 2);
            // Ranges may not even touch on a shared glyph: 5 to 9 followed by 9 to 12 is refused,
            // 5 to 9 followed by 10 to 12 passes.
            if (first <= previous || last < first) return false;
            previous = last;
        }
        return true;
    }

    // Format 1 is a list of glyphs, format 2 a list of ranges; any other format leaves no glyph
    // list and is refused like a cut one.
    bool ascendingCoverage(std::size_t at) {
        const unsigned format = table.u16(at), count = table.u16(at + 2);
        if (format == 2) return ascendingRanges(at + 4, count);
        const unsigned char* glyphIds = format == 1 ? table.span(at + 4, 2 * std::size_t{count}) : nullptr;
        if (!glyphIds) return false;
        long previous = -1;
        for (unsigned index = 0; index < count; ++index, glyphIds += 2) {
            const long glyph = FontTable::u16(glyphIds);
            if (glyph <= previous) return false;
            previous = glyph;
        }
        return true;
    }

    // The class of each printable character's glyph; none when the table is not read as the shaper reads it.
    const std::array<std::uint16_t, printableCount>* classesOf(std::size_t at) {
        // A map keeps its elements in place as it grows, so a pointer returned earlier stays good
        // while another class definition is added; classPairs holds two at once.
        if (auto known = classTables.find(at); known != classTables.end()) return &known->second;
        std::array<std::uint16_t, printableCount> classes;
        // A glyph the definition does not mention is of class 0.
        classes.fill(0);
        const unsigned format = table.u16(at);
        if (format == 1) {
            const unsigned start = table.u16(at + 2), count = table.u16(at + 4);
            if (!table.holds(at + 6, 2 * std::size_t{count})) return nullptr;
            // The difference is the glyph's place in the class array: with start 36 and count 3,
            // glyph 38 reads entry 2 and glyph 39 ends the loop.
            for (auto entry = glyphs.firstOf(start); entry != glyphs.sorted.end() && entry->first - start < count; ++entry)
                classes[entry->second - firstPrintable] = static_cast<std::uint16_t>(table.u16(at + 6 + 2 * (entry->first - start)));
        } else if (format == 2) {
            const unsigned count = table.u16(at + 2);
            if (!ascendingRanges(at + 4, count)) return nullptr;
            // Ranges and glyphs both ascend: one pass over the two.
            const unsigned char* records = table.span(at + 4, 6 * std::size_t{count});
            auto entry = glyphs.sorted.begin();
            for (unsigned range = 0; records && range < count && entry != glyphs.sorted.end(); ++range, records += 6) {
                const unsigned first = FontTable::u16(records), last = FontTable::u16(records + 2);
                while (entry != glyphs.sorted.end() && entry->first < first) ++entry;
                for (; entry != glyphs.sorted.end() && entry->first <= last; ++entry)
                    classes[entry->second - firstPrintable] = static_cast<std::uint16_t>(FontTable::u16(records + 4));
            }
        } else {
            return nullptr;
        }
        // Asked before the table is kept, so that classes from a failed read never enter the
        // cache.
        if (!table.readable()) return nullptr;
        return &classTables.emplace(at, classes).first->second;
    }

    // Pairs listed by their first glyph's pair set.
    void glyphPairs(std::size_t subtable, std::size_t coverage, unsigned valueSize, std::vector<std::int16_t>& values, std::vector<bool>& taken) {
        const unsigned sets = table.u16(subtable + 8);
        if (!table.holds(subtable + 10, 2 * std::size_t{sets})) return void(exact = false);
        // A record is the second glyph and its value, if there is one: 4 bytes with an advance, 2
        // without.
        const std::size_t recordSize = 2 + valueSize;
        forEachCovered(table, coverage, glyphs, [&](unsigned char first, unsigned index) {
            if (!pairwise[first - firstPrintable]) return false;
            const unsigned offset = index < sets ? table.u16(subtable + 10 + 2 * index) : 0;
            // The assignment yields false, so the callback answers true exactly where exactness is
            // lost. A covered glyph without a pair set counts as such a case.
            if (offset == 0) return !(exact = false);
            const std::size_t set = subtable + offset;
            const unsigned count = table.u16(set);
            const unsigned char* records = table.span(set + 2, count * recordSize);
            if (!records) return !(exact = false);
            long previous = -1;
            for (unsigned record = 0; record < count; ++record, records += recordSize) {
                const long glyph = FontTable::u16(records);
                if (glyph <= previous) return !(exact = false);
                previous = glyph;
                if (!glyphs.has(static_cast<hb_codepoint_t>(glyph))) continue;
                // Several characters may share one glyph, and each of them gets the pair.
                for (auto entry = glyphs.firstOf(static_cast<hb_codepoint_t>(glyph)); entry != glyphs.sorted.end() && entry->first == glyph; ++entry) {
                    const std::size_t slot = pair(first, entry->second);
                    if (!pairwise[entry->second - firstPrintable] || taken[slot]) continue;
                    // Marked even when the value is 0: a listed pair is decided, and a later
                    // subtable must not add to it.
                    taken[slot] = true;
                    // The 16 bits are read unsigned and are a signed number: 65486 becomes -50.
                    values[slot] = static_cast<std::int16_t>(valueSize ? FontTable::u16(records + 2) : 0);
                }
            }
            return false;
        });
    }

    // Pairs by the classes of their glyphs: the subtable takes every pair whose classes it has.
    void classPairs(std::size_t subtable, std::size_t coverage, unsigned valueSize, std::vector<std::int16_t>& values, std::vector<bool>& taken) {
        const unsigned firstOffset = table.u16(subtable + 8), secondOffset = table.u16(subtable + 10);
        const unsigned firstClasses = table.u16(subtable + 12), secondClasses = table.u16(subtable + 14);
        const std::size_t records = subtable + 16;
        if (firstOffset == 0 || secondOffset == 0 || !table.holds(records, std::size_t{firstClasses} * secondClasses * valueSize))
            return void(exact = false);
        const auto* firsts = classesOf(subtable + firstOffset);
        const auto* seconds = firsts ? classesOf(subtable + secondOffset) : nullptr;
        if (!seconds) return void(exact = false);
        // The pairwise second characters this subtable has a class of.
        std::vector<std::pair<unsigned char, unsigned>> classed;
        // Worked out once, since the same second characters serve every covered first one.
        for (const auto& [glyph, second] : glyphs.sorted) {
            const unsigned secondClass = (*seconds)[second - firstPrintable];
            if (pairwise[second - firstPrintable] && secondClass < secondClasses) classed.emplace_back(second, secondClass);
        }
        forEachCovered(table, coverage, glyphs, [&](unsigned char first, unsigned) {
            const unsigned firstClass = (*firsts)[first - firstPrintable];
            // A class past the subtable's count leaves the pair untaken, open to the next
            // subtable.
            if (!pairwise[first - firstPrintable] || firstClass >= firstClasses) return false;
            // Rows are first classes, columns second classes. With 5 second classes and 2-byte
            // values, first class 3 starts 30 bytes in, and second class 4 is 8 bytes further.
            const unsigned char* row = valueSize ? table.span(records + std::size_t{firstClass} * secondClasses * valueSize, secondClasses * valueSize) : nullptr;
            if (valueSize && !row) return !(exact = false);
            for (const auto& [second, secondClass] : classed) {
                const std::size_t slot = pair(first, second);
                if (taken[slot]) continue;
                // Unlike a pair list, a class matrix decides every pair it has classes for, zeros
                // included. This is why a pair list placed before it can hold exceptions.
                taken[slot] = true;
                if (row) values[slot] = static_cast<std::int16_t>(FontTable::u16(row + std::size_t{secondClass} * valueSize));
            }
            return false;
        });
    }

    void subtable(unsigned type, std::size_t at, std::vector<std::int16_t>& values, std::vector<bool>& taken) {
        if (type == positioningExtension) {
            const unsigned extended = table.u16(at + 2);
            // Refusing an extension inside an extension keeps the recursion one level deep.
            if (table.u16(at) != 1 || extended == positioningExtension) return void(exact = false);
            return subtable(extended, at + table.u32(at + 4), values, taken);
        }
        // Other kinds start at no pairwise character.
        if (type != pairPositioning) return;
        const unsigned format = table.u16(at), firstValues = table.u16(at + 4), secondValues = table.u16(at + 6);
        // Kerning of another kind starts at no pairwise character either.
        if ((firstValues & ~xAdvance) != 0 || secondValues != 0) return;
        const std::size_t coverage = at + table.u16(at + 2);
        if (!ascendingCoverage(coverage)) return void(exact = false);
        // The mask above leaves only 0 or the advance bit, so a record holds one 16-bit value or
        // none.
        const unsigned valueSize = firstValues ? 2 : 0;
        if (format == 1) return glyphPairs(at, coverage, valueSize, values, taken);
        if (format == 2) return classPairs(at, coverage, valueSize, values, taken);
        exact = false;
    }
};

} // namespace

// An empty list means that no pair is adjusted; no value at all means that the kerning could not
// be determined, and the caller must not take it for zero.
std::optional<std::vector<PairAdjustmentTable>> pairAdjustments(hb_face_t* face, const PrintableGlyphs& glyphs,
                                                                const std::bitset<printableCount>& pairwise, const hb_set_t* positionings) {
    std::vector<PairAdjustmentTable> adjustments;
    FontTable table(face, HB_OT_TAG_GPOS);
    if (table.empty()) return adjustments;
    const GlyphCharacters characterGlyphs(glyphs);
    PairReader reader{table, characterGlyphs, pairwise, true, {}};
    const std::size_t list = table.u16(8);
    const unsigned count = table.u16(list);
    // The invalid value makes hb_set_next begin at the smallest member; from there the indexes
    // ascend.
    for (hb_codepoint_t index = HB_SET_VALUE_INVALID; hb_set_next(positionings, &index) && reader.exact && table.readable();) {
        if (index >= count) return std::nullopt;
        const std::size_t lookup = list + table.u16(list + 2 + 2 * index);
        const unsigned type = table.u16(lookup);
        std::vector<std::int16_t> values(printableCount * printableCount, 0);
        // Fresh for each lookup: a pair taken in one lookup may still be adjusted by the next.
        std::vector<bool> taken(values.size());
        for (unsigned sub = 0, subtables = table.u16(lookup + 4); sub < subtables && reader.exact && table.readable(); ++sub)
            reader.subtable(type, lookup + table.u16(lookup + 6 + 2 * sub), values, taken);
        PairAdjustmentTable adjusted;
        for (std::size_t slot = 0; slot < values.size(); ++slot) {
            if (values[slot] != 0) adjusted.push_back({static_cast<std::uint16_t>(slot), values[slot]});
        }
        if (!adjusted.empty()) adjustments.push_back(std::move(adjusted));
    }
    // The loops above stop early on doubt, so what they gathered may be incomplete.
    if (!reader.exact || !table.readable()) return std::nullopt;
    return adjustments;
}

} // namespace ui::pango

#pragma once
// Reading a font's layout tables (GSUB, GPOS) for the printable characters' glyphs.

#include <hb.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ui/PlainTextLine.hpp"

namespace ui::pango {

// A layout table read big-endian with bounds checks; a read past its end makes it unreadable.
// So does reading it many times over: offsets shared by many lookups could make its reading
// endless, where a font's own tables read in a few passes.
class FontTable {
public:
    FontTable(hb_face_t* face, hb_tag_t tag) : blob_(hb_face_reference_table(face, tag)) {
        data_ = reinterpret_cast<const unsigned char*>(hb_blob_get_data(blob_, &size_));
        reads_ = 16 * std::size_t{size_} + 65536;
    }
    ~FontTable() { hb_blob_destroy(blob_); }
    FontTable(const FontTable&) = delete;
    FontTable& operator=(const FontTable&) = delete;

    bool empty() const { return size_ == 0; }
    bool readable() const { return readable_; }
    // Whether `bytes` from `at` lie within the table; a read of them may still exceed the budget.
    bool holds(std::size_t at, std::size_t bytes) const { return at <= size_ && bytes <= size_ - at; }
    unsigned u16(std::size_t at) {
        if (at + 2 > size_ || reads_ == 0) return readable_ = false, 0;
        --reads_;
        return static_cast<unsigned>(data_[at] << 8 | data_[at + 1]);
    }
    int s16(std::size_t at) { return static_cast<std::int16_t>(u16(at)); }
    // `bytes` from `at` to read at once, charged to the budget as the reads of them; none (and
    // the table unreadable) past its end or its budget.
    const unsigned char* span(std::size_t at, std::size_t bytes) {
        const std::size_t reads = bytes / 2 + 1;
        if (!holds(at, bytes) || reads > reads_) return readable_ = false, nullptr;
        reads_ -= reads;
        return data_ + at;
    }
    static unsigned u16(const unsigned char* at) { return static_cast<unsigned>(at[0] << 8 | at[1]); }
    std::size_t u32(std::size_t at) { return std::size_t{u16(at)} << 16 | u16(at + 2); }

private:
    hb_blob_t* blob_;
    const unsigned char* data_ = nullptr;
    unsigned size_ = 0;
    std::size_t reads_ = 0; // left
    bool readable_ = true;
};

// The printable characters' glyphs, ascending, with the character of each.
struct GlyphCharacters {
    std::vector<std::pair<hb_codepoint_t, unsigned char>> sorted;
    std::vector<bool> printable; // by glyph id

    explicit GlyphCharacters(const PrintableGlyphs& glyphs) {
        for (unsigned character = firstPrintable; character <= lastPrintable; ++character) {
            const hb_codepoint_t glyph = glyphs[character - firstPrintable];
            if (glyph == 0) continue;
            sorted.emplace_back(glyph, static_cast<unsigned char>(character));
            if (printable.size() <= glyph) printable.resize(glyph + 1);
            printable[glyph] = true;
        }
        std::sort(sorted.begin(), sorted.end());
    }

    bool has(hb_codepoint_t glyph) const { return glyph < printable.size() && printable[glyph]; }
    // The first entry of `glyph` or of the next glyph above it.
    auto firstOf(hb_codepoint_t glyph) const {
        return std::lower_bound(sorted.begin(), sorted.end(), glyph, [](const auto& entry, hb_codepoint_t g) { return entry.first < g; });
    }
};

// Calls visit(character, coverage index) for each printable character whose glyph the coverage
// table at `at` holds, until it returns true. False for a format this does not read.
template <class Visit>
bool forEachCovered(FontTable& table, std::size_t at, const GlyphCharacters& glyphs, const Visit& visit) {
    const unsigned format = table.u16(at), count = table.u16(at + 2);
    if (format == 1) {
        for (unsigned index = 0; index < count && table.readable(); ++index) {
            const hb_codepoint_t glyph = table.u16(at + 4 + 2 * index);
            if (!glyphs.has(glyph)) continue;
            for (auto entry = glyphs.firstOf(glyph); entry != glyphs.sorted.end() && entry->first == glyph; ++entry) {
                if (visit(entry->second, index)) return true;
            }
        }
        return true;
    }
    if (format == 2) {
        for (unsigned range = 0; range < count && table.readable(); ++range) {
            const std::size_t record = at + 4 + 6 * range;
            const unsigned first = table.u16(record), last = table.u16(record + 2), startIndex = table.u16(record + 4);
            for (auto entry = glyphs.firstOf(first); entry != glyphs.sorted.end() && entry->first <= last; ++entry) {
                if (visit(entry->second, startIndex + (entry->first - first))) return true;
            }
        }
        return true;
    }
    return false;
}

// The class a class definition table gives a glyph (0 for one it does not list); none for a
// format this does not read.
inline std::optional<unsigned> classOf(FontTable& table, std::size_t at, hb_codepoint_t glyph) {
    const unsigned format = table.u16(at);
    if (format == 1) {
        const unsigned start = table.u16(at + 2), count = table.u16(at + 4);
        return glyph >= start && glyph - start < count ? table.u16(at + 6 + 2 * (glyph - start)) : 0;
    }
    if (format != 2) return std::nullopt;
    for (unsigned range = 0, count = table.u16(at + 2); range < count && table.readable(); ++range) {
        const std::size_t record = at + 4 + 6 * range;
        if (glyph >= table.u16(record) && glyph <= table.u16(record + 2)) return table.u16(record + 4);
    }
    return 0;
}

} // namespace ui::pango

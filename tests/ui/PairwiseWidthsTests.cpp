#include <gtest/gtest.h>

#include <hb-ot.h>

#include <pango/pangocairo.h>

#include <bitset>
#include <cctype>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ui/PairAdjustments.hpp"
#include "ui/PairwiseWidths.hpp"
#include "ui/PangoText.hpp"

namespace {

using ui::pango::PairwiseWidths;

// A layout table written by hand, big-endian.
struct Bytes {
    std::vector<unsigned char> data;

    Bytes& u16(unsigned value) {
        data.push_back(static_cast<unsigned char>(value >> 8 & 0xff));
        data.push_back(static_cast<unsigned char>(value & 0xff));
        return *this;
    }
    Bytes& u32(std::uint32_t value) { return u16(value >> 16).u16(value & 0xffff); }
    Bytes& append(const Bytes& more) {
        data.insert(data.end(), more.data.begin(), more.data.end());
        return *this;
    }
    unsigned size() const { return static_cast<unsigned>(data.size()); }
};

// The glyphs of the font under test: A, V and o, nothing else.
constexpr unsigned glyphA = 1, glyphV = 2, glyphO = 3, otherGlyph = 99;

ui::pango::PrintableGlyphs threeGlyphs() {
    ui::pango::PrintableGlyphs glyphs{};
    glyphs['A' - ui::pango::firstPrintable] = glyphA;
    glyphs['V' - ui::pango::firstPrintable] = glyphV;
    glyphs['o' - ui::pango::firstPrintable] = glyphO;
    return glyphs;
}

// A table of one lookup of one subtable; no scripts or features (the lookups run are given).
Bytes oneLookup(unsigned type, unsigned flags, const Bytes& subtable) {
    Bytes table;
    table.u16(1).u16(0).u16(0).u16(0).u16(10);  // version 1.0, lookup list at 10
    table.u16(1).u16(4);                        // one lookup, at 14
    table.u16(type).u16(flags).u16(1).u16(8);   // its subtable at 22
    return table.append(subtable);
}

Bytes coverageOfA() { return Bytes{}.u16(1).u16(1).u16(glyphA); }

// Pair kerning of A before V; its coverage last, so any cut of the table cuts a read.
Bytes pairs(unsigned firstFormat, unsigned secondFormat) {
    const unsigned values = 2 * static_cast<unsigned>(std::bitset<16>(firstFormat).count() + std::bitset<16>(secondFormat).count());
    const unsigned pairSet = 4 + values;
    Bytes subtable;
    subtable.u16(1).u16(12 + pairSet).u16(firstFormat).u16(secondFormat).u16(1).u16(12);
    subtable.u16(1).u16(glyphV);
    for (unsigned value = 0; value < values / 2; ++value) subtable.u16(40);
    return subtable.append(coverageOfA());
}

// A ligature of A and `second`.
Bytes ligature(unsigned second) {
    Bytes subtable;
    subtable.u16(1).u16(18).u16(1).u16(8);
    subtable.u16(1).u16(4);
    subtable.u16(50).u16(2).u16(second);
    return subtable.append(coverageOfA());
}

Bytes extension(unsigned type, const Bytes& subtable) { return Bytes{}.u16(1).u16(type).u32(8).append(subtable); }

Bytes patched(Bytes table, unsigned at, unsigned value) {
    table.data[at] = static_cast<unsigned char>(value >> 8);
    table.data[at + 1] = static_cast<unsigned char>(value & 0xff);
    return table;
}

// A face of a font file of only `table`, as a font's is: its tables are read where the file
// holds them, and the shaper's checks mend only copies of them.
hb_face_t* faceOfOneTable(hb_tag_t tag, const Bytes& table) {
    hb_face_t* builder = hb_face_builder_create();
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(table.data.data()), table.size(), HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr);
    hb_face_builder_add_table(builder, tag, blob);
    hb_blob_destroy(blob);
    hb_blob_t* file = hb_face_reference_blob(builder);
    hb_face_destroy(builder);
    hb_face_t* face = hb_face_create(file, 0);
    hb_blob_destroy(file);
    return face;
}

// The characters found pairwise, among A, V and o, in a face of only `table`, running its lookup 0
// (or `lookup`).
std::string pairwiseOf(hb_tag_t tag, const Bytes& table, unsigned lookup = 0) {
    hb_face_t* face = faceOfOneTable(tag, table);
    hb_set_t* lookups = hb_set_create();
    hb_set_add(lookups, lookup);
    hb_set_t* none = hb_set_create();
    const bool substitution = tag == HB_OT_TAG_GSUB;
    const auto found = ui::pango::pairwiseCharacters(face, threeGlyphs(), substitution ? lookups : none, substitution ? none : lookups);
    hb_set_destroy(none);
    hb_set_destroy(lookups);
    hb_face_destroy(face);
    std::string characters;
    for (const char character : {'A', 'V', 'o'}) {
        if (found[static_cast<unsigned char>(character) - ui::pango::firstPrintable]) characters += character;
    }
    return characters;
}

constexpr unsigned xPlacement = 0x0001, xAdvance = 0x0004, xAdvanceDevice = 0x0040;
constexpr unsigned ignoreBaseGlyphs = 0x0002, ignoreMarks = 0x0008;
constexpr unsigned pairPositioning = 2, positioningExtension = 9, ligatureSubstitution = 4, substitutionExtension = 7;

struct TableCase {
    const char* what;
    hb_tag_t tag;
    Bytes table;
    unsigned lookup;
    const char* pairwise;
};

TEST(PairwiseCharacters, ReadsWhatALookupDoesToTheCharactersItStartsAt) {
    const hb_tag_t gpos = HB_OT_TAG_GPOS, gsub = HB_OT_TAG_GSUB;
    const TableCase cases[] = {
        {"kerning of the first advance", gpos, oneLookup(pairPositioning, 0, pairs(xAdvance, 0)), 0, "AVo"},
        {"kerning that skips marks", gpos, oneLookup(pairPositioning, ignoreMarks, pairs(xAdvance, 0)), 0, "AVo"},
        {"kerning that moves the first glyph", gpos, oneLookup(pairPositioning, 0, pairs(xAdvance | xPlacement, 0)), 0, "Vo"},
        {"kerning that moves the second glyph", gpos, oneLookup(pairPositioning, 0, pairs(xAdvance, xPlacement)), 0, "Vo"},
        {"kerning by device", gpos, oneLookup(pairPositioning, 0, pairs(xAdvanceDevice, 0)), 0, "Vo"},
        {"kerning that skips base glyphs", gpos, oneLookup(pairPositioning, ignoreBaseGlyphs, pairs(xAdvance, 0)), 0, "Vo"},
        {"kerning in an extension", gpos, oneLookup(positioningExtension, 0, extension(pairPositioning, pairs(xAdvance, 0))), 0, "AVo"},
        {"moving kerning in an extension", gpos, oneLookup(positioningExtension, 0, extension(pairPositioning, pairs(xPlacement, 0))), 0, "Vo"},
        {"a ligature of two printable glyphs", gsub, oneLookup(ligatureSubstitution, 0, ligature(glyphV)), 0, "Vo"},
        {"a ligature with another glyph", gsub, oneLookup(ligatureSubstitution, 0, ligature(otherGlyph)), 0, "AVo"},
        {"a ligature in an extension", gsub, oneLookup(substitutionExtension, 0, extension(ligatureSubstitution, ligature(glyphO))), 0, "Vo"},
    };
    for (const auto& test : cases) EXPECT_EQ(pairwiseOf(test.tag, test.table, test.lookup), test.pairwise) << test.what;
}

// A table that cannot be read as what it says it is refuses the font, and is never read past its end.
TEST(PairwiseCharacters, AMalformedTableRefusesEveryCharacter) {
    const hb_tag_t gpos = HB_OT_TAG_GPOS, gsub = HB_OT_TAG_GSUB;
    const Bytes kerning = oneLookup(pairPositioning, 0, pairs(xAdvance, 0));
    const Bytes extended = oneLookup(positioningExtension, 0, extension(pairPositioning, pairs(xAdvance, 0)));
    const TableCase cases[] = {
        {"a lookup the list does not hold", gpos, kerning, 1, ""},
        {"a lookup list past the end", gpos, patched(kerning, 8, 0xfff0), 0, ""},
        {"a subtable past the end", gpos, patched(kerning, 20, 0xfff0), 0, ""},
        {"a coverage past the end", gpos, patched(kerning, 24, 0xfff0), 0, ""},
        {"a coverage of an unknown format", gpos, patched(kerning, kerning.size() - 6, 3), 0, ""},
        {"a coverage longer than the table", gpos, patched(kerning, kerning.size() - 4, 0xffff), 0, ""},
        {"a pair format of none", gpos, patched(kerning, 22, 3), 0, ""},
        {"a lookup of an unknown type", gpos, patched(kerning, 14, 10), 0, ""},
        {"an extension far past the end", gpos, oneLookup(positioningExtension, 0, Bytes{}.u16(1).u16(pairPositioning).u32(0xfffffff0)), 0, ""},
        {"an extension of an extension", gpos, oneLookup(positioningExtension, 0, Bytes{}.u16(1).u16(positioningExtension).u32(0)), 0, ""},
        {"a substitution extension of itself", gsub, oneLookup(substitutionExtension, 0, Bytes{}.u16(1).u16(substitutionExtension).u32(0)), 0, ""},
        {"an extension of an unknown format", gpos, patched(extended, 22, 2), 0, ""},
    };
    for (const auto& test : cases) EXPECT_EQ(pairwiseOf(test.tag, test.table, test.lookup), test.pairwise) << test.what;

    // Cut anywhere, a table whose every byte is read refuses them all.
    const std::pair<hb_tag_t, Bytes> whole[] = {
        {gpos, kerning},
        {gpos, extended},
        {gsub, oneLookup(ligatureSubstitution, 0, ligature(glyphV))},
    };
    for (const auto& [tag, table] : whole) {
        for (unsigned length = 1; length < table.size(); ++length) {
            Bytes cut = table;
            cut.data.resize(length);
            EXPECT_EQ(pairwiseOf(tag, cut), "") << "cut to " << length << " of " << table.size();
        }
    }
}

// One lookup of 30000 subtables, each the same single positioning of 65535 other glyphs: read to
// the end it would take two billion reads to find it touches none of the three.
TEST(PairwiseCharacters, ATableThatWouldTakeEndlessReadingRefusesEveryCharacter) {
    constexpr unsigned subtables = 30000, glyphs = 0xffff, singlePositioning = 1;
    Bytes table;
    table.u16(1).u16(0).u16(0).u16(0).u16(10);
    table.u16(1).u16(4);
    table.u16(singlePositioning).u16(0).u16(subtables);
    for (unsigned index = 0; index < subtables; ++index) table.u16(6 + 2 * subtables);
    table.u16(1).u16(6).u16(0); // no value; its coverage follows
    table.u16(1).u16(glyphs);
    for (unsigned index = 0; index < glyphs; ++index) table.u16(otherGlyph);
    EXPECT_EQ(pairwiseOf(HB_OT_TAG_GPOS, table), "");
}

// A table of lookups, each of its subtables, in this order.
Bytes lookupsOf(const std::vector<std::vector<Bytes>>& lookups, unsigned type = pairPositioning) {
    Bytes table;
    table.u16(1).u16(0).u16(0).u16(0).u16(10);
    Bytes list, bodies;
    list.u16(static_cast<unsigned>(lookups.size()));
    unsigned at = 2 + 2 * static_cast<unsigned>(lookups.size());
    for (const auto& subtables : lookups) {
        list.u16(at);
        Bytes lookup;
        lookup.u16(type).u16(0).u16(static_cast<unsigned>(subtables.size()));
        unsigned offset = 6 + 2 * static_cast<unsigned>(subtables.size());
        for (const auto& subtable : subtables) lookup.u16(offset), offset += subtable.size();
        for (const auto& subtable : subtables) lookup.append(subtable);
        bodies.append(lookup);
        at += lookup.size();
    }
    return table.append(list).append(bodies);
}

// Kerning of A before V by the classes of the two (A in class 1 of the first, V in class 1 of the
// second); every other pair of A is in a class of the table, of no adjustment. Its coverage last.
Bytes classPairs(int value) {
    Bytes subtable;
    subtable.u16(2).u16(42).u16(xAdvance).u16(0).u16(24).u16(34).u16(2).u16(2);
    subtable.u16(0).u16(0).u16(0).u16(static_cast<unsigned>(value) & 0xffff);
    subtable.u16(2).u16(1).u16(glyphA).u16(glyphA).u16(1); // first classes, by ranges
    subtable.u16(1).u16(glyphV).u16(1).u16(1);               // second classes, from V
    return subtable.append(coverageOfA());
}

// Kerning of A before each of `seconds` (ascending glyphs) by value; its coverage last.
Bytes glyphPairs(const std::vector<std::pair<unsigned, int>>& seconds) {
    const unsigned pairSet = 12;
    Bytes subtable;
    subtable.u16(1).u16(pairSet + 2 + 4 * static_cast<unsigned>(seconds.size())).u16(xAdvance).u16(0).u16(1).u16(pairSet);
    subtable.u16(static_cast<unsigned>(seconds.size()));
    for (const auto& [glyph, value] : seconds) subtable.u16(glyph).u16(static_cast<unsigned>(value) & 0xffff);
    return subtable.append(coverageOfA());
}

// What a face of only `table` adjusts, running all its lookups: per lookup, each adjusted pair
// with its value ("AV-40"), lookups apart by '|'; "refused" when it is not read.
std::string adjustmentsOf(const Bytes& table, unsigned lookupCount = 1) {
    hb_face_t* face = faceOfOneTable(HB_OT_TAG_GPOS, table);
    hb_set_t* lookups = hb_set_create();
    for (unsigned lookup = 0; lookup < lookupCount; ++lookup) hb_set_add(lookups, lookup);
    std::bitset<ui::pango::printableCount> pairwise;
    for (const char character : {'A', 'V', 'o'}) pairwise.set(static_cast<unsigned char>(character) - ui::pango::firstPrintable);
    const auto found = ui::pango::pairAdjustments(face, threeGlyphs(), pairwise, lookups);
    hb_set_destroy(lookups);
    hb_face_destroy(face);
    if (!found) return "refused";
    std::string described;
    for (const auto& lookup : *found) {
        if (!described.empty()) described += "|";
        for (const auto& [pair, value] : lookup) {
            described += static_cast<char>(ui::pango::firstPrintable + pair / ui::pango::printableCount);
            described += static_cast<char>(ui::pango::firstPrintable + pair % ui::pango::printableCount);
            described += std::to_string(value);
        }
    }
    return described;
}

// In a lookup the first subtable that takes a pair decides it, a pair of classes being taken
// even where its adjustment is none; adjustments of lookups add up.
TEST(PairAdjustments, ReadsTheAdjustmentsThePairLookupsMake) {
    struct Case {
        const char* what;
        Bytes table;
        const char* adjustments;
        unsigned lookups = 1;
    };
    const Case cases[] = {
        {"kerning of a pair of glyphs", lookupsOf({{glyphPairs({{glyphV, -40}, {glyphO, 12}})}}), "AV-40Ao12"},
        {"kerning by classes", lookupsOf({{classPairs(-40)}}), "AV-40"},
        {"a pair of glyphs before a pair of classes", lookupsOf({{glyphPairs({{glyphV, -10}}), classPairs(-40)}}), "AV-10"},
        {"a pair of classes before a pair of glyphs", lookupsOf({{classPairs(-40), glyphPairs({{glyphV, -10}, {glyphO, 7}})}}), "AV-40"},
        {"a pair a subtable does not list", lookupsOf({{glyphPairs({{glyphO, 7}}), classPairs(-40)}}), "AV-40Ao7"},
        {"two lookups", lookupsOf({{glyphPairs({{glyphV, -10}})}, {classPairs(-40)}}), "AV-10|AV-40", 2},
        {"a lookup of no adjustment", lookupsOf({{classPairs(0)}}), ""},
        {"in an extension", lookupsOf({{extension(pairPositioning, classPairs(-40))}}, positioningExtension), "AV-40"},
    };
    for (const auto& test : cases) EXPECT_EQ(adjustmentsOf(test.table, test.lookups), test.adjustments) << test.what;
    EXPECT_EQ(adjustmentsOf(lookupsOf({{classPairs(-40)}}), 2), "refused") << "a lookup the list does not hold";
}

// The shaper finds pairs by binary search and mends tables past their end: tables it may read
// otherwise than in order are refused, and none is read past its end.
TEST(PairAdjustments, RefusesTablesTheShaperMayReadOtherwise) {
    const Bytes pairs = lookupsOf({{glyphPairs({{glyphV, -40}, {glyphO, 12}})}});
    const Bytes classes = lookupsOf({{classPairs(-40)}});
    const unsigned subtable = 22; // of the one lookup
    struct Case {
        const char* what;
        Bytes table;
    };
    const Case cases[] = {
        {"pairs out of order", lookupsOf({{glyphPairs({{glyphO, 12}, {glyphV, -40}})}})},
        {"a pair listed twice", lookupsOf({{glyphPairs({{glyphV, 12}, {glyphV, -40}})}})},
        {"a pair set the coverage has no offset of", patched(pairs, subtable + 8, 0)},
        {"more pair sets than the table holds", patched(pairs, subtable + 8, 0x7fff)},
        {"more classes than the table holds", patched(classes, subtable + 12, 0x7fff)},
        {"a class table of an unknown format", patched(classes, subtable + 24, 3)},
        {"a class range that ends before it starts", patched(classes, subtable + 24 + 4 + 2, 0)},
        {"a class table at no offset", patched(classes, subtable + 8, 0)},
    };
    for (const auto& test : cases) EXPECT_EQ(adjustmentsOf(test.table), "refused") << test.what;
    for (const Bytes& table : {pairs, classes}) {
        for (unsigned length = 1; length < table.size(); ++length) {
            Bytes cut = table;
            cut.data.resize(length);
            EXPECT_EQ(adjustmentsOf(cut), "refused") << "cut to " << length << " of " << table.size();
        }
    }
}

// A shaping of the UI font, as learn() takes it: `widths` of the nominal glyphs of `text`, one a
// character, or `glyph` in place of the first.
struct Shaping {
    PangoGlyphString* glyphs = pango_glyph_string_new();
    Shaping(const ui::pango::PrintableGlyphs& nominal, const std::string& text, const std::vector<int>& widths, PangoGlyph glyph = 0) {
        pango_glyph_string_set_size(glyphs, static_cast<int>(text.size()));
        for (std::size_t index = 0; index < text.size(); ++index) {
            PangoGlyphInfo& info = glyphs->glyphs[index];
            info = {};
            info.glyph = index == 0 && glyph ? glyph : nominal[static_cast<unsigned char>(text[index]) - ui::pango::firstPrintable];
            info.geometry.width = widths[index];
            info.attr.is_cluster_start = 1;
            glyphs->log_clusters[index] = static_cast<int>(index);
        }
    }
    ~Shaping() { pango_glyph_string_free(glyphs); }
    Shaping(const Shaping&) = delete;
    Shaping& operator=(const Shaping&) = delete;
};

std::vector<int> widthsOf(const PairwiseWidths& pairwise, const std::string& text) {
    std::vector<PangoGlyphInfo> glyphs(text.size());
    if (!pairwise.widthsOf(text, glyphs.data())) return {};
    std::vector<int> widths;
    for (const auto& glyph : glyphs) widths.push_back(glyph.geometry.width);
    return widths;
}

// Widths are answered for texts whose every pair was learned; a shaping that is not one nominal
// glyph a character teaches nothing, and one that disagrees with what was learned stops the font.
TEST(PairwiseWidths, AnswersLearnedPairsUntilAShapingDisagrees) {
    std::lock_guard guard(ui::pango::lock());
    PangoFont* font = pango_context_load_font(ui::pango::context(), ui::pango::fontDescription(ui::Font::system(13), ui::DynamicTypeSize::large));
    ASSERT_NE(font, nullptr);
    ui::pango::PrintableGlyphs nominal{};
    for (unsigned character = ui::pango::firstPrintable; character <= ui::pango::lastPrintable; ++character)
        hb_font_get_nominal_glyph(pango_font_get_hb_font(font), character, &nominal[character - ui::pango::firstPrintable]);
    PairwiseWidths pairwise(font, nominal, HB_SCRIPT_LATIN, false, PairwiseWidths::Source::shapings);
    ASSERT_TRUE(pairwise.shapesPairwise('o') && pairwise.shapesPairwise('n'));
    // Bytes of other texts (controls, the delete character, UTF-8) are never pairwise.
    for (const unsigned char byte : {0x00, 0x1f, 0x7f, 0x80, 0xe2, 0xff}) EXPECT_FALSE(pairwise.shapesPairwise(byte)) << int(byte);

    pairwise.learn("on", *Shaping(nominal, "on", {7000, 6000}).glyphs, nominal);
    pairwise.learn("oon", *Shaping(nominal, "oon", {7100, 7000, 6000}, nominal['n' - ui::pango::firstPrintable]).glyphs, nominal);
    EXPECT_EQ(widthsOf(pairwise, "on"), (std::vector<int>{7000, 6000}));
    EXPECT_EQ(widthsOf(pairwise, "no"), std::vector<int>{}) << "a pair not seen";
    EXPECT_EQ(widthsOf(pairwise, "oon"), std::vector<int>{}) << "taught by a shaping of another glyph";
    pairwise.learn("oon", *Shaping(nominal, "oon", {7100, 7000, 6000}).glyphs, nominal);
    EXPECT_EQ(widthsOf(pairwise, "oon"), (std::vector<int>{7100, 7000, 6000}));

    pairwise.learn("on", *Shaping(nominal, "on", {7050, 6000}).glyphs, nominal);
    EXPECT_EQ(widthsOf(pairwise, "on"), std::vector<int>{});
    EXPECT_EQ(widthsOf(pairwise, "oon"), std::vector<int>{});
    EXPECT_FALSE(pairwise.shapesPairwise('o'));
    g_object_unref(font);
}

ui::pango::PrintableGlyphs nominalGlyphs(PangoFont* font) {
    ui::pango::PrintableGlyphs nominal{};
    for (unsigned character = ui::pango::firstPrintable; character <= ui::pango::lastPrintable; ++character)
        hb_font_get_nominal_glyph(pango_font_get_hb_font(font), character, &nominal[character - ui::pango::firstPrintable]);
    return nominal;
}

// A text in which every ordered pair of `alphabet` follows once (a de Bruijn sequence of order 2).
std::string everyPair(const std::string& alphabet) {
    const int size = static_cast<int>(alphabet.size());
    std::vector<int> word(3, 0);
    std::string text;
    std::function<void(int, int)> extend = [&](int at, int period) {
        if (at > 2) {
            if (2 % period == 0) {
                for (int index = 1; index <= period; ++index) text += alphabet[static_cast<std::size_t>(word[static_cast<std::size_t>(index)])];
            }
            return;
        }
        word[static_cast<std::size_t>(at)] = word[static_cast<std::size_t>(at - period)];
        extend(at + 1, period);
        for (int next = word[static_cast<std::size_t>(at - period)] + 1; next < size; ++next) {
            word[static_cast<std::size_t>(at)] = next;
            extend(at + 1, at);
        }
    };
    extend(1, 1);
    return text.empty() ? text : text + text.front();
}

// A context like the process's (unhinted, unrounded, English, 72 per inch) on the machine's fonts.
PangoContext* machineContext() {
    static PangoContext* const context = [] {
        PangoFontMap* fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap), 72);
        PangoContext* made = pango_font_map_create_context(fontMap);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, pango_context_get_round_glyph_positions(ui::pango::context()));
        pango_context_set_language(made, pango_context_get_language(ui::pango::context()));
        return made;
    }();
    return context;
}

struct LaidOutGlyphs {
    PangoFont* font = nullptr; // the run's
    PangoScript script = PANGO_SCRIPT_INVALID_CODE;
    std::vector<int> widths;
};

// The glyph widths of `text` on one line of a layout, as drawing gets them; no font when it is
// not one run of one glyph a character.
LaidOutGlyphs laidOut(PangoContext* context, const PangoFontDescription* description, const std::string& text, bool tabular) {
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, description);
    if (tabular) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_font_features_new("tnum"));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    LaidOutGlyphs found;
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    if (line && line->runs && !line->runs->next) {
        const auto* run = static_cast<const PangoGlyphItem*>(line->runs->data);
        if (static_cast<std::size_t>(run->glyphs->num_glyphs) == text.size()) {
            found.font = run->item->analysis.font;
            g_object_ref(found.font);
            found.script = static_cast<PangoScript>(run->item->analysis.script);
            for (int index = 0; index < run->glyphs->num_glyphs; ++index) found.widths.push_back(run->glyphs->glyphs[index].geometry.width);
        }
    }
    g_object_unref(layout);
    return found;
}

struct FontCase {
    const char* family;
    PangoWeight weight;
    PangoStyle style;
    PangoStretch stretch;
    bool workedOut;
};

// A fresh table of a font answers every pair of its pairwise characters, never seen in any
// shaping, exactly as a layout shapes them: in a text holding every pair (of all of them, and of
// those that are no letters, which shape in no script), and each character alone.
// A font with a legacy kerning table is left to learning.
void expectWidthsWorkedOut(PangoContext* context, const PangoFontDescription* description, bool tabular, const std::string& what,
                           bool workedOut = true) {
    SCOPED_TRACE(what + (tabular ? ", tabular" : ""));
    PangoFont* font = pango_context_load_font(context, description);
    ASSERT_NE(font, nullptr);
    const auto nominal = nominalGlyphs(font);
    PairwiseWidths latin(font, nominal, HB_SCRIPT_LATIN, tabular), common(font, nominal, HB_SCRIPT_COMMON, tabular);
    if (!workedOut) {
        EXPECT_FALSE(latin.computed() || common.computed());
        return g_object_unref(font);
    }
    ASSERT_TRUE(latin.computed() && common.computed()) << "widths of this font are worked out";
    std::string pairwise, symbols;
    for (unsigned char character = ui::pango::firstPrintable; character <= ui::pango::lastPrintable; ++character) {
        if (latin.shapesPairwise(character)) pairwise += static_cast<char>(character);
        if (common.shapesPairwise(character) && !std::isalpha(character)) symbols += static_cast<char>(character);
    }
    ASSERT_GT(pairwise.size(), 60U) << "letters, digits and punctuation shape pairwise";

    std::vector<std::pair<std::string, const PairwiseWidths*>> texts = {{everyPair(pairwise), &latin}, {everyPair(symbols), &common}};
    for (const char character : pairwise) texts.emplace_back(std::string(1, character), std::isalpha(static_cast<unsigned char>(character)) ? &latin : &common);
    for (const auto& [text, widths] : texts) {
        const LaidOutGlyphs shaped = laidOut(context, description, text, tabular);
        ASSERT_EQ(shaped.font, font) << text;
        g_object_unref(shaped.font);
        ASSERT_EQ(shaped.script, widths == &latin ? PANGO_SCRIPT_LATIN : PANGO_SCRIPT_COMMON) << text;
        const std::vector<int> answered = widthsOf(*widths, text);
        ASSERT_EQ(answered.size(), text.size()) << text;
        for (std::size_t index = 0; index < text.size(); ++index) {
            if (answered[index] != shaped.widths[index]) {
                ADD_FAILURE() << "'" << text[index] << "' before '" << (index + 1 < text.size() ? text.substr(index + 1, 1) : "(end)") << "': " << answered[index]
                              << " worked out, " << shaped.widths[index] << " shaped";
                break;
            }
        }
    }
    g_object_unref(font);
}

TEST(PairwiseWidths, WorksOutThePairsOfTheUIFontsAsTheyShapeAtAnySize) {
    std::lock_guard guard(ui::pango::lock());
    using W = ui::FontWeight;
    using D = ui::FontDesign;
    // Every weight's file, at odd sizes and at large ones, where the scale in 16.16 loses
    // precision in single precision; the body font at more sizes.
    const std::vector<double> oddSizes = {11, 13.5, 17, 90119 / 1024.0};
    const std::vector<double> bodySizes = {9, 11, 13, 13.5, 17, 17.5, 28, 90119 / 1024.0, 150.37};
    const std::pair<W, D> faces[] = {{W::thin, D::standard},   {W::ultraLight, D::standard}, {W::light, D::standard},
                                     {W::regular, D::standard}, {W::medium, D::standard},     {W::semibold, D::standard},
                                     {W::bold, D::standard},    {W::heavy, D::standard},      {W::black, D::standard},
                                     {W::regular, D::monospaced}, {W::bold, D::monospaced}};
    for (const bool tabular : {false, true}) {
        for (const auto& [weight, design] : faces) {
            for (const double size : weight == W::regular && design == D::standard ? bodySizes : oddSizes) {
                const ui::Font font = ui::Font::system(size, weight, design);
                expectWidthsWorkedOut(ui::pango::context(), ui::pango::fontDescription(font, ui::DynamicTypeSize::large), tabular,
                                      "design " + std::to_string(static_cast<int>(design)) + ", weight " + std::to_string(static_cast<int>(weight)) +
                                          ", " + testing::PrintToString(size) + " points");
            }
        }
        // Text styles at every dynamic type size: sizes of their own.
        for (const ui::Font& font : {ui::Font::body(), ui::Font::caption2(), ui::Font::headline(), ui::Font::title()}) {
            for (int typeSize = 0; typeSize <= static_cast<int>(ui::DynamicTypeSize::xxxLarge); ++typeSize) {
                const auto dynamic = static_cast<ui::DynamicTypeSize>(typeSize);
                expectWidthsWorkedOut(ui::pango::context(), ui::pango::fontDescription(font, dynamic), tabular,
                                      testing::PrintToString(font.pointSize(dynamic)) + " points of a text style");
            }
        }
    }
}

// Other fonts of the machine, of kerning by pairs of glyphs and by classes of them.
TEST(PairwiseWidths, WorksOutThePairsOfTheMachinesFontsAsTheyShape) {
    std::lock_guard guard(ui::pango::lock());
    const FontCase fonts[] = {
        {"DejaVu Sans", PANGO_WEIGHT_NORMAL, PANGO_STYLE_NORMAL, PANGO_STRETCH_NORMAL, false},
        {"DejaVu Sans", PANGO_WEIGHT_BOLD, PANGO_STYLE_OBLIQUE, PANGO_STRETCH_NORMAL, false},
        {"DejaVu Sans", PANGO_WEIGHT_ULTRALIGHT, PANGO_STYLE_NORMAL, PANGO_STRETCH_NORMAL, false},
        {"DejaVu Sans", PANGO_WEIGHT_NORMAL, PANGO_STYLE_NORMAL, PANGO_STRETCH_SEMI_CONDENSED, false},
        {"DejaVu Serif", PANGO_WEIGHT_NORMAL, PANGO_STYLE_NORMAL, PANGO_STRETCH_NORMAL, false},
        {"DejaVu Serif", PANGO_WEIGHT_BOLD, PANGO_STYLE_ITALIC, PANGO_STRETCH_SEMI_CONDENSED, false},
        {"DejaVu Sans Mono", PANGO_WEIGHT_NORMAL, PANGO_STYLE_OBLIQUE, PANGO_STRETCH_NORMAL, true},
        {"Inter", PANGO_WEIGHT_NORMAL, PANGO_STYLE_ITALIC, PANGO_STRETCH_NORMAL, true},
        {"Inter", PANGO_WEIGHT_ULTRABOLD, PANGO_STYLE_ITALIC, PANGO_STRETCH_NORMAL, true},
        {"Inter Display", PANGO_WEIGHT_NORMAL, PANGO_STYLE_NORMAL, PANGO_STRETCH_NORMAL, true},
        {"Inter Display", PANGO_WEIGHT_SEMIBOLD, PANGO_STYLE_ITALIC, PANGO_STRETCH_NORMAL, true},
        {"Symbola", PANGO_WEIGHT_NORMAL, PANGO_STYLE_NORMAL, PANGO_STRETCH_NORMAL, true},
    };
    for (const auto& font : fonts) {
        for (const double size : {11.0, 13.5, 17.0}) {
            PangoFontDescription* description = pango_font_description_new();
            pango_font_description_set_family(description, font.family);
            pango_font_description_set_weight(description, font.weight);
            pango_font_description_set_style(description, font.style);
            pango_font_description_set_stretch(description, font.stretch);
            pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
            char* described = pango_font_description_to_string(description);
            for (const bool tabular : {false, true}) expectWidthsWorkedOut(machineContext(), description, tabular, described, font.workedOut);
            g_free(described);
            pango_font_description_free(description);
        }
    }
}

// A shaping that disagrees with a width worked out stops the font answering, as one that
// disagrees with a width learned does.
TEST(PairwiseWidths, AShapingThatDisagreesWithAWorkedOutWidthStopsTheFont) {
    std::lock_guard guard(ui::pango::lock());
    PangoFont* font = pango_context_load_font(ui::pango::context(), ui::pango::fontDescription(ui::Font::system(13), ui::DynamicTypeSize::large));
    ASSERT_NE(font, nullptr);
    const auto nominal = nominalGlyphs(font);
    struct Case {
        const char* what;
        int change; // to the second width
        bool answers;
    };
    const Case cases[] = {{"as worked out", 0, true}, {"one unit wider", 1, false}, {"one unit narrower", -1, false}};
    for (const auto& test : cases) {
        PairwiseWidths pairwise(font, nominal, HB_SCRIPT_LATIN, false);
        ASSERT_TRUE(pairwise.computed());
        std::vector<int> widths = widthsOf(pairwise, "Tow");
        ASSERT_EQ(widths.size(), 3U);
        widths[1] += test.change;
        pairwise.learn("Tow", *Shaping(nominal, "Tow", widths).glyphs, nominal);
        EXPECT_EQ(widthsOf(pairwise, "AV").empty(), !test.answers) << test.what;
        EXPECT_EQ(pairwise.shapesPairwise('A'), test.answers) << test.what;
    }
    g_object_unref(font);
}

} // namespace

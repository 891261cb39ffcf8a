/*
 * Finds the printable characters whose width in a font depends on nothing but the character that
 * follows, and keeps a width for each such pair, so that a text of them can be measured without
 * shaping. The constructor builds the shaping plan, and Analysis goes through the plan's
 * substitution and positioning lookups, striking out characters that may do more than kern with
 * their neighbour. The widths are then computed from the font, or stay zero until learn takes them
 * from shaped text. widthsOf answers from that table and refuses a text when any part of it is
 * unknown.
 */
#include "ui/PairwiseWidths.hpp"

#include <hb-ot.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "ui/FontTable.hpp"
#include "ui/PairAdjustments.hpp"
#include "ui/PangoText.hpp"

namespace ui::pango {
namespace {

// Lookup types are numbered separately in the two tables: 7 is an extension in GSUB and a
// contextual lookup in GPOS, so a type means nothing without its table.
constexpr unsigned substitutionExtension = 7, positioningExtension = 9;
constexpr unsigned ligatureSubstitution = 4, pairPositioning = 2;
constexpr unsigned contextual = 5, chainedSubstitution = 6, contextualPositioning = 7, chainedPositioning = 8;
constexpr unsigned xAdvance = 0x0004;
constexpr unsigned ignoreBaseGlyphs = 0x0002;

// Serves one table of the font. It only clears bits, so whatever it cannot follow costs speed and
// not correctness, and the order in which lookups are seen does not matter.
struct Analysis {
    FontTable& table;
    bool substitution; // GSUB, else GPOS
    const GlyphCharacters& glyphs;
    std::bitset<PairwiseWidths::characters>& pairwise;

    void rule(unsigned char character) { pairwise.reset(character - firstPrintable); }
    void ruleAll() { pairwise.reset(); }
    bool isPrintable(unsigned glyph) const { return glyphs.has(glyph); }

    // A ligature of printable glyphs alone could form in such a text; one whose components
    // include another glyph never can.
    void ligatures(std::size_t subtable) {
        const bool read = forEachCovered(table, subtable + table.u16(subtable + 2), glyphs, [&](unsigned char character, unsigned index) {
            // A covered glyph with no ligature set to look in is struck out, as its ligatures are
            // not known.
            if (index >= table.u16(subtable + 4)) return rule(character), false;
            const std::size_t set = subtable + table.u16(subtable + 6 + 2 * index);
            for (unsigned ligature = 0, count = table.u16(set); ligature < count && table.readable(); ++ligature) {
                const std::size_t at = set + table.u16(set + 2 + 2 * ligature);
                const unsigned components = table.u16(at + 2);
                bool forms = true;
                // The count includes the first glyph, which the coverage already gave, so the
                // listed components start at 1, four bytes into the ligature. A ligature of one
                // component has nothing left to check and always forms.
                for (unsigned component = 1; component < components && forms; ++component) forms = isPrintable(table.u16(at + 2 + 2 * component));
                // Striking out the first character is enough: widthsOf refuses any text that
                // contains it, so the ligature cannot arise in a text it answers.
                if (forms) return rule(character), false;
            }
            return false;
        });
        if (!read || table.u16(subtable) != 1) ruleAll();
    }

    // Pair kerning that changes the first glyph's advance alone, and never skips base glyphs.
    void pairs(std::size_t subtable, unsigned flags) {
        if (const unsigned format = table.u16(subtable); format != 1 && format != 2) return ruleAll();
        // With base glyphs skipped, a character could kern with one further on than its neighbour.
        // The flags for marks and ligatures need no such test, since glyphs of those classes are
        // never pairwise to begin with.
        const bool harmless = (table.u16(subtable + 4) & ~xAdvance) == 0 && table.u16(subtable + 6) == 0 && (flags & ignoreBaseGlyphs) == 0;
        if (!forEachCovered(table, subtable + table.u16(subtable + 2), glyphs, [&](unsigned char character, unsigned) {
                if (!harmless) rule(character);
                return false;
            }))
            ruleAll();
    }

    // A coverage that cannot be read counts as holding a printable glyph, which keeps the rule
    // possible and its characters struck out.
    bool holdsPrintable(std::size_t coverage) {
        bool holds = false;
        return !forEachCovered(table, coverage, glyphs, [&](unsigned char, unsigned) { return holds = true; }) || holds;
    }

    // A contextual subtable starts at the glyphs its (first input) coverage lists. One whose
    // rule is a list of coverages never matches where one of them lists no printable glyph.
    void context(std::size_t subtable, bool chained) {
        const unsigned format = table.u16(subtable);
        // Rules listed by glyph are not looked into: every printable character they could start at
        // is struck out.
        if (format == 1) return startsAt(subtable + table.u16(subtable + 2));
        if (format == 2) return classContext(subtable, chained);
        if (format != 3) return ruleAll();
        std::vector<std::size_t> coverages;
        if (chained) {
            // Each of the three sequences is a count followed by that many offsets, so the place
            // of the next is known only after reading the one before.
            std::size_t at = subtable + 2;
            for (int sequence = 0; sequence < 3 && table.readable(); ++sequence) { // backtrack, input, lookahead
                const unsigned count = table.u16(at);
                if (sequence == 1 && count == 0) return ruleAll();
                if (sequence == 1) coverages.insert(coverages.begin(), subtable + table.u16(at + 2));
                for (unsigned index = sequence == 1 ? 1 : 0; index < count; ++index) coverages.push_back(subtable + table.u16(at + 2 + 2 * index));
                at += 2 + 2 * std::size_t{count};
            }
        } else {
            const unsigned count = table.u16(subtable + 2);
            if (count == 0) return ruleAll();
            // The word at 4 counts the actions of the rule, so the coverages begin at 6.
            for (unsigned index = 0; index < count; ++index) coverages.push_back(subtable + table.u16(subtable + 6 + 2 * index));
        }
        // The front coverage is left to startsAt, which does nothing harmful when it lists no
        // printable glyph.
        for (std::size_t index = 1; index < coverages.size(); ++index) {
            if (!holdsPrintable(coverages[index])) return;
        }
        startsAt(coverages.front());
    }

    // Whether some printable glyph has `value` in the class definition at `at`; every value when
    // its format is not read.
    bool printableHasClass(std::size_t at, unsigned value) {
        auto known = printableClasses.find(at);
        if (known == printableClasses.end()) {
            std::vector<bool> classes;
            for (const auto& [glyph, character] : glyphs.sorted) {
                const auto found = classOf(table, at, glyph);
                if (!found) {
                    // An empty list is the mark of a definition that could not be read, so the
                    // classes found so far must go too.
                    classes.clear();
                    break;
                }
                // Grown to the highest class met: class 3 makes room for four entries. A value
                // beyond the end belongs to no printable glyph.
                if (classes.size() <= *found) classes.resize(*found + 1);
                classes[*found] = true;
            }
            known = printableClasses.emplace(at, std::move(classes)).first;
        }
        return known->second.empty() || (value < known->second.size() && known->second[value]);
    }
    // Keyed by offset alone, which is enough because an Analysis never sees a second table.
    std::map<std::size_t, std::vector<bool>> printableClasses; // by class definition

    // A rule of classes starts only where each of its classes is one a printable glyph has; a
    // glyph whose rules all name another class (a mark's, say) starts none.
    void classContext(std::size_t subtable, bool chained) {
        // A chained subtable has three class definitions, for backtrack at 4, input at 6 and
        // lookahead at 8; a plain one has a single definition at 4 for its input.
        const std::size_t inputClasses = subtable + table.u16(subtable + (chained ? 6 : 4));
        const std::size_t backtrackClasses = chained ? subtable + table.u16(subtable + 4) : 0;
        const std::size_t lookaheadClasses = chained ? subtable + table.u16(subtable + 8) : 0;
        const unsigned setCount = table.u16(subtable + (chained ? 10 : 6));
        const std::size_t setOffsets = subtable + (chained ? 12 : 8);
        // Checks one run of classes; an empty run is always possible.
        auto sequencePossible = [&](std::size_t at, unsigned count, std::size_t classes) {
            for (unsigned index = 0; index < count; ++index) {
                if (!printableHasClass(classes, table.u16(at + 2 * index))) return false;
            }
            return true;
        };
        auto rulePossible = [&](std::size_t rule) {
            // A plain rule opens with its glyph count and action count, and the classes follow at
            // 4. The count includes the glyph the rule starts at, which is not listed, hence one
            // less; a count of 0 is held at 0 so that it cannot wrap around.
            if (!chained) return sequencePossible(rule + 4, table.u16(rule) == 0 ? 0 : table.u16(rule) - 1, inputClasses);
            const unsigned backtrack = table.u16(rule);
            const std::size_t input = rule + 2 + 2 * std::size_t{backtrack};
            const unsigned inputCount = table.u16(input);
            // The lookahead starts after the listed input classes. With one backtrack class and an
            // input count of 2, the input count is at rule + 4, its one class at rule + 6 and the
            // lookahead count at rule + 8.
            const std::size_t lookahead = input + 2 + 2 * std::size_t{inputCount == 0 ? 0 : inputCount - 1};
            return sequencePossible(rule + 2, backtrack, backtrackClasses) &&
                   sequencePossible(input + 2, inputCount == 0 ? 0 : inputCount - 1, inputClasses) &&
                   sequencePossible(lookahead + 2, table.u16(lookahead), lookaheadClasses);
        };
        if (!forEachCovered(table, subtable + table.u16(subtable + 2), glyphs, [&](unsigned char character, unsigned) {
                const auto value = classOf(table, inputClasses, nominalOf(character));
                // Without a class the rules for this glyph cannot be picked out, so the character
                // is struck out.
                if (!value) return rule(character), false;
                if (*value >= setCount) return false; // no rules for its class
                const unsigned setOffset = table.u16(setOffsets + 2 * *value);
                if (setOffset == 0) return false;
                const std::size_t set = subtable + setOffset;
                for (unsigned index = 0, count = table.u16(set); index < count && table.readable(); ++index) {
                    // One rule that could match is enough, and the others need not be read.
                    if (rulePossible(set + table.u16(set + 2 + 2 * index))) return rule(character), false;
                }
                return false;
            }))
            ruleAll();
    }

    // The walk over a coverage hands out characters, while class definitions are asked by glyph.
    // The list is sorted by glyph and not by character, so this goes through it; a character not
    // in it gives glyph 0.
    hb_codepoint_t nominalOf(unsigned char character) const {
        for (const auto& [glyph, printable] : glyphs.sorted) {
            if (printable == character) return glyph;
        }
        return 0;
    }

    // Strikes out each printable character the coverage lists, or all of them when there is no
    // coverage or it cannot be read.
    void startsAt(std::optional<std::size_t> coverage) {
        if (!coverage || !forEachCovered(table, *coverage, glyphs, [&](unsigned char character, unsigned) { return rule(character), false; })) ruleAll();
    }

    void subtable(unsigned type, std::size_t at, unsigned flags) {
        if (type == (substitution ? substitutionExtension : positioningExtension)) {
            // An extension of an extension is malformed, and one of itself would never end.
            const unsigned extended = table.u16(at + 2);
            if (table.u16(at) != 1 || extended == type) return ruleAll();
            // The offset counts from the extension subtable itself. The lookup's flags still apply
            // to what it wraps.
            return subtable(extended, at + table.u32(at + 4), flags);
        }
        if (substitution && type == ligatureSubstitution) return ligatures(at);
        if (!substitution && type == pairPositioning) return pairs(at, flags);
        const bool contextType = substitution ? (type == contextual || type == chainedSubstitution)
                                              : (type == contextualPositioning || type == chainedPositioning);
        if (contextType) return context(at, type == (substitution ? chainedSubstitution : chainedPositioning));
        // Every other kind (single, multiple, alternate and reverse substitutions; single,
        // cursive and mark positioning) lists the glyphs it starts at first.
        const bool known = substitution ? (type <= 3 || type == 8) : (type == 1 || (type >= 3 && type <= 6));
        // A type outside the known ones may start anywhere, so nothing survives it.
        if (type == 0 || !known) return ruleAll();
        // All of these kinds keep the offset of their coverage in the second word, whatever their
        // format.
        startsAt(at + table.u16(at + 2));
    }

    // Takes only the lookups the plan uses; others in the font cannot touch the text.
    void lookups(const hb_set_t* indexes) {
        const std::size_t list = table.u16(8);
        const unsigned count = table.u16(list);
        for (hb_codepoint_t index = HB_SET_VALUE_INVALID; hb_set_next(indexes, &index) && table.readable();) {
            if (index >= count) return ruleAll();
            const std::size_t lookup = list + table.u16(list + 2 + 2 * index);
            const unsigned type = table.u16(lookup), flags = table.u16(lookup + 2);
            for (unsigned sub = 0, subtables = table.u16(lookup + 4); sub < subtables && table.readable(); ++sub)
                subtable(type, lookup + table.u16(lookup + 6 + 2 * sub), flags);
        }
        // A failed read ends the loops above early, with lookups possibly unseen, so bits still
        // set by then prove nothing.
        if (!table.readable()) ruleAll();
    }
};

// HarfBuzz gives an empty blob for a table the face lacks. The reference is ours to drop either
// way.
bool hasTable(hb_face_t* face, const char* tag) {
    hb_blob_t* blob = hb_face_reference_table(face, hb_tag_from_string(tag, 4));
    const bool has = hb_blob_get_length(blob) > 0;
    hb_blob_destroy(blob);
    return has;
}

} // namespace

// Starts from the glyphs of a plain kind and lets each layout table take characters away; what is
// left is pairwise in both.
std::bitset<PairwiseWidths::characters> pairwiseCharacters(hb_face_t* face, const PrintableGlyphs& glyphs, const hb_set_t* substitutions,
                                                           const hb_set_t* positionings) {
    std::bitset<PairwiseWidths::characters> pairwise;
    // Tables the shaper reads beside these or instead of them.
    for (const char* tag : {"morx", "mort", "kerx", "kern", "trak"}) {
        // Returned with no bit set: no character counts as pairwise.
        if (hasTable(face, tag)) return pairwise;
    }

    const GlyphCharacters characterGlyphs(glyphs);
    for (const auto& [glyph, character] : characterGlyphs.sorted) {
        // Marks and ligature glyphs are skipped or joined by rules this does not follow.
        const auto glyphClass = hb_ot_layout_get_glyph_class(face, glyph);
        // Unclassified glyphs are let in because a font without glyph classes reports all of its
        // glyphs so.
        if (glyphClass == HB_OT_LAYOUT_GLYPH_CLASS_UNCLASSIFIED || glyphClass == HB_OT_LAYOUT_GLYPH_CLASS_BASE_GLYPH)
            pairwise.set(character - firstPrintable);
    }

    for (const bool substitution : {true, false}) {
        FontTable table(face, substitution ? HB_OT_TAG_GSUB : HB_OT_TAG_GPOS);
        if (table.empty()) continue;
        Analysis{table, substitution, characterGlyphs, pairwise, {}}.lookups(substitution ? substitutions : positionings);
    }
    return pairwise;
}

PairwiseWidths::PairwiseWidths(PangoFont* font, const PrintableGlyphs& glyphs, hb_script_t script, bool tabular, Source source) {
    hb_font_t* shaper = font ? pango_font_get_hb_font(font) : nullptr;
    if (!shaper) return;
    hb_face_t* face = hb_font_get_face(shaper);
    // A variable instance may swap lookups by its coordinates, which the plan below does not know.
    unsigned coordinates = 0;
    hb_font_get_var_coords_normalized(shaper, &coordinates);
    if (coordinates > 0) return;

    // The plan of such a text, as shaping makes it. Fractions are formed only around a fraction
    // slash, which no printable character is, so their lookups are left out.
    hb_segment_properties_t properties{};
    properties.direction = HB_DIRECTION_LTR;
    properties.script = script;
    properties.language = hb_language_from_string(pango_language_to_string(pango_context_get_language(context())), -1);
    // The font may fill 36 of the 40 places; the last four are kept for the features added below.
    std::array<hb_feature_t, 40> features{};
    unsigned featureCount = 0;
    pango_font_get_features(font, features.data(), features.size() - 4, &featureCount);
    for (const char* feature : {"frac=0", "numr=0", "dnom=0", "tnum"}) {
        if (std::string_view(feature) == "tnum" && !tabular) continue;
        hb_feature_from_string(feature, -1, &features[featureCount++]);
    }
    hb_shape_plan_t* plan = hb_shape_plan_create_cached(face, &properties, features.data(), featureCount, nullptr);
    hb_set_t* substitutions = hb_set_create();
    hb_set_t* positionings = hb_set_create();
    hb_ot_shape_plan_collect_lookups(plan, HB_OT_TAG_GSUB, substitutions);
    hb_ot_shape_plan_collect_lookups(plan, HB_OT_TAG_GPOS, positionings);
    pairwise_ = pairwiseCharacters(face, glyphs, substitutions, positionings);
    // With no pairwise character no text could be answered, so the table is not even allocated.
    usable_ = pairwise_.any();
    if (usable_) {
        // One row for each character and one column for each that may follow, plus a last column
        // for the end of the text. The array starts out as zeros, and zero means a width not
        // known.
        widths_ = std::make_unique<std::array<int, characters * (characters + 1)>>();
        // computeWidths gives up only before its first write, so after a failure the table is
        // still all zeros and can be learned.
        computed_ = source == Source::font && computeWidths(shaper, glyphs, positionings);
    }
    // The sets are only borrowed by the calls above and must outlive them.
    hb_set_destroy(positionings);
    hb_set_destroy(substitutions);
    hb_shape_plan_destroy(plan);
}

// Fills the whole table from advances and kerning, or returns false and leaves it untouched.
bool PairwiseWidths::computeWidths(hb_font_t* shaper, const PrintableGlyphs& glyphs, const hb_set_t* positionings) {
    // Rounded positions, a slant or a scale of no width give widths this does not work out.
    int xScale = 0, yScale = 0;
    hb_font_get_scale(shaper, &xScale, &yScale);
    hb_face_t* face = hb_font_get_face(shaper);
    const unsigned upem = hb_face_get_upem(face);
    if (pango_context_get_round_glyph_positions(context()) || hb_font_get_synthetic_slant(shaper) != 0 || xScale <= 0 || upem == 0) return false;
    const auto adjustments = pairAdjustments(face, glyphs, pairwise_, positionings);
    if (!adjustments) return false;

    // The shaper's scaling of a value in font units: a 16.16 factor of the font unit, truncated
    // through single precision, and the product rounded.
    const auto factor = static_cast<std::int64_t>(static_cast<float>(std::int64_t{xScale} << 16) / static_cast<float>(upem));
    const auto scaled = [factor](std::int16_t value) { return static_cast<int>((value * factor + 32768) >> 16); };
    auto& widths = *widths_;
    for (unsigned first = 0; first < characters; ++first) {
        if (!pairwise_[first]) continue;
        const int advance = hb_font_get_glyph_h_advance(shaper, glyphs[first]);
        for (unsigned next = 0; next <= characters; ++next) {
            // Each row begins as the plain advance. The end column keeps it, as nothing follows to
            // kern with; columns of characters that are not pairwise stay zero.
            if (next == characters || pairwise_[next]) widths[first * (characters + 1) + next] = advance;
        }
    }
    for (const auto& lookup : *adjustments) {
        // The adjustments count rows of one column less, without the end of the text, so a pair in
        // row r moves r places on. Several lookups may add to the same pair.
        for (const auto& [pair, value] : lookup) widths[pair / characters * (characters + 1) + pair % characters] += scaled(value);
    }
    // Widths of no width or less are never answered, as they are never learned.
    for (int& width : widths) width = std::max(width, 0);
    return true;
}

// Needs room for one glyph per byte of text and writes nothing but widths. On false some of them
// may already be written, and the caller must not use them.
bool PairwiseWidths::widthsOf(std::string_view text, PangoGlyphInfo* glyphs) const {
    if (!usable_ || text.empty()) return false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto character = static_cast<unsigned char>(text[index]);
        if (character < firstPrintable || character > lastPrintable || !pairwise_[character - firstPrintable]) return false;
        const std::optional<unsigned char> next =
            index + 1 < text.size() ? std::optional(static_cast<unsigned char>(text[index + 1])) : std::nullopt;
        // Keeps the slot within the table. Whether the next character is pairwise is asked on its
        // own turn, before the text can be accepted.
        if (next && (*next < firstPrintable || *next > lastPrintable)) return false;
        glyphs[index].geometry.width = (*widths_)[slot(character, next)];
        if (glyphs[index].geometry.width == 0) return false;
    }
    return true;
}

// Goes over the text twice: first to check every glyph, then to store, so a text that fails
// halfway leaves no width behind.
void PairwiseWidths::learn(std::string_view text, const PangoGlyphString& glyphs, const PrintableGlyphs& nominal) {
    // Another number of glyphs than bytes means that something was joined, split or encoded in
    // several bytes.
    if (!usable_ || static_cast<std::size_t>(glyphs.num_glyphs) != text.size()) return;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto character = static_cast<unsigned char>(text[index]);
        if (character < firstPrintable || character > lastPrintable || !pairwise_[character - firstPrintable]) return;
        const PangoGlyphInfo& glyph = glyphs.glyphs[index];
        // What the tables promise; anything else and this text teaches nothing.
        if (glyph.glyph != nominal[character - firstPrintable] || glyphs.log_clusters[index] != static_cast<int>(index) ||
            glyph.geometry.x_offset != 0 || glyph.geometry.y_offset != 0 || glyph.geometry.width <= 0 || !glyph.attr.is_cluster_start ||
            glyph.attr.is_color)
            return;
    }
    for (std::size_t index = 0; index < text.size(); ++index) {
        const std::optional<unsigned char> next =
            index + 1 < text.size() ? std::optional(static_cast<unsigned char>(text[index + 1])) : std::nullopt;
        int& known = (*widths_)[slot(static_cast<unsigned char>(text[index]), next)];
        const int width = glyphs.glyphs[index].geometry.width;
        // Two widths for one pair disprove the rule that the next character alone matters. From
        // then on widthsOf refuses every text, and widths computed from the font are held to the
        // same test.
        if (known != 0 && known != width) {
            usable_ = false;
            return;
        }
        known = width;
    }
}

} // namespace ui::pango

#include "ui/PlainTextLine.hpp"

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/PairwiseWidths.hpp"
#include "ui/PangoText.hpp"

namespace ui::pango {
namespace {

bool isLetter(unsigned char character) { return (character | 0x20) >= 'a' && (character | 0x20) <= 'z'; }

// The font itemizing gives a description's text, and the glyphs of the printable characters it
// gives that font (none for the others): itemizing takes, for each character, the first font of
// the description's fontset that has it.
struct PlainFont {
    PangoFont* font = nullptr;
    PrintableGlyphs glyphs{};
    std::unique_ptr<PairwiseWidths> pairwise[2][2]; // by monospaced digits, then by Latin script; made when first asked
};

PlainFont plainFont(const PangoFontDescription* description) {
    PlainFont plain;
    PangoFontset* fontset = pango_context_load_fontset(context(), description, pango_context_get_language(context()));
    if (!fontset) return plain;
    plain.font = pango_fontset_get_font(fontset, 'a');
    hb_font_t* shaper = plain.font ? pango_font_get_hb_font(plain.font) : nullptr;
    for (unsigned character = firstPrintable; character <= lastPrintable; ++character) {
        PangoFont* chosen = pango_fontset_get_font(fontset, character);
        hb_codepoint_t glyph = 0;
        if (chosen == plain.font && shaper && hb_font_get_nominal_glyph(shaper, character, &glyph)) plain.glyphs[character - firstPrintable] = glyph;
        if (chosen) g_object_unref(chosen);
    }
    g_object_unref(fontset);
    return plain;
}

// The plain fonts of each font (descriptions that differ may give the same font).
std::unordered_map<PangoFont*, std::vector<PlainFont*>>& plainFontsByFont() {
    static std::unordered_map<PangoFont*, std::vector<PlainFont*>> fonts;
    return fonts;
}

PlainFont& plainFontOf(const PangoFontDescription* description) {
    // Descriptions are kept for the process, so their addresses are keys; so are these fonts.
    static std::unordered_map<const PangoFontDescription*, PlainFont> fonts;
    auto found = fonts.find(description);
    if (found == fonts.end()) {
        found = fonts.emplace(description, plainFont(description)).first;
        if (found->second.font) plainFontsByFont()[found->second.font].push_back(&found->second);
    }
    return found->second;
}

// Whether the attributes a layout gave a run leave its shaping as a plain line's, and whether
// they ask for monospaced digits.
std::optional<bool> plainAttributes(GSList* attributes) {
    bool tabular = false;
    for (GSList* node = attributes; node; node = node->next) {
        const auto* attribute = static_cast<const PangoAttribute*>(node->data);
        if (attribute->klass->type == PANGO_ATTR_INSERT_HYPHENS) continue;
        if (attribute->klass->type != PANGO_ATTR_FONT_FEATURES) return std::nullopt;
        if (std::string_view(reinterpret_cast<const PangoAttrFontFeatures*>(attribute)->features) != "tnum") return std::nullopt;
        tabular = true;
    }
    return tabular;
}

// Monospaced digits, over the whole text as a layout's attribute of the one run gives them.
PangoAttribute* tabularDigits(std::size_t length) {
    static PangoAttribute* const attribute = pango_attr_font_features_new("tnum");
    attribute->start_index = 0;
    attribute->end_index = static_cast<guint>(length);
    return attribute;
}

PairwiseWidths& pairwiseOf(PlainFont& plain, bool tabular, bool latin) {
    auto& widths = plain.pairwise[tabular][latin];
    if (!widths) widths = std::make_unique<PairwiseWidths>(plain.font, plain.glyphs, latin ? HB_SCRIPT_LATIN : HB_SCRIPT_COMMON, tabular);
    return *widths;
}

// The glyphs of a text whose widths its pairs tell: the nominal glyph of each character, one
// cluster each, as its shaping gives them. The process's, made again by the next such text.
const PangoGlyphString* pairedGlyphs(std::string_view text, const PrintableGlyphs& nominal, const PairwiseWidths& pairwise) {
    static PangoGlyphString* const glyphs = pango_glyph_string_new();
    pango_glyph_string_set_size(glyphs, static_cast<int>(text.size()));
    if (!pairwise.widthsOf(text, glyphs->glyphs)) return nullptr;
    for (std::size_t index = 0; index < text.size(); ++index) {
        PangoGlyphInfo& glyph = glyphs->glyphs[index];
        glyph.glyph = nominal[static_cast<unsigned char>(text[index]) - firstPrintable];
        glyph.geometry.x_offset = 0;
        glyph.geometry.y_offset = 0;
        glyph.attr.is_cluster_start = 1;
        glyph.attr.is_color = 0;
        glyphs->log_clusters[index] = static_cast<int>(index);
    }
    return glyphs;
}

std::atomic<std::uint64_t> pairedTexts{0};

} // namespace

void checkDrawnLine(PangoLayoutLine* line) {
    // A whole text on one line, shaped as one run from its first byte: as a plain line is.
    if (!line || !line->layout || !line->runs || line->runs->next || line->start_index != 0) return;
    const auto* run = static_cast<const PangoGlyphItem*>(line->runs->data);
    const PangoAnalysis& analysis = run->item->analysis;
    const std::string_view text(pango_layout_get_text(line->layout));
    if (run->item->offset != 0 || static_cast<std::size_t>(run->item->length) != text.size() || static_cast<std::size_t>(line->length) != text.size() ||
        (analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS) || analysis.level != 0 || !analysis.font)
        return;
    if (analysis.script != PANGO_SCRIPT_LATIN && analysis.script != PANGO_SCRIPT_COMMON) return;
    const auto tabular = plainAttributes(analysis.extra_attrs);
    if (!tabular) return;
    const auto found = plainFontsByFont().find(analysis.font);
    if (found == plainFontsByFont().end()) return;
    for (PlainFont* plain : found->second) {
        if (const auto& widths = plain->pairwise[*tabular][analysis.script == PANGO_SCRIPT_LATIN]) widths->learn(text, *run->glyphs, plain->glyphs);
    }
}

std::uint64_t pairedTextCount() { return pairedTexts.load(std::memory_order_relaxed); }

std::optional<PlainTextLine> shapePlainTextLine(std::string_view text, const Font& font, DynamicTypeSize typeSize) {
    if (text.empty()) return std::nullopt;
    const PangoFontDescription* description = fontDescription(font, typeSize);
    if (pango_font_description_get_size(description) <= 0) return std::nullopt;
    // A text is often measured again right away, within a width: its natural size said it wraps.
    struct Shaped {
        std::string text;
        const PangoFontDescription* description = nullptr;
        bool tabular = false;
        PlainTextLine line;
    };
    static Shaped last;
    if (last.line.glyphs && last.description == description && last.tabular == font.monospacedDigits && last.text == text) return last.line;
    PlainFont& plain = plainFontOf(description);
    if (!plain.font) return std::nullopt;
    bool letters = false;
    for (const char byte : text) {
        const auto character = static_cast<unsigned char>(byte);
        if (character < firstPrintable || character > lastPrintable || plain.glyphs[character - firstPrintable] == 0) return std::nullopt;
        letters = letters || isLetter(character);
    }

    // What itemizing gives such a text: left to right, upright, the context's language, and
    // Latin as soon as one letter is in it (digits, punctuation and spaces are common to scripts).
    PangoAnalysis analysis{};
    analysis.font = plain.font;
    analysis.level = 0;
    analysis.gravity = PANGO_GRAVITY_SOUTH;
    analysis.script = static_cast<guint8>(letters ? PANGO_SCRIPT_LATIN : PANGO_SCRIPT_COMMON);
    analysis.language = pango_context_get_language(context());
    GSList features{nullptr, nullptr};
    if (font.monospacedDigits) {
        features.data = tabularDigits(text.size());
        analysis.extra_attrs = &features;
    }

    PairwiseWidths& pairwise = pairwiseOf(plain, font.monospacedDigits, letters);
    const PangoGlyphString* glyphs = pairedGlyphs(text, plain.glyphs, pairwise);
    if (glyphs) {
        pairedTexts.fetch_add(1, std::memory_order_relaxed);
    } else {
        static PangoGlyphString* const shaped = pango_glyph_string_new();
        const auto length = static_cast<int>(text.size());
        const PangoShapeFlags flags = pango_context_get_round_glyph_positions(context()) ? PANGO_SHAPE_ROUND_POSITIONS : PANGO_SHAPE_NONE;
        pango_shape_with_flags(text.data(), length, text.data(), length, &analysis, shaped, flags);
        pairwise.learn(text, *shaped, plain.glyphs);
        glyphs = shaped;
    }
    PlainTextLine line{glyphs, plain.font, {}, &plain.glyphs};
    pango_glyph_string_extents(const_cast<PangoGlyphString*>(glyphs), plain.font, nullptr, &line.logical);
    last.text = text;
    last.description = description;
    last.tabular = font.monospacedDigits;
    last.line = line;
    return line;
}

} // namespace ui::pango

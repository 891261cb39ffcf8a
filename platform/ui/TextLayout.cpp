#include "ui/TextLayout.hpp"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <span>

#include "ui/PangoText.hpp"
#include "ui/PlainTextLine.hpp"

namespace ui::pango {
namespace {

constexpr std::string_view ellipsis = "\u2026";

// A run's bytes in the joined text and the font it is shown in.
struct Span {
    std::size_t start = 0;
    std::size_t end = 0;
    const Font* font = nullptr;
    std::size_t run = 0; // index in the request's runs
};

struct StyledText {
    std::string text;
    std::vector<Span> spans;
};

std::string validUtf8(const std::string& text) {
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result(valid);
    g_free(valid);
    return result;
}

StyledText joinRuns(const TextLayoutRequest& request) {
    StyledText styled;
    for (std::size_t index = 0; index < request.runs.size(); ++index) {
        const auto& run = request.runs[index];
        const std::size_t start = styled.text.size();
        styled.text += validUtf8(run.text);
        styled.spans.push_back({start, styled.text.size(), run.font ? &*run.font : &request.font, index});
    }
    return styled;
}

bool isParagraphBreak(std::string_view text, std::size_t at, std::size_t& length) {
    if (text[at] == '\n') return length = 1, true;
    if (text[at] == '\r') return length = text.substr(at, 2) == "\r\n" ? 2 : 1, true;
    if (text.substr(at, 3) == "\u2028" || text.substr(at, 3) == "\u2029") return length = 3, true;
    return false;
}

// The text from `from` on, as one paragraph: its breaks become spaces.
StyledText restOnOneLine(const StyledText& styled, std::size_t from) {
    StyledText rest;
    for (const auto& span : styled.spans) {
        if (span.end <= from) continue;
        const std::size_t start = rest.text.size();
        const std::string_view piece = std::string_view(styled.text).substr(std::max(span.start, from), span.end - std::max(span.start, from));
        for (std::size_t at = 0; at < piece.size();) {
            std::size_t length = 1;
            if (isParagraphBreak(piece, at, length)) rest.text += ' ';
            else rest.text += piece[at];
            at += length;
        }
        rest.spans.push_back({start, rest.text.size(), span.font, span.run});
    }
    return rest;
}

// What every text's layout has: a word broken because it is wider than the line shows no hyphen
// that is not in the text. Built once; layouts share it under lock().
PangoAttrList* plainAttributes() {
    static PangoAttrList* const list = [] {
        PangoAttrList* made = pango_attr_list_new();
        pango_attr_list_insert(made, pango_attr_insert_hyphens_new(FALSE));
        return made;
    }();
    return list;
}

// A text in the layout's own font alone needs no attributes of its own.
bool isPlain(const StyledText& styled, const TextLayoutRequest& request) {
    if (styled.spans.size() > 1) return false;
    if (styled.spans.empty()) return true;
    const Font& font = *styled.spans.front().font;
    return !font.monospacedDigits && fontDescription(font, request.typeSize) == fontDescription(request.font, request.typeSize);
}

// Sets every property shaping reads, so a layout used before shapes as a new one would.
void setUp(PangoLayout* layout, const StyledText& styled, const TextLayoutRequest& request) {
    pango_layout_set_font_description(layout, fontDescription(request.font, request.typeSize));
    pango_layout_set_text(layout, styled.text.data(), static_cast<int>(styled.text.size()));
    if (isPlain(styled, request)) {
        pango_layout_set_attributes(layout, plainAttributes());
    } else {
        PangoAttrList* attributes = pango_attr_list_copy(plainAttributes());
        for (const auto& span : styled.spans) {
            if (span.start == span.end) continue;
            PangoAttribute* font = pango_attr_font_desc_new(fontDescription(*span.font, request.typeSize));
            font->start_index = static_cast<guint>(span.start);
            font->end_index = static_cast<guint>(span.end);
            pango_attr_list_insert(attributes, font);
            if (span.font->monospacedDigits) {
                PangoAttribute* tabular = pango_attr_font_features_new("tnum");
                tabular->start_index = font->start_index;
                tabular->end_index = font->end_index;
                pango_attr_list_insert(attributes, tabular);
            }
        }
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout, -1);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
}

// A layout of its own for drawing; a measurement only borrows `reused`, which is kept for the next.
LayoutPointer makeLayout(const StyledText& styled, const TextLayoutRequest& request, PangoLayout* reused) {
    LayoutPointer layout(reused ? static_cast<PangoLayout*>(g_object_ref(reused)) : pango_layout_new(context()));
    setUp(layout.get(), styled, request);
    return layout;
}

// The two layouts a measurement borrows: the text's, and its shortened last line's.
struct MeasuringLayouts {
    PangoLayout* body = pango_layout_new(context());
    PangoLayout* lastLine = pango_layout_new(context());
};

const MeasuringLayouts& measuringLayouts() {
    // Kept for the life of the process, as the context is.
    static const MeasuringLayouts layouts;
    return layouts;
}

// Pango widths are whole Pango units: round down so a line never passes the width, and leave
// widths too large to hold unbounded.
int pangoWidth(double maxWidth) {
    if (!(maxWidth > 0)) return 0;
    const double units = std::floor(maxWidth * PANGO_SCALE);
    return units < INT_MAX ? static_cast<int>(units) : -1;
}

PangoEllipsizeMode ellipsizeMode(TruncationMode mode) {
    switch (mode) {
    case TruncationMode::head: return PANGO_ELLIPSIZE_START;
    case TruncationMode::middle: return PANGO_ELLIPSIZE_MIDDLE;
    case TruncationMode::tail: return PANGO_ELLIPSIZE_END;
    }
    return PANGO_ELLIPSIZE_END;
}

double points(int units) { return static_cast<double>(units) / PANGO_SCALE; }

// Lines stacked to `used` fit in maxHeight; the slack absorbs sums of fractional line heights.
bool fitsHeight(double used, double maxHeight) { return used <= maxHeight + 1e-6; }

struct MeasuredLine {
    PangoLayoutLine* line = nullptr;
    std::string text;
    double width = 0;       // without the spaces a wrap leaves at its end
    double height = 0;
    double ascent = 0;
    double leftBearing = 0; // where the line's logical box starts relative to its origin
};

MeasuredLine measure(PangoLayoutLine* line, const std::string& text, bool wrapped) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    MeasuredLine measured{line, text.substr(static_cast<std::size_t>(line->start_index), static_cast<std::size_t>(line->length)),
                          points(logical.width), points(logical.height), points(-logical.y), points(logical.x)};
    if (wrapped) {
        // Spaces a wrap leaves and a line separator take no room at the line's end.
        std::string_view kept = measured.text;
        if (kept.ends_with("\u2028")) kept.remove_suffix(3);
        const std::size_t shown = kept.find_last_not_of(" \t") + 1;
        if (shown < measured.text.size()) {
            int x = 0;
            pango_layout_line_index_to_x(line, line->start_index + static_cast<int>(shown), FALSE, &x);
            measured.width = points(x) - measured.leftBearing;
            measured.text.resize(shown);
        }
    }
    return measured;
}

// Pango widens the ellipsis's last glyph by whatever room the shortened line leaves, so that
// line fills the width: the room would show as a gap after the ellipsis. The glyph gets its own
// advance back, and the line's width is its glyphs' (Pango keeps the line's first extents).
double trimEllipsisPadding(PangoLayoutLine* line) {
    int width = 0;
    for (GSList* node = line->runs; node; node = node->next) {
        auto* run = static_cast<PangoGlyphItem*>(node->data);
        if (!(run->item->analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS) || run->glyphs->num_glyphs == 0) continue;
        PangoGlyphInfo& last = run->glyphs->glyphs[run->glyphs->num_glyphs - 1];
        PangoRectangle logical;
        pango_font_get_glyph_extents(run->item->analysis.font, last.glyph, nullptr, &logical);
        last.geometry.width = std::min(last.geometry.width, logical.width);
    }
    for (GSList* node = line->runs; node; node = node->next) width += pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(node->data)->glyphs);
    return points(width);
}

// The shortened line's text: the ellipsis stands for the bytes it replaced.
std::string shownText(PangoLayoutLine* line, const std::string& text) {
    std::vector<std::pair<int, std::string>> pieces;
    for (GSList* node = line->runs; node; node = node->next) {
        const auto* item = static_cast<PangoGlyphItem*>(node->data)->item;
        if (item->analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS) pieces.emplace_back(item->offset, ellipsis);
        else pieces.emplace_back(item->offset, text.substr(static_cast<std::size_t>(item->offset), static_cast<std::size_t>(item->length)));
    }
    std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string shown;
    for (const auto& piece : pieces) shown += piece.second;
    return shown;
}

std::vector<RunStart> runStarts(const StyledText& styled) {
    std::vector<RunStart> starts;
    for (const auto& span : styled.spans) {
        if (span.start != span.end) starts.push_back({span.start, span.run});
    }
    return starts;
}

double alignmentFactor(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::leading: return 0;
    case TextAlignment::center: return 0.5;
    case TextAlignment::trailing: return 1;
    }
    return 0;
}

// Sizes and places measured lines as the text's box: size rounded up, lines aligned in it.
void assemble(TextLayoutResult& result, std::span<MeasuredLine> lines, TextAlignment alignment,
              std::vector<ShapedLine>* shapedLines, std::vector<std::vector<RunStart>>* starts) {
    double widest = 0, height = 0;
    for (const auto& line : lines) {
        widest = std::max(widest, line.width);
        height += line.height;
    }
    result.size = {std::ceil(widest), std::ceil(height)};
    result.lines.reserve(lines.size());
    const double factor = alignmentFactor(alignment);
    double y = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        auto& line = lines[index];
        const double x = (result.size.width - line.width) * factor;
        result.lines.push_back({std::move(line.text), Rect{{x, y}, {line.width, line.height}}, y + line.ascent});
        if (shapedLines) shapedLines->push_back({line.line, {x - line.leftBearing, y + line.ascent}, std::move((*starts)[index])});
        y += line.height;
    }
    result.firstBaseline = result.lines.front().baseline;
    result.lastBaseline = result.lines.back().baseline;
}

// A text shown as one run on one line: what the narrowest layout is read from.
struct OneRunLine {
    std::string_view text;
    const PangoGlyphString* glyphs = nullptr;
    PangoFont* font = nullptr;
    PangoRectangle box{};                     // the line's logical extents
    const PangoLogAttr* attributes = nullptr; // none: every character may start a line (printable ASCII)
    const PrintableGlyphs* nominal = nullptr; // the font's glyphs of the text's characters, when known
};

// The natural layout's line, when it is one run that holds the whole text.
std::optional<OneRunLine> oneRunLine(PangoLayout* natural) {
    const std::string_view text = pango_layout_get_text(natural);
    if (text.empty() || pango_layout_get_line_count(natural) != 1) return std::nullopt;
    PangoLayoutLine* line = pango_layout_get_line_readonly(natural, 0);
    if (!line->runs || line->runs->next) return std::nullopt;
    const auto* run = static_cast<const PangoGlyphItem*>(line->runs->data);
    if (!run->item->analysis.font || run->item->offset != 0 || run->item->length != static_cast<int>(text.size())) return std::nullopt;
    OneRunLine one{text, run->glyphs, run->item->analysis.font, {}, pango_layout_get_log_attrs_readonly(natural, nullptr), nullptr};
    pango_layout_line_get_extents(line, nullptr, &one.box);
    return one;
}

// At width 0 every character takes a line of its own, shaped alone. When the one-line layout
// shows each character as its own nominal glyph in one font, that is its advance on a line of
// the same height, so the narrowest layout needs no second shaping; a line limit that cuts keeps
// the first lines and an ellipsis alone (nothing else fits beside it). Otherwise (spaces, breaks,
// clusters, ligatures, contextual forms, fallback fonts, no ellipsis in the font) none is given.
std::optional<TextLayoutResult> narrowestFrom(const OneRunLine& one, const TextLayoutRequest& request) {
    const std::string_view text = one.text;
    const PangoGlyphString* glyphs = one.glyphs;
    PangoFont* font = one.font;
    const auto characters = static_cast<std::size_t>(g_utf8_strlen(text.data(), static_cast<gssize>(text.size())));
    if (static_cast<std::size_t>(glyphs->num_glyphs) != characters) return std::nullopt;
    const PangoRectangle& lineBox = one.box;
    std::size_t limit = request.lineLimit ? static_cast<std::size_t>(std::max(1, *request.lineLimit)) : characters;
    std::size_t fitting = 1;
    for (double used = 2 * points(lineBox.height); fitting < limit && fitsHeight(used, request.maxHeight); used += points(lineBox.height)) {
        ++fitting;
    }
    limit = std::min(limit, fitting);
    const bool cut = limit < characters;
    const PangoLogAttr* attributes = one.attributes;
    hb_font_t* shaper = pango_font_get_hb_font(font);
    auto nominalGlyph = [&](gunichar character, hb_codepoint_t& glyph) {
        if (!one.nominal) return hb_font_get_nominal_glyph(shaper, character, &glyph) != 0;
        glyph = (*one.nominal)[character - firstPrintable];
        return glyph != 0;
    };

    std::vector<MeasuredLine> lines;
    lines.reserve(characters);
    const char* at = text.data();
    for (std::size_t index = 0; index < characters; ++index) {
        const gunichar character = g_utf8_get_char(at);
        const char* next = g_utf8_next_char(at);
        const auto offset = static_cast<int>(at - text.data());
        const PangoGlyphInfo& glyph = glyphs->glyphs[index];
        hb_codepoint_t nominal = 0;
        const bool breaks = !attributes || (attributes[index].is_cursor_position && (index == 0 || attributes[index].is_char_break));
        if (glyphs->log_clusters[index] != offset || g_unichar_isspace(character) || !breaks ||
            !nominalGlyph(character, nominal) || nominal != glyph.glyph) {
            return std::nullopt;
        }
        PangoRectangle logical;
        pango_font_get_glyph_extents(font, glyph.glyph, nullptr, &logical);
        // A character of no width still fits beside the one before it.
        if (logical.width <= 0) return std::nullopt;
        if (lines.size() + (cut ? 1 : 0) < limit) {
            lines.push_back({nullptr, std::string(at, next), points(logical.width), points(lineBox.height), points(-lineBox.y), 0});
        }
        at = next;
    }
    if (cut) {
        hb_codepoint_t mark = 0;
        if (!hb_font_get_nominal_glyph(shaper, 0x2026, &mark)) return std::nullopt;
        PangoRectangle logical;
        pango_font_get_glyph_extents(font, mark, nullptr, &logical);
        lines.push_back({nullptr, std::string(ellipsis), points(logical.width), points(lineBox.height), points(-lineBox.y), 0});
    }
    TextLayoutResult result;
    result.truncated = cut;
    assemble(result, lines, request.alignment, nullptr, nullptr);
    return result;
}

std::atomic<std::uint64_t> shapedTexts{0};
std::atomic<std::uint64_t> laidOutTexts{0};

// A text of one run on one line within maxWidth, from one shaping call when it can be told so.
std::optional<PlainTextLine> plainLineWithinWidth(const TextLayoutRequest& request, double maxWidth) {
    if (request.runs.size() != 1) return std::nullopt;
    const TextRun& run = request.runs.front();
    auto line = shapePlainTextLine(run.text, run.font ? *run.font : request.font, request.typeSize);
    if (!line) return std::nullopt;
    shapedTexts.fetch_add(1, std::memory_order_relaxed);
    // As a layout wraps: a line wider than its width in whole Pango units does not fit.
    const int width = pangoWidth(maxWidth);
    if (width >= 0 && line->logical.width > width) return std::nullopt;
    return line;
}

// The layout of a single line is its logical box; a line limit or a height cuts nothing of it.
TextLayoutResult plainLineResult(const PlainTextLine& line, const TextLayoutRequest& request) {
    const PangoRectangle& box = line.logical;
    MeasuredLine lines[] = {{nullptr, request.runs.front().text, points(box.width), points(box.height), points(-box.y), points(box.x)}};
    TextLayoutResult result;
    assemble(result, lines, request.alignment, nullptr, nullptr);
    return result;
}

} // namespace

std::uint64_t shapedTextCount() { return shapedTexts.load(std::memory_order_relaxed); }
std::uint64_t laidOutTextCount() { return laidOutTexts.load(std::memory_order_relaxed); }

ShapedText shapeText(const TextLayoutRequest& request) { return shapeText(request, false); }

ShapedText shapeText(const TextLayoutRequest& request, bool measuring) {
    shapedTexts.fetch_add(1, std::memory_order_relaxed);
    laidOutTexts.fetch_add(1, std::memory_order_relaxed);
    const StyledText styled = joinRuns(request);
    const int width = pangoWidth(request.maxWidth);

    ShapedText shaped;
    shaped.body = makeLayout(styled, request, measuring ? measuringLayouts().body : nullptr);
    pango_layout_set_width(shaped.body.get(), width);

    std::vector<MeasuredLine> lines;
    std::vector<std::vector<RunStart>> starts;
    const int lineCount = pango_layout_get_line_count(shaped.body.get());
    int kept = request.lineLimit ? std::min(lineCount, std::max(1, *request.lineLimit)) : lineCount;
    if (std::isfinite(request.maxHeight)) {
        // The first line always shows, however little height there is.
        int fitting = 0;
        double used = 0;
        for (GSList* line = pango_layout_get_lines_readonly(shaped.body.get()); line; line = line->next) {
            PangoRectangle logical;
            pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &logical);
            used += points(logical.height);
            if (fitting > 0 && !fitsHeight(used, request.maxHeight)) break;
            ++fitting;
        }
        kept = std::min(kept, std::max(1, fitting));
    }
    const bool cut = kept < lineCount;
    GSList* node = pango_layout_get_lines_readonly(shaped.body.get());
    for (int index = 0; index < (cut ? kept - 1 : kept); ++index, node = node->next) {
        auto* line = static_cast<PangoLayoutLine*>(node->data);
        const bool wrapped = node->next && static_cast<PangoLayoutLine*>(node->next->data)->is_paragraph_start == 0;
        lines.push_back(measure(line, styled.text, wrapped));
        starts.push_back(runStarts(styled));
    }
    if (cut) {
        const auto* first = static_cast<PangoLayoutLine*>(node->data);
        const StyledText rest = restOnOneLine(styled, static_cast<std::size_t>(first->start_index));
        shaped.lastLine = makeLayout(rest, request, measuring ? measuringLayouts().lastLine : nullptr);
        pango_layout_set_width(shaped.lastLine.get(), width);
        pango_layout_set_ellipsize(shaped.lastLine.get(), ellipsizeMode(request.truncation));
        PangoLayoutLine* line = pango_layout_get_line_readonly(shaped.lastLine.get(), 0);
        const double shownWidth = trimEllipsisPadding(line);
        MeasuredLine last = measure(line, rest.text, false);
        last.width = shownWidth;
        last.text = shownText(line, rest.text);
        lines.push_back(std::move(last));
        starts.push_back(runStarts(rest));
        shaped.result.truncated = pango_layout_is_ellipsized(shaped.lastLine.get());
    }

    assemble(shaped.result, lines, request.alignment, &shaped.lines, &starts);
    return shaped;
}

} // namespace ui::pango

namespace ui {

TextLayoutResult layoutText(const TextLayoutRequest& request) {
    std::lock_guard guard(pango::lock());
    if (const auto line = pango::plainLineWithinWidth(request, request.maxWidth)) return pango::plainLineResult(*line, request);
    return pango::shapeText(request, true).result;
}

NaturalAndNarrowestText layoutTextNaturalAndNarrowest(const TextLayoutRequest& request) {
    std::lock_guard guard(pango::lock());
    NaturalAndNarrowestText both;
    // Neither the plain line nor the narrowest layout reads the request's width.
    if (const auto line = pango::plainLineWithinWidth(request, infinity)) {
        both.natural = pango::plainLineResult(*line, request);
        both.narrowest = pango::narrowestFrom({request.runs.front().text, line->glyphs, line->font, line->logical, nullptr, line->nominal}, request);
        return both;
    }
    TextLayoutRequest natural = request;
    natural.maxWidth = infinity;
    auto shaped = pango::shapeText(natural, true);
    if (const auto one = pango::oneRunLine(shaped.body.get())) both.narrowest = pango::narrowestFrom(*one, natural);
    both.natural = std::move(shaped.result);
    return both;
}

} // namespace ui

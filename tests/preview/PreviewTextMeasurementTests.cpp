#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "preview/pages/Picture.hpp"
#include "ui/PairwiseWidths.hpp"
#include "ui/PangoText.hpp"
#include "ui/PlainTextLine.hpp"
#include "ui/SameTextLayout.hpp"

namespace {

void collectTexts(const std::vector<render::Item>& items, std::vector<ui::TextLayoutRequest>& found) {
    for (const auto& item : items) {
        if (const auto* text = std::get_if<render::TextItem>(&item.value)) found.push_back(text->request);
        if (const auto* group = std::get_if<render::Group>(&item.value)) collectTexts(group->items, found);
    }
}

std::string fontKey(const ui::Font& font) {
    return std::to_string(font.style ? static_cast<int>(*font.style) : -1) + "/" + std::to_string(font.pointSize()) + "/" + std::to_string(static_cast<int>(font.weight.value_or(ui::FontWeight::regular))) + "/" +
           std::to_string(static_cast<int>(font.design)) + (font.monospacedDigits ? "/tabular;" : ";");
}

using ui::testing::expectSameLayout;

// Every label the pages draw, measured again once the pages taught their pairs, measures exactly
// as the layout that draws it: at its natural width, at width 0, and within the width it was drawn in.
TEST(PreviewTextMeasurement, EveryDrawnLabelMeasuresAsItsLayoutOnceItsPairsAreKnown) {
    std::vector<ui::TextLayoutRequest> requests;
    for (const auto& subject : preview::subjects()) {
        for (const auto& picture : preview::draw(subject)) collectTexts(picture.list.items, requests);
    }
    ASSERT_FALSE(requests.empty());
    std::set<std::tuple<std::string, std::string, double>> seen;
    const auto paired = ui::pango::pairedTextCount();
    for (const auto& drawn : requests) {
        std::string text, fonts;
        for (const auto& run : drawn.runs) {
            text += run.text;
            fonts += run.font ? fontKey(*run.font) : "-";
        }
        if (!seen.emplace(text, fonts + fontKey(drawn.font) + std::to_string(static_cast<int>(drawn.typeSize)), drawn.maxWidth).second) continue;
        SCOPED_TRACE("\"" + text + "\" within " + testing::PrintToString(drawn.maxWidth));
        ui::TextLayoutRequest natural = drawn;
        natural.maxWidth = ui::infinity;
        natural.maxHeight = ui::infinity;
        const auto both = ui::layoutTextNaturalAndNarrowest(natural);
        const auto within = ui::layoutText(drawn);
        std::lock_guard guard(ui::pango::lock());
        expectSameLayout(both.natural, ui::pango::shapeText(natural).result);
        if (both.narrowest) {
            natural.maxWidth = 0;
            expectSameLayout(*both.narrowest, ui::pango::shapeText(natural).result);
        }
        expectSameLayout(within, ui::pango::shapeText(drawn).result);
    }
    // Many are answered from their pairs; the others hold characters the font does more with than
    // kern them, or are not plain lines.
    EXPECT_GT(ui::pango::pairedTextCount() - paired, seen.size() / 3);
}

// Every label the pages draw on one line in one font, measured from the pairs of a fresh table
// of its font (no shaping taught it), has the widths of the glyphs its drawing shapes: a label of
// characters the font shapes pairwise is answered, to the Pango unit, without shaping.
TEST(PreviewTextMeasurement, EveryDrawnLabelOfPairwiseCharactersMeasuresFromWorkedOutPairsAsDrawn) {
    std::vector<ui::TextLayoutRequest> requests;
    for (const auto& subject : preview::subjects()) {
        for (const auto& picture : preview::draw(subject)) collectTexts(picture.list.items, requests);
    }
    std::lock_guard guard(ui::pango::lock());
    std::map<std::tuple<PangoFont*, bool, bool>, std::unique_ptr<ui::pango::PairwiseWidths>> tables;
    std::set<std::tuple<std::string, std::string, int>> seen;
    std::size_t answered = 0;
    for (const auto& drawn : requests) {
        if (drawn.runs.size() != 1 || drawn.runs.front().text.empty()) continue;
        const std::string& text = drawn.runs.front().text;
        const ui::Font& font = drawn.runs.front().font ? *drawn.runs.front().font : drawn.font;
        if (!seen.emplace(text, fontKey(font), static_cast<int>(drawn.typeSize)).second) continue;
        ui::TextLayoutRequest natural = drawn;
        natural.maxWidth = ui::infinity;
        natural.maxHeight = ui::infinity;
        const ui::pango::ShapedText shaped = ui::pango::shapeText(natural);
        if (shaped.lines.size() != 1 || !shaped.lines.front().line->runs || shaped.lines.front().line->runs->next) continue;
        const auto* run = static_cast<const PangoGlyphItem*>(shaped.lines.front().line->runs->data);
        const bool latin = run->item->analysis.script == PANGO_SCRIPT_LATIN;
        if (!latin && run->item->analysis.script != PANGO_SCRIPT_COMMON) continue;
        PangoFont* runFont = run->item->analysis.font;
        ui::pango::PrintableGlyphs nominal{};
        for (unsigned character = ui::pango::firstPrintable; character <= ui::pango::lastPrintable; ++character)
            hb_font_get_nominal_glyph(pango_font_get_hb_font(runFont), character, &nominal[character - ui::pango::firstPrintable]);
        auto& table = tables[{runFont, font.monospacedDigits, latin}];
        if (!table) table = std::make_unique<ui::pango::PairwiseWidths>(runFont, nominal, latin ? HB_SCRIPT_LATIN : HB_SCRIPT_COMMON, font.monospacedDigits);
        bool pairwise = table->computed();
        for (const char character : text) pairwise = pairwise && table->shapesPairwise(static_cast<unsigned char>(character));
        if (!pairwise) continue;
        SCOPED_TRACE("\"" + text + "\" in " + fontKey(font));
        std::vector<PangoGlyphInfo> glyphs(text.size());
        ASSERT_TRUE(table->widthsOf(text, glyphs.data()));
        ASSERT_EQ(static_cast<std::size_t>(run->glyphs->num_glyphs), text.size());
        for (std::size_t index = 0; index < text.size(); ++index)
            EXPECT_EQ(glyphs[index].geometry.width, run->glyphs->glyphs[index].geometry.width) << "at " << index;
        ++answered;
    }
    // Most labels are plain words and numbers of the UI font.
    EXPECT_GT(answered, seen.size() / 2);
}

} // namespace

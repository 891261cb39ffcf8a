#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "preview/pages/Picture.hpp"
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

} // namespace

#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "ui/PangoText.hpp"
#include "ui/PlainTextLine.hpp"
#include "ui/SameTextLayout.hpp"
#include "ui/TextLayout.hpp"

namespace {

ui::TextLayoutRequest request(std::string text, ui::Font font) {
    ui::TextLayoutRequest made;
    made.runs = {ui::TextRun{std::move(text)}};
    made.font = font;
    return made;
}

// Drawing shapes every line: a plain line shaped otherwise than its pairs' widths were worked out
// stops its font answering from them, and texts measure from their layouts again; one that agrees
// leaves it answering. Each case in a size of its own, as a stopped font stays stopped.
TEST(PlainTextLine, ADrawnLineThatDisagreesWithItsPairsStopsItsFontAnswering) {
    ASSERT_TRUE(ui::pango::pinnedFontsAvailable());
    struct Case {
        const char* what;
        double points;
        int change; // to the width of the drawn line's second glyph
        bool answersAfter;
    };
    const Case cases[] = {
        {"a line as worked out", 21.25, 0, true},
        {"a line one unit wider", 21.75, 1, false},
        {"a line one unit narrower", 22.25, -1, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const ui::Font font = ui::Font::system(test.points);
        auto paired = ui::pango::pairedTextCount();
        ui::layoutText(request("Tempo", font));
        ASSERT_GT(ui::pango::pairedTextCount(), paired) << "measured from pairs never shaped";
        {
            std::lock_guard guard(ui::pango::lock());
            const ui::pango::ShapedText drawn = ui::pango::shapeText(request("Tempo", font));
            ASSERT_EQ(drawn.lines.size(), 1U);
            auto* run = static_cast<PangoGlyphItem*>(drawn.lines.front().line->runs->data);
            run->glyphs->glyphs[1].geometry.width += test.change;
            ui::pango::checkDrawnLine(drawn.lines.front().line);
        }
        paired = ui::pango::pairedTextCount();
        const auto measured = ui::layoutText(request("Tempi", font));
        EXPECT_EQ(ui::pango::pairedTextCount() > paired, test.answersAfter);
        std::lock_guard guard(ui::pango::lock());
        ui::testing::expectSameLayout(measured, ui::pango::shapeText(request("Tempi", font)).result);
    }
}

} // namespace

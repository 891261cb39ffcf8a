// One layoutText call: a short control label, and a long one wrapped onto two lines and shortened;
// and the natural and narrowest layouts a stack asks of a new value text. Texts that measure alike
// take turns where a text measured just before would be answered from what its shaping left. A
// label new to the process is measured from the widths of its pairs; one of characters the font
// does more with than kern them is shaped. The widths of a font's pairs are worked out once a
// font size, when its first plain line is measured.
#include <benchmark/benchmark.h>

#include <hb.h>

#include <mutex>
#include <string>
#include <vector>

#include "ui/PairwiseWidths.hpp"
#include "ui/PangoText.hpp"
#include "ui/TextLayout.hpp"

namespace {

ui::TextLayoutRequest label(std::string text) {
    ui::TextLayoutRequest request;
    request.runs = {ui::TextRun{std::move(text)}};
    request.font = ui::Font::body();
    return request;
}

std::vector<ui::TextLayoutRequest> labels(const std::vector<std::string>& texts) {
    std::vector<ui::TextLayoutRequest> requests;
    for (const auto& text : texts) requests.push_back(label(text));
    return requests;
}

const std::string longText = "Humanize the groove of the drummer with a little more swing on the off-beats of the second bar";

void BM_LayoutShortLabel(benchmark::State& state) {
    const auto requests = labels({"Swing", "Swung"});
    std::size_t turn = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ui::layoutText(requests[turn++ % requests.size()]));
}
BENCHMARK(BM_LayoutShortLabel);

void BM_LayoutLongLabelOnTwoLines(benchmark::State& state) {
    auto request = label(longText);
    request.maxWidth = 150;
    request.lineLimit = 2;
    request.truncation = ui::TruncationMode::tail;
    for (auto _ : state) benchmark::DoNotOptimize(ui::layoutText(request));
}
BENCHMARK(BM_LayoutLongLabelOnTwoLines);

void BM_LayoutLongLabelUnbounded(benchmark::State& state) {
    const auto requests = labels({longText, longText + "s"});
    std::size_t turn = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ui::layoutText(requests[turn++ % requests.size()]));
}
BENCHMARK(BM_LayoutLongLabelUnbounded);

void BM_LayoutValueNaturalAndNarrowest(benchmark::State& state) {
    const auto requests = labels({"-12.5dB", "-12.6dB"});
    std::size_t turn = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ui::layoutTextNaturalAndNarrowest(requests[turn++ % requests.size()]));
}
BENCHMARK(BM_LayoutValueNaturalAndNarrowest);

// Every iteration a name never measured before, of pairs the names before it showed.
void BM_LayoutNewLabelOfKnownPairs(benchmark::State& state) {
    std::size_t turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto request = label("Track " + std::to_string(turn++) + " swing");
        state.ResumeTiming();
        benchmark::DoNotOptimize(ui::layoutTextNaturalAndNarrowest(request));
    }
}
BENCHMARK(BM_LayoutNewLabelOfKnownPairs);

// The same with a character shaped in context (a colon between digits).
void BM_LayoutNewLabelShaped(benchmark::State& state) {
    std::size_t turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto request = label("Track " + std::to_string(turn++) + ":1 swing");
        state.ResumeTiming();
        benchmark::DoNotOptimize(ui::layoutTextNaturalAndNarrowest(request));
    }
}
BENCHMARK(BM_LayoutNewLabelShaped);

// What a font size's first plain line costs beside its measuring: reading which characters the
// font shapes pairwise, with the widths of their pairs worked out from the font or left to learning.
void pairWidthsOfTheBodyFont(benchmark::State& state, ui::pango::PairwiseWidths::Source source) {
    std::lock_guard guard(ui::pango::lock());
    PangoFont* font = pango_context_load_font(ui::pango::context(), ui::pango::fontDescription(ui::Font::body(), ui::DynamicTypeSize::large));
    ui::pango::PrintableGlyphs glyphs{};
    for (unsigned character = ui::pango::firstPrintable; character <= ui::pango::lastPrintable; ++character)
        hb_font_get_nominal_glyph(pango_font_get_hb_font(font), character, &glyphs[character - ui::pango::firstPrintable]);
    for (auto _ : state) benchmark::DoNotOptimize(ui::pango::PairwiseWidths(font, glyphs, HB_SCRIPT_LATIN, false, source));
    g_object_unref(font);
}
void BM_PairWidthsWorkedOut(benchmark::State& state) { pairWidthsOfTheBodyFont(state, ui::pango::PairwiseWidths::Source::font); }
BENCHMARK(BM_PairWidthsWorkedOut);
void BM_PairWidthsLearned(benchmark::State& state) { pairWidthsOfTheBodyFont(state, ui::pango::PairwiseWidths::Source::shapings); }
BENCHMARK(BM_PairWidthsLearned);

} // namespace

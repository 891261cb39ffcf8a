// One layoutText call: a short control label, and a long one wrapped onto two lines and shortened.
#include <benchmark/benchmark.h>

#include <string>

#include "ui/TextLayout.hpp"

namespace {

ui::TextLayoutRequest label(std::string text) {
    ui::TextLayoutRequest request;
    request.runs = {ui::TextRun{std::move(text)}};
    request.font = ui::Font::body();
    return request;
}

void BM_LayoutShortLabel(benchmark::State& state) {
    const auto request = label("Swing");
    for (auto _ : state) benchmark::DoNotOptimize(ui::layoutText(request));
}
BENCHMARK(BM_LayoutShortLabel);

void BM_LayoutLongLabelOnTwoLines(benchmark::State& state) {
    auto request = label("Humanize the groove of the drummer with a little more swing on the off-beats of the second bar");
    request.maxWidth = 150;
    request.lineLimit = 2;
    request.truncation = ui::TruncationMode::tail;
    for (auto _ : state) benchmark::DoNotOptimize(ui::layoutText(request));
}
BENCHMARK(BM_LayoutLongLabelOnTwoLines);

void BM_LayoutLongLabelUnbounded(benchmark::State& state) {
    const auto request = label("Humanize the groove of the drummer with a little more swing on the off-beats of the second bar");
    for (auto _ : state) benchmark::DoNotOptimize(ui::layoutText(request));
}
BENCHMARK(BM_LayoutLongLabelUnbounded);

} // namespace

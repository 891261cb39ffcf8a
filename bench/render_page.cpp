// An editor-sized page (1000 by 620 points) as a display list: panels, knobs with arcs and
// labels, segmented controls, symbols and shadows. Building the list (texts laid out, the
// labels twice, as layout measures them before placing them), and drawing it into pixels at 1x
// and 2x, alone and inside the editor area's frame (a clip, a faded control, the edge's shadow
// multiplied over all of it).
#include <benchmark/benchmark.h>

#include <string>

#include "render/Renderer.hpp"
#include "render/SystemSymbols.hpp"

namespace {

using render::Outline;

ui::TextLayoutRequest text(std::string content, ui::Font font, double maxWidth = ui::infinity) {
    ui::TextLayoutRequest request;
    request.runs = {ui::TextRun{std::move(content)}};
    request.font = font;
    request.maxWidth = maxWidth;
    request.lineLimit = 1;
    return request;
}

void knob(render::DisplayListBuilder& builder, ui::Point centre, double value, int index) {
    ui::Path track, fill;
    const auto start = ui::Angle::degrees(135), end = ui::Angle::degrees(405);
    track.addArc(centre, 24, start, end, true);
    fill.addArc(centre, 24, start, ui::Angle::degrees(135 + 270 * value), true);
    const ui::StrokeStyle line{4, ui::LineCap::round};
    builder.stroke(Outline::of(track), ui::Color::rgb(0.06, 0.07, 0.08), line);
    builder.stroke(Outline::of(fill), ui::Color::rgb(0.95, 0.76, 0.19), line);
    builder.fill(Outline::circle({{centre.x - 17, centre.y - 17}, {34, 34}}),
                 ui::Paint(ui::Color::rgb(0.23, 0.24, 0.27)).dropShadow(ui::Color::black().opacity(0.5), 3, 0, 2));
    // Centred as layout would centre them: by their measured size.
    const auto centred = [&](ui::TextLayoutRequest request, double y, ui::Color color) {
        const ui::Size size = ui::layoutText(request).size;
        builder.text({centre.x - size.width / 2, y - size.height / 2}, std::move(request), std::move(color));
    };
    centred(text("Control " + std::to_string(index), ui::Font::caption(), 80), centre.y + 38, ui::Color::gray(0.7));
    centred(text(std::to_string(static_cast<int>(value * 100)) + "%", ui::Font::system(11, ui::FontWeight::semibold), 80), centre.y,
            ui::Color::gray(0.9));
}

render::DisplayList page() {
    render::DisplayListBuilder builder({1000, 620});
    builder.fill(Outline::rectangle({{0, 0}, {1000, 620}}), ui::Color::rgb(0.08, 0.08, 0.09));
    const auto& symbols = render::SystemSymbols::standard();
    for (int panel = 0; panel < 3; ++panel) {
        const double x = 12 + panel * 330;
        builder.fill(Outline::roundedRectangle({{x, 12}, {318, 596}}, {10, 10}, ui::RoundedCornerStyle::continuous),
                     ui::LinearGradient({ui::Color::rgb(0.14, 0.15, 0.17), ui::Color::rgb(0.11, 0.12, 0.13)}, ui::UnitPoint::top(),
                                        ui::UnitPoint::bottom()));
        builder.pushClip(Outline::roundedRectangle({{x, 12}, {318, 596}}, {10, 10}, ui::RoundedCornerStyle::continuous));
        builder.text({x + 16, 24}, text("Panel " + std::to_string(panel + 1), ui::Font::headline(), 200), ui::Color::gray(0.9));
        builder.image({{x + 280, 22}, {22, 22}}, symbols.symbol("ellipsis.circle"), true, ui::Color::gray(0.7));
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column) {
                knob(builder, {x + 58 + column * 100.0, 110 + row * 110.0}, (row * 3 + column) / 12.0, row * 3 + column);
            }
        }
        builder.fill(Outline::capsule({{x + 16, 560}, {286, 30}}), ui::Color::rgb(0.06, 0.07, 0.08));
        for (int segment = 0; segment < 4; ++segment) {
            if (segment == panel) {
                builder.fill(Outline::capsule({{x + 18 + segment * 71, 562}, {69, 26}}), ui::Color::rgb(0.3, 0.31, 0.35));
            }
            builder.image({{x + 42 + segment * 71, 566}, {18, 18}}, symbols.symbol(std::to_string(segment + 1) + ".circle.fill"), true,
                          ui::Color::gray(0.85));
        }
        builder.pop();
    }
    return builder.finish();
}

void BM_BuildPageDisplayList(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(page());
}
BENCHMARK(BM_BuildPageDisplayList)->Unit(benchmark::kMillisecond);

// The page inside an editor area as the editor frames it: its edge darkened by an inner shadow
// multiplied over it, and one panel's segments faded as a disabled control is.
render::DisplayList pageInEditorArea() {
    const ui::Rect area{{4, 4}, {992, 612}};
    const auto edge = Outline::roundedRectangle(area, {12, 12}, ui::RoundedCornerStyle::continuous);
    render::DisplayList list = page();
    render::DisplayListBuilder over(list.size);
    over.pushOpacity(0.4);
    over.fill(Outline::capsule({{676, 560}, {286, 30}}), ui::Color::rgb(0.3, 0.31, 0.35));
    over.pop();
    over.pushBlend(ui::BlendMode::multiply);
    over.fill(edge, ui::Paint(ui::Color::white()).innerShadow(ui::Color::black().opacity(0.5), 2, 0, 1));
    over.pop();
    render::Group clipped{render::ClipEffect{edge}, std::move(list.items)};
    for (auto& item : over.finish().items) clipped.items.push_back(std::move(item));
    list.items.clear();
    list.items.push_back({std::move(clipped)});
    return list;
}

// Once before timing: images and glyphs are cached from the first drawing on, as in a running editor.
void BM_RenderPage(benchmark::State& state) {
    const auto list = page();
    const double scale = static_cast<double>(state.range(0));
    benchmark::DoNotOptimize(render::renderBitmap(list, {scale}));
    for (auto _ : state) benchmark::DoNotOptimize(render::renderBitmap(list, {scale}));
}
BENCHMARK(BM_RenderPage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RenderPageInEditorArea(benchmark::State& state) {
    const auto list = pageInEditorArea();
    const double scale = static_cast<double>(state.range(0));
    benchmark::DoNotOptimize(render::renderBitmap(list, {scale}));
    for (auto _ : state) benchmark::DoNotOptimize(render::renderBitmap(list, {scale}));
}
BENCHMARK(BM_RenderPageInEditorArea)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

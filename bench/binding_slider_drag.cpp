// One slider drag of 1000 changes, round-tripping through the sample host: each change is written,
// announced, dispatched to the slider's interactor and read back into its view model. Other
// sliders of a page sit on other parameters of the same dispatcher.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "host/SampleHost.hpp"

namespace {

using namespace ZRTonewrightUI;
using Action = TWGenericSliderViewModel<double>::SliderAction;

constexpr int kChanges = 1000;

// Members are initialized in declaration order before the constructor body runs: the observer
// needs the host and dispatcher already made, and add() uses all of them.
struct Page {
    explicit Page(int otherSliders) {
        host->setRange("drag.target", {0.0, 1.0, std::nullopt, std::nullopt});
        // Added first so that models.front() is the dragged slider; the benchmark relies on this
        // order.
        add("drag.target");
        for (int i = 0; i < otherSliders; ++i) add("page.slider" + std::to_string(i));
        dispatcher->dispatchAllValuesDidChange();
    }
    void add(const std::string& parameterID) {
        auto model = TWGenericSliderViewModel<double>::make();
        auto interactor = TWGenericSliderInteractor<double>::make(
            host, model, parameterID, TWValueTransformerIdentity<double>::makeDefault(), formatter);
        dispatcher->register_(interactor);
        models.push_back(model);
        interactors.push_back(interactor);
    }

    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    std::shared_ptr<const base::NumberFormatter> formatter = base::NumberFormatter::make(
        base::NumberFormatterOptions(base::NumberFormatterStyle::percent).withMaximumFractionDigits(0));
    std::vector<std::shared_ptr<TWGenericSliderViewModel<double>>> models;
    std::vector<std::shared_ptr<TWMessageReceiver>> interactors;
};

// The page is built once, outside the timing, and every iteration drags the same slider again.
void SliderDragRoundTrip(benchmark::State& state) {
    Page page(static_cast<int>(state.range(0)));
    auto& slider = *page.models.front();
    for (auto _ : state) {
        slider.sliderAction(Action::startEditing());
        // Dividing by a double gives 0.001, 0.002 and so on up to 1.0; integer division would give
        // 0 until the last change. The next drag starts again at 0.001, so no change repeats the
        // value before it.
        for (int i = 1; i <= kChanges; ++i) slider.sliderAction(Action::setValue(i / double(kChanges)));
        slider.sliderAction(Action::endEditing());
        benchmark::DoNotOptimize(slider.value.get());
        state.PauseTiming();
        // The exact comparison holds because the last change is 1000 / 1000.0, which is exactly
        // 1.0. It runs with the timing paused, as does the clearing of the host's calls, so
        // neither counts towards the drag.
        if (slider.value.get() != 1.0) state.SkipWithError("the slider did not follow the host");
        page.host->clearCalls();
        state.ResumeTiming();
    }
    // An item is one change, so the start and end of editing are spread over the 1000 changes.
    state.SetItemsProcessed(state.iterations() * kChanges);
}
// Run alone and beside 100 other sliders, to show what their presence adds to a drag.
BENCHMARK(SliderDragRoundTrip)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

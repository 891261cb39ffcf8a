// One step of a slider drag through the whole editor road: the pointer moves, the slider's drag
// gesture writes its binding, the view model's action writes the host, the host announces, the
// dispatcher calls the interactor, the view model publishes, and the window re-resolves and lays
// out what changed. The page holds the dragged horizontal slider group and N others, each on its
// own parameter of the same dispatcher; a step should cost the same with 500 as with 10.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "controls/sliders/TWHorizontalSliderGroup.hpp"
#include "host/SampleHost.hpp"
#include "ui/PointerInput.hpp"
#include "ui/ui.hpp"
#include "vistaform/ValueSlider.hpp"

namespace {

using namespace ZRTonewrightUI;
using ViewModel = TWGenericSliderViewModel<double>;

constexpr double kWidth = 404;
constexpr int kCountedSteps = 100;

struct Page {
    explicit Page(int otherControls) {
        std::vector<ui::View> rows;
        rows.push_back(add("drag.target", 0));
        for (int i = 0; i < otherControls; ++i) rows.push_back(add("page.slider" + std::to_string(i), i % 100));
        dispatcher->dispatchAllValuesDidChange();
        window = std::make_unique<ui::ViewHost>(ui::ScrollView(ui::VStack(ui::alignment::leading, 8, std::move(rows))),
                                                ui::Size{kWidth, 800});
        target = find(window->root());
        const auto frame = target->contentFrame();
        y = frame.origin.y + frame.size.height / 2;
        x0 = frame.origin.x;
        send(ui::PointerPhase::down, at(0.2));
    }
    ~Page() { send(ui::PointerPhase::up, at(0.5)); }

    ui::View add(const std::string& parameterID, double value) {
        host->setRange(parameterID, {0.0, 100.0, 0.0, 50.0});
        host->store(parameterID, value);
        auto model = ViewModel::make();
        auto interactor = TWGenericSliderInteractor<double>::make(host, model, parameterID);
        dispatcher->register_(interactor);
        models.push_back(model);
        interactors.push_back(interactor);
        return TWHorizontalSliderGroup::makeLowestNoteSlider("Lowest Note", model, parameterID, "");
    }
    static ui::NodePtr find(const ui::NodePtr& node) {
        if (node->as<ZRVistaformControls::ValueSlider>()) return node;
        for (const auto& child : node->children()) {
            if (auto found = find(child)) return found;
        }
        return nullptr;
    }
    // The point over a share of the slider's track.
    ui::Point at(double share) const { return {x0 + 2 + share * (kWidth - 4), y}; }
    void send(ui::PointerPhase phase, ui::Point location) {
        ui::PointerEvent event;
        event.phase = phase;
        event.location = location;
        event.button = phase == ui::PointerPhase::move ? ui::PointerButton::none : ui::PointerButton::primary;
        event.timestamp = (time += 0.01);
        window->pointerInput().handle(event);
    }

    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    std::vector<std::shared_ptr<ViewModel>> models;
    std::vector<std::shared_ptr<TWMessageReceiver>> interactors;
    std::unique_ptr<ui::ViewHost> window;
    ui::NodePtr target;
    double x0 = 0, y = 0, time = 0;
};

// One step, kept out of line so that callgrind can count it alone (bench/slider_step_instructions.sh).
[[gnu::noinline]] void dragStep(Page& page, int step) { page.send(ui::PointerPhase::move, page.at(step % 2 == 0 ? 0.25 : 0.75)); }

void SliderDragStep(benchmark::State& state) {
    Page page(static_cast<int>(state.range(0)));
    int step = 0;
    for (auto _ : state) dragStep(page, step++);
    const double expected = (step - 1) % 2 == 0 ? 25 : 75;
    if (page.models.front()->value.get() != expected) state.SkipWithError("the slider did not follow the host");
    if (page.host->editDepth() != 1) state.SkipWithError("the drag is not one open edit");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SliderDragStep)->Arg(10)->Arg(500)->Unit(benchmark::kMicrosecond);
// A fixed number of steps, for the instruction counts.
BENCHMARK(SliderDragStep)->Name("SliderDragStepCounted")->Arg(10)->Arg(500)->Iterations(kCountedSteps);

} // namespace

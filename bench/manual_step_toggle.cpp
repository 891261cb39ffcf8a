// One step toggle of the manual pattern page through the whole road: a click on a step cell, the
// lane interactor's pattern write to the host, the host's announcement, the page's dispatcher
// refreshing the lanes of every page, and the window re-resolving and laying out what changed.
// The pattern is four bars of 4/4 (four pages of 16 steps) in three lanes. The second benchmark
// starts each click in a region never used in manual mode, so the click writes the enabling batch
// first and the host's announcements rebuild the whole page twice before the pattern arrives.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TWParameterIDs.hpp"
#include "host/SampleHost.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "ui/PointerInput.hpp"
#include "ui/ui.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace Common = ZRTonewrightCore::TWParameterIDs::Common;

constexpr int kCountedToggles = 100;
const std::vector<std::string> kLanes{"Lane.kick", "Lane.snare", "Lane.hat"};

ui::NodePtr findIdentifier(const ui::NodePtr& node, std::string_view identifier) {
    if (node->accessibility().identifier == identifier) return node;
    for (const auto& child : node->children()) {
        if (auto found = findIdentifier(child, identifier)) return found;
    }
    return nullptr;
}

struct ManualPage {
    explicit ManualPage(bool used) {
        if (used) storeUsed();
        host->store("Lane.kick", std::string("x...x...x...x...x...x...x...x.x.x...x...x...x..xx...x...x...x..."));
        host->store("Lane.snare", std::string("....x.......x.......x.......x.......x.......x..x....x.......x..."));
        host->store("Lane.hat", std::string("x.x.x.x.x.x.x.x.xxxxxxxxxxxxxxxxx.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x."));
        factory = std::make_unique<TWManualModeFactory>(host, kLanes, std::vector<TWManualModeLaneObject>{});
        window = std::make_unique<ui::ViewHost>(TWManualModeContainerView{factory->manualModeViewModel()}, ui::Size{1000, 330});
    }

    void storeUsed() {
        host->store(std::string(Common::manualModeEnabled), true);
        host->store(std::string(Common::manualModeIsBars), true);
        host->store(std::string(Common::manualModeStepsCount), 64);
        host->store(std::string(Common::manualModeBarsCount), 4);
        host->store(std::string(Common::manualModeNominator), 4);
        host->store(std::string(Common::manualModeDenominator), 4);
    }

    // The centre of step 6 of the second lane, looked up afresh: a rebuild replaces the cells.
    ui::Point cell() const {
        const auto row = findIdentifier(window->root(), "row_2");
        const auto step = row ? findIdentifier(row, "step_6") : nullptr;
        if (!step) return {};
        const auto frame = step->frame();
        return {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
    }
    void send(ui::PointerPhase phase, ui::Point location) {
        ui::PointerEvent event;
        event.phase = phase;
        event.location = location;
        event.button = ui::PointerButton::primary;
        // Clicks a second apart, so that none counts as a double click.
        event.timestamp = (time += phase == ui::PointerPhase::down ? 1.0 : 0.01);
        window->pointerInput().handle(event);
    }

    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::unique_ptr<TWManualModeFactory> factory;
    std::unique_ptr<ui::ViewHost> window;
    double time = 0;
};

bool snareStep6(const ManualPage& page) {
    const auto pattern = page.host->value("Lane.snare")->asString().value_or("");
    return pattern.size() > 5 && pattern[5] != '.';
}

// One click, kept out of line so that callgrind can count it alone (bench/manual_toggle_instructions.sh).
[[gnu::noinline]] void toggleRoundTrip(ManualPage& page, ui::Point cell) {
    page.send(ui::PointerPhase::down, cell);
    page.send(ui::PointerPhase::up, cell);
    page.window->update();
}

void ManualStepToggle(benchmark::State& state) {
    ManualPage page(true);
    const auto cell = page.cell();

    int toggles = 0;
    for (auto _ : state) {
        toggleRoundTrip(page, cell);
        ++toggles;
    }
    if (snareStep6(page) != (toggles % 2 == 1)) state.SkipWithError("the click did not toggle the host's step");
    if (page.host->calls().size() != static_cast<std::size_t>(toggles)) state.SkipWithError("not one write a click");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ManualStepToggle)->Unit(benchmark::kMicrosecond);
BENCHMARK(ManualStepToggle)->Name("ManualStepToggleCounted")->Iterations(kCountedToggles);

// The region is put back to never used between clicks, outside the timing.
void ManualFirstStepToggle(benchmark::State& state) {
    ManualPage page(false);
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto parameterID : {Common::manualModeEnabled, Common::manualModeIsBars, Common::manualModeStepsCount,
                                       Common::manualModeBarsCount, Common::manualModeNominator, Common::manualModeDenominator}) {
            page.host->erase(std::string(parameterID));
        }
        page.host->sendManualModeContextDidChange();
        page.window->update();
        const auto cell = page.cell();
        page.host->clearCalls();
        state.ResumeTiming();
        toggleRoundTrip(page, cell);
        state.PauseTiming();
        if (page.host->calls().size() != 2) state.SkipWithError("not the enabling batch and then the pattern");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ManualFirstStepToggle)->Unit(benchmark::kMicrosecond);
BENCHMARK(ManualFirstStepToggle)->Name("ManualFirstStepToggleCounted")->Iterations(kCountedToggles);

} // namespace

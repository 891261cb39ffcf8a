// One player switch through the whole editor of the sample host: the host's region-selection
// event makes the per-player switch build the new player's factories, refresh every receiver and
// publish the pair, and the window resolves and lays out the new editor. The editor alternates
// between two players of different kinds, so every iteration builds a new editor.
#include <benchmark/benchmark.h>

#include <memory>

#include "host/SampleCatalogue.hpp"
#include "host/SampleHost.hpp"
#include "shell/TonewrightUIFactoryDeskora.hpp"
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"
#include "ui/ui.hpp"

namespace {

using namespace ZRTonewrightUI;
using ZRTonewrightCore::Character;
using ZRTonewrightCore::CharacterType;

struct ShownEditor {
    ShownEditor() {
        sample_host::SampleCatalogue::install(*host);
        select(CharacterType::acousticDrummer);
        window = std::make_unique<ui::ViewHost>(factory->view(), ui::Size{1100, 420});
    }
    void select(CharacterType type) {
        host->setCharacterType(type);
        host->setCurrentCharacter(Character{"id", "Kyle", type, "Songwriter"});
    }
    // The switch the benchmark times.
    [[gnu::noinline]] void switchPlayer() {
        drummer = !drummer;
        select(drummer ? CharacterType::acousticDrummer : CharacterType::electricBass);
        host->sendRegionSelectionDidChange();
        window->update();
    }

    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TonewrightUIFactoryDeskora> factory = TonewrightUIFactoryDeskora::make(
        host, std::make_shared<sample_host::SampleUIStateDataSource>(),
        TonewrightUIStateConfigurationProviderFactory(true).makeProvider());
    std::unique_ptr<ui::ViewHost> window;
    bool drummer = true;
};

void BM_PlayerSwitch(benchmark::State& state) {
    ShownEditor editor;
    for (auto _ : state) {
        editor.switchPlayer();
        benchmark::DoNotOptimize(editor.window->root());
    }
}
BENCHMARK(BM_PlayerSwitch)->Unit(benchmark::kMicrosecond);
// A fixed number of switches, for counting instructions (bench/player_switch_instructions.sh).
BENCHMARK(BM_PlayerSwitch)->Name("BM_PlayerSwitchCounted")->Iterations(20)->Unit(benchmark::kMicrosecond);

} // namespace

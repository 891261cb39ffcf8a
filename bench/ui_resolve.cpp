// Resolving and laying out a tree of about 2000 nodes, laying it out again for a new window
// width, and re-resolving and laying out again after one observed change.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "rx/Published.hpp"
#include "ui/ui.hpp"

// Every allocation of the program is counted, so a case can report its allocations a node.
namespace {
std::atomic<std::uint64_t> allocationCount{0};
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class RowModel : public rx::ObservableObject {
public:
    rx::Published<int> value{this, 0};
};

// About twenty nodes: a labelled value with a lock button, paddings and identifiers.
struct BenchRow {
    std::shared_ptr<RowModel> model;
    int index;
    std::string prefix;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(model);
        auto locked = ctx.state<bool>("locked", false);
        const std::string name = prefix + std::to_string(index);
        return ui::HStack(ui::alignment::vCenter, 8.0,
                          {
                              ui::VStack(ui::alignment::leading, 2.0,
                                         {ui::Text(name).font(ui::Font::body()).lineLimit(1),
                                          ui::Text(std::to_string(model->value.get())).foregroundColor(ui::Color::named("TWEditorControlValue"))}),
                              ui::Spacer(4),
                              ui::Button([locked] { locked.set(!locked.get()); },
                                         ui::Image::system(locked.get() ? "lock.fill" : "lock.open.fill"))
                                  .accessibilityIdentifier(name + "Lock"),
                              ui::Toggle("On", ui::Binding<bool>::constant(true)),
                              ui::RoundedRectangle(4).fill(ui::Color::named("TWEditorControlFill")).frame(20, 20),
                              ui::ZStack({ui::Circle().fill(ui::Color::white()), ui::Text("x")}),
                          })
            .padding(ui::Edges::horizontal, 12)
            .background(ui::Color::named("TWEditorViewBackground2"))
            .accessibilityElement(ui::AccessibilityChildBehavior::contain);
    }
};

struct Fixture {
    std::vector<std::shared_ptr<RowModel>> models;
    std::string prefix; // of the rows' names: another prefix makes texts another host has not measured

    explicit Fixture(int rows, std::string prefix_ = "row", int value = 0) : prefix(std::move(prefix_)) {
        for (int i = 0; i < rows; ++i) {
            models.push_back(std::make_shared<RowModel>());
            models.back()->value.set(value);
        }
    }

    ui::View root() const {
        std::vector<int> indices(models.size());
        for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
        auto models_ = models;
        return ui::ScrollView(ui::VStack(ui::alignment::leading, 0.0,
                                         {ui::ForEach(indices, [](int i) { return i; },
                                                      [models_, prefix = prefix](int i) {
                                                          return ui::View(BenchRow{models_[static_cast<std::size_t>(i)], i, prefix});
                                                      })}));
    }
};

constexpr int rowCount = 133; // 15 nodes a row: about 2000 in all

std::size_t countNodes(const ui::NodePtr& node) {
    std::size_t count = 1;
    for (const auto& child : node->children()) count += countNodes(child);
    return count;
}

void BM_ResolveAndLayOutTree(benchmark::State& state) {
    Fixture fixture(rowCount);
    std::size_t nodes = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = allocationCount.load(std::memory_order_relaxed);
        ui::ViewHost host(fixture.root(), {800, 600});
        allocations += allocationCount.load(std::memory_order_relaxed) - before;
        nodes = countNodes(host.root());
        benchmark::DoNotOptimize(host.root());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["allocationsPerNode"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(1, state.iterations())) / static_cast<double>(nodes);
}
BENCHMARK(BM_ResolveAndLayOutTree)->Unit(benchmark::kMicrosecond);

// A host of the fixture, made apart so that instruction counts can be limited to it.
[[gnu::noinline]] std::size_t buildMeasuredHost(const Fixture& fixture, std::uint64_t& allocations) {
    const auto before = allocationCount.load(std::memory_order_relaxed);
    ui::ViewHost host(fixture.root(), {800, 600});
    allocations += allocationCount.load(std::memory_order_relaxed) - before;
    benchmark::DoNotOptimize(host.root());
    return countNodes(host.root());
}

// A host made after another was built and released: fonts are loaded by then. With newTexts its
// row names and values are new to the process, so it pays for shaping its own texts; without,
// each host shows the texts of the one before it.
void resolveAndLayOutAfterAnotherHost(benchmark::State& state, bool newTexts) {
    {
        const Fixture other(rowCount, newTexts ? "warm" : "row", newTexts ? -1 : 0);
        ui::ViewHost host(other.root(), {800, 600});
        benchmark::DoNotOptimize(host.root());
    }
    std::size_t nodes = 0;
    std::uint64_t allocations = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Fixture fixture = newTexts ? Fixture(rowCount, "host" + std::to_string(round) + "row", round + 1) : Fixture(rowCount);
        ++round;
        state.ResumeTiming();
        nodes = buildMeasuredHost(fixture, allocations);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["allocationsPerNode"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(1, state.iterations())) / static_cast<double>(nodes);
}

void BM_ResolveAndLayOutTreeAfterAnotherHost(benchmark::State& state) { resolveAndLayOutAfterAnotherHost(state, true); }
BENCHMARK(BM_ResolveAndLayOutTreeAfterAnotherHost)->Unit(benchmark::kMicrosecond);

void BM_ResolveAndLayOutTreeAgain(benchmark::State& state) { resolveAndLayOutAfterAnotherHost(state, false); }
BENCHMARK(BM_ResolveAndLayOutTreeAgain)->Unit(benchmark::kMicrosecond);

// Layout alone: every width is new to the measurement caches (they keep 16 proposals a node).
void BM_LayOutTreeForANewWidth(benchmark::State& state) {
    Fixture fixture(rowCount);
    ui::ViewHost host(fixture.root(), {800, 600});
    const auto resolved = host.resolveCount();
    const auto measured = host.measureCount();
    const auto allocations = allocationCount.load(std::memory_order_relaxed);
    int step = 0;
    for (auto _ : state) {
        host.setWindowSize({700.0 + static_cast<double>(++step % 64), 600});
        benchmark::DoNotOptimize(host.root()->frame());
    }
    state.counters["resolved"] = static_cast<double>(host.resolveCount() - resolved);
    state.counters["allocationsPerLayout"] = static_cast<double>(allocationCount.load(std::memory_order_relaxed) - allocations) /
                                             static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["measuredPerLayout"] =
        static_cast<double>(host.measureCount() - measured) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_LayOutTreeForANewWidth)->Unit(benchmark::kMicrosecond);

// Layout alone of a form whose sections hold grids and views that fit: containers that plan their
// children in lists of their own on every measurement.
ui::View formOfGrids() {
    std::vector<ui::View> sections;
    for (int section = 0; section < 40; ++section) {
        const std::string name = "section" + std::to_string(section);
        sections.push_back(ui::Section(
            name, ui::VStack({ui::Grid({ui::GridRow({ui::Text(name + " swing"), ui::Text("12 %"), ui::Color::red().frame(20, 10)}),
                                        ui::GridRow({ui::Text("feel"), ui::Text("straight").gridCellColumns(2)}),
                                        ui::Divider()}),
                              ui::ViewThatFits(ui::Axes::horizontal, {ui::Text(name + " with a long caption that may not fit"),
                                                                      ui::Text(name)})})));
    }
    return ui::ScrollView(ui::Form(ui::VStack(std::move(sections))));
}

void BM_LayOutFormOfGridsForANewWidth(benchmark::State& state) {
    ui::ViewHost host(formOfGrids(), {400, 600});
    // The measurement caches fill up over the first widths; count what a layout takes after that.
    for (int width = 0; width < 32; ++width) host.setWindowSize({300.0 + width, 600});
    const auto allocations = allocationCount.load(std::memory_order_relaxed);
    int step = 0;
    for (auto _ : state) {
        host.setWindowSize({300.0 + static_cast<double>(++step % 32), 600});
        benchmark::DoNotOptimize(host.root()->frame());
    }
    state.counters["nodes"] = static_cast<double>(countNodes(host.root()));
    state.counters["allocationsPerLayout"] = static_cast<double>(allocationCount.load(std::memory_order_relaxed) - allocations) /
                                             static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_LayOutFormOfGridsForANewWidth)->Unit(benchmark::kMicrosecond);

void BM_UpdateAfterOneObservedChange(benchmark::State& state) {
    Fixture fixture(rowCount);
    ui::ViewHost host(fixture.root(), {800, 600});
    const auto before = host.resolveCount();
    const auto measured = host.measureCount();
    const auto allocations = allocationCount.load(std::memory_order_relaxed);
    int value = 0;
    for (auto _ : state) {
        fixture.models[rowCount / 2]->value.set(++value);
        host.update();
    }
    const auto iterations = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["allocationsPerUpdate"] = static_cast<double>(allocationCount.load(std::memory_order_relaxed) - allocations) / iterations;
    state.counters["nodes"] = static_cast<double>(countNodes(host.root()));
    state.counters["resolvedPerUpdate"] = static_cast<double>(host.resolveCount() - before) / iterations;
    state.counters["measuredPerUpdate"] = static_cast<double>(host.measureCount() - measured) / iterations;
}
BENCHMARK(BM_UpdateAfterOneObservedChange)->Unit(benchmark::kMicrosecond);

} // namespace

// Cost of routing one value message, against a plain virtual call per receiver reached.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "binding/TWMessageDispatcher.hpp"

namespace {

using namespace ZRTonewrightUI;

// Both callbacks only bump a counter that the compiler must keep, so the measured time is mostly
// the cost of reaching the receiver.
class CountingReceiver final : public TWMessageReceiver {
public:
    explicit CountingReceiver(std::string parameterID) : ids_{std::move(parameterID)} {}
    const TWParameterIDSet& supportedValueDidChangeParameterIDs() const override { return ids_; }
    void valueDidChange(const std::string&) override { benchmark::DoNotOptimize(++count_); }
    void allValuesDidChange() override { benchmark::DoNotOptimize(++count_); }

private:
    TWParameterIDSet ids_;
    long count_ = 0;
};

struct Fixture {
    // The receivers of "target" are added last and so fill the end of the vector, where
    // PlainVirtualCall looks for them.
    explicit Fixture(int reached, int others = 1000) {
        for (int i = 0; i < others; ++i) add("other." + std::to_string(i));
        for (int i = 0; i < reached; ++i) add("target");
    }
    void add(std::string parameterID) {
        auto receiver = std::make_shared<CountingReceiver>(std::move(parameterID));
        dispatcher.register_(receiver);
        // The move leaves the local pointer empty, so it has to come after the registration.
        receivers.push_back(std::move(receiver));
    }
    TWProductionMessageDispatcher dispatcher;
    std::vector<std::shared_ptr<TWMessageReceiver>> receivers;
};

// Arguments: receivers of the dispatched identifier, receivers of other identifiers.
void DispatchValueDidChange(benchmark::State& state) {
    Fixture fixture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Built once before the loop, so making the string is not timed.
    const std::string target = "target";
    for (auto _ : state) fixture.dispatcher.dispatchValueDidChange(target);
    // An item is one receiver reached, not one dispatch, which makes the rate comparable with
    // PlainVirtualCall.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Eight runs: each count of reached receivers with and without 1000 receivers that the message is
// not for.
BENCHMARK(DispatchValueDidChange)->ArgsProduct({{1, 10, 100, 1000}, {0, 1000}});

// The floor: the same receivers called directly through the interface.
void PlainVirtualCall(benchmark::State& state) {
    Fixture fixture(static_cast<int>(state.range(0)));
    std::vector<TWMessageReceiver*> reached;
    // Skips the 1000 others at the front: with 10 reached the vector holds 1010, and the loop
    // takes indices 1000 to 1009.
    for (auto i = fixture.receivers.size() - static_cast<std::size_t>(state.range(0)); i < fixture.receivers.size(); ++i) {
        reached.push_back(fixture.receivers[i].get());
    }
    const std::string target = "target";
    for (auto _ : state) {
        for (auto* receiver : reached) receiver->valueDidChange(target);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlainVirtualCall)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

void DispatchAllValuesDidChange(benchmark::State& state) {
    // With no "target" receivers, only the default 1000 others are registered; the item count
    // below repeats that number and must change with it.
    Fixture fixture(0);
    for (auto _ : state) fixture.dispatcher.dispatchAllValuesDidChange();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(DispatchAllValuesDidChange);

} // namespace

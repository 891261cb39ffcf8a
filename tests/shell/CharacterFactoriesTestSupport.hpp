#pragma once
// The per-player switch as the composition root wires it: the sample host, the value-change
// dispatcher fed by its observer, the page picker's model and the character factory factory.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "core/TWParameterIDs.hpp"
#include "shell/ShellTestSupport.hpp"
#include "shell/TWCharacterFactoryFactory.hpp"

namespace shell_test {

// Logs each registration (by the receiver's first parameter, "-" for none) and each all-values
// dispatch, in order.
class RecordingDispatcher final : public TWProductionMessageDispatcher {
public:
    void register_(const std::shared_ptr<TWMessageReceiver>& receiver) override {
        const auto& ids = receiver->supportedValueDidChangeParameterIDs();
        log.push_back("register " + (ids.empty() ? std::string("-") : *ids.begin()));
        TWProductionMessageDispatcher::register_(receiver);
    }
    void dispatchAllValuesDidChange() override {
        log.push_back("allValues");
        TWProductionMessageDispatcher::dispatchAllValuesDidChange();
    }
    std::vector<std::string> log;
};

// Calls back on every all-values message.
class AllValuesSpy final : public TWMessageReceiver {
public:
    explicit AllValuesSpy(std::function<void()> onAllValues) : onAllValues_(std::move(onAllValues)) {}
    const TWParameterIDSet& supportedValueDidChangeParameterIDs() const override { return ids_; }
    void valueDidChange(const std::string&) override {}
    void allValuesDidChange() override { onAllValues_(); }

private:
    TWParameterIDSet ids_;
    std::function<void()> onAllValues_;
};

struct SwitchFixture {
    SwitchFixture() {
        // A manual page in steps mode, so that it has lanes to show.
        namespace Common = TWParameterIDs::Common;
        host->store(std::string(Common::manualModeEnabled), true);
        host->store(std::string(Common::manualModeIsBars), false);
        host->store(std::string(Common::manualModeStepsCount), std::int64_t{16});
        host->store(std::string(Common::manualModeBarsCount), std::int64_t{1});
        host->store(std::string(Common::manualModeNominator), std::int64_t{4});
        host->store(std::string(Common::manualModeDenominator), std::int64_t{4});
    }

    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    std::shared_ptr<RecordingDispatcher> dispatcher = std::make_shared<RecordingDispatcher>();
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> pickerViewModel = TWEditorAreaSegmentedControlViewModel::make();
    std::shared_ptr<TWCharacterFactoryFactory> factoryFactory =
        TWCharacterFactoryFactory::make(host, pickerViewModel, dispatcher);
};

// The editor factory of whatever pair a kind has, by identity.
inline std::shared_ptr<void> editorFactoryOf(const TWCurrentCharacterFactories& factories) {
    return std::visit([](const auto& pair) -> std::shared_ptr<void> { return pair.first; }, factories.value);
}

// The common-controls factory of a kind's pair; none where the pair has no common controls.
inline std::shared_ptr<TWCharacterCommonEditorFactory> commonFactoryOf(const TWCurrentCharacterFactories& factories) {
    return std::visit(
        [](const auto& pair) -> std::shared_ptr<TWCharacterCommonEditorFactory> {
            const auto& common = pair.second.commonViewFactory;
            if constexpr (requires { common.factory; }) return common.factory;
            else return common ? common->factory : nullptr;
        },
        factories.value);
}

} // namespace shell_test

// Drives the sample host through one edit and shows what each side saw.
#include <iostream>
#include <memory>

#include "binding/TWMessageObservers.hpp"
#include "core/TWParameterIDs.hpp"
#include "host/SampleHost.hpp"

namespace {

using namespace ZRTonewrightUI;

class PrintingReceiver final : public TWMessageReceiver {
public:
    PrintingReceiver(std::shared_ptr<TonewrightUIDatasource> datasource, std::string parameterID)
        : datasource_(std::move(datasource)), parameterID_(std::move(parameterID)), ids_{parameterID_} {}

    const TWParameterIDSet& supportedValueDidChangeParameterIDs() const override { return ids_; }
    void valueDidChange(const std::string& parameterID) override {
        auto value = datasource_->value(parameterID);
        std::cout << "  receiver: valueDidChange(" << parameterID << ") reads "
                  << (value ? base::describe(*value) : std::string("nothing")) << '\n';
    }
    void allValuesDidChange() override { std::cout << "  receiver: allValuesDidChange\n"; }

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::string parameterID_;
    TWParameterIDSet ids_;
};

} // namespace

int main() {
    auto host = std::make_shared<sample_host::SampleDatasource>();
    const std::string parameterID{TWParameterIDs::Common::manualModeStepsCount};
    host->declareParameter(parameterID, {ZRTonewrightCore::TWParameterProperty::Integer{1, 64, 16}}, {1.0, 64.0, 16.0, 16.0});
    host->store(parameterID, std::int64_t{16});

    auto dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    auto observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    auto receiver = std::make_shared<PrintingReceiver>(host, parameterID);
    dispatcher->register_(receiver);

    std::cout << "edit of " << parameterID << ":\n";
    host->startEditing();
    host->setValue(std::int64_t{32}, parameterID);
    host->endEditing();

    std::cout << "preset loaded:\n";
    host->change(std::string(TWParameterIDs::Common::presetUniqueIdentifier), "preset-2");

    std::cout << "the host received:\n";
    for (const auto& call : host->calls()) std::cout << "  " << call << '\n';
    return 0;
}

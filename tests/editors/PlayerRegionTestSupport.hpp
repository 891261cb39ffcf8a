#pragma once
// What the player editors' tests share on the host's side: a sample host with a region of one kind
// selected, wired to a value-change dispatcher as the editor wires it, the factory factory the
// shell builds the editors with, and readers of what a factory registered and made.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWMenuPickerViewModel.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "host/SampleHost.hpp"
#include "performer/TWVariationPicker.hpp"
#include "shell/TWCharacterFactoryFactory.hpp"

namespace editor_test {

using namespace ZRTonewrightUI;
using sample_host::SampleDatasource;
using Calls = std::vector<std::string>;
using Labels = std::vector<std::string>;
using Property = ZRTonewrightCore::TWParameterProperty;
using Receivers = std::vector<const TWMessageReceiver*>;

// Remembers the order in which receivers were registered.
class OrderRecordingDispatcher final : public TWProductionMessageDispatcher {
public:
    void register_(const std::shared_ptr<TWMessageReceiver>& receiver) override {
        order.push_back(receiver.get());
        TWProductionMessageDispatcher::register_(receiver);
    }
    Receivers order;
};

// Four variations of `lanes` lanes each, every one different.
inline base::AnyValue variationPatterns(std::size_t lanes) {
    base::AnyValue::List variations;
    for (std::size_t variation = 0; variation < 4; ++variation) {
        base::AnyValue::List laneSteps;
        for (std::size_t lane = 0; lane < lanes; ++lane)
            laneSteps.emplace_back(std::string(variation, '.') + "x" + std::string(lane, '.') + "x");
        variations.emplace_back(std::move(laneSteps));
    }
    return base::AnyValue(std::move(variations));
}

// Fills the host with one player's parameters, values and character.
using StoreRegion = std::function<void(SampleDatasource&)>;

// A host with the region `store` describes; on leaving, every edit the editor began has ended.
struct PlayerRegion {
    explicit PlayerRegion(const StoreRegion& store) { store(*host); }
    ~PlayerRegion() { EXPECT_EQ(host->editFaults(), Calls{}) << "the host's edits do not balance"; }
    PlayerRegion(const PlayerRegion&) = delete;
    PlayerRegion& operator=(const PlayerRegion&) = delete;

    // What the shell sends once an editor is built; the reads it causes are not the test's concern.
    void refresh() {
        dispatcher->dispatchAllValuesDidChange();
        host->clearCalls();
    }

    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    std::shared_ptr<OrderRecordingDispatcher> dispatcher = std::make_shared<OrderRecordingDispatcher>();
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> pickerViewModel = TWEditorAreaSegmentedControlViewModel::make();
    std::shared_ptr<TWCharacterFactoryFactory> factoryFactory = TWCharacterFactoryFactory::make(host, pickerViewModel, dispatcher);
};

// A player's editor factory made on its region. Most factories are made from the host, the
// dispatcher, the page picker and the shell's formatter; one that wants more passes its own maker.
template <class Factory>
struct BuiltFactory : PlayerRegion {
    using Make = std::function<std::shared_ptr<Factory>(PlayerRegion&)>;
    explicit BuiltFactory(const StoreRegion& store, Make make = [](PlayerRegion& r) {
        return Factory::make(r.host, r.dispatcher, r.pickerViewModel, r.factoryFactory->accessibilityFormatter());
    })
        : PlayerRegion(store), make(std::move(make)) {}

    std::shared_ptr<Factory> build() {
        factory = make(*this);
        return factory;
    }
    std::shared_ptr<Factory> buildAndRefresh() {
        build();
        refresh();
        return factory;
    }

    Make make;
    std::shared_ptr<Factory> factory;
};

inline Labels labels(const TWMenuPickerViewModel& menu) {
    Labels made;
    for (const auto& item : menu.items.get()) made.push_back(item.label);
    return made;
}

// A whole drag of a slider: begin, one value, end.
template <class T>
void drag(const TWGenericSliderViewModel<T>& viewModel, T to) {
    using Action = typename TWGenericSliderViewModel<T>::SliderAction;
    viewModel.sliderAction(Action::startEditing());
    viewModel.sliderAction(Action::setValue(to));
    viewModel.sliderAction(Action::endEditing());
}

// What a variation picker, plain or following the chords, registers: its own interactors.
template <class AnyPicker>
Receivers interactorsOf(const AnyPicker& picker) {
    Receivers all;
    for (const auto& receiver : picker.interactors) all.push_back(receiver.get());
    return all;
}
// The same, then its popover's interactor, for a picker whose popover writes the variation.
inline Receivers receiversOf(const TWVariation::Picker& picker) {
    auto all = interactorsOf(picker);
    all.push_back(picker.popoverInteractor.get());
    return all;
}
inline void append(Receivers& to, const Receivers& more) { to.insert(to.end(), more.begin(), more.end()); }

} // namespace editor_test

#pragma once
// A slider view model bound to one parameter of the sample host, as the editor binds it, and a
// window that shows a view over it: what the scrubber and accessibility slider tests drive.

#include <algorithm>
#include <memory>
#include <string>

#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace scrubber_testing {

using namespace binding_test;

inline const std::string kParameter = "Test.value";

template <TWSliderValue T>
struct HostedSlider : HostedBinding {
    using ViewModel = TWGenericSliderViewModel<T>;

    HostedSlider(double minimum, double maximum, base::AnyValue value, std::optional<double> defaultValue = std::nullopt) {
        host->setRange(kParameter, {minimum, maximum, std::nullopt, defaultValue});
        host->store(kParameter, std::move(value));
        interactor = registered(TWGenericSliderInteractor<T>::make(host, viewModel, kParameter));
        setUp();
        host->clearCalls();
    }
    ~HostedSlider() {
        // The window goes first, as an editor's views go before its bindings.
        window.reset();
    }

    void show(ui::View view, ui::Size size = {300, 200}) { window = std::make_unique<ui::ViewHost>(std::move(view), size); }
    ui::ViewHost& shown() { return *window; }
    std::size_t calls(const std::string& call) const {
        return static_cast<std::size_t>(std::count(host->calls().begin(), host->calls().end(), call));
    }

    std::shared_ptr<ViewModel> viewModel = ViewModel::make();
    std::shared_ptr<TWGenericSliderInteractor<T>> interactor;
    std::unique_ptr<ui::ViewHost> window;
};

} // namespace scrubber_testing

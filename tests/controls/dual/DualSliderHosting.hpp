#pragma once
// A dual-slider view model bound to two parameters of the sample host by its interactor, as an
// editor factory binds it, with helpers to read the host's calls.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Locale.hpp"
#include "base/NumberFormatter.hpp"
#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericDualSliderInteractor.hpp"

namespace dual_testing {

using namespace binding_test;

inline const std::string kLower = "Test.lower";
inline const std::string kUpper = "Test.upper";

inline std::shared_ptr<const base::NumberFormatter> percentFormatter() {
    return base::NumberFormatter::make(
        base::NumberFormatterOptions(base::NumberFormatterStyle::percent).withMaximumFractionDigits(0));
}

template <class T>
struct HostedDualSlider : HostedBinding {
    using ViewModel = TWGenericDualSliderViewModel<T>;

    // Set up by the first all-values message, unless `setUpNow` is false.
    HostedDualSlider(T lower, T upper, double minimum = 0, double maximum = 100, bool setUpNow = true) {
        base::setCurrentLocaleIdentifier("en_US");
        host->setRange(kLower, {minimum, maximum, std::nullopt, std::nullopt});
        host->setRange(kUpper, {minimum, maximum, std::nullopt, std::nullopt});
        host->store(kLower, lower);
        host->store(kUpper, upper);
        interactor = registered(TWGenericDualSliderInteractor<T>::make(host, viewModel, kLower, kUpper, percentFormatter()));
        if (setUpNow) setUp();
    }

    std::shared_ptr<ViewModel> viewModel = ViewModel::make();
    std::shared_ptr<TWGenericDualSliderInteractor<T>> interactor;
};

// Every write of the calls that no open edit frames.
inline std::vector<std::string> writesOutsideEdits(const std::vector<std::string>& calls) {
    std::vector<std::string> outside;
    int depth = 0;
    for (const auto& call : calls) {
        if (call == "startEditing") ++depth;
        else if (call == "endEditing") --depth;
        else if (call.rfind("setValue", 0) == 0 && depth <= 0) outside.push_back(call);
    }
    return outside;
}

inline std::size_t count(const std::vector<std::string>& calls, const std::string& call) {
    std::size_t n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
}

} // namespace dual_testing

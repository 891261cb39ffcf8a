#pragma once
// The empty-selection prompt's texts and what its button does. Empty and inert until the
// prompt's interactor first updates it.

#include <functional>
#include <memory>
#include <string>

#include "rx/Published.hpp"

namespace ZRTonewrightUI {

class TWEmptyRegionViewModel : public rx::ObservableObject {
public:
    TWEmptyRegionViewModel() = default;
    static std::shared_ptr<TWEmptyRegionViewModel> make() { return std::make_shared<TWEmptyRegionViewModel>(); }

    rx::Published<std::string> label{this, ""};
    rx::Published<std::string> buttonLabel{this, ""};
    std::function<void()> action = [] {};
};

} // namespace ZRTonewrightUI

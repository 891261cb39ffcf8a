#pragma once
// A placeholder the host places wherever it asks for a selection: a message and one optional
// button. The host owns the view model and writes every text and the action; the library never
// makes one itself.

#include <functional>
#include <memory>
#include <string>

#include "rx/Published.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWSelectRegionViewViewModel : public rx::ObservableObject {
public:
    TWSelectRegionViewViewModel() = default;
    virtual ~TWSelectRegionViewViewModel() = default;
    static std::shared_ptr<TWSelectRegionViewViewModel> make() { return std::make_shared<TWSelectRegionViewViewModel>(); }

    rx::Published<std::string> label{this, ""};
    rx::Published<std::string> buttonLabel{this, ""};
    // The hidden button keeps its place, so the message does not move.
    rx::Published<bool> buttonIsHidden{this, false};
    // Read at each press; an empty function does nothing.
    std::function<void()> action = [] {};
};

struct TWSelectRegionView {
    std::shared_ptr<TWSelectRegionViewViewModel> viewModel;

    explicit TWSelectRegionView(std::shared_ptr<TWSelectRegionViewViewModel> model) : viewModel(std::move(model)) {}

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

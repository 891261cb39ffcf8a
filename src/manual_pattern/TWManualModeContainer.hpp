#pragma once
// Where the manual page reaches the editor: the coordinator puts each newly built page into the
// view model, and the container shows it as a new view, with fresh view state.

#include <memory>
#include <optional>

#include "rx/Published.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWManualModeContainerViewModel : public rx::ObservableObject {
public:
    TWManualModeContainerViewModel() = default;
    static std::shared_ptr<TWManualModeContainerViewModel> make() { return std::make_shared<TWManualModeContainerViewModel>(); }

    rx::Published<std::optional<ui::View>> view{this, std::nullopt};
};

struct TWManualModeContainerView {
    std::shared_ptr<TWManualModeContainerViewModel> viewModel;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

#pragma once
// Text toggle buttons. A click never writes the view model: it asks for one toggle (the toggle
// interactor writes the negation of the host's value, or a button's action runs), and the view
// shows the new state once the host has announced it.

#include <memory>
#include <string>

#include "binding/TWGenericToggleInteractorActions.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// A host Bool on the editor's toggle plate, 40 points high; the title is shown as given and
// shortened in the middle.
struct TWToggleButtonView {
    static constexpr int titleLineLimit = 2;

    std::shared_ptr<TWGenericBooleanViewModel> viewModel;
    std::shared_ptr<TWGenericToggleInteractorActions> controller;
    std::string title;
    std::string accessibilityIdentifier;

    TWToggleButtonView(std::string title, std::shared_ptr<TWGenericBooleanViewModel> viewModel,
                       std::shared_ptr<TWGenericToggleInteractorActions> controller, std::string accessibilityIdentifier);

    ui::View body(ui::Context& ctx) const;
};

// A button view model in the control library's generic toggle look.
struct TWToggleButton {
    std::shared_ptr<TWButtonViewModel> viewModel;
    std::string title;
    std::string accessibilityIdentifier;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

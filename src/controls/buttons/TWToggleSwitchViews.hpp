#pragma once
// Plain switches in the platform's look for forms, popovers and menus. As with the toggle buttons,
// a flip only asks for the change; the switch follows its view model.

#include <memory>
#include <string>

#include "binding/TWGenericToggleInteractorActions.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// A host Bool switched through its toggle interactor.
struct TWToggleView {
    std::string label;
    std::shared_ptr<TWGenericBooleanViewModel> viewModel;
    std::shared_ptr<TWGenericToggleInteractorActions> controller;

    ui::View body(ui::Context& ctx) const;
};

struct TWToggleInternalView {
    ui::Binding<std::string> label;
    ui::Binding<bool> isOn;

    ui::View body(ui::Context& ctx) const;
};

// A settings row: flipping runs the row's action; each time the row is shown it runs its update.
struct TWToggleItemView {
    std::string title;
    std::shared_ptr<TWToggleButtonViewModel> viewModel;

    ui::View body(ui::Context& ctx) const;
};

// A switch of a popover or menu whose flip runs the button view model's action.
struct TWPopoverToggleView {
    std::string title;
    std::shared_ptr<TWButtonViewModel> viewModel;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

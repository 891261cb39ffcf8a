#pragma once
// Menus bound to a menu view model. A pick calls the controller's select with the entry's
// position and changes nothing else: the checkmark and the closed menu's text move when the
// interactor refreshes the view model from the host. A menu without entries keeps its place but
// is invisible, disabled and not announced.
//
//   TWMenuPickerView(LocStrings::...::speed(), viewModel, interactor)
//       .accessibilityIdentifier(...)        // identifier and help identifier: the caller's

#include <memory>
#include <string>
#include <vector>

#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMenuPickerViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// A caption and a pop-up menu, arranged by the labelled-content style set above it.
struct TWMenuPickerView {
    std::string label;
    std::shared_ptr<TWMenuPickerViewModel> viewModel;
    std::shared_ptr<TWMenuPickerInteractorActions> controller;

    ui::View body(ui::Context& ctx) const;
};

// The menu at the dynamic view model's selected position, captioned with its label; nothing
// where no menu or no controller stands at that position.
struct TWDynamicMenuPickerView {
    std::shared_ptr<TWDynamicMenuViewModel> viewModel;
    std::vector<std::shared_ptr<TWMenuPickerInteractorActions>> controllers;
    std::vector<std::shared_ptr<TWMenuPickerViewModel>> menuViewModels;

    ui::View body(ui::Context& ctx) const;
};

// The same choice as a platform picker, for the settings forms inside popovers. An absent
// selection reads as the first row.
struct TWPopoverMenuPickerView {
    std::string label;
    std::shared_ptr<TWMenuPickerViewModel> viewModel;
    std::shared_ptr<TWMenuPickerInteractorActions> controller;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

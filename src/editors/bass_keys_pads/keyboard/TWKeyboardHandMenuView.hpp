#pragma once
// A menu of the keyboard-like players' pages (the hand menus, the piano's additional menu), with
// its identifier, its "value" parameter (the selection shown), its help identifier and its
// accessibility label. Rebuilt whenever its view model changes. Without items it keeps its place
// but is neither seen, usable nor announced.

#include <memory>
#include <string>
#include <string_view>

#include "binding/TWMenuPickerInteractor.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWKeyboardHandMenuView {
    static constexpr std::string_view name = "TWKeyboardHandMenuView";
    std::string title;
    std::shared_ptr<TWMenuPickerViewModel> viewModel;
    std::shared_ptr<TWMenuPickerInteractor> controller;
    std::string identifier;
    std::string helpIdentifier;
    std::string accessibilityLabel; // none where empty

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

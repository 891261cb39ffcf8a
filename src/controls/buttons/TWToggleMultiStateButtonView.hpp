#pragma once
// A text button of the toggle-button look whose text names the host Bool's state with one of two
// labels (the swing type's "8th" and "16th"). Its colours are fixed by displayState, not by the
// value; while locked it takes the locked colours and ignores clicks. Assistive technologies meet a
// button whose value is the current label.

#include <functional>
#include <memory>
#include <string>

#include "binding/TWGenericToggleInteractorActions.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWToggleMultiStateButtonLabels {
    std::string on;
    std::string off;
};

struct TWToggleMultiStateButtonView {
    std::shared_ptr<TWGenericBooleanViewModel> viewModel;
    TWToggleMultiStateButtonLabels labels;
    bool displayState = false;
    std::shared_ptr<TWGenericToggleInteractorActions> controller;
    std::shared_ptr<TWGenericBooleanViewModel> isLockedViewModel;
    std::string accessibilityLabel;
    std::string accessibilityIdentifier;

    ui::View body(ui::Context& ctx) const;
};

struct TWToggleMultiStateButtonInternalView {
    std::shared_ptr<TWGenericBooleanViewModel> viewModel;
    TWToggleMultiStateButtonLabels labels;
    bool displayState = false;
    std::function<void()> action;
    std::string accessibilityLabel;
    std::string accessibilityIdentifier;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

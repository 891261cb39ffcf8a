#pragma once
// The regenerate button: asks the host to perform the current player again. While its visibility
// view model is off it is transparent, disabled and unannounced, and keeps its place.

#include <functional>
#include <memory>

#include "binding/TWToggleViewModels.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWRegenerateButtonView {
    std::shared_ptr<TWGenericBooleanViewModel> visibilityViewModel;
    std::function<void()> action;

    TWRegenerateButtonView(std::shared_ptr<TWGenericBooleanViewModel> visibility, std::function<void()> onPress)
        : visibilityViewModel(std::move(visibility)), action(std::move(onPress)) {}

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

#pragma once
// The popover of a synth bass's details more button: the CC target menu and the offset scrubber,
// titled by the page that places it.

#include <cstdint>
#include <memory>
#include <string>

#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMenuPickerViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWSynthBassDetailsMoreMenuViewModels {
    std::shared_ptr<TWMenuPickerViewModel> ccTargetViewModel;
    std::shared_ptr<TWMenuPickerInteractorActions> ccTargetController;
    std::shared_ptr<TWGenericSliderViewModel<std::int64_t>> offsetViewModel;
};

struct TWSynthBassDetailsMoreMenuView {
    static constexpr double height = 96;

    std::shared_ptr<TWMenuPickerViewModel> ccTargetViewModel;
    std::shared_ptr<TWMenuPickerInteractorActions> ccTargetController;
    std::shared_ptr<TWGenericSliderViewModel<std::int64_t>> offsetViewModel;
    std::string title;
    std::string offsetTitle;

    TWSynthBassDetailsMoreMenuView(const TWSynthBassDetailsMoreMenuViewModels& viewModels, std::string title, std::string offsetTitle);

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

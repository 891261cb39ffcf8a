#pragma once
// A row of a popover form: the title at the leading edge, an 80-point integer scrubber at the
// trailing edge.

#include <memory>
#include <string>

#include "binding/TWGenericSliderViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWPopoverScrubberView {
    std::string title;
    std::shared_ptr<TWGenericSliderViewModel<std::int64_t>> viewModel;

    TWPopoverScrubberView(std::string title, std::shared_ptr<TWGenericSliderViewModel<std::int64_t>> viewModel)
        : title(std::move(title)), viewModel(std::move(viewModel)) {}

    ui::View body(ui::Context& ctx) const;
};

// The value as the locale writes integers; typed text is read for a whole number at its start and
// sent unchanged, beyond the range too.
ui::Binding<std::string> popoverScrubberTextBinding(std::shared_ptr<TWGenericSliderViewModel<std::int64_t>> viewModel);

} // namespace ZRTonewrightUI

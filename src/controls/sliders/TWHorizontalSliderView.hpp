#pragma once
// A horizontal value slider bound to a slider view model over reals. The view writes nothing
// itself: a drag reaches the view model as start editing, set value per change, end editing, and
// the value moves when the host's answer comes back. Its look comes from the value-slider style
// and slider colours set above it.

#include <memory>
#include <string>

#include "binding/TWGenericSliderViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWHorizontalSliderView {
    std::shared_ptr<TWGenericSliderViewModel<double>> sliderViewModel;
    std::string accessibilityIdentifier;

    ui::View body(ui::Context& ctx) const;
};

// The reset every slider offers to assistive technologies: start editing, the default value,
// end editing, also when the value already is the default.
void sendReset(const std::shared_ptr<TWGenericSliderViewModel<double>>& viewModel);

} // namespace ZRTonewrightUI

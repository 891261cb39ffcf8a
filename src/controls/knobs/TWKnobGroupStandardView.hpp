#pragma once
// The usual knob column: the knob's name above it, which turns into the value while the knob or
// the name itself is dragged (or tapped), and the optional captions below. While the lock view
// model is on, the whole column is dimmed and disabled. A drag of the knob reaches the view
// model as start editing, one set value per change, end editing.

#include <memory>
#include <string>

#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWLabelViewModels.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TWValueTransformer.hpp"
#include "controls/knobs/TWGenericKnobGroup.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWKnobGroupStandardView {
    std::shared_ptr<TWGenericSliderViewModel<double>> viewModel;
    std::shared_ptr<TWGenericLabelViewModel> labelViewModel;
    // On: the parameter is locked.
    std::shared_ptr<TWGenericBooleanViewModel> isLockedViewModel;
    TWValueTransformerRef<double> transformer;
    double additionalWidth = 0;
    TWKnobBottomLabelStrings bottomLabelStrings;
    std::string accessibilityIdentifier;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

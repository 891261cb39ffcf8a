#pragma once
// A knob column whose label is a titled scrubber over a text binding, with an optional unit: the
// synth pages' rate and slide length. It is never locked, and its knob sends only set-value
// actions, without start or end of an edit.

#include <memory>
#include <optional>
#include <string>

#include "binding/TWGenericSliderViewModel.hpp"
#include "controls/knobs/TWGenericKnobGroup.hpp"
#include "ui/ui.hpp"
#include "vistaform/ParameterUnit.hpp"

namespace ZRTonewrightUI {

struct TWKnobGroupStaticLabelScrubberView {
    std::shared_ptr<TWGenericSliderViewModel<double>> viewModel;
    std::string label;
    // The formatted value the titled scrubber shows and takes.
    ui::Binding<std::string> stringBinding;
    // Kept as given; the column does not use it.
    double additionalWidth = 0;
    TWKnobBottomLabelStrings bottomLabelStrings;
    std::string accessibilityIdentifier;
    std::optional<ZRVistaformControls::ParameterUnit> unit;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

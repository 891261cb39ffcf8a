#pragma once
// A segmented control bound to a segmented-control view model. A pick calls the view model's
// action with the segment's position and nothing else; the selection moves when the interactor
// refreshes the view model. Assistive technologies meet a picker with one row per segment in the
// control's place. The control takes its style and colours from the view that places it.

#include <memory>
#include <string>

#include "binding/TWGenericSegmentedControl.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWSegmentedControl {
    std::shared_ptr<TWGenericSegmentedControlViewModel> viewModel;
    std::string accessibilityIdentifier;
    std::string accessibilityLabel;
    // The matched-geometry group that lays the accessibility picker over the visible control.
    std::string containerId = "container";

    TWSegmentedControl(std::shared_ptr<TWGenericSegmentedControlViewModel> model, std::string identifier, std::string label)
        : viewModel(std::move(model)), accessibilityIdentifier(std::move(identifier)), accessibilityLabel(std::move(label)) {}

    ui::View body(ui::Context& ctx) const;
};

// The octave-range control: the library's default style at 26 points, in the segmented-control
// colours of the palette.
struct TWOctaveRangeSegmentedControl {
    std::shared_ptr<TWGenericSegmentedControlViewModel> viewModel;
    std::string accessibilityIdentifier;
    std::string accessibilityLabel;

    ui::View body(ui::Context&) const;
};

} // namespace ZRTonewrightUI

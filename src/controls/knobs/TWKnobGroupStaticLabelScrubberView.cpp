/*
 * Feeds the shared knob column with a titled scrubber as its label, handing the same slider view
 * model to scrubber and knob. It keeps no state and leaves observing the view model to the group.
 */
#include "controls/knobs/TWKnobGroupStaticLabelScrubberView.hpp"

#include "controls/knobs/TWKnobBottomLabels.hpp"
#include "controls/knobs/TWKnobHCenterAlignment.hpp"
#include "controls/scrubbers/TWTitledScrubber.hpp"

namespace ZRTonewrightUI {

ui::View TWKnobGroupStaticLabelScrubberView::body(ui::Context&) const {
    // Captures copies and not this, because the group keeps the builder and calls it from its own
    // body.
    const auto scrubber = [model = viewModel, title = label, text = stringBinding, unit = unit] {
        return alignedOnKnobCentre(TWTitledScrubber<double>(title, model, text, unit, 1, 0, 0));
    };
    const auto captions = [strings = bottomLabelStrings] { return ui::View(TWKnobBottomLabels{strings.left, strings.right}); };
    return TWGenericKnobGroup{
        .viewModel = viewModel,
        .isLocked = ui::Binding<bool>::constant(false),
        .labelView = scrubber,
        .bottomLabelView = captions,
        .accessibilityIdentifier = accessibilityIdentifier,
        .accessibilityLabel = label,
        // Its knob's writes are single set values: no edit is framed.
        .onEditingChanged = [](bool) {},
    };
}

} // namespace ZRTonewrightUI

/*
 * Joins a scrubbing name, the knob and the captions into one column around a single editing flag.
 * The knob sets the flag and frames its edits on the slider view model, and the scrubber is given
 * the same flag and model. The name and lock view models are observed here, the slider view model
 * by the group inside.
 */
#include "controls/knobs/TWKnobGroupStandardView.hpp"

#include "controls/TWEditorControlLabelView.hpp"
#include "controls/knobs/TWKnobBottomLabels.hpp"
#include "controls/knobs/TWKnobHCenterAlignment.hpp"
#include "controls/layout/TWLayoutDefinition.hpp"
#include "controls/scrubbers/TWDynamicScrubber.hpp"

namespace ZRTonewrightUI {

ui::View TWKnobGroupStandardView::body(ui::Context& ctx) const {
    using Action = TWGenericSliderViewModel<double>::SliderAction;
    ctx.observe(labelViewModel);
    ctx.observe(isLockedViewModel);
    auto isEditing = ctx.state<bool>("isEditing", false);
    auto model = viewModel;
    auto lock = isLockedViewModel;
    auto names = labelViewModel;
    const std::string title = names->label.get();

    const auto label = [model, isEditing, transformer = transformer, names, title, additional = additionalWidth] {
        // The title is the text read in this pass, while the inner label reads the name through
        // its binding.
        return alignedOnKnobCentre(TWDynamicScrubber<ui::View>(
            model, isEditing, transformer, true,
            [names] {
                return ui::View(TWEditorControlLabelView(
                    ui::Binding<std::string>([names] { return names->label.get(); }, [](std::string) {})));
            },
            title, TWLayoutDeskora::controlColumnWidth, additional));
    };
    const auto captions = [strings = bottomLabelStrings] { return ui::View(TWKnobBottomLabels{strings.left, strings.right}); };
    const TWGenericKnobGroup group{
        .viewModel = model,
        .isLocked = ui::Binding<bool>([lock] { return lock->isOn.get(); }, [](bool) {}),
        .labelView = label,
        .bottomLabelView = captions,
        .accessibilityIdentifier = accessibilityIdentifier,
        .accessibilityLabel = title,
        .onEditingChanged =
            [isEditing, model](bool editing) {
                isEditing.set(editing);
                // The group's value binding sends only set values, so the start and end around
                // them must come from here.
                model->sliderAction(editing ? Action::startEditing() : Action::endEditing());
            },
    };
    // The group disables only its knob; this outer call also stops the name from being scrubbed
    // while locked.
    return ui::View(group).disabled(lock->isOn.get());
}

} // namespace ZRTonewrightUI

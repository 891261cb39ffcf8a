/*
 * Builds the column behind the lock toggle group template, which only forwards its fields here.
 * The lock's state flows one way: it is read from the lock view model, while a click goes to the
 * controller and leaves that view model untouched. The knob and the scrubbing name share one
 * editing flag and one slider view model. The lock toggle is built in two places from the same
 * arguments, in the visible name row and in the column's accessibility representation.
 */
#include "controls/knobs/TWKnobLockToggleGlyphGroup.hpp"

#include <memory>

#include "controls/TWEditorControlLabelView.hpp"
#include "controls/knobs/AccessibilityKnob.hpp"
#include "controls/knobs/InternalGlyphedLabelView.hpp"
#include "controls/knobs/LockGlyph.hpp"
#include "controls/knobs/TWKnobBottomLabels.hpp"
#include "controls/knobs/TWKnobHCenterAlignment.hpp"
#include "controls/layout/TWLayoutDefinition.hpp"
#include "controls/scrubbers/TWDynamicScrubber.hpp"
#include "texts/AxStrings.hpp"

namespace ZRTonewrightUI::TWKnobLockToggleGlyphGroupParts {

namespace {

// The toggle shows the lock view model and asks the controller instead of writing it.
ui::View lockToggle(const Arguments& a) {
    auto lock = a.lockViewModel;
    std::weak_ptr<TWGenericToggleInteractorActions> controller = a.controller;
    return ui::Toggle(ui::Binding<bool>([lock] { return lock->isOn.get(); },
                                        [controller](bool) {
                                            // The value the toggle proposes is dropped, as the
                                            // controller is only asked to flip. The closure holds
                                            // the controller weakly, so a click does nothing if it
                                            // was null or is gone.
                                            if (auto actions = controller.lock()) actions->toggle();
                                        }),
                      ui::View())
        .toggleStyle(std::make_shared<const LockGlyphToggleStyle>())
        .accessibilityLabel(AxStrings::EditorControls::lockToggleLabel(a.title));
}

} // namespace

ui::View body(ui::Context& ctx, const Arguments& a) {
    using Action = TWGenericSliderViewModel<double>::SliderAction;
    ctx.observe(a.viewModel);
    // Needed for the lock to be read afresh when it changes, since the group inside observes only
    // the slider view model.
    ctx.observe(a.lockViewModel);
    auto isEditing = ctx.state<bool>("isEditing", false);
    auto model = a.viewModel;
    auto lock = a.lockViewModel;
    const bool locked = lock->isOn.get();

    const auto nameRow = [a] {
        return ui::View(InternalGlyphedLabelView{[title = a.title] { return ui::View(TWEditorControlLabelView(title)); },
                                                 [a] { return lockToggle(a); }, 4})
            .accessibilityElement(ui::AccessibilityChildBehavior::combine)
            .accessibilityLabel(a.accessibilityLockLabel);
    };
    const auto label = [model, isEditing, a, nameRow] {
        return alignedOnKnobCentre(TWDynamicScrubber<ui::View>(model, isEditing, a.transformer, false, nameRow, a.title,
                                                               TWLayoutDeskora::controlColumnWidth, 0));
    };
    const auto captions = [strings = a.bottomLabelStrings] { return ui::View(TWKnobBottomLabels{strings.left, strings.right}); };
    const TWGenericKnobGroup group{
        .viewModel = model,
        .isLocked = ui::Binding<bool>([lock] { return lock->isOn.get(); }, [](bool) {}),
        .labelView = label,
        .bottomLabelView = captions,
        .accessibilityIdentifier = a.accessibilityIdentifier,
        .accessibilityLabel = a.title,
        .onEditingChanged =
            [isEditing, model](bool editing) {
                // Also tells the scrubber above, which holds the same flag, that the knob is being
                // dragged.
                isEditing.set(editing);
                model->sliderAction(editing ? Action::startEditing() : Action::endEditing());
            },
    };
    // No disabled call wraps the group, unlike in the standard view, because it would also block
    // the click that unlocks. The representation replaces the whole column, so the toggle has to
    // be built again beside the knob to remain reachable.
    return ui::View(group).accessibilityRepresentation(
        ui::VStack(ui::alignment::hCenter, std::nullopt, {lockToggle(a), ui::View(AccessibilityKnob{model, a.title, !locked})}));
}

} // namespace ZRTonewrightUI::TWKnobLockToggleGlyphGroupParts

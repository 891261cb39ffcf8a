/*
 * Assembles the knob column from builders and callbacks that the specific groups supply. The knob
 * reads its value through a binding on the view model, and the binding's setter sends a set-value
 * action instead of storing anything. Start and end of a drag are only passed on to the caller's
 * callback, so a group that wants framed edits must send those actions itself.
 */
#include "controls/knobs/TWGenericKnobGroup.hpp"

#include <numbers>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/knobs/AccessibilityKnob.hpp"
#include "controls/knobs/TWKnobGroupKnobColors.hpp"
#include "controls/knobs/TWKnobHCenterAlignment.hpp"
#include "controls/layout/TWLayoutDefinition.hpp"
#include "controls/layout/TWPaddingModifiers.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/scrubbers/TWSliderRange.hpp"
#include "controls/style/TWColors.hpp"
#include "vistaform/Knob.hpp"
#include "vistaform/KnobStyle.hpp"

namespace ZRTonewrightUI {

namespace {

namespace vf = ZRVistaformControls;
using Action = TWGenericSliderViewModel<double>::SliderAction;

// The sweep leaves a 64-degree gap centred straight down.
const ui::Angle minimumAngle = ui::Angle{32 * std::numbers::pi / 180};
// The limits mirror each other: 32 degrees after straight down and 360 - 328 = 32 before it. That
// leaves 296 degrees of travel with its middle at 180, straight up.
const ui::Angle maximumAngle = ui::Angle{328 * std::numbers::pi / 180};

vf::KnobSize knobSize(TWHorizontalSizeClass sizeClass) {
    // Compares by the order of the size classes, so medium and whatever ranks above it get the
    // regular knob.
    return sizeClass >= TWHorizontalSizeClass::medium ? vf::KnobSize::regular : vf::KnobSize::small;
}

} // namespace

ui::View TWGenericKnobGroup::body(ui::Context& ctx) const {
    // Only the slider view model is observed here. A caller whose lock can change has to observe
    // the lock itself, as the standard and lock toggle groups do.
    ctx.observe(viewModel);
    const auto sizeClass = ctx.environment<TWHorizontalSizeClassKey>();
    const bool locked = isLocked.get();
    auto model = viewModel;
    ui::Binding<double> value([model] { return model->value.get(); },
                              [model](double proposed) { model->sliderAction(Action::setValue(proposed)); });
    const auto editingChanged = onEditingChanged;
    const vf::Knob knob(value, sliderRange(model->minValue, model->maxValue), model->step, model->neutralValue, model->defaultValue,
                        [editingChanged](bool editing) {
                            if (editingChanged) editingChanged(editing);
                        });
    // The guide is set before the padding goes on. The left and right paddings are equal, so they
    // add 25 points of width and leave the knob centred on its guide.
    const ui::View knobView = alignedOnKnobCentre(
        ui::View(knob)
            .modifier(vf::knobStyle(vf::DefaultKnobStyle(knobSize(sizeClass), minimumAngle, maximumAngle)))
            .modifier(vf::knobColors(TWKnobGroupKnobColorsDeskora(locked ? TWColors::lockedOpacity : 1.0))))
        .accessibilityRepresentation(AccessibilityKnob{model, accessibilityLabel, !locked})
        .disabled(locked)
        .padding(ui::EdgeInsets{knobTopPadding, knobHorizontalPadding, knobBottomPadding, knobHorizontalPadding});

    // The label is hidden from assistive technologies because the knob's representation already
    // carries the name. A missing label or caption builder gives an empty view.
    const ui::View column = ui::VStack(knobHCenter(), 0,
                                       {(labelView ? labelView() : ui::View()).accessibilityHidden(true), knobView,
                                        bottomLabelView ? bottomLabelView() : ui::View()});
    return defaultTopPadding(column)
        .padding(ui::Edges::bottom, bottomPadding)
        .frame(ui::FlexibleFrame{.minWidth = TWLayoutDeskora::controlColumnWidth})
        .modifier(ZRAccessibility::zrAccessibilityIdentifier(accessibilityIdentifier, false, ZRAccessibility::IdentifierScope::element))
        .modifier(ZRAccessibility::zrIdentifierAdditionalParameters(
            {ZRAccessibility::IdentifierParameter::make("value", model->accessibilityValue)}));
}

} // namespace ZRTonewrightUI

/*
 * Stacks a scrubber above a value slider, both driven by one slider view model, and presents the
 * pair as a single accessibility element. A drag on the slider leaves as actions, and the new
 * value returns through the observed model. The two controls also share an editing flag held in
 * view state. The lock is read from the label view model at each drawing and reaches only the
 * slider.
 */
#include "controls/sliders/TWVerticalSliderGroup.hpp"

#include <cmath>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "binding/TWSliderValueProtocol.hpp"
#include "binding/TWValueTransformer.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/scrubbers/TWAccessibilitySlider.hpp"
#include "controls/scrubbers/TWDynamicScrubber.hpp"
#include "controls/sliders/TWHorizontalSliderView.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWSliderColors.hpp"
#include "texts/AxStrings.hpp"
#include "vistaform/Hintcard.hpp"
#include "vistaform/SliderColors.hpp"
#include "vistaform/ValueSlider.hpp"

namespace ZRTonewrightUI {

namespace vf = ZRVistaformControls;
using Action = TWGenericSliderViewModel<double>::SliderAction;

namespace {

// The slider is inset by its side padding twice, 46 in all, while the scrubber starts from its own
// standard width and can be widened by the caller.
constexpr double scrubberStandardWidth = 80;
constexpr double sliderSidePadding = 23;
constexpr double bottomPadding = 4;

} // namespace

// A value of 3 in the range -12...12 gives 100 * 15 / 24 = 62.5 and so "62". The value is not
// clamped to the range here, so one below the minimum makes the percent negative before
// conversion.
std::string TWVerticalSliderGroup::wholePercentText(const TWGenericSliderViewModel<double>& viewModel) {
    const double width = viewModel.maxValue - viewModel.minValue;
    // Written as a negation so that a width that is not a number also ends here, as do zero and
    // negative widths, before the division.
    if (!(width > 0)) return "0";
    const double percent = 100 * (viewModel.value.get() - viewModel.minValue) / width;
    return std::to_string(TWSliderValueProtocol<std::int64_t>::make(percent));
}

ui::View TWVerticalSliderGroup::body(ui::Context& ctx) const {
    ctx.observe(sliderViewModel);
    // The name and the lock come from this second model, so a change of either needs its own
    // observation to redraw the group.
    ctx.observe(labelViewModel);
    const auto model = sliderViewModel;
    // Copied so that the scrubber's label closure owns its text.
    const std::string label = labelViewModel->label;
    const bool locked = labelViewModel->showLockGlyph.get();
    // Kept as view state because a local variable would start again at false with each call of
    // body.
    auto isEditing = ctx.state<bool>("isEditing", false);

    // Setting does not store the value: the getter goes on returning the model's old value until
    // the action has led to a change there.
    ui::Binding<double> value([model] { return model->value.get(); },
                              [model](double v) { model->sliderAction(Action::setValue(v)); });
    // The flag is set before the action is sent, so code run by the action already finds it up to
    // date.
    auto onEditingChanged = [model, isEditing](bool editing) {
        isEditing.set(editing);
        model->sliderAction(editing ? Action::startEditing() : Action::endEditing());
    };
    // A range without width has no share to speak of.
    const std::string spokenValue =
        model->minValue < model->maxValue ? model->percentAccessibilityValue() : TWGenericSliderText::percentText(0);

    // Colours, disabling and side padding are attached to the slider inside the stack, which is
    // why a lock leaves the scrubber alone. Dimming works only through the opacity given to the
    // slider colours, 1 when unlocked. The accessibility modifiers sit on the whole stack, so
    // label, value and reset belong to the one element and not to its parts. The identifier
    // parameter is recomputed at each drawing and so follows the observed value.
    return ui::VStack(ui::alignment::hCenter, 8,
                      {
                          ui::View(TWDynamicScrubber<TWEditorControlLabelView>(
                                       model, isEditing, TWValueTransformerIdentity<double>::makeDefault(), true,
                                       [label] { return TWEditorControlLabelView(label); }, label, scrubberStandardWidth,
                                       additionalWidth))
                              .padding(ui::Edges::bottom, scrubberBottomPadding),
                          ui::View(vf::ValueSlider(std::move(value), "", {model->minValue, model->maxValue}, model->step,
                                                   std::nullopt, model->neutralValue, model->defaultValue,
                                                   std::move(onEditingChanged)))
                              .modifier(vf::sliderColors(TWSliderColorsDeskora(locked ? TWColors::lockedOpacity : 1)))
                              .disabled(locked)
                              .padding(ui::Edges::horizontal, sliderSidePadding),
                      })
        .padding(ui::Edges::bottom, bottomPadding)
        .padding(ui::Edges::top, topPadding)
        .accessibilityRepresentation(TWAccessibilitySlider(model))
        .accessibilityElement(ui::AccessibilityChildBehavior::combine)
        .accessibilityActivationPoint(ui::UnitPoint::center())
        .accessibilityAction(AxStrings::resetValueActionName(), [model] { sendReset(model); })
        .accessibilityLabel(label)
        .accessibilityValue(spokenValue)
        .accessibilityAddTraits(ui::AccessibilityTraits::updatesFrequently)
        .modifier(vf::hintcardID(hintcardIdentifier))
        .modifier(ZRAccessibility::zrAccessibilityIdentifier(accessibilityIdentifier, false, ZRAccessibility::IdentifierScope::element))
        .modifier(ZRAccessibility::zrIdentifierAdditionalParameters(
            {ZRAccessibility::IdentifierParameter::make("value", wholePercentText(*model))}));
}

} // namespace ZRTonewrightUI

/*
 * Shows a two-handled note-range slider with its name and the current range as text. The view
 * observes the slider's view model, so moving a handle also renews the text. A factory supplies
 * the text provider and the slider style, which the view itself does not choose.
 */
#include "controls/sliders/TWHorizontalNoteRangeSliderGroup.hpp"

#include "controls/dual/TWNoteRangeDualSlider.hpp"
#include "controls/sliders/TWHorizontalSliderGroupLayout.hpp"
#include "vistaform/DefaultValueSliderStyles.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace vf = ZRVistaformControls;

ui::View TWHorizontalNoteRangeSliderGroup::body(ui::Context& ctx) const {
    ctx.observe(dualSliderViewModel);
    // A group without a provider shows a default-constructed text; calling an empty std::function
    // would throw.
    const TWFormattedValue text = formattedValueStringProvider ? formattedValueStringProvider() : TWFormattedValue{};
    // The children are contained, not combined, so each handle stays an element of its own.
    return ui::View(TWHorizontalSliderGroupLayout<TWNoteRangeDualSlider>{
                        label, text.display, TWNoteRangeDualSlider{dualSliderViewModel, label, leftLabel, rightLabel}, true})
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .modifier(vf::hintcardID(hintcardIdentifier));
}

ui::View TWHorizontalNoteRangeSliderGroup::makeRangeSlider(std::string label, std::string leftLabel, std::string rightLabel,
                                                          std::shared_ptr<TWGenericDualSliderViewModel<std::int64_t>> viewModel,
                                                          std::string accessibilityIdentifier, std::string hintcardIdentifier) {
    // The provider copies the pointer before the return statement moves viewModel away; taken
    // afterwards it would be null. It reads both bounds when called, so the text follows the
    // present range.
    auto provider = [model = viewModel] { return TWNoteRangeSliderFormatter().format(model->lowerValue.get(), model->upperValue.get()); };
    // The style is applied outside the group and reaches the slider inside from there.
    return ui::View(TWHorizontalNoteRangeSliderGroup{std::move(label), std::move(leftLabel), std::move(rightLabel), std::move(viewModel),
                                                     std::move(provider), std::move(accessibilityIdentifier),
                                                     std::move(hintcardIdentifier)})
        .modifier(vf::valueSliderStyle(std::make_shared<vf::DefaultHorizontalValueSliderStyle>(static_cast<vf::SliderType>(0))));
}

} // namespace ZRTonewrightUI

#include "controls/buttons/TWCheckmarkLeftInsetToggleStyle.hpp"

namespace ZRTonewrightUI {

std::shared_ptr<const TWCheckmarkLeftInsetToggleStyle> TWCheckmarkLeftInsetToggleStyle::standard() {
    return std::make_shared<const TWCheckmarkLeftInsetToggleStyle>(ui::Color::primary(), false);
}

ui::View TWCheckmarkLeftInsetToggleStyle::makeBody(const ui::ToggleStyleConfiguration& configuration) const {
    auto isOn = configuration.isOn;
    const bool on = isOn.get();
    // Hidden by opacity, not removed, so the label keeps its inset.
    auto checkmark = ui::Image::system("checkmark")
                         .imageScale(ui::ImageScale::medium)
                         .fontWeight(bold_ ? ui::FontWeight::bold : ui::FontWeight::regular)
                         .foregroundColor(color_)
                         .opacity(on ? 1 : 0);
    // The label takes its width before the spacer does, so a row wraps only when it must.
    auto label = configuration.label.layoutPriority(1);
    return ToggleButtonView{
        [checkmark, label] { return ui::View(ui::HStack(ui::alignment::vCenter, std::nullopt, {checkmark, label, ui::Spacer()})); },
        [isOn] { isOn.set(!isOn.get()); }};
}

ui::View ToggleButtonView::body(ui::Context&) const {
    auto row = content().frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                   .contentShape(ui::Rectangle());
    return ui::Button(action, row).buttonStyle(std::make_shared<const ui::PlainButtonStyle>());
}

} // namespace ZRTonewrightUI

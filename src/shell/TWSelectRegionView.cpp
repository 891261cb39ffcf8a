/*
 * Lays the model's message, its button and an invisible second message out in a centred column.
 * Observing the model lets a change to a published text or flag redraw it, while the action is
 * fetched only when the button is pressed.
 */
#include "shell/TWSelectRegionView.hpp"

#include "controls/layout/TWViewHelpers.hpp"
#include "controls/style/TWColors.hpp"

namespace ZRTonewrightUI {

namespace {

// Both the visible message and its invisible twin are made here, so they share the font and take
// the same height.
ui::View message(const std::string& text, const ui::Color& color) {
    return ui::View(ui::Text(text))
        .font(ui::Font::subheadline())
        .foregroundColor(color)
        .multilineTextAlignment(ui::TextAlignment::center);
}

} // namespace

ui::View TWSelectRegionView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto& label = viewModel->label.get();
    auto platter = ui::RoundedRectangle(5, ui::RoundedCornerStyle::continuous).fill(TWColors::buttonPlatter());
    auto buttonLabel = ui::View(ui::Text(viewModel->buttonLabel.get()))
                           .font(ui::Font::caption2())
                           .foregroundColor(TWColors::gray())
                           .padding(8)
                           .background(platter);
    auto button = ui::Button(
        [model = viewModel] {
            // The closure holds the model, not a copy of its action, so an action assigned after
            // this body ran is still the one called. The test is needed because calling an empty
            // std::function throws.
            if (model->action) model->action();
        },
        std::move(buttonLabel));
    // The clear copy below the button balances the message above it, keeping the button centred;
    // it is not announced a second time.
    return ui::View(ui::VStack(ui::alignment::hCenter, 15,
                               {message(label, ui::Color::secondary()),
                                hidden(ui::View(std::move(button)), viewModel->buttonIsHidden.get()),
                                message(label, ui::Color::clear()).accessibilityHidden(true)}))
        .padding(ui::Edges::horizontal, 16);
}

} // namespace ZRTonewrightUI

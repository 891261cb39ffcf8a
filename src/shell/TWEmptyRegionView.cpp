#include "shell/TWEmptyRegionView.hpp"

#include "controls/TWText.hpp"
#include "controls/buttons/TWBeveledButtonStyle.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"

namespace ZRTonewrightUI {

ui::View TWEmptyRegionView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    auto label = ui::View(TWText{viewModel->label.get(), TWColors::EmptyEditor::buttonExplanationText()})
                     .font(TWFont::bodyFont())
                     .frame(std::nullopt, std::nullopt, ui::Alignment{ui::alignment::leading, ui::alignment::firstTextBaseline});
    // The press runs the action the model holds then, not the one it held when this was built.
    auto button = ui::Button([model = viewModel] { model->action(); }, ui::Text(viewModel->buttonLabel.get()))
                      .buttonStyle(TWBeveledButtonStyle::shared());
    return ui::VStack(ui::alignment::hCenter, 19, {label, button});
}

} // namespace ZRTonewrightUI

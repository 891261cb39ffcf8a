/*
 * Stacks the picker and the regenerate button in a column of fixed width, where the spacer between
 * them takes up the spare height.
 */
#include "shell/TWCharacterPickerAndRegenerateButtonView.hpp"

#include "controls/layout/TWPaddingModifiers.hpp"

namespace ZRTonewrightUI {

ui::View TWCharacterPickerAndRegenerateButtonView::body(ui::Context&) const {
    return ui::VStack(ui::alignment::hCenter, 0,
                      {defaultTopPadding(characterPickerView), ui::Spacer(minimumSpacing), regenerateButton})
        .frame(width)
        .frame(ui::FlexibleFrame{.maxHeight = ui::infinity});
}

} // namespace ZRTonewrightUI

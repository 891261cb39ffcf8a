#pragma once
// The header's left column: the player picker on top, the regenerate button at the bottom of
// whatever height the column is given.

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWCharacterPickerAndRegenerateButtonView {
    ui::View characterPickerView;
    ui::View regenerateButton;

    static constexpr double width = 128;
    static constexpr double minimumSpacing = 12;

    TWCharacterPickerAndRegenerateButtonView(ui::View picker, ui::View regenerate)
        : characterPickerView(std::move(picker)), regenerateButton(std::move(regenerate)) {}

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

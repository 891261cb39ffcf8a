#pragma once
// The synth chord stabs' main page: the hand icons and the variation picker over the
// hand-position slider and the four hand menus, beside the fills and swing panel. Every control
// binds the main editor factory's view models and interactors.

#include <memory>

#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWSynthChordStabsEditorFactory;

struct TWSynthChordStabsEditorViewFactoryMain {
    std::shared_ptr<TWSynthChordStabsEditorFactory> factory;
    TWCharacterCommonEditorViewFactory commonViewFactory;

    ui::View makeView() const;
    // Its popover holds no extra element.
    ui::View variationPicker() const;
};

} // namespace ZRTonewrightUI

#pragma once
// Turns the composition root into the view tree the host places: the container with the prompt
// and the identified root editor, the header, and the style picker's content. It makes no objects
// but views; every view model comes from the root, shared by all trees built from it.

#include <memory>

#include "shell/TWProductionEditorFactoryV2.hpp"
#include "shell/TWStylePickerPopover.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWProductionEditorViewFactoryV2 {
    std::shared_ptr<TWProductionEditorFactoryV2> factory;

    static constexpr std::string_view rootAccessibilityIdentifier = "bandlingEditor";
    static constexpr std::string_view characterPickerHintcardID = "BDE_004_BandlingPicker";

    // The container over the prompt and the root editor.
    ui::View makeView() const;
    // The player picker above the regenerate button.
    ui::View makeCharacterPickerHeader() const;
    // The style picker's content, over a new set of objects each time; holds the root strongly.
    TWStylePickerPopover makeStylePickerPopover() const;
};

} // namespace ZRTonewrightUI

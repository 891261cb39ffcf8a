/*
 * Stores six colour values and hands them to the segmented control through the overrides of the
 * library's colour interface, so the control needs no knowledge of the palette.
 */
#pragma once
// The colours of the editor page picker, handed to the segmented control next to its style.

#include <utility>

#include "ui/ui.hpp"
#include "vistaform/SegmentedControlColors.hpp"

namespace ZRTonewrightUI {

struct TWEditorPickerControlColors final : ZRVistaformControls::SegmentedControlColors {
    // Five of the six parameters have the same type, so swapped arguments still compile; keep to
    // the order title, selected title, selection, background, gradient, divider.
    TWEditorPickerControlColors(ui::Color title, ui::Color selectionTitle, ui::Color selection, ui::Color background,
                                ui::LinearGradient borderGradient, ui::Color divider)
        : titleColor(std::move(title)),
          selectionTitleColor(std::move(selectionTitle)),
          selectionColor(std::move(selection)),
          backgroundColor(std::move(background)),
          borderGradientValue(std::move(borderGradient)),
          dividerColor(std::move(divider)) {}

    ui::Color titleColor;
    ui::Color selectionTitleColor;
    ui::Color selectionColor;
    ui::Color backgroundColor;
    // The fields carry a suffix because a data member cannot share its name with the override that
    // returns it.
    ui::LinearGradient borderGradientValue;
    ui::Color dividerColor;

    // The picker's one preset, built once.
    static const TWEditorPickerControlColors& standard();

    ui::Color title() const override { return titleColor; }
    ui::Color selectionTitle() const override { return selectionTitleColor; }
    ui::Color selection() const override { return selectionColor; }
    ui::Color background() const override { return backgroundColor; }
    ui::LinearGradient borderGradient() const override { return borderGradientValue; }
    ui::Color divider() const override { return dividerColor; }
};

} // namespace ZRTonewrightUI

#pragma once
// A row of two or three columns, each exactly 90 wide and never compressed, with spacers of at
// most 44 between them: the control rows of the synth details, LFO and slides pages.

#include <functional>
#include <optional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWEditorSynthDisplayFixedSizeColumnsHStack {
    ui::View left;
    std::optional<ui::View> center;
    ui::View right;
    ui::VerticalAlignment alignment = ui::alignment::vCenter;

    // Two columns; each builder runs here, once.
    TWEditorSynthDisplayFixedSizeColumnsHStack(ui::VerticalAlignment rowAlignment, const std::function<ui::View()>& makeLeft,
                                               const std::function<ui::View()>& makeRight);
    TWEditorSynthDisplayFixedSizeColumnsHStack(const std::function<ui::View()>& makeLeft, const std::function<ui::View()>& makeRight);
    // Three columns.
    TWEditorSynthDisplayFixedSizeColumnsHStack(ui::VerticalAlignment rowAlignment, const std::function<ui::View()>& makeLeft,
                                               const std::function<ui::View()>& makeCenter, const std::function<ui::View()>& makeRight);
    TWEditorSynthDisplayFixedSizeColumnsHStack(const std::function<ui::View()>& makeLeft, const std::function<ui::View()>& makeCenter,
                                               const std::function<ui::View()>& makeRight);

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

#pragma once
// The caption of a control: one line, truncated in the middle, in one colour and text role
// throughout the editor. The text is shown as given; callers pass it localized.

#include <string>

#include "controls/style/TWFont.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWEditorControlLabelView {
    // Follows the bound string; the view only reads it.
    ui::Binding<std::string> label;
    ui::Color color;
    TWFont font;

    explicit TWEditorControlLabelView(ui::Binding<std::string> boundLabel);
    TWEditorControlLabelView(ui::Binding<std::string> boundLabel, ui::Color labelColor,
                             TWFont labelFont = TWFont::defaultLabelFont);
    explicit TWEditorControlLabelView(std::string text);
    TWEditorControlLabelView(std::string text, ui::Color labelColor, TWFont labelFont = TWFont::defaultLabelFont);

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

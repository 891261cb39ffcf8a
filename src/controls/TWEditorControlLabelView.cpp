/*
 * Draws a control's caption from a binding. All constructors end in the one that takes binding,
 * colour and font, and a fixed text is wrapped in a constant binding, so body has a single source
 * to read.
 */
#include "controls/TWEditorControlLabelView.hpp"

#include <utility>

#include "controls/style/TWColors.hpp"

namespace ZRTonewrightUI {

// The font is left to the default argument in the declaration.
TWEditorControlLabelView::TWEditorControlLabelView(ui::Binding<std::string> boundLabel)
    : TWEditorControlLabelView(std::move(boundLabel), TWColors::controlLabel()) {}

TWEditorControlLabelView::TWEditorControlLabelView(ui::Binding<std::string> boundLabel, ui::Color labelColor,
                                                   TWFont labelFont)
    : label(std::move(boundLabel)), color(std::move(labelColor)), font(labelFont) {}

TWEditorControlLabelView::TWEditorControlLabelView(std::string text)
    : TWEditorControlLabelView(ui::Binding<std::string>::constant(std::move(text))) {}

TWEditorControlLabelView::TWEditorControlLabelView(std::string text, ui::Color labelColor, TWFont labelFont)
    : TWEditorControlLabelView(ui::Binding<std::string>::constant(std::move(text)), std::move(labelColor), labelFont) {}

// Reads the binding on each run, so a changed string appears when body is next evaluated.
ui::View TWEditorControlLabelView::body(ui::Context&) const {
    return ui::Text(label.get())
        .font(font.font())
        .truncationMode(ui::TruncationMode::middle)
        .lineLimit(1)
        .foregroundColor(color);
}

} // namespace ZRTonewrightUI

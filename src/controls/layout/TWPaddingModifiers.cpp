/*
 * Adds fixed insets to a view. The free functions call a modifier's body directly, which works
 * because these modifiers need no context from the environment.
 */
#include "controls/layout/TWPaddingModifiers.hpp"

#include "controls/layout/TWLayoutDefinition.hpp"

namespace ZRTonewrightUI {

ui::View TWDefaultTopPaddingModifier::body(const ui::View& content) const {
    // Names the desktop set directly, so the value is 6 whatever the size class.
    return content.padding(ui::Edges::top, TWLayoutDeskora::controlTopPadding);
}

ui::View TWDefaultBottomPaddingModifier::body(const ui::View& content) const {
    return content.padding(ui::Edges::bottom, TWLayoutDeskora::verticalPaddingMin);
}

ui::View TWDefaultSynthEditorHorizontalPaddingModifier::body(const ui::View& content) const {
    // Applies to both sides, so a view offered 460 has 396 left for its content.
    return content.padding(ui::Edges::horizontal, 32);
}

ui::View defaultTopPadding(const ui::View& view) { return TWDefaultTopPaddingModifier{}.body(view); }
ui::View defaultBottomPadding(const ui::View& view) { return TWDefaultBottomPaddingModifier{}.body(view); }
ui::View defaultSynthEditorHorizontalPadding(const ui::View& view) {
    return TWDefaultSynthEditorHorizontalPaddingModifier{}.body(view);
}

} // namespace ZRTonewrightUI

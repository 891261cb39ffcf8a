/*
 * Fills the picker's shared colour set from the palette on first use; the unselected label colour
 * goes before the selected one, as the constructor's order requires.
 */
#include "controls/style/TWEditorPickerControlColors.hpp"

#include "controls/style/TWColors.hpp"

namespace ZRTonewrightUI {

const TWEditorPickerControlColors& TWEditorPickerControlColors::standard() {
    static const TWEditorPickerControlColors colors(
        TWColors::EditorPicker::labelOff(), TWColors::EditorPicker::labelOn(), TWColors::EditorPicker::onButton(),
        TWColors::EditorPicker::background(), TWColors::controlBorderGradient(), TWColors::EditorPicker::divider());
    return colors;
}

} // namespace ZRTonewrightUI

/*
 * Supplies the prompt's beveled button style from one kept set of colours and a font that is asked
 * for on each call.
 */
#include "controls/buttons/TWBeveledButtonStyle.hpp"

#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"

namespace ZRTonewrightUI::TWBeveledButtonStyle {

namespace prompt = TWColors::EmptyEditor;

const ZRVistaformControls::BeveledButtonColors& colors() {
    // Each pressed colour is its resting colour at opacity 0.5. The designated initializers have
    // to follow the member order of BeveledButtonColors.
    static const ZRVistaformControls::BeveledButtonColors kept{
        .background = prompt::buttonBackground(),
        .backgroundPressed = prompt::buttonBackground().opacity(0.5),
        .label = prompt::buttonLabel(),
        .labelPressed = prompt::buttonLabel().opacity(0.5),
        .shadow = prompt::buttonShadow(),
        .outline = prompt::buttonOutline(),
        .highlight = prompt::buttonHighlight(),
    };
    return kept;
}

std::shared_ptr<const ZRVistaformControls::BeveledButtonStyle> shared() {
    return std::make_shared<const ZRVistaformControls::BeveledButtonStyle>(colors(), TWFont::beveledButtonFont());
}

} // namespace ZRTonewrightUI::TWBeveledButtonStyle

/*
 * Builds the button from a localised title, a private colour set and the action it was given, then
 * wraps it so that the visibility view model decides whether it shows. The button is built in
 * either state, and only the final wrapper differs.
 */
#include "shell/TWRegenerateButtonView.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/buttons/TWButtonStyle.hpp"
#include "controls/layout/TWViewHelpers.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"
#include "texts/LocStringsEditorControls.hpp"
#include "vistaform/ButtonColors.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace ax = ZRAccessibility;
namespace vf = ZRVistaformControls;

namespace {

// The label keeps its colour while pressed; only the plate darkens.
class RegenerateButtonColors final : public vf::ButtonColors {
public:
    ui::Color background() const override { return TWColors::controlButtonOff(); }
    ui::Color backgroundPressed() const override { return TWColors::controlButtonPressed(); }
    ui::Color label() const override { return TWColors::controlButtonLabelOff(); }
    ui::Color labelPressed() const override { return TWColors::controlButtonLabelOff(); }
    ui::LinearGradient borderGradient() const override { return TWColors::controlBorderGradient(); }
    ui::Color shadow() const override { return ui::Color::black().opacity(0.2); }
};

} // namespace

// Observing the view model ties this body to its changes; without that, the value read at the end
// would not be followed.
ui::View TWRegenerateButtonView::body(ui::Context& ctx) const {
    ctx.observe(visibilityViewModel);
    const std::string& title = LocStrings::EditorControls::regenerateButtonLabel();
    // The closure holds its own copy of the action, so it does not depend on this view struct
    // staying alive. An empty action makes a press do nothing, where calling it would throw
    // std::bad_function_call.
    auto button = ui::Button([press = action] { if (press) press(); }, font(ui::Text(title), TWFont::defaultLabelFont))
                      .buttonStyle(std::make_shared<const TWButtonStyle>())
                      .modifier(vf::buttonColors(RegenerateButtonColors{}))
                      .accessibilityLabel(title)
                      .modifier(vf::hintcardID("BDE_012_RefreshButton"))
                      .modifier(ax::zrAccessibilityIdentifier("performAgain", false, ax::IdentifierScope::element));
    // The flag is inverted: isOn true passes false to hidden, and the button shows.
    return hidden(button, !visibilityViewModel->isOn.get());
}

} // namespace ZRTonewrightUI

/*
 * Draws a toggle as a plain button holding one tinted glyph, taken either from an icon in the
 * library's bundle or from a system symbol. Both styles pick the tint from the bound state when
 * makeBody runs and pass the glyph to plainButton, whose click writes the negated state back
 * through the binding. Neither style keeps the state itself, so the colour changes when the body
 * is built again and the binding reads differently.
 */
#include "controls/buttons/TWGlyphToggleStyles.hpp"

#include "controls/style/TWColorAsset.hpp"
#include "controls/style/TWColors.hpp"
#include "vistaform/PointerModifiers.hpp"

namespace ZRTonewrightUI {

namespace vf = ZRVistaformControls;

namespace {

// The binding is captured by value and read at the click, not when the button is built: if it
// reads false at that moment, true is written.
ui::View plainButton(const ui::Binding<bool>& isOn, const ui::View& label) {
    return ui::Button([isOn] { isOn.set(!isOn.get()); }, label).buttonStyle(std::make_shared<const ui::PlainButtonStyle>());
}

} // namespace

TWVariationToggleStyle::TWVariationToggleStyle(TWVariationGlyphDescription glyphDescription)
    : glyphDescription_(std::move(glyphDescription)), buttonOnColor_(TWColors::yellow()), buttonOffColor_(TWColors::off()) {}

// The configuration's label is not drawn, so whoever builds the toggle must supply the spoken
// text.
ui::View TWVariationToggleStyle::makeBody(const ui::ToggleStyleConfiguration& configuration) const {
    // Found by name in the library's bundle only; a name it does not hold draws nothing.
    auto glyph = ui::Image::named(glyphDescription_.iconName, std::string(colorAssetBundle))
                     .resizable()
                     .renderingMode(ui::ImageRenderingMode::template_)
                     .foregroundColor(configuration.isOn.get() ? buttonOnColor_ : buttonOffColor_);
    return plainButton(configuration.isOn, glyph);
}

TWSystemGlyphToggleStyle::TWSystemGlyphToggleStyle(std::string systemName, ui::Font font, bool flipHorizontally)
    : systemName_(std::move(systemName)), font_(std::move(font)), flipHorizontally_(flipHorizontally),
      buttonOnColor_(TWColors::yellow()), buttonOffColor_(TWColors::off()) {}

ui::Font TWSystemGlyphToggleStyle::defaultFont() { return ui::Font::system(24); }

ui::View TWSystemGlyphToggleStyle::makeBody(const ui::ToggleStyleConfiguration& configuration) const {
    auto symbol = ui::Image::system(systemName_).font(font_).foregroundColor(configuration.isOn.get() ? buttonOnColor_ : buttonOffColor_);
    // The symbol is flipped before it becomes the button's label, so the hover shape is not
    // mirrored with it. The negative inset enlarges that shape: with an outset of 8, a 24 by 24
    // button gets a 40 by 40 highlight.
    return vf::withHoverEffect(plainButton(configuration.isOn, vf::flipped(symbol, flipHorizontally_, false)),
                               vf::InternalHoverEffect::highlight,
                               ui::RoundedRectangle(hoverCornerRadius, ui::RoundedCornerStyle::continuous).inset(-hoverOutset),
                               [](bool) {});
}

} // namespace ZRTonewrightUI

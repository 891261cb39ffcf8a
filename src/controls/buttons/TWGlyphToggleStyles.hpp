#pragma once
// The glyph buttons: a kit-piece icon of the library's bundle stretched to the button (mute and
// accent buttons), or a system symbol at a set font (the hand icons), each in the on or off colour.
// A click flips the bound state.

#include <string>

#include "binding/TWVariationGlyphDescription.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWVariationToggleStyle final : public ui::ToggleStyle {
public:
    explicit TWVariationToggleStyle(TWVariationGlyphDescription glyphDescription);

    const TWVariationGlyphDescription& glyphDescription() const { return glyphDescription_; }
    const ui::Color& buttonOnColor() const { return buttonOnColor_; }
    const ui::Color& buttonOffColor() const { return buttonOffColor_; }
    ui::View makeBody(const ui::ToggleStyleConfiguration& configuration) const override;

private:
    TWVariationGlyphDescription glyphDescription_;
    ui::Color buttonOnColor_;
    ui::Color buttonOffColor_;
};

class TWSystemGlyphToggleStyle final : public ui::ToggleStyle {
public:
    // The hover highlight's reach beyond the button on every side, and its corner radius.
    static constexpr double hoverOutset = 8;
    static constexpr double hoverCornerRadius = 2;

    TWSystemGlyphToggleStyle(std::string systemName, ui::Font font, bool flipHorizontally);
    // The system font at 24 points, default weight and design.
    static ui::Font defaultFont();

    const std::string& systemName() const { return systemName_; }
    const ui::Font& font() const { return font_; }
    bool flipHorizontally() const { return flipHorizontally_; }
    const ui::Color& buttonOnColor() const { return buttonOnColor_; }
    const ui::Color& buttonOffColor() const { return buttonOffColor_; }
    ui::View makeBody(const ui::ToggleStyleConfiguration& configuration) const override;

private:
    std::string systemName_;
    ui::Font font_;
    bool flipHorizontally_;
    ui::Color buttonOnColor_;
    ui::Color buttonOffColor_;
};

} // namespace ZRTonewrightUI

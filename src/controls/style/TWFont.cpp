/*
 * Maps each text role to a toolkit text style and applies it to views through TWFont::font().
 */
#include "controls/style/TWFont.hpp"

namespace ZRTonewrightUI {

ui::Font TWFont::font() const {
    switch (raw_) {
    case Raw::accent: return ui::Font::title2();
    case Raw::title: return ui::Font::title3();
    case Raw::label1: return ui::Font::body();
    case Raw::label2: return ui::Font::subheadline();
    }
    // The switch covers all four roles; this return gives the function a result on every path.
    return ui::Font::body();
}

const ui::Font& TWFont::bodyFont() {
    static const ui::Font font = ui::Font::body();
    return font;
}

const ui::Font& TWFont::beveledButtonFont() {
    static const ui::Font font = ui::Font::body();
    return font;
}

ui::View font(const ui::View& text, TWFont role) { return text.font(role.font()); }

} // namespace ZRTonewrightUI

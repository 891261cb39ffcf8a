/*
 * Builds the fixed colours from bytes divided by 255, so each value can be checked against its hex
 * form in the header.
 */
#include "render/Chrome.hpp"

namespace render::chrome {

ui::Color separator() { return ui::Color::rgb(1, 1, 1, 0x1F / 255.0); }
ui::Color panel() { return ui::Color::rgb(0x2B / 255.0, 0x2D / 255.0, 0x33 / 255.0); }
ui::Color panelEdge() { return ui::Color::rgb(1, 1, 1, 0x1A / 255.0); }
ui::Color panelShadow() { return ui::Color::rgb(0, 0, 0, 0x80 / 255.0); }
// 0x66 is 102, and 102 / 255 gives an alpha of 0.4.
ui::Color dimming() { return ui::Color::rgb(0, 0, 0, 0x66 / 255.0); }
ui::Color field() { return ui::Color::rgb(0x1C / 255.0, 0x1D / 255.0, 0x21 / 255.0); }
ui::Color barButton() { return ui::Color::rgb(1, 1, 1, 0x24 / 255.0); }
ui::Color fieldEdge() { return ui::Color::rgb(1, 1, 1, 0x26 / 255.0); }
ui::Color placeholder() { return ui::Color::rgb(1, 1, 1, 0x59 / 255.0); }

} // namespace render::chrome

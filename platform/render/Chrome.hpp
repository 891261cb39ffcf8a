#pragma once
// The platform's own surfaces around what views draw, fixed values of our own in the dark
// appearance of the semantic colours (Colors.hpp):
//
//   separator #FFFFFF1F; panels (popovers, menus, sheets, alerts) #2B2D33 with a #FFFFFF1A edge
//   and a #00000080 shadow 12 wide, 4 down; the window behind a sheet or an alert dimmed by #00000066.

#include "ui/Color.hpp"

namespace render::chrome {

ui::Color separator();
ui::Color panel();
ui::Color panelEdge();
ui::Color panelShadow();
inline constexpr double panelShadowRadius = 12;
inline constexpr double panelShadowOffset = 4;
ui::Color dimming();
// Text fields: #1C1D21 with a #FFFFFF26 edge, radius 4; a prompt in #FFFFFF59.
ui::Color field();
ui::Color fieldEdge();
inline constexpr double fieldCornerRadius = 4;
ui::Color placeholder();
// Buttons in a navigation bar: a #FFFFFF24 box, radius 5, around their label.
ui::Color barButton();
inline constexpr double barButtonCornerRadius = 5;

} // namespace render::chrome

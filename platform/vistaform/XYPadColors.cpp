/*
 * Supplies the greys an XY pad is drawn in where no other set is given.
 */
#include "vistaform/XYPadColors.hpp"

namespace ZRVistaformControls {

ui::Color XYPadColors::border() const { return ui::Color::gray(0.3, 1.0); }

ui::Color DefaultXYPadColors::background() const { return ui::Color::gray(0.1, 1.0); }
ui::Color DefaultXYPadColors::handle() const { return ui::Color::gray(0.95, 1.0); }
ui::Color DefaultXYPadColors::label() const { return ui::Color::gray(0.6, 1.0); }
ui::Color DefaultXYPadColors::shadow() const { return ui::Color::gray(0, 0.3); }

// Built on first use and then shared by every caller, which works because the set is const and
// holds no state.
XYPadColorsKey::Value XYPadColorsKey::defaultValue() {
    static const Value colors = std::make_shared<const DefaultXYPadColors>();
    return colors;
}

} // namespace ZRVistaformControls

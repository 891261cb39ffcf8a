/*
 * Supplies the knob's fallback palette: the base class gives the border and shadow colours, the
 * default palette the rest, and the environment key hands it out.
 */
#include "vistaform/KnobColors.hpp"

namespace ZRVistaformControls {

ui::Color KnobColors::borderTop() const { return ui::Color::gray(1, 0.12); }
ui::Color KnobColors::borderBottom() const { return ui::Color::gray(0, 0.5); }
ui::Color KnobColors::shadow() const { return ui::Color::gray(0, 0.4); }

ui::Color DefaultKnobColors::body() const { return ui::Color::gray(0.25, 1.0); }
ui::Color DefaultKnobColors::track() const { return ui::Color::gray(0.12, 1.0); }
ui::Color DefaultKnobColors::trackFill() const { return ui::Color::rgb(0.33, 0.6, 1.0, 1.0); }
ui::Color DefaultKnobColors::indicator() const { return ui::Color::gray(0.95, 1.0); }
ui::Color DefaultKnobColors::fillTop() const { return ui::Color::gray(1, 0.06); }
ui::Color DefaultKnobColors::fillBottom() const { return ui::Color::gray(0, 0.1); }

// The palette is built on the first call and shared by later ones, so repeated lookups return the
// same object.
KnobColorsKey::Value KnobColorsKey::defaultValue() {
    static const Value colors = std::make_shared<const DefaultKnobColors>();
    return colors;
}

} // namespace ZRVistaformControls

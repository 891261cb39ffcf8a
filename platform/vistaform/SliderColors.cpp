/*
 * Holds the library's default slider colours in the base class itself, so a custom set overrides
 * just the ones it wants to change. The default set adds nothing of its own, and the environment
 * key hands out one shared instance of it.
 */
#include "vistaform/SliderColors.hpp"

namespace ZRVistaformControls {

ui::Color SliderColors::thumb() const { return ui::Color::gray(0.9, 1.0); }
ui::Color SliderColors::track() const { return ui::Color::gray(0.15, 1.0); }
ui::Color SliderColors::trackFill() const { return ui::Color::rgb(0.33, 0.6, 1.0, 1.0); }
ui::Color SliderColors::indicator() const { return ui::Color::gray(1, 1.0); }
ui::Color SliderColors::borderTop() const { return ui::Color::gray(1, 0.08); }
ui::Color SliderColors::borderBottom() const { return ui::Color::gray(0, 0.4); }
ui::Color SliderColors::fillTop() const { return ui::Color::gray(1, 0.1); }
// White at zero opacity, the same white as fillTop, so the two differ in opacity alone.
ui::Color SliderColors::fillBottom() const { return ui::Color::gray(1, 0); }
ui::Color SliderColors::handleShadow() const { return ui::Color::gray(0, 0.35); }
ui::Color SliderColors::trackShadow() const { return ui::Color::gray(0, 0.2); }
ui::Color SliderColors::tickmark() const { return ui::Color::gray(0.5, 1.0); }
ui::Color SliderColors::tickmarkEmphasized() const { return ui::Color::gray(0.8, 1.0); }
ui::Color SliderColors::modulationLine() const { return ui::Color::rgb(0.3, 0.8, 0.5, 1.0); }

SliderColorsKey::Value SliderColorsKey::defaultValue() {
    // Created once, on the first call; callers share this object through the pointer they get
    // back.
    static const Value colors = std::make_shared<const DefaultSliderColors>();
    return colors;
}

} // namespace ZRVistaformControls

/*
 * Supplies the library's fixed toggle colours for the off and on states, with one border gradient
 * and shadow for both. The environment key returns this set as its default value.
 */
#include "vistaform/ToggleColors.hpp"

namespace ZRVistaformControls {

ui::Color DefaultToggleColors::backgroundOff() const { return ui::Color::gray(0.2, 1.0); }
ui::Color DefaultToggleColors::backgroundOn() const { return ui::Color::rgb(0.33, 0.6, 1.0, 1.0); }
ui::Color DefaultToggleColors::labelOff() const { return ui::Color::gray(0.8, 1.0); }
ui::Color DefaultToggleColors::labelOn() const { return ui::Color::gray(1, 1.0); }
ui::LinearGradient DefaultToggleColors::borderGradient() const {
    return ui::LinearGradient({ui::Color::white().opacity(0.05), ui::Color::black().opacity(0.05)},
                              ui::UnitPoint::top(), ui::UnitPoint::bottom());
}
ui::Color DefaultToggleColors::shadow() const { return ui::Color::gray(0, 0.3); }

ToggleColorsKey::Value ToggleColorsKey::defaultValue() {
    // A local static, built thread-safely on the first call, so callers share one immutable set.
    static const Value colors = std::make_shared<const DefaultToggleColors>();
    return colors;
}

} // namespace ZRVistaformControls

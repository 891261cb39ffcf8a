/*
 * Supplies the dark grey set that controls fall back on; pressing lightens both the fill and the
 * label.
 */
#include "vistaform/ButtonColors.hpp"

namespace ZRVistaformControls {

ui::Color DefaultButtonColors::background() const { return ui::Color::gray(0.2, 1.0); }
ui::Color DefaultButtonColors::backgroundPressed() const { return ui::Color::gray(0.3, 1.0); }
ui::Color DefaultButtonColors::label() const { return ui::Color::gray(0.9, 1.0); }
ui::Color DefaultButtonColors::labelPressed() const { return ui::Color::gray(1, 1.0); }
ui::LinearGradient DefaultButtonColors::borderGradient() const {
    return ui::LinearGradient({ui::Color::white().opacity(0.05), ui::Color::black().opacity(0.05)},
                              ui::UnitPoint::top(), ui::UnitPoint::bottom());
}
ui::Color DefaultButtonColors::shadow() const { return ui::Color::gray(0, 0.3); }

// The set is built on the first call, which the language makes thread-safe, and later calls return
// the same shared object, so it has to stay immutable.
ButtonColorsKey::Value ButtonColorsKey::defaultValue() {
    static const Value colors = std::make_shared<const DefaultButtonColors>();
    return colors;
}

} // namespace ZRVistaformControls

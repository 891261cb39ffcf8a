/*
 * Supplies the library's fixed colours for segmented controls. The base class answers for label
 * and shadow, so a custom set may leave those two out, while the default set gives the rest. The
 * environment key returns the default set where a lookup needs a fallback.
 */
#include "vistaform/SegmentedControlColors.hpp"

namespace ZRVistaformControls {

ui::Color SegmentedControlColors::label() const { return ui::Color::gray(0.6, 1.0); }
ui::Color SegmentedControlColors::shadow() const { return ui::Color::gray(0, 0.3); }

ui::Color DefaultSegmentedControlColors::background() const { return ui::Color::gray(0.12, 1.0); }
ui::Color DefaultSegmentedControlColors::title() const { return ui::Color::gray(0.7, 1.0); }
ui::Color DefaultSegmentedControlColors::selection() const { return ui::Color::gray(0.3, 1.0); }
ui::Color DefaultSegmentedControlColors::selectionTitle() const { return ui::Color::gray(1, 1.0); }
ui::Color DefaultSegmentedControlColors::divider() const { return ui::Color::gray(0.25, 1.0); }
ui::LinearGradient DefaultSegmentedControlColors::borderGradient() const {
    return ui::LinearGradient({ui::Color::white().opacity(0.05), ui::Color::black().opacity(0.05)},
                              ui::UnitPoint::top(), ui::UnitPoint::bottom());
}

SegmentedControlColorsKey::Value SegmentedControlColorsKey::defaultValue() {
    // Built on the first call, which C++ makes thread-safe for a local static; later calls copy
    // the pointer and share the same object.
    static const Value colors = std::make_shared<const DefaultSegmentedControlColors>();
    return colors;
}

} // namespace ZRVistaformControls

/*
 * Supplies the greys and white a scrubber is drawn with. The base class answers for all but the
 * label and value colours, which a derived set must give, and a set may override the rest.
 */
#include "vistaform/ScrubberColors.hpp"

namespace ZRVistaformControls {

ui::Color ScrubberColors::readOnlyValue() const { return ui::Color::gray(0.55, 1.0); }
ui::Color ScrubberColors::editBackground() const { return ui::Color::gray(0.1, 1.0); }
ui::Color ScrubberColors::boxBackground() const { return ui::Color::gray(0.18, 1.0); }
ui::Color ScrubberColors::outline() const { return ui::Color::gray(0.35, 1.0); }

ui::Color DefaultScrubberColors::label() const { return ui::Color::gray(0.7, 1.0); }
ui::Color DefaultScrubberColors::value() const { return ui::Color::gray(0.92, 1.0); }

ui::Color PopoverScrubberColors::label() const { return ui::Color::gray(0.75, 1.0); }
ui::Color PopoverScrubberColors::value() const { return ui::Color::white(); }
ui::Color PopoverScrubberColors::boxBackground() const { return ui::Color::gray(0.24, 1.0); }

ScrubberColorsKey::Value ScrubberColorsKey::defaultValue() {
    // Built on the first call and shared afterwards; it is const, so no holder can change it for
    // the others.
    static const Value colors = std::make_shared<const DefaultScrubberColors>();
    return colors;
}

} // namespace ZRVistaformControls

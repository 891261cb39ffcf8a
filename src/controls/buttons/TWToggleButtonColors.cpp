/*
 * Stores the colours of a text toggle and builds its two ready-made sets from the shared palette.
 * A view puts one set into the environment, and the toggle's style reads it back through the base
 * class when it draws.
 */
#include "controls/buttons/TWToggleButtonColors.hpp"

#include "controls/style/TWColors.hpp"

namespace ZRTonewrightUI {

// The first four arguments share one type, so a swapped pair still compiles. The order is off
// before on and background before label, and both factories below rely on it.
TWToggleButtonColors::TWToggleButtonColors(ui::Color backgroundOff, ui::Color backgroundOn, ui::Color labelOff,
                                           ui::Color labelOn, ui::LinearGradient borderGradient, ui::Color shadow)
    : backgroundOff_(std::move(backgroundOff)), backgroundOn_(std::move(backgroundOn)), labelOff_(std::move(labelOff)),
      labelOn_(std::move(labelOn)), borderGradient_(std::move(borderGradient)), shadow_(std::move(shadow)) {}

TWToggleButtonColors TWToggleButtonColors::standard() {
    return {TWColors::controlButtonOff(),      TWColors::controlButtonOn(),        TWColors::controlButtonLabelOff(),
            TWColors::controlButtonLabelOn(),  TWColors::controlBorderGradient(),  ui::Color::black().opacity(0.2)};
}

// Border and shadow are written out again here, so a change to them in standard() must be repeated
// to keep the two sets alike.
TWToggleButtonColors TWToggleButtonColors::locked() {
    return {TWColors::controlButtonOff().opacity(lockedOpacity),
            TWColors::controlButtonOn().opacity(lockedOpacity),
            TWColors::controlButtonLabelOff().opacity(lockedOpacity),
            TWColors::controlButtonLabelOn().opacity(lockedOpacity),
            TWColors::controlBorderGradient(),
            ui::Color::black().opacity(0.2)};
}

} // namespace ZRTonewrightUI

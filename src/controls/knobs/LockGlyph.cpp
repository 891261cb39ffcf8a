/*
 * Draws a lock from a boolean binding and, as a toggle style, wraps it in a plain button; the
 * binding is the only state, read for drawing and set by a click.
 */
#include "controls/knobs/LockGlyph.hpp"

#include <memory>

#include "controls/style/TWColors.hpp"

namespace ZRTonewrightUI {

namespace {
constexpr const char* openLock = "lock.open.fill";
constexpr const char* closedLock = "lock.fill";
} // namespace

ui::View LockGlyphView::body(ui::Context&) const {
    const bool locked = isLocked.get();
    return ui::ZStack(ui::Alignment::leading(),
                      {ui::View(ui::Image::system(openLock).imageScale(ui::ImageScale::small)).hidden(),
                       ui::View(ui::Image::system(locked ? closedLock : openLock).imageScale(ui::ImageScale::small))
                           .foregroundColor(locked ? TWColors::yellow() : TWColors::controlLabel())});
}

ui::View LockGlyphToggleStyle::makeBody(const ui::ToggleStyleConfiguration& configuration) const {
    const auto isOn = configuration.isOn;
    // The click negates the value the binding has at that moment, not one captured when the glyph
    // was drawn.
    return ui::Button([isOn] { isOn.set(!isOn.get()); }, LockGlyphView{isOn})
        .buttonStyle(std::make_shared<const ui::PlainButtonStyle>());
}

} // namespace ZRTonewrightUI

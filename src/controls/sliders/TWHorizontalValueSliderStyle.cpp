/*
 * Draws a flat slider from a value-slider configuration and attaches the drag and reset gestures
 * to it. The geometry reader supplies the size, from which the handle's place is worked out anew
 * at each layout. Track and handle both refuse hits, so pointer input goes to the stack that holds
 * them.
 */
#include "controls/sliders/TWHorizontalValueSliderStyle.hpp"

#include <algorithm>
#include <memory>

#include "controls/sliders/TWSliderPieces.hpp"
#include "vistaform/PointerModifiers.hpp"
#include "vistaform/SliderMath.hpp"

namespace ZRTonewrightUI {

namespace vf = ZRVistaformControls;

ui::View TWHorizontalValueSliderStyle::makeBody(const vf::ValueSliderStyleConfiguration& configuration) const {
    // The reader's closure can run after this method has returned, so it holds a copy of the style
    // instead of this.
    const TWHorizontalValueSliderStyle style = *this;
    // Shared by the reader and the reset: their closures copy a pointer.
    auto shared = std::make_shared<const vf::ValueSliderStyleConfiguration>(configuration);
    return ui::GeometryReader([shared, style](const ui::GeometryProxy& proxy) {
               const auto& configuration = *shared;
               const auto& d = style.dimensions;
               const double w = proxy.size.width;
               const double h = proxy.size.height;
               // The result offsets the handle's leading edge and not its centre, so the length
               // passed is the width less one handle: a width of 200 with a handle of 4 passes
               // 196, and 2 as half the handle.
               const double handleLeading =
                   vf::SliderMath::distanceFrom(configuration.value.get(), w - d.handleSize, configuration.bounds, d.handleSize * 0.5);
               auto reset = vf::resetAction(shared);
               // The handle is shortened by the inner padding at both ends and moved down by it
               // once: a height of 30 with a padding of 3 gives a bar of 24 starting at 3. The
               // content shape has to be there because neither piece takes hits; it makes the full
               // rectangle respond to the gestures.
               return ui::View(ui::ZStack({
                                   ui::View(TWSliderTrack(d.trackCornerRadius)).frame(w, h).allowsHitTesting(false),
                                   ui::View(TWSliderHandle(true, d.handleSize, h - 2 * d.trackInnerPadding, d.handleCornerRadius))
                                       .frame(w, h)
                                       .offset(handleLeading, d.trackInnerPadding)
                                       .allowsHitTesting(false),
                               }))
                   .modifier(vf::acceptsFirstMouse())
                   .contentShape(ui::Rectangle())
                   .gesture(style.horizontalDragGesture(configuration, {w, h}, d.handleSize), ui::GestureMask::all)
                   .modifier(vf::resetGestures(reset));
           })
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity})
        .frame(std::nullopt, dimensions.trackSize);
}

} // namespace ZRTonewrightUI

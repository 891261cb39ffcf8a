#include "controls/layout/TWEditorAreaClipShape.hpp"

#include "controls/layout/TWLayoutDefinition.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"

namespace ZRTonewrightUI {

ui::View TWEditorAreaClipShapeModifierDeskora::body(const ui::View& content, ui::Context& ctx) const {
    const bool rounded = ctx.environment<TWVerticalSizeClassKey>() == TWVerticalSizeClass::regular ||
                         ctx.environment<TWHorizontalSizeClassKey>() < TWHorizontalSizeClass::large;
    const double radius = rounded ? TWLayoutDeskora::editorAreaCornerRadius : 0;
    const auto shape = ui::RoundedRectangle(radius, ui::RoundedCornerStyle::continuous);
    // Multiplying white leaves the content as it is and darkens it only where the shadow falls.
    const ui::View edgeShadow =
        shape.fill(ui::Paint(ui::Color::white()).innerShadow(TWColors::editorAreaShadow(), 2, 0, 1))
            .blendMode(ui::BlendMode::multiply)
            .allowsHitTesting(false);
    // Decoration only: drawn over the whole area, it must not take the clicks meant for the content.
    const ui::View border = shape.inset(-1).strokeBorder(TWColors::editorAreaBorderGradient(), 1).allowsHitTesting(false);
    return content.overlay(edgeShadow).clipShape(shape, true).overlay(border);
}

ui::View TWEditorAreaClipShapeModifierTablora::body(const ui::View& content, ui::Context&) const {
    return content.clipShape(
        ui::RoundedRectangle(TWLayoutTablora::editorAreaCornerRadius, ui::RoundedCornerStyle::continuous));
}

ui::View editorAreaClipShape(const ui::View& view) { return view.modifier(TWEditorAreaClipShapeModifierDeskora{}); }

} // namespace ZRTonewrightUI

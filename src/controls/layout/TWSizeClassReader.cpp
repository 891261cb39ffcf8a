/*
 * Wraps the content in a geometry reader whose closure classifies the offered size: 400 by 200
 * points gives small and compact.
 */
#include "controls/layout/TWSizeClassReader.hpp"

namespace ZRTonewrightUI {

ui::View TWSizeClassReader::body(ui::Context&) const {
    return ui::GeometryReader([content = content](const ui::GeometryProxy& proxy) {
        return content.environment<TWHorizontalSizeClassKey>(TWHorizontalSizeClass(proxy.size.width))
            .environment<TWVerticalSizeClassKey>(TWVerticalSizeClass(proxy.size.height));
    });
}

} // namespace ZRTonewrightUI

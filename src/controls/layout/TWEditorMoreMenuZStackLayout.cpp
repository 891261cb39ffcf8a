/*
 * Lays a row over the content whose spacer pushes the menu to the trailing edge; the shared
 * horizontal padding then brings it inward.
 */
#include "controls/layout/TWEditorMoreMenuZStackLayout.hpp"

#include "controls/layout/TWPaddingModifiers.hpp"

namespace ZRTonewrightUI {

ui::View TWEditorMoreMenuZStackLayout::body(ui::Context&) const {
    const ui::View trailingMenu = ui::HStack(ui::alignment::vCenter, 0, {ui::Spacer(), moreMenu});
    return ui::ZStack(ui::Alignment::center(), {content, defaultSynthEditorHorizontalPadding(trailingMenu)});
}

} // namespace ZRTonewrightUI

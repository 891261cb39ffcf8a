/*
 * Builds the row without spacing, behind a clear first child that is one point wide.
 */
#include "controls/layout/TWVariationIconCenterAlignedHStack.hpp"

#include "controls/layout/TWAlignmentGuides.hpp"

namespace ZRTonewrightUI {

ui::View TWVariationIconCenterAlignedHStack::body(ui::Context&) const {
    return ui::HStack(variationIconCenter(), 0, {ui::Color::clear().frame(1, std::nullopt), content});
}

} // namespace ZRTonewrightUI

/*
 * Looks a colour up by name in the library's table and copies its four channels; another bundle or
 * an unknown name gives none.
 */
#include "preview/pages/PaletteColors.hpp"

#include "controls/style/TWColorAsset.hpp"

namespace preview {

std::optional<ui::Color::Components> PaletteColors::components(std::string_view bundle, std::string_view name) const {
    if (bundle != ZRTonewrightUI::colorAssetBundle) return std::nullopt;
    const auto value = ZRTonewrightUI::colorAssetTable().color(name);
    if (!value) return std::nullopt;
    return ui::Color::Components{value->red, value->green, value->blue, value->alpha};
}

} // namespace preview

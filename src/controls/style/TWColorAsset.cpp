/*
 * Turns colour assets into names and named colours, and resolves colours into components to draw
 * with. Names, enumeration and asset array all come from one macro list, so an entry added there
 * reaches each of them. The named colours and the table are built at first use and kept for the
 * rest of the run.
 */
#include "controls/style/TWColorAsset.hpp"

#include "texts/TWFrameworkBundle.hpp"

namespace ZRTonewrightUI {

// The macro turns each enumerator into its own text, so TWEditorYellow gives "TWEditorYellow". The
// views point at string literals and stay valid.
std::string_view assetName(TWColorAsset asset) {
    switch (asset) {
#define TW_COLOR_ASSET_NAME(name)                                                                                      \
    case TWColorAsset::name: return #name;
        TW_COLOR_ASSETS(TW_COLOR_ASSET_NAME)
#undef TW_COLOR_ASSET_NAME
    }
    // Reached only by a value outside the enumeration, since the list gives every asset a case.
    return {};
}

const ui::Color& namedColor(TWColorAsset asset) {
    static const auto colors = [] {
        std::array<ui::Color, allColorAssets.size()> made;
        for (std::size_t i = 0; i < allColorAssets.size(); ++i) {
            made[i] = ui::Color::named(std::string(assetName(allColorAssets[i])), std::string(colorAssetBundle));
        }
        return made;
    }();
    // The array follows the order of the enumeration, so an asset's number is its index:
    // ButtonPlatter is 0.
    return colors[static_cast<std::size_t>(asset)];
}

const TWColorAssetTable& colorAssetTable() {
    // A failed load is kept too: the empty table stays, and the file is not tried again.
    static const TWColorAssetTable table =
        TWColorAssetTable::load(frameworkBundle().resourcePath() / "colors.tsv").value_or(TWColorAssetTable());
    return table;
}

std::optional<ui::Color::Components> resolvedComponents(const ui::Color& color, const TWColorAssetTable& table) {
    std::optional<ui::Color::Components> components;
    switch (color.kind()) {
    case ui::Color::Kind::components: components = color.components(); break;
    case ui::Color::Kind::named:
        // A name from another bundle is refused even if the table holds the same name.
        if (color.bundle() != colorAssetBundle) return std::nullopt;
        if (const auto value = table.color(color.assetName())) {
            components = ui::Color::Components{value->red, value->green, value->blue, value->alpha};
        }
        break;
    case ui::Color::Kind::semantic: return std::nullopt;
    }
    // Opacity multiplies the colour's own alpha: 0.5 in the table at an opacity of 0.4 draws with
    // 0.2.
    if (components) components->alpha *= color.opacityValue();
    return components;
}

std::optional<ui::Color::Components> resolvedComponents(const ui::Color& color) {
    return resolvedComponents(color, colorAssetTable());
}

} // namespace ZRTonewrightUI

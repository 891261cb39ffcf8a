#include "controls/segmented/TWSegmentedControlItemProvider.hpp"

#include <string>
#include <variant>

#include "controls/style/TWColorAsset.hpp"
#include "texts/TWFrameworkBundle.hpp"

namespace ZRTonewrightUI {

namespace {

constexpr double glyphSide = 16;

// Image bundles are named as the drawing layer registers them: the library's own by its name,
// the application's as "", any other by its resource folder.
std::string bundleName(const std::optional<base::Bundle>& bundle) {
    if (!bundle) return {};
    if (*bundle == frameworkBundle()) return std::string(colorAssetBundle);
    return bundle->resourcePath().string();
}

} // namespace

ui::View TWSegmentedControlItemProvider::image(const TWSegmentedControlItem::Glyph& glyph) {
    if (const auto* symbol = std::get_if<TWSegmentedControlItem::Glyph::SystemImage>(&glyph.value)) {
        return ui::Image::system(symbol->name);
    }
    const auto& custom = std::get<TWSegmentedControlItem::Glyph::Custom>(glyph.value);
    // Drawn in the segment's title colour, as a symbol is, so it follows the selection. The layout
    // knows no bundle image's size, so the glyph gets a symbol's square.
    return ui::Image::named(custom.name, bundleName(custom.bundle))
        .renderingMode(ui::ImageRenderingMode::template_)
        .resizable()
        .scaledToFit()
        .frame(glyphSide, glyphSide);
}

std::vector<ZRVistaformControls::SegmentedControlItem> TWSegmentedControlItemProvider::items(
    const TWGenericSegmentedControlViewModel& viewModel) const {
    std::vector<ZRVistaformControls::SegmentedControlItem> made;
    for (const auto& item : viewModel.items.get()) {
        ZRVistaformControls::SegmentedControlItem segment{item.title, std::nullopt, item.hintcardIdentifier};
        if (item.glyph) segment.content = image(*item.glyph);
        made.push_back(std::move(segment));
    }
    return made;
}

} // namespace ZRTonewrightUI

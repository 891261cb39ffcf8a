/*
 * Hashes a segment from the same fields its equality compares, so equal items hash alike; a field
 * added to the struct may be left out here, but one that equality ignores must not be added.
 */
#include "binding/TWSegmentedControlItem.hpp"

namespace {

// Depends on the running seed, so the order of the calls matters and must stay fixed.
void combine(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

std::size_t hashOf(const std::string& text) { return std::hash<std::string>{}(text); }

} // namespace

std::size_t std::hash<ZRTonewrightUI::TWSegmentedControlItem>::operator()(
    const ZRTonewrightUI::TWSegmentedControlItem& item) const noexcept {
    using Glyph = ZRTonewrightUI::TWSegmentedControlItem::Glyph;
    std::size_t seed = hashOf(item.title);
    combine(seed, hashOf(item.hintcardIdentifier));
    combine(seed, hashOf(item.accessibilityIdentifier));
    combine(seed, item.glyph.has_value());
    if (item.glyph) {
        // Tells a system symbol from a custom image of the same name.
        combine(seed, item.glyph->value.index());
        if (auto system = std::get_if<Glyph::SystemImage>(&item.glyph->value)) {
            combine(seed, hashOf(system->name));
        } else if (auto custom = std::get_if<Glyph::Custom>(&item.glyph->value)) {
            combine(seed, hashOf(custom->name));
            combine(seed, custom->bundle.has_value());
            if (custom->bundle) combine(seed, hashOf(custom->bundle->resourcePath().string()));
        }
    }
    return seed;
}

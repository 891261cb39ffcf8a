/*
 * Hashes the picker's row values by folding their strings one after another into a running seed.
 * The fields are the ones the defaulted equality compares, so equal rows hash alike; a field added
 * to a struct can be left out here without breaking that.
 */
#include "shell/TWCharacterPickerPopoverItem.hpp"

#include <functional>

namespace {

void combine(std::size_t& seed, const std::string& text) {
    // The shifted seed makes the result depend on the order of the fields, not just on their
    // texts.
    seed ^= std::hash<std::string>{}(text) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

} // namespace

std::size_t std::hash<ZRTonewrightUI::TWCharacterPickerPopoverItem>::operator()(
    const ZRTonewrightUI::TWCharacterPickerPopoverItem& item) const noexcept {
    std::size_t seed = 0;
    combine(seed, item.name);
    combine(seed, item.identifier);
    combine(seed, item.axIdentifier);
    return seed;
}

std::size_t std::hash<ZRTonewrightUI::TWCharacterPickerPopoverCharacter>::operator()(
    const ZRTonewrightUI::TWCharacterPickerPopoverCharacter& character) const noexcept {
    std::size_t seed = 0;
    combine(seed, character.name);
    combine(seed, character.identifier);
    combine(seed, character.genreIdentifier);
    combine(seed, character.axIdentifier);
    return seed;
}

#pragma once
// The style picker's rows as values: a category or a genre, and a character (player style).

#include <cstddef>
#include <string>

namespace ZRTonewrightUI {

// A category or a genre. Genres have an empty accessibility identifier.
struct TWCharacterPickerPopoverItem {
    std::string name;
    std::string identifier; // the host's, unchanged
    std::string axIdentifier;

    friend bool operator==(const TWCharacterPickerPopoverItem&, const TWCharacterPickerPopoverItem&) = default;
};

struct TWCharacterPickerPopoverCharacter {
    std::string name;
    std::string identifier; // passed back unchanged when the character is chosen
    std::string genreIdentifier;
    std::string axIdentifier; // "category/genre/character"

    friend bool operator==(const TWCharacterPickerPopoverCharacter&, const TWCharacterPickerPopoverCharacter&) = default;
};

} // namespace ZRTonewrightUI

template <>
struct std::hash<ZRTonewrightUI::TWCharacterPickerPopoverItem> {
    std::size_t operator()(const ZRTonewrightUI::TWCharacterPickerPopoverItem& item) const noexcept;
};

template <>
struct std::hash<ZRTonewrightUI::TWCharacterPickerPopoverCharacter> {
    std::size_t operator()(const ZRTonewrightUI::TWCharacterPickerPopoverCharacter& character) const noexcept;
};

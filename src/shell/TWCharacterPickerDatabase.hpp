#pragma once
// The style picker's catalogue: categories, the genres of a category and the characters of a genre,
// each in the host's order. A lookup of something the catalogue does not hold gives an empty list.

#include <string>
#include <vector>

#include "shell/TWCharacterPickerPopoverItem.hpp"

namespace ZRTonewrightUI {

class TWCharacterPickerDatabase {
public:
    virtual ~TWCharacterPickerDatabase() = default;
    virtual const std::vector<TWCharacterPickerPopoverItem>& categories() const = 0;
    virtual std::vector<TWCharacterPickerPopoverItem> genres(const std::string& categoryIdentifier) const = 0;
    virtual std::vector<TWCharacterPickerPopoverCharacter> characters(const std::string& categoryIdentifier,
                                                                      const std::string& genreIdentifier) const = 0;
};

} // namespace ZRTonewrightUI

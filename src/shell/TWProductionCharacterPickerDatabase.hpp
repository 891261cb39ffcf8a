#pragma once
// A snapshot of the host's catalogue, taken once by the builder: what the host changes later is seen
// only by the next snapshot. Lists keep the host's order; nothing is sorted, filtered or merged.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "binding/TonewrightUIDatasource.hpp"
#include "shell/TWCharacterPickerDatabase.hpp"

namespace ZRTonewrightUI {

class TWProductionCharacterPickerDatabase : public TWCharacterPickerDatabase {
public:
    using GenresTable = std::unordered_map<std::string, std::vector<TWCharacterPickerPopoverItem>>;
    using CharactersTable =
        std::unordered_map<std::string, std::unordered_map<std::string, std::vector<TWCharacterPickerPopoverCharacter>>>;

    TWProductionCharacterPickerDatabase(GenresTable genresForCategoryIdentifier, CharactersTable charactersForGenres,
                                        std::vector<TWCharacterPickerPopoverItem> categories)
        : genresForCategoryIdentifier_(std::move(genresForCategoryIdentifier)),
          charactersForGenres_(std::move(charactersForGenres)), categories_(std::move(categories)) {}

    const std::vector<TWCharacterPickerPopoverItem>& categories() const override { return categories_; }
    virtual void setCategories(std::vector<TWCharacterPickerPopoverItem> categories) { categories_ = std::move(categories); }
    std::vector<TWCharacterPickerPopoverItem> genres(const std::string& categoryIdentifier) const override;
    std::vector<TWCharacterPickerPopoverCharacter> characters(const std::string& categoryIdentifier,
                                                              const std::string& genreIdentifier) const override;

private:
    GenresTable genresForCategoryIdentifier_;
    CharactersTable charactersForGenres_;
    std::vector<TWCharacterPickerPopoverItem> categories_;
};

// Reads the host's categories once and the genres of each category once, at build().
struct TWProductionCharacterPickerDatabaseBuilder {
    std::shared_ptr<TonewrightUIDatasource> datasource;

    std::shared_ptr<TWProductionCharacterPickerDatabase> build() const;
};

// The accessibility identifiers of the catalogue's entries, as the builder derives them.
namespace TWCharacterPickerAxIdentifiers {
// Without every "CategoryIdentifier_", lower-cased: "CategoryIdentifier_Drummer" -> "drummer".
std::string category(const std::string& categoryIdentifier);
// "drummer", "RockPop", "Big Room-Kit" -> "drummer/rockPop/bigRoomKit".
std::string character(const std::string& categoryAxIdentifier, const std::string& genreIdentifier,
                      const std::string& characterIdentifier);
} // namespace TWCharacterPickerAxIdentifiers

} // namespace ZRTonewrightUI

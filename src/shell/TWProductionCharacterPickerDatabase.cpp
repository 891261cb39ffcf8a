/*
 * Copies the host's catalogue into lookup tables and answers queries from the copies. build reads
 * the categories, then each category's genres with their characters, and fills one table keyed by
 * category and another keyed by category and then genre. Accessibility identifiers are derived on
 * the way, a character's from that of its category.
 */
#include "shell/TWProductionCharacterPickerDatabase.hpp"

#include <string_view>

#include "base/CaseMapping.hpp"

namespace ZRTonewrightUI {
namespace {

// The search resumes where the piece was cut, so text that joins across the cut is not matched
// again: taking "ab" out of "aabb" leaves "ab". The piece must not be empty, as an empty one is
// found at every step and the loop would not end.
std::string removingAll(std::string text, std::string_view piece) {
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at)) text.erase(at, piece.size());
    return text;
}

} // namespace

std::vector<TWCharacterPickerPopoverItem> TWProductionCharacterPickerDatabase::genres(
    const std::string& categoryIdentifier) const {
    const auto found = genresForCategoryIdentifier_.find(categoryIdentifier);
    return found == genresForCategoryIdentifier_.end() ? std::vector<TWCharacterPickerPopoverItem>{} : found->second;
}

std::vector<TWCharacterPickerPopoverCharacter> TWProductionCharacterPickerDatabase::characters(
    const std::string& categoryIdentifier, const std::string& genreIdentifier) const {
    // An unknown category and a genre the category lacks both give an empty list, which a caller
    // cannot tell from a genre without characters.
    const auto category = charactersForGenres_.find(categoryIdentifier);
    if (category == charactersForGenres_.end()) return {};
    const auto genre = category->second.find(genreIdentifier);
    return genre == category->second.end() ? std::vector<TWCharacterPickerPopoverCharacter>{} : genre->second;
}

std::shared_ptr<TWProductionCharacterPickerDatabase> TWProductionCharacterPickerDatabaseBuilder::build() const {
    std::vector<TWCharacterPickerPopoverItem> categories;
    TWProductionCharacterPickerDatabase::GenresTable genresTable;
    TWProductionCharacterPickerDatabase::CharactersTable charactersTable;

    for (const auto& record : datasource->characterCategories()) {
        categories.push_back({record.displayName, record.identifier, TWCharacterPickerAxIdentifiers::category(record.identifier)});
    }
    // Walks the finished items, not the host's records, because the characters need the category's
    // accessibility identifier. If two categories share an identifier, both stay listed but the
    // tables keep the later one's content.
    for (const auto& category : categories) {
        std::vector<TWCharacterPickerPopoverItem> genres;
        std::unordered_map<std::string, std::vector<TWCharacterPickerPopoverCharacter>> charactersOfGenres;
        for (const auto& genre : datasource->characters(category.identifier)) {
            // Genre items get an empty accessibility identifier. A repeated genre is listed twice,
            // and both entries lead to the characters of the later one.
            genres.push_back({genre.displayName, genre.identifier, ""});
            std::vector<TWCharacterPickerPopoverCharacter> characters;
            for (const auto& character : genre.characters) {
                characters.push_back({character.name, character.identifier, genre.identifier,
                                      TWCharacterPickerAxIdentifiers::character(category.axIdentifier, genre.identifier,
                                                                                character.identifier)});
            }
            // A later genre of the same identifier replaces the earlier one, as in the host's table.
            charactersOfGenres.insert_or_assign(genre.identifier, std::move(characters));
        }
        genresTable.insert_or_assign(category.identifier, std::move(genres));
        charactersTable.insert_or_assign(category.identifier, std::move(charactersOfGenres));
    }
    return std::make_shared<TWProductionCharacterPickerDatabase>(std::move(genresTable), std::move(charactersTable),
                                                                 std::move(categories));
}

namespace TWCharacterPickerAxIdentifiers {

std::string category(const std::string& categoryIdentifier) {
    // The piece is removed before lower-casing because the search is case-sensitive.
    return base::lowercased(removingAll(categoryIdentifier, "CategoryIdentifier_"));
}

std::string character(const std::string& categoryAxIdentifier, const std::string& genreIdentifier,
                      const std::string& characterIdentifier) {
    // Spaces and hyphens go first, so a leading one cannot shield the first letter: "-Late Night"
    // gives "lateNight". The genre part keeps its spaces, so "Hip Hop" gives "hip Hop".
    const auto characterPart = base::lowercasedFirstCharacter(removingAll(removingAll(characterIdentifier, " "), "-"));
    return categoryAxIdentifier + "/" + base::lowercasedFirstCharacter(genreIdentifier) + "/" + characterPart;
}

} // namespace TWCharacterPickerAxIdentifiers

} // namespace ZRTonewrightUI

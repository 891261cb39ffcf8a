/*
 * Builds a fixed set of player styles and hands it to a sample host. Two tables hold it: the
 * categories, and a flat list of genres in which an entry names its category and carries its
 * characters. install() regroups the flat list into one genre list per category, while character()
 * searches the same list directly and needs no host. Both tables are built on first use and then
 * stay unchanged, so the order written here is the order the host receives.
 */
#include "SampleCatalogue.hpp"

#include <vector>

namespace sample_host {
namespace {

// The category sits beside the genre because install() groups by it; several entries may share
// one, as the three drummer genres do.
struct GenreEntry {
    const char* category;
    TWCharacterGenre genre;
};

Character drummer(const char* identifier, const char* name, CharacterType type = CharacterType::acousticDrummer) {
    // The last text follows from the type: whatever is not an acoustic drummer is labelled
    // electronic, so a third type would need its own case.
    return Character{identifier, name, type, type == CharacterType::acousticDrummer ? "Acoustic Drummer" : "Electronic Drummer"};
}

Character bassist(const char* identifier, const char* name) {
    return Character{identifier, name, CharacterType::electricBass, "Bass Player"};
}

Character keyboarder(const char* identifier, const char* name, CharacterType type = CharacterType::acousticPiano) {
    return Character{identifier, name, type, type == CharacterType::acousticPiano ? "Keyboard Player" : "Pad Player"};
}

const std::vector<TWCharacterCategory>& categories() {
    static const std::vector<TWCharacterCategory> list{
        {SampleCatalogue::drummerCategory, "Drummer"},
        {SampleCatalogue::bassCategory, "Bass"},
        {SampleCatalogue::keyboardCategory, "Keyboard"},
        {SampleCatalogue::emptyCategory, "Percussion"},
    };
    return list;
}

const std::vector<GenreEntry>& genres() {
    static const std::vector<GenreEntry> list{
        {SampleCatalogue::drummerCategory,
         {"RockPop", "Rock / Pop", {drummer(SampleCatalogue::bigRoomKit, "Big Room"), drummer("Retro Rock", "Retro Rock"),
                                    drummer("Arena", "Arena")}}},
        {SampleCatalogue::drummerCategory,
         {"SingerSongwriter", "Singer-Songwriter", {drummer(SampleCatalogue::brooklyn, "Brooklyn"), drummer("Parlour", "Parlour")}}},
        {SampleCatalogue::drummerCategory,
         {"Electronic", "Electronic",
          {drummer("Tech-House", "Tech House", CharacterType::electronicDrummer),
           drummer("Neon Step", "Neon Step", CharacterType::electronicDrummer)}}},
        {SampleCatalogue::bassCategory,
         {"Soul", "Soul / R&B", {bassist(SampleCatalogue::motown, "Motown"), bassist("Deep Pocket", "Deep Pocket")}}},
        {SampleCatalogue::bassCategory, {"Rock", "Rock", {bassist("Garage-Bass", "Garage"), bassist("Stadium", "Stadium")}}},
        {SampleCatalogue::keyboardCategory,
         {"Piano", "Piano", {keyboarder("Ballad Piano", "Ballad"), keyboarder("Barrelhouse", "Barrelhouse")}}},
        {SampleCatalogue::keyboardCategory,
         {"Pads", "Pads", {keyboarder("Velvet-Pad", "Velvet", CharacterType::padPlayer)}}},
    };
    return list;
}

} // namespace

namespace SampleCatalogue {

void install(SampleDatasource& host) {
    host.setCharacterCategories(categories());
    for (const auto& category : categories()) {
        std::vector<TWCharacterGenre> ofCategory;
        for (const auto& entry : genres()) {
            // Keeps table order within a category. Percussion matches no entry and is still
            // installed, with an empty list.
            if (category.identifier == entry.category) ofCategory.push_back(entry.genre);
        }
        host.setGenres(category.identifier, std::move(ofCategory));
    }
}

Character character(const char* identifier) {
    for (const auto& entry : genres()) {
        for (const auto& character : entry.genre.characters) {
            // The first match in table order wins, so an identifier should occur only once.
            if (character.identifier == identifier) return character;
        }
    }
    return Character{};
}

} // namespace SampleCatalogue

} // namespace sample_host

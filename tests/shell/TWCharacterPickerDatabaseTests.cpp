/*
 * Checks the picker's database, which a builder fills from a host's categories, genres and
 * characters. Tests set up a sample host, build a database from it and compare the lists it
 * returns, including for keys it does not hold. Some then change the host or the category list to
 * see which parts of the database follow. The parameterised test at the end traces how
 * accessibility identifiers are derived from the host's identifiers.
 */
#include <gtest/gtest.h>

#include "host/SampleCatalogue.hpp"
#include "shell/TWProductionCharacterPickerDatabase.hpp"

namespace {

using namespace ZRTonewrightUI;
using sample_host::SampleDatasource;
namespace catalogue = sample_host::SampleCatalogue;
using Items = std::vector<TWCharacterPickerPopoverItem>;
using Characters = std::vector<TWCharacterPickerPopoverCharacter>;

// Each call reads the host anew and returns a separate database, which the snapshot test uses to
// compare an old one with a new one.
std::shared_ptr<TWProductionCharacterPickerDatabase> built(const std::shared_ptr<SampleDatasource>& host) {
    return TWProductionCharacterPickerDatabaseBuilder{host}.build();
}

std::shared_ptr<SampleDatasource> catalogueHost() {
    auto host = std::make_shared<SampleDatasource>();
    catalogue::install(*host);
    return host;
}

// Display name and identifier are kept apart: "Big Room" is shown, while "Big Room-Kit" is the
// identifier and the source of the accessibility identifier. A character also records its genre.
// Genres carry no accessibility identifier of their own.
TEST(TWProductionCharacterPickerDatabase, HoldsTheHostsCatalogueInItsOrder) {
    const auto database = built(catalogueHost());
    EXPECT_EQ(database->categories(), (Items{{"Drummer", "CategoryIdentifier_Drummer", "drummer"},
                                             {"Bass", "CategoryIdentifier_Bass", "bass"},
                                             {"Keyboard", "CategoryIdentifier_Keyboard", "keyboard"},
                                             {"Percussion", "CategoryIdentifier_Percussion", "percussion"}}));
    EXPECT_EQ(database->genres(catalogue::drummerCategory),
              (Items{{"Rock / Pop", "RockPop", ""}, {"Singer-Songwriter", "SingerSongwriter", ""}, {"Electronic", "Electronic", ""}}));
    EXPECT_EQ(database->characters(catalogue::drummerCategory, "RockPop"),
              (Characters{{"Big Room", "Big Room-Kit", "RockPop", "drummer/rockPop/bigRoomKit"},
                          {"Retro Rock", "Retro Rock", "RockPop", "drummer/rockPop/retroRock"},
                          {"Arena", "Arena", "RockPop", "drummer/rockPop/arena"}}));
    EXPECT_EQ(database->characters(catalogue::bassCategory, "Soul"),
              (Characters{{"Motown", "Motown Bass", "Soul", "bass/soul/motownBass"},
                          {"Deep Pocket", "Deep Pocket", "Soul", "bass/soul/deepPocket"}}));
    EXPECT_EQ(database->genres(catalogue::emptyCategory), Items{});
}

// Characters are found by category and genre together. "Soul" exists under bass, but asking for it
// under drummer gives an empty list, and an unknown key is no error.
TEST(TWProductionCharacterPickerDatabase, AnythingItDoesNotHoldIsAnEmptyList) {
    const auto database = built(catalogueHost());
    EXPECT_EQ(database->genres("CategoryIdentifier_Strings"), Items{});
    EXPECT_EQ(database->genres(""), Items{});
    EXPECT_EQ(database->characters("CategoryIdentifier_Strings", "RockPop"), Characters{});
    EXPECT_EQ(database->characters(catalogue::drummerCategory, "Soul"), Characters{}) << "a genre of another category";
    EXPECT_EQ(database->characters(catalogue::emptyCategory, ""), Characters{});
}

// The host is changed after building, yet the four categories and the drummer's three genres
// remain. Changes in the host reach a picker only through a newly built database.
TEST(TWProductionCharacterPickerDatabase, IsASnapshotOfTheHostAtBuilding) {
    const auto host = catalogueHost();
    const auto database = built(host);
    host->setCharacterCategories({{"CategoryIdentifier_Strings", "Strings"}});
    host->setGenres(catalogue::drummerCategory, {});
    EXPECT_EQ(database->categories().size(), 4u);
    EXPECT_EQ(database->genres(catalogue::drummerCategory).size(), 3u);
    EXPECT_EQ(built(host)->categories(), (Items{{"Strings", "CategoryIdentifier_Strings", "strings"}}))
        << "a new database reads the host again";
}

// Lists keep duplicates, but lookups by identifier hold one entry per key, so the two kinds of
// storage treat repeats differently.
TEST(TWProductionCharacterPickerDatabase, KeepsRepeatedEntriesAndLetTheLaterTableWin) {
    const auto host = std::make_shared<SampleDatasource>();
    // Both categories have the identifier "Bass", so both rows lead to the same genres.
    host->setCharacterCategories({{"Bass", "Bass"}, {"Bass", "Bass again"}});
    const Character a{"A", "A", CharacterType::electricBass, ""};
    const Character b{"B", "B", CharacterType::electricBass, ""};
    // The two genres share the identifier "Soul". The later list {b, a} replaces {a}; appending
    // would have given A, B, A.
    host->setGenres("Bass", {{"Soul", "Soul", {a}}, {"Soul", "Soul 2", {b, a}}});
    const auto database = built(host);
    EXPECT_EQ(database->categories(), (Items{{"Bass", "Bass", "bass"}, {"Bass again", "Bass", "bass"}}))
        << "nothing is de-duplicated";
    EXPECT_EQ(database->genres("Bass"), (Items{{"Soul", "Soul", ""}, {"Soul 2", "Soul", ""}}));
    EXPECT_EQ(database->characters("Bass", "Soul"),
              (Characters{{"B", "B", "Soul", "bass/soul/b"}, {"A", "A", "Soul", "bass/soul/a"}}))
        << "the later genre's list replaces the earlier";
}

// Replacing the categories changes that list alone. Drummer is no longer listed, but its three
// genres can still be looked up by identifier.
TEST(TWProductionCharacterPickerDatabase, CategoriesCanBeReplaced) {
    const auto database = built(catalogueHost());
    database->setCategories({{"Bass", catalogue::bassCategory, "bass"}});
    EXPECT_EQ(database->categories(), (Items{{"Bass", catalogue::bassCategory, "bass"}}));
    EXPECT_EQ(database->genres(catalogue::drummerCategory).size(), 3u) << "the tables stay";
}

// The first three strings are the identifiers the host supplies, and the last two are what the
// database must derive from them.
struct AxCase {
    const char* name;
    std::string category;
    std::string genre;
    std::string character;
    // The category loses its prefix wherever it stands and however often, and is then lower-cased
    // throughout: "SynthCategoryIdentifier_Pad" becomes "SynthPad", then "synthpad".
    std::string categoryAx;
    // Category, genre and character parts are joined with slashes, even when one is empty. An
    // empty genre therefore leaves two slashes in a row, and an empty character leaves one at the
    // end.
    std::string characterAx;
};

class CharacterPickerAxIdentifierTest : public ::testing::TestWithParam<AxCase> {};

// Built through the host, as the picker gets them.
TEST_P(CharacterPickerAxIdentifierTest, DerivesTheIdentifiersFromTheHostsIdentifiers) {
    const auto& c = GetParam();
    // The host holds one category, one genre and one character, so index 0 below can only be the
    // entry under test.
    const auto host = std::make_shared<SampleDatasource>();
    host->setCharacterCategories({{c.category, "Name"}});
    host->setGenres(c.category, {{c.genre, "Genre", {Character{c.character, "Character", CharacterType::acousticDrummer, ""}}}});
    const auto database = built(host);
    ASSERT_EQ(database->categories().size(), 1u);
    EXPECT_EQ(database->categories()[0].axIdentifier, c.categoryAx);
    const auto characters = database->characters(c.category, c.genre);
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].axIdentifier, c.characterAx);
    // Cleaning applies to the accessibility identifier alone. The original has to survive, since
    // it is what the host would recognise.
    EXPECT_EQ(characters[0].identifier, c.character) << "the host's identifier is passed back unchanged";
}

// Genre and character have only their first character lower-cased, and the character first loses
// its spaces and dashes: "RockPop" gives "rockPop" and "Big Room-Kit" gives "bigRoomKit". First
// means first as a reader sees it, so an E with a combining accent changes as a unit. A malformed
// byte is copied and itself counts as the first character, which is why the G after it stays upper
// case.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, CharacterPickerAxIdentifierTest,
    ::testing::Values(
        AxCase{"SpacesAndDashesGo", "CategoryIdentifier_Drummer", "RockPop", "Big Room-Kit", "drummer", "drummer/rockPop/bigRoomKit"},
        AxCase{"CategoryWithoutPrefixIsOnlyLowerCased", "MyKeys", "Piano", "Ballad", "mykeys", "mykeys/piano/ballad"},
        AxCase{"EveryPrefixGoes", "CategoryIdentifier_CategoryIdentifier_X", "G", "C", "x", "x/g/c"},
        AxCase{"PrefixInsideGoes", "SynthCategoryIdentifier_Pad", "G", "C", "synthpad", "synthpad/g/c"},
        AxCase{"EmptyGenreGivesTwoSlashes", "CategoryIdentifier_Bass", "", "Motown", "bass", "bass//motown"},
        AxCase{"OnlyTheFirstCharacterOfGenreAndCharacter", "CategoryIdentifier_Bass", "SOUL", "DEEP-POCKET", "bass",
               "bass/sOUL/dEEPPOCKET"},
        AxCase{"DashesAndSpacesOnlyCharacterIsEmpty", "CategoryIdentifier_Bass", "Soul", " - ", "bass", "bass/soul/"},
        // A letter with its combining accent is one user-perceived character.
        AxCase{"AccentedFirstCharacter", "CategoryIdentifier_\xC3\x89lectro", "E\xCC\x81te", "\xC3\x89t\xC3\xA9",
               "\xC3\xA9lectro", "\xC3\xA9lectro/e\xCC\x81te/\xC3\xA9t\xC3\xA9"},
        AxCase{"MalformedBytesCopied", "CategoryIdentifier_A\xFF", "\xFFG", "\xE2X", "a\xFF", "a\xFF/\xFFG/\xE2X"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

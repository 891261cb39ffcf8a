#include <gtest/gtest.h>

#include "host/SampleCatalogue.hpp"

namespace {

using namespace sample_host;
namespace catalogue = SampleCatalogue;

TEST(SampleCatalogue, ChangingTheCharacterSwitchesTheRegionAndAnnouncesIt) {
    SampleDatasource host;
    catalogue::install(host);
    int selections = 0;
    auto token = host.regionSelectionDidChange().sink([&] { ++selections; });
    EXPECT_EQ(host.categoryIdentifier(catalogue::motown), std::optional<std::string>(catalogue::bassCategory));
    EXPECT_EQ(host.categoryIdentifier("Not Listed"), std::nullopt);

    host.changeCharacter(catalogue::motown);
    EXPECT_EQ(host.currentCharacter(), catalogue::character(catalogue::motown));
    EXPECT_EQ(host.characterType(), CharacterType::electricBass);
    host.changeCharacterKeepingKit(catalogue::bigRoomKit);
    EXPECT_EQ(host.currentCharacter(), catalogue::character(catalogue::bigRoomKit));
    EXPECT_EQ(selections, 2);

    host.changeCharacter("Not Listed");
    EXPECT_EQ(host.currentCharacter(), catalogue::character(catalogue::bigRoomKit)) << "an unknown character changes nothing";
    EXPECT_EQ(selections, 2);
}

TEST(SampleCatalogue, AnExplicitCategoryOverridesTheCatalogue) {
    SampleDatasource host;
    catalogue::install(host);
    host.setCategoryOfCharacter(catalogue::motown, "Elsewhere");
    EXPECT_EQ(host.categoryIdentifier(catalogue::motown), std::optional<std::string>("Elsewhere"));
}

} // namespace

/*
 * Checks that the sample catalogue can fill a sample host with characters, their categories and a
 * region for each listed kind. Tests that name a character call install() first; selecting or
 * changing the character then gives the host that kind's type, parameter ranges and values. The
 * last test carries this through to the screen by building the whole editor over such a host and
 * reading the values from its views.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/SampleCatalogue.hpp"
#include "shell/TonewrightUIFactoryDeskora.hpp"
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace sample_host;
namespace catalogue = SampleCatalogue;

TEST(SampleCatalogue, ChangingTheCharacterSwitchesTheRegionAndAnnouncesIt) {
    SampleDatasource host;
    catalogue::install(host);
    int selections = 0;
    // The token is kept until the test ends so that the subscription lasts through all the changes
    // and selections counts each announcement.
    auto token = host.regionSelectionDidChange().sink([&] { ++selections; });
    EXPECT_EQ(host.categoryIdentifier(catalogue::riverside), std::optional<std::string>(catalogue::bassCategory));
    EXPECT_EQ(host.categoryIdentifier("Not Listed"), std::nullopt);

    host.changeCharacter(catalogue::riverside);
    EXPECT_EQ(host.currentCharacter(), catalogue::character(catalogue::riverside));
    EXPECT_EQ(host.characterType(), CharacterType::electricBass);
    host.changeCharacterKeepingKit(catalogue::bigRoomKit);
    EXPECT_EQ(host.currentCharacter(), catalogue::character(catalogue::bigRoomKit));
    // One announcement for each of the two changes, whichever call made it. The count must still
    // be 2 after the unknown name below.
    EXPECT_EQ(selections, 2);

    host.changeCharacter("Not Listed");
    EXPECT_EQ(host.currentCharacter(), catalogue::character(catalogue::bigRoomKit)) << "an unknown character changes nothing";
    EXPECT_EQ(selections, 2);
}

TEST(SampleCatalogue, AnExplicitCategoryOverridesTheCatalogue) {
    SampleDatasource host;
    catalogue::install(host);
    // Set after install(), so the catalogue already lists a category for this character and the
    // explicit one has to win over it.
    host.setCategoryOfCharacter(catalogue::riverside, "Elsewhere");
    EXPECT_EQ(host.categoryIdentifier(catalogue::riverside), std::optional<std::string>("Elsewhere"));
}

// Kinds share parameter names with other ranges (the hands' positions, the melody menu), so each
// region declares its own.
TEST(SampleCatalogue, SelectingACharacterDeclaresTheParametersOfItsKind) {
    struct Case {
        const char* character;
        CharacterType kind;
        const char* parameterID;
        double minimum, maximum, value;
    };
    const Case cases[] = {
        {catalogue::riverside, CharacterType::electricBass, "mComp", 0, 7, 1},
        {"Ballad Piano", CharacterType::acousticPiano, "lowerPosition", 0, 100, 25},
        {"Velvet-Pad", CharacterType::padPlayer, "lowerPosition", 24, 96, 36},
        {catalogue::bigRoomKit, CharacterType::acousticDrummer, "kitpieceFocus", 1, 3, 1},
        {"Tech-House", CharacterType::electronicDrummer, "phraseVariation", 0, 100, 35},
    };
    // One host in turn, as a host meets its regions.
    SampleDatasource host;
    catalogue::install(host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        // The order of the cases matters because the host is shared: lowerPosition is 0 to 100 for
        // the piano and 24 to 96 for the pad straight after it, so a range left over from the
        // previous region would fail here.
        catalogue::select(host, c.character);
        EXPECT_EQ(host.characterType(), c.kind);
        EXPECT_EQ(host.currentCharacter(), catalogue::character(c.character));
        const auto range = host.valueRange(c.parameterID);
        EXPECT_EQ(range.minimum, c.minimum);
        EXPECT_EQ(range.maximum, c.maximum);
        // Stops the test before the next line dereferences an absent value.
        ASSERT_TRUE(host.value(c.parameterID));
        EXPECT_EQ(host.value(c.parameterID)->asDouble(), c.value);
    }
}

TEST(SampleCatalogue, AKindTheCatalogueDoesNotListGetsNoRegion) {
    SampleDatasource host;
    // Nothing is installed or selected here, so a value found afterwards could only have come from
    // this call.
    catalogue::storeRegion(host, CharacterType::synthStepBass);
    EXPECT_FALSE(host.value("mComp"));
    EXPECT_FALSE(host.characterValues());
}

// The whole editor over the catalogue's bass shows the region's values, its picker the character's patterns.
TEST(SampleCatalogue, TheWholeEditorOfTheCataloguesBassShowsItsValues) {
    auto host = std::make_shared<SampleDatasource>();
    catalogue::install(*host);
    // The region is selected before the editor is made, so the editor has to show values that were
    // already there, without a change to announce them.
    catalogue::select(*host, catalogue::riverside);
    const auto editor = ZRTonewrightUI::TonewrightUIFactoryDeskora::make(
        host, std::make_shared<SampleUIStateDataSource>(), ZRTonewrightUI::TonewrightUIStateConfigurationProviderFactory(true).makeProvider());
    ui::ViewHost window(editor->view(), {1400, 480});
    window.update();
    namespace t = ui::testing;
    const auto melody = t::findByType<ui::Menu>(t::findByIdentifier(window, "melody"));
    ASSERT_TRUE(melody) << t::dumpTree(window);
    // Reads only the menu's label child, which keeps the texts of its entries out of the
    // comparison.
    EXPECT_EQ(t::texts(t::child(melody, ui::ChildRole::label)), std::vector<std::string>{"Some Notes"});
    const auto picker = t::findByIdentifier(window, "variations");
    ASSERT_TRUE(picker);
    // The search inside the picker takes a node that carries an accessibility value, since that is
    // where the current pattern's name is read.
    const auto button = t::find(picker, [](const ui::Node& node) { return node.accessibility().value.has_value(); });
    ASSERT_TRUE(button);
    EXPECT_EQ(t::accessibility(button).value, "Pattern 2") << "the variation the region holds";
}

} // namespace

/*
 * Drives the character picker's interactor against a sample host and reads the results from the
 * view model. Setting host values changes nothing on screen by itself: the interactor copies them
 * over when the host announces a region selection or when a test calls update(). The picture comes
 * from the character's kind unless an icon value overrides it, while the two texts come from the
 * current character. Both sides are shared pointers, so a test can drop the interactor and go on
 * using the host and the model.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/TWCharacterIDs.hpp"
#include "host/SampleHost.hpp"
#include "shell/TWCharacterPickerInteractor.hpp"

namespace {

using namespace ZRTonewrightUI;
using sample_host::SampleDatasource;
using ZRTonewrightCore::Character;
using ZRTonewrightCore::CharacterType;
using Image = TWCharacterPickerImageV2;
namespace Common = ZRTonewrightCore::TWCharacterIDs::Common;

struct PickerInteractor : ::testing::Test {
    // Fills the host without announcing anything, so the caller decides when the interactor reads
    // it. The name and style are fixed, which is why later checks expect "Songwriter" as label and
    // "Kyle" as sub-label for any kind.
    void select(CharacterType type, std::optional<base::AnyValue> icon = std::nullopt) {
        host->setCharacterType(type);
        host->setCurrentCharacter(Character{"id", "Kyle", type, "Songwriter"});
        if (icon) host->setCharacterValues(base::AnyValue::Dictionary{{std::string(Common::icon), *icon}});
        else host->setCharacterValues(std::nullopt);
    }

    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    std::shared_ptr<TWCharacterPickerViewModelV2> model = TWCharacterPickerViewModelV2::make();
    std::shared_ptr<TWCharacterPickerInteractor> interactor = TWCharacterPickerInteractor::make(host, model);
};

TEST_F(PickerInteractor, ReadsNothingUntilAskedThenFollowsEachRegionSelection) {
    select(CharacterType::acousticDrummer);
    EXPECT_EQ(model->image.get(), Image::none);
    EXPECT_EQ(model->label.get(), "");

    host->sendRegionSelectionDidChange();
    EXPECT_EQ(model->image.get(), Image::acousticDrummer);
    EXPECT_EQ(model->label.get(), "Songwriter");
    EXPECT_EQ(model->subLabel.get(), "Kyle");

    host->setCharacterType(CharacterType::synthSubBass);
    host->setCurrentCharacter(Character{"sub", "Ronin", CharacterType::synthSubBass, "Trap"});
    EXPECT_EQ(model->label.get(), "Songwriter") << "a change the host did not announce is not shown";
    host->sendRegionSelectionDidChange();
    EXPECT_EQ(model->image.get(), Image::synthSubBass);
    EXPECT_EQ(model->label.get(), "Trap");
    EXPECT_EQ(model->subLabel.get(), "Ronin");
}

TEST_F(PickerInteractor, TheUprightBassIconWinsOverTheKindAndAnyOtherIconValueLeavesTheKindsPicture) {
    struct Row {
        CharacterType type;
        std::optional<base::AnyValue> icon;
        Image expected;
    };
    const auto upright = base::AnyValue(Common::rawValue(Common::icons::uprightBass));
    // The upright icon wins even with kind none. The text "1" and the number 99 are not taken for
    // it, so the electric bass keeps its own picture. A kind made by casting 40 gets the pad
    // player, but v1Drummer gets no picture.
    const Row rows[] = {
        {CharacterType::electricBass, std::nullopt, Image::bassPlayer},
        {CharacterType::electricBass, upright, Image::uprightBassPlayer},
        {CharacterType::acousticDrummer, upright, Image::uprightBassPlayer},
        {CharacterType::none, upright, Image::uprightBassPlayer},
        {CharacterType::electricBass, base::AnyValue(Common::rawValue(Common::icons::standard)), Image::bassPlayer},
        {CharacterType::electricBass, base::AnyValue("1"), Image::bassPlayer},
        {CharacterType::electricBass, base::AnyValue(std::int64_t{99}), Image::bassPlayer},
        {CharacterType::synthChordStabs, std::nullopt, Image::padPlayer},
        {CharacterType::synthModulatedPad, std::nullopt, Image::padPlayer},
        {static_cast<CharacterType>(40), std::nullopt, Image::padPlayer},
        {CharacterType::v1Drummer, std::nullopt, Image::none},
    };
    for (const auto& row : rows) {
        select(row.type, row.icon);
        interactor->update();
        EXPECT_EQ(model->image.get(), row.expected) << int(row.type) << " " << (row.icon ? base::describe(*row.icon) : "-");
        EXPECT_EQ(model->label.get(), "Songwriter") << "the texts show whatever the picture";
    }
}

TEST_F(PickerInteractor, NoCurrentCharacterEmptiesBothTexts) {
    select(CharacterType::acousticDrummer);
    interactor->update();
    host->setCurrentCharacter(std::nullopt);
    // Calls the narrower refresh instead of update(): the texts go from filled to empty while the
    // picture set by the earlier update stays.
    interactor->refreshLabels();
    EXPECT_EQ(model->label.get(), "");
    EXPECT_EQ(model->subLabel.get(), "");
    EXPECT_EQ(model->image.get(), Image::acousticDrummer) << "refreshing the texts leaves the picture";
}

TEST_F(PickerInteractor, EveryUpdatePublishesEachPropertyEvenUnchanged) {
    select(CharacterType::acousticDrummer);
    int publications = 0;
    auto counting = model->objectDidChange().sink([&publications] { ++publications; });
    interactor->update();
    interactor->update();
    // Two updates times three properties (image, label, subLabel) make 6. The second update writes
    // the same values again, so skipping unchanged ones would leave 3.
    EXPECT_EQ(publications, 6);
}

TEST_F(PickerInteractor, AReleasedInteractorNoLongerFollowsTheHost) {
    select(CharacterType::acousticDrummer);
    interactor.reset();
    host->sendRegionSelectionDidChange();
    EXPECT_EQ(model->image.get(), Image::none);
}

} // namespace

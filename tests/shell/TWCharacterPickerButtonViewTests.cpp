/*
 * Checks how player kinds map to pictures and pictures to bundle image names, then how the picker
 * button shows them. The button tests share a fixture whose view model feeds the picture, title
 * and name, and whose counter records presses. A changed model or window size is followed by an
 * update before the tree is read again. The last tests squeeze the window to find the height at
 * which the picture turns transparent.
 */
#include <gtest/gtest.h>

#include <string>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "shell/TWCharacterPickerButtonView.hpp"
#include "shell/TWCharacterPickerImageV2.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
using ZRTonewrightCore::CharacterType;
namespace testing = ui::testing;

double minY(const ui::Rect& r) { return r.origin.y; }
double maxY(const ui::Rect& r) { return r.origin.y + r.size.height; }
using Image = TWCharacterPickerImageV2;

TEST(CharacterPickerImage, RawValuesNameTheBundleImagesAndReadBackExactly) {
    const std::pair<Image, const char*> rows[] = {
        {Image::none, ""},
        {Image::acousticDrummer, "TWEditor_Picker_AcousticDrumsV2"},
        {Image::electronicDrummer, "TWEditor_Picker_ElectronicDrumsV2"},
        {Image::percussionDrummer, "TWEditor_Picker_PercussionV2"},
        {Image::bassPlayer, "TWEditor_Picker_BassPlayerV2"},
        {Image::keyboardPlayer, "TWEditor_Picker_KeyboardPlayerV2"},
        {Image::padPlayer, "TWEditor_Picker_PadPlayerV2"},
        {Image::uprightBassPlayer, "TWEditor_Picker_UprightBassV2"},
        {Image::synthStepBass, "TWEditor_Picker_StepBass"},
        {Image::synthSubBass, "TWEditor_Picker_SubBass"},
    };
    // Each row is checked in both directions, so a name altered on one side only would fail.
    for (const auto& [image, raw] : rows) {
        EXPECT_EQ(rawValue(image), raw);
        EXPECT_EQ(makeCharacterPickerImageV2(raw), image) << raw;
    }
    // Reading back is exact: a lower-case letter, a trailing space, a missing prefix or the
    // enumerator's own name gives no picture at all, not a nearest match.
    for (const char* other : {"TWEditor_Picker_acousticDrumsV2", "TWEditor_Picker_StepBass ", "StepBass", "none"}) {
        EXPECT_EQ(makeCharacterPickerImageV2(other), std::nullopt) << other;
    }
}

// Kinds 0 to 3 have no picture, 4 to 11 each have their own, and from 12 on the pad's picture is
// the fallback. Kind 8 shows the same picture by right, so the pad appears on both sides of the
// table's end.
TEST(CharacterPickerImage, EachPlayerKindShowsItsPictureAndKindsPastTheTableThePad) {
    const std::pair<int, Image> rows[] = {
        {0, Image::none},           {1, Image::none},           {2, Image::none},
        {3, Image::none},           {4, Image::acousticDrummer}, {5, Image::electronicDrummer},
        {6, Image::bassPlayer},     {7, Image::keyboardPlayer}, {8, Image::padPlayer},
        {9, Image::percussionDrummer}, {10, Image::synthStepBass}, {11, Image::synthSubBass},
        {12, Image::padPlayer},     {13, Image::padPlayer},     {14, Image::padPlayer},
        {255, Image::padPlayer},
    };
    for (const auto& [kind, image] : rows) {
        // The cast lets a raw number stand in for a kind, including numbers past the table.
        EXPECT_EQ(characterPickerImage(static_cast<CharacterType>(kind)), image) << kind;
    }
}

// The view model and the counter belong to the fixture, which the test framework makes afresh for
// each test. Several hosts made within one test share them.
struct PickerButton : ::testing::Test {
    // The window's height is what the button is offered.
    ui::ViewHost hosted(double height = 400) {
        // The width is fixed at 128, so only the height varies between hosts, and with it the room
        // left for the picture.
        return ui::ViewHost(ui::View(TWCharacterPickerButtonView(model, [this] { ++presses; })).frame(128), {128, height});
    }
    // The lambda runs at once, so the model is already filled when a test builds its first host.
    std::shared_ptr<TWCharacterPickerViewModelV2> model = [] {
        auto made = TWCharacterPickerViewModelV2::make();
        made->image.set(Image::acousticDrummer);
        made->label.set("Songwriter");
        made->subLabel.set("Kyle");
        return made;
    }();
    int presses = 0;
};

TEST_F(PickerButton, ShowsTheTitleInTheLabelColourAboveTheNameInYellow) {
    auto host = hosted();
    const auto title = testing::findByText(host, "Songwriter");
    const auto name = testing::findByText(host, "Kyle");
    ASSERT_TRUE(title && name);
    // The small slack lets the two edges touch within rounding. The next check then pins the gap
    // to 2 points.
    EXPECT_LT(maxY(title->frame()), minY(name->frame()) + 0.01);
    EXPECT_NEAR(minY(name->frame()) - maxY(title->frame()), 2, 0.01);
    EXPECT_NE(testing::modifier<ui::ForegroundColor>(title)->color, testing::modifier<ui::ForegroundColor>(name)->color);
    const auto picture = testing::findByType<ui::Image>(host);
    ASSERT_TRUE(picture);
    EXPECT_LT(maxY(name->frame()), minY(picture->frame()));
}

// The title and the name change together, so a value taken from the name would read "Maya" after
// the update, not "Producer".
TEST_F(PickerButton, TheAccessibilityValueAndIdentifierParameterFollowTheTitleNotTheName) {
    auto host = hosted();
    const auto button = testing::findByIdentifier(host, "playerButton");
    ASSERT_TRUE(button);
    EXPECT_EQ(testing::accessibility(button).label, "Bandling");
    EXPECT_EQ(testing::accessibility(button).value, "Songwriter");
    EXPECT_EQ(testing::identifierParameter(button, "value"), "Songwriter");
    const auto* identifier = testing::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(button);
    ASSERT_TRUE(identifier);
    EXPECT_FALSE(identifier->isRoot);

    model->label.set("Producer");
    model->subLabel.set("Maya");
    host.update();
    const auto updated = testing::findByIdentifier(host, "playerButton");
    EXPECT_EQ(testing::accessibility(updated).value, "Producer");
    EXPECT_EQ(testing::identifierParameter(updated, "value"), "Producer");
}

// A press only reports to its owner. The picture and texts stay as they were until someone sets
// the view model.
TEST_F(PickerButton, PressingCallsOnPressOnceAndChangesNothingShown) {
    auto host = hosted();
    ASSERT_TRUE(testing::tap(host, testing::findByIdentifier(host, "playerButton")));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(model->image.get(), Image::acousticDrummer);
    EXPECT_EQ(model->label.get(), "Songwriter");
    EXPECT_EQ(model->subLabel.get(), "Kyle");
}

// With no picture chosen the image view stays in the tree and only its name is empty, so the
// lookup after the first update still finds a node.
TEST_F(PickerButton, ThePictureFollowsTheViewModelAndNoneNamesNoImage) {
    auto host = hosted();
    EXPECT_EQ(testing::findByType<ui::Image>(host)->as<ui::Image>()->imageName(), "TWEditor_Picker_AcousticDrumsV2");
    model->image.set(Image::none);
    host.update();
    EXPECT_EQ(testing::findByType<ui::Image>(host)->as<ui::Image>()->imageName(), "");
    model->image.set(Image::synthSubBass);
    host.update();
    EXPECT_EQ(testing::findByType<ui::Image>(host)->as<ui::Image>()->imageName(), "TWEditor_Picker_SubBass");
}

// A picture without an opacity modifier counts as fully opaque.
double pictureOpacity(const ui::NodePtr& picture) {
    const auto* opacity = testing::modifier<ui::Opacity>(picture);
    return opacity ? opacity->value : 1;
}

// What the texts take when the picture has all it wants; when space is short the spacer between
// them gives its 4 points up first.
double textShare(const ui::ViewHost& tall) {
    // Only right for a host tall enough to give the picture its full height. For example, a root
    // 150 high with a picture 100 high would leave 46 for the texts.
    return tall.root()->frame().size.height - testing::findByType<ui::Image>(tall)->frame().size.height - 4;
}

// The height of the texts is measured first in a roomy window. Each later window is that height
// plus the wanted picture height, and with the spacer collapsed to nothing the picture gets
// exactly the remainder.
TEST_F(PickerButton, APictureLaidOutBelowItsThresholdTurnsTransparentButKeepsItsPlace) {
    auto tall = hosted(400);
    const auto roomy = testing::findByType<ui::Image>(tall);
    ASSERT_TRUE(roomy);
    // Confirms that the window was roomy enough, which the measurement of the texts below relies
    // on.
    EXPECT_DOUBLE_EQ(roomy->frame().size.height, TWCharacterPickerButtonStyle::imageMaxHeight);
    EXPECT_EQ(pictureOpacity(roomy), 1);
    const double texts = textShare(tall);

    // The threshold is 72 and counts as visible: 71.9 is hidden, 72.0 is shown, and 40.0 is well
    // below.
    for (const auto& [pictureHeight, visible] : {std::pair{71.9, false}, std::pair{72.0, true}, std::pair{40.0, false}}) {
        auto host = hosted(texts + pictureHeight);
        host.update(); // the reported height applies on the next pass
        const auto picture = testing::findByType<ui::Image>(host);
        ASSERT_TRUE(picture);
        EXPECT_NEAR(picture->frame().size.height, pictureHeight, 1e-6);
        EXPECT_EQ(pictureOpacity(picture), visible ? 1 : 0) << pictureHeight;
        // The root still measures texts plus picture, so a transparent picture has not been
        // dropped from the layout.
        EXPECT_NEAR(host.root()->frame().size.height, texts + pictureHeight, 1e-6) << "the picture keeps its place";
    }
}

// Uses one host throughout, so the hidden state has to undo itself. A picture 50 high is under the
// threshold of 72 and vanishes, and the return to 400 has to bring it back.
TEST_F(PickerButton, APictureGrowingPastItsThresholdShowsAgain) {
    auto host = hosted(400);
    const double texts = textShare(host);
    host.setWindowSize({128, texts + 50});
    host.update();
    EXPECT_EQ(pictureOpacity(testing::findByType<ui::Image>(host)), 0);
    host.setWindowSize({128, 400});
    host.update();
    EXPECT_EQ(pictureOpacity(testing::findByType<ui::Image>(host)), 1);
}

} // namespace

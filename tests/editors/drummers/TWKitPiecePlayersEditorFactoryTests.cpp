// The editor factories of the electronic drummer and percussion: what they register, in which
// order, what each picker writes and previews, and how the shell's request wires them.
#include "editors/drummers/electronic/TWElectronicDrummerEditorFactoryV2.hpp"
#include "editors/drummers/percussion/TWPercussionEditorFactoryV2.hpp"

#include <gtest/gtest.h>

#include "editors/drummers/KitPiecesTestSupport.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"

namespace {

using namespace kit_test;
using namespace editor_test;

// Each player gets a block and a KitRegion of its own, so the dispatcher's recorded order starts
// empty for both. The order is compared by the receivers' addresses, which means that the factory
// must register the very objects its accessors return.
TEST(TWKitPiecePlayersEditorFactory, RegisterThePhraseSliderThenTheirPickersTopToBottomOfTheirOwnOrder) {
    {
        KitRegion r(CharacterType::electronicDrummer);
        const auto editor =
            TWElectronicDrummerEditorFactoryV2::make(r.host, r.dispatcher, r.pickerViewModel, r.factoryFactory->accessibilityFormatter());
        // The slider's interactor comes first, ahead of every picker. The pickers then follow from
        // the top row to the bottom one: systems, perc and accents here, but 3, 2 and 1 for
        // percussion below.
        std::vector<const TWMessageReceiver*> expected{editor->phraseVariationSliderInteractor().get()};
        append(expected, receiversOf(editor->systemsVariationPicker()));
        append(expected, receiversOf(editor->percVariationPicker()));
        append(expected, interactorsOf(editor->accentsVariationPicker()));
        EXPECT_EQ(r.dispatcher->order, expected);
        // Were the picker made anew at each call, the receivers gathered above would not be those
        // that were registered.
        EXPECT_EQ(&editor->systemsVariationPicker(), &editor->systemsVariationPicker()) << "made once and kept";
    }
    {
        KitRegion r(CharacterType::percussion);
        const auto editor =
            TWPercussionEditorFactoryV2::make(r.host, r.dispatcher, r.pickerViewModel, r.factoryFactory->accessibilityFormatter());
        std::vector<const TWMessageReceiver*> expected{editor->phraseVariationSliderInteractor().get()};
        append(expected, receiversOf(editor->variationPicker3()));
        append(expected, receiversOf(editor->variationPicker2()));
        append(expected, receiversOf(editor->variationPicker1()));
        EXPECT_EQ(r.dispatcher->order, expected);
    }
}

// Each picker's value and its grid's lanes, which run from the group's third kit piece to its first.
TEST(TWKitPiecePlayersEditorFactory, EachPickerWritesItsParameterAndPreviewsItsGroupReversed) {
    // Everything is reached through functions, because the factories exist only once the loop has
    // built them. A null popover marks a picker whose lanes alone are checked here; its
    // parameterID is null too and must not be read.
    struct Case {
        const char* name;
        CharacterType kind;
        std::function<std::shared_ptr<TWGenericVariationSliderInteractor>(const TWCurrentCharacterFactories&)> popover;
        std::function<std::vector<bool>(const TWCurrentCharacterFactories&)> lanes;
        const char* parameterID;
        std::vector<bool> expectedLanes;
    };
    using F = TWCurrentCharacterFactories;
    // Takes the editor factory, the first half of the pair, out of the variant. std::get throws if
    // the variant holds the other player, so a case's kind has to match the helper it uses.
    const auto electronic = [](const F& f) { return std::get<F::electronicDrummer>(f.value).first; };
    const auto percussion = [](const F& f) { return std::get<F::percussion>(f.value).first; };
    // Off: A3, B1, B2 and C2; the setup lacks C3.
    const Case cases[] = {
        {"electronic systems", CharacterType::electronicDrummer,
         [=](const F& f) { return electronic(f)->systemsVariationPicker().popoverInteractor; },
         [=](const F& f) { return electronic(f)->systemsVariationPicker().patternViewModel->laneEnabledState.get(); },
         "systemVariation", {true, false, false}},
        {"electronic perc", CharacterType::electronicDrummer,
         [=](const F& f) { return electronic(f)->percVariationPicker().popoverInteractor; },
         [=](const F& f) { return electronic(f)->percVariationPicker().patternViewModel->laneEnabledState.get(); },
         "percVariation", {false, true}},
        {"electronic accents", CharacterType::electronicDrummer, nullptr,
         [=](const F& f) { return electronic(f)->accentsVariationPicker().patternViewModel->laneEnabledState.get(); },
         nullptr, {false, true, true}},
        {"percussion 3", CharacterType::percussion,
         [=](const F& f) { return percussion(f)->variationPicker3().popoverInteractor; },
         [=](const F& f) { return percussion(f)->variationPicker3().patternViewModel->laneEnabledState.get(); },
         "groupVariationSlider_3", {false, true}},
        {"percussion 2", CharacterType::percussion,
         [=](const F& f) { return percussion(f)->variationPicker2().popoverInteractor; },
         [=](const F& f) { return percussion(f)->variationPicker2().patternViewModel->laneEnabledState.get(); },
         "groupVariationSlider_2", {true, false, false}},
        {"percussion 1", CharacterType::percussion,
         [=](const F& f) { return percussion(f)->variationPicker1().popoverInteractor; },
         [=](const F& f) { return percussion(f)->variationPicker1().patternViewModel->laneEnabledState.get(); },
         "groupVariationSlider_1", {false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KitRegion r(c.kind);
        // These join B2, which the stored region already has off. All of it goes into the host
        // before the factories are made, so the lanes must come out right from the first read.
        for (const char* off : {"a3Enabled", "b1Enabled", "c2Enabled"}) r.host->store(off, false);
        auto setup = fullSetup();
        // Key "8" is C3, the third piece of group C. A missing piece loses its lane instead of
        // showing a disabled one, so that group has two entries: C2 off and C1 on give {false,
        // true}. Group B keeps three: B3 on, B2 off, B1 off give {true, false, false}.
        setup.erase("8");
        setSetup(*r.host, base::AnyValue(setup));
        const F factories = c.kind == CharacterType::electronicDrummer
                                ? F(r.factoryFactory->makeElectronicDrummerFactories())
                                : F(r.factoryFactory->makePercussionFactories());
        EXPECT_EQ(c.lanes(factories), c.expectedLanes);
        // Has to come before the parameter is used, since building a std::string from a null
        // pointer is undefined.
        if (!c.popover) continue;
        // Forgets whatever was recorded while the region was prepared and the factories built, so
        // that the picked variation must be the single call.
        r.host->clearCalls();
        c.popover(factories)->selectVariation(3);
        EXPECT_EQ(r.host->calls(), Calls{"setValue(" + std::string(c.parameterID) + ", 3)"});
    }
}

TEST(TWKitPiecePlayersEditorFactory, TheShellWiresTheKitPiecesTheCommonControlsAndTheElectronicManualLanes) {
    KitRegion r;
    const auto made = r.factoryFactory->makeElectronicDrummerFactories();
    const auto& [editor, views] = made;
    // The two halves of the pair must share one editor factory. A second instance in the views
    // would carry state apart from the one that was registered.
    EXPECT_EQ(views.factory, editor);
    EXPECT_EQ(views.commonFactory->parameterIDs(), TWCharacterCommonParameterIDs::electronicDrummerV2());
    EXPECT_EQ(views.commonViewFactory.factory, views.commonFactory);
    EXPECT_EQ(views.variationObjectsFactory->instruments(), TWVariationInstrument::electronicDrummerAll());
    EXPECT_EQ(views.demoViewFactory.factory->parameterControls().size(),
              demoParameterList(TWCharacterDemoParameters::electronicDrummerV2).size());
    // Glyphs and values are read before anything is shown.
    EXPECT_EQ(views.variationObjectsFactory->muteButtonViewModels()[0]->glyphDescription.iconName, "Icon_e_kick2");
    // Index 4 is B2, counting A1 to A3 as 0 to 2 and B1 as 3. It is the piece stored as off, so a
    // view model left at a default of on would fail.
    EXPECT_FALSE(views.variationObjectsFactory->muteButtonViewModels()[4]->state.get());

    const auto& objects = views.manualModeFactory->manualModeCoordinator()->objects();
    // Both conditions guard the next line: front() on an empty list of pages is undefined.
    ASSERT_TRUE(objects && !objects->pageObjects.empty());
    const auto& lanes = objects->pageObjects.front().lanes;
    ASSERT_EQ(lanes.size(), 3u);
    const char* expected[] = {"a3Enabled", "a2Enabled", "a1Enabled"};
    for (std::size_t lane = 0; lane < 3; ++lane) {
        SCOPED_TRACE(expected[lane]);
        ASSERT_TRUE(lanes[lane].second);
        // The lanes run from the top down and the group from its first piece up, so lane 0 takes
        // index 2 - 0 = 2, which is A3, and lane 2 takes index 0, which is A1.
        const auto element = views.variationObjectsFactory->element(TWVariationInstrument::electronicDrummerGroupA()[2 - lane]);
        EXPECT_EQ(lanes[lane].second->isEnabledParameterID, expected[lane]);
        // Compares pointers: the manual lane borrows the kit piece's own view model and
        // controller. That is what keeps its toggle in step with the button on the main page
        // without copying state.
        EXPECT_EQ(lanes[lane].second->toggleViewModel, element.muteButtonViewModel);
        EXPECT_EQ(lanes[lane].second->toggleInteractor, element.muteButtonController);
    }

    // Percussion is checked only for its own parameter IDs and instruments, which differ from the
    // electronic drummer's.
    KitRegion p(CharacterType::percussion);
    const auto percussion = p.factoryFactory->makePercussionFactories();
    EXPECT_EQ(percussion.second.commonFactory->parameterIDs(), TWCharacterCommonParameterIDs::percussionDrummerV2());
    EXPECT_EQ(percussion.second.variationObjectsFactory->instruments(), TWVariationInstrument::percussionAll());
}

} // namespace

/*
 * Checks what the acoustic drummer's editor factory wires up against a sample host: the receivers
 * it registers and their order, the values its view models show, the parameter a control writes,
 * and what is freed when the factory goes. Each test sets up its own host, may store other values
 * on it, then builds the factory and reads view models or drives interactors. Writes come back as
 * a list of recorded calls, so a comparison covers both what was written and how often. Values
 * stored before the refresh are picked up by it, while later ones have to arrive through a
 * reported change or a region selection.
 */
#include "editors/drummers/acoustic/TWAcousticDrummerEditorFactoryV2.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "editors/drummers/AcousticDrummerTestSupport.hpp"

namespace {

using namespace acoustic_test;
using namespace editor_test;
using Factory = TWAcousticDrummerEditorFactoryV2;

// The host starts from storeAcousticDrummerRegion, so the numbers expected below come from there:
// focus 1, kick on, snare off, ghost notes 40, accent variation 2.
struct Built : BuiltFactory<Factory> {
    Built() : BuiltFactory(storeAcousticDrummerRegion) {}
};

TEST(TWAcousticDrummerEditorFactory, RegistersTheSystemsPickerFirstAndTheMenusLast) {
    Built f;
    const auto factory = f.build();
    // The expected order is put together from the factory's own getters and compared as a whole,
    // so a receiver that is missing, added or moved fails the test.
    auto expected = receiversOf(factory->systemsVariationPicker());
    expected.push_back(factory->systemsButtonsRowInteractor().get());
    expected.push_back(factory->accentsButtonKickInteractor().get());
    expected.push_back(factory->accentsButtonSnareInteractor().get());
    append(expected, interactorsOf(factory->accentsVariationPicker()));
    expected.push_back(factory->brushArticulationInteractor().get());
    // The interactors have different classes, and a braced list in a range-for needs one element
    // type, hence the casts to the common base.
    for (const TWMessageReceiver* menu :
         {static_cast<const TWMessageReceiver*>(factory->ghostNotesSliderInteractor().get()),
          static_cast<const TWMessageReceiver*>(factory->snareArticulationMenuPickerInteractor().get()),
          static_cast<const TWMessageReceiver*>(factory->rightHandArticulationMenuPickerInteractor().get()),
          static_cast<const TWMessageReceiver*>(factory->rightHandArticulation1HiHatMenuPickerInteractor().get()),
          static_cast<const TWMessageReceiver*>(factory->rightHandArticulation2TomsMenuPickerInteractor().get()),
          static_cast<const TWMessageReceiver*>(factory->rightHandArticulation3CymbalsMenuPickerInteractor().get()),
          static_cast<const TWMessageReceiver*>(factory->percInstrumentMenuPickerInteractor().get())})
        expected.push_back(menu);
    EXPECT_EQ(f.dispatcher->order, expected);
    // This interactor listens to region selections instead. It is not in the expected list, so the
    // equality above also shows that it did not register for value changes.
    EXPECT_TRUE(factory->regionSelectionDispatcher()->receivers().contains(factory->additionalPopoverElementVisibilityInteractor()));
    EXPECT_EQ(f.host->calls(), Calls{}) << "building writes nothing";
}

TEST(TWAcousticDrummerEditorFactory, TheFirstRefreshShowsTheHostsValues) {
    Built f;
    // Stored before the build so that the refresh finds it. It replaces the fixture's 1, which is
    // also the parameter's lowest value, and differs from the accents' 2.
    f.host->store("systemVariation1", std::int64_t{3});
    const auto factory = f.buildAndRefresh();
    EXPECT_TRUE(factory->systemsButtonHiHatViewModel()->state.get());
    EXPECT_FALSE(factory->systemsButtonCymbalsViewModel()->state.get());
    EXPECT_FALSE(factory->systemsButtonTomsViewModel()->state.get());
    EXPECT_TRUE(factory->accentsButtonKickViewModel()->state.get());
    EXPECT_FALSE(factory->accentsButtonSnareViewModel()->state.get());
    EXPECT_EQ(factory->ghostNotesSliderViewModel()->value.get(), 40.0);
    EXPECT_EQ(factory->snareArticulationMenuPickerViewModel()->selectedIndex.get(), 2);
    EXPECT_EQ(labels(*factory->snareArticulationMenuPickerViewModel()),
              (Labels{"Automatic", "Center", "Rim Shot", "Sweep Accent", "Tom"}));
    EXPECT_EQ(factory->percInstrumentMenuPickerViewModel()->selectedIndex.get(), 4);
    // Ten entries cover the values 0 to 9 that the fixture declares for percStyle.
    EXPECT_EQ(labels(*factory->percInstrumentMenuPickerViewModel()).size(), 10u);
    EXPECT_EQ(factory->rightHandArticulationMenuPickerViewModel()->label.get(), "Hi-Hat");
    // This menu takes its label from the focused piece, but its own index is 0 here, while the
    // hi-hat menu below holds the stored 3.
    EXPECT_EQ(factory->rightHandArticulationMenuPickerViewModel()->selectedIndex.get(), 0);
    EXPECT_EQ(factory->rightHandArticulation1HiHatMenuPickerViewModel()->selectedIndex.get(), 3);
    EXPECT_EQ(factory->rightHandArticulation2TomsMenuPickerViewModel()->selectedIndex.get(), 1);
    EXPECT_EQ(factory->rightHandArticulation3CymbalsMenuPickerViewModel()->selectedIndex.get(), 5);
    EXPECT_EQ(factory->systemsVariationPicker().labelViewModel->label.get(), "3") << "the focused piece's variation";
    EXPECT_EQ(factory->accentsVariationPicker().labelViewModel->label.get(), "2");
    EXPECT_TRUE(factory->additionalPopoverElementVisibilityViewModel()->isOn.get());
    EXPECT_EQ(f.host->calls(), Calls{}) << "reading writes nothing";
}

TEST(TWAcousticDrummerEditorFactory, EachControlWritesItsOwnParameterOnce) {
    struct Case {
        const char* name;
        std::function<void(Factory&)> use;
        Calls calls;
    };
    // A toggle writes the opposite of the fixture's value and a menu writes the picked index
    // unchanged. In the systems row the numbers do not follow the position: the middle button is
    // the cymbals and writes 3, while 2 stands for the toms.
    const Case cases[] = {
        {"kick accent", [](Factory& f) { f.accentsButtonKickInteractor()->toggle(); }, {"setValue(kickEnabled, false)"}},
        {"snare accent", [](Factory& f) { f.accentsButtonSnareInteractor()->toggle(); }, {"setValue(snareEnabled, true)"}},
        {"brush toggle", [](Factory& f) { f.brushArticulationInteractor()->toggle(); }, {"setValue(brushSweepEnabled, true)"}},
        {"snare menu", [](Factory& f) { f.snareArticulationMenuPickerInteractor()->select(3); },
         {"setValue(snareArticulation, 3)"}},
        {"percussion menu", [](Factory& f) { f.percInstrumentMenuPickerInteractor()->select(9); }, {"setValue(percStyle, 9)"}},
        {"hi-hat menu", [](Factory& f) { f.rightHandArticulation1HiHatMenuPickerInteractor()->select(5); },
         {"setValue(rightHandArticulation1, 5)"}},
        {"toms menu", [](Factory& f) { f.rightHandArticulation2TomsMenuPickerInteractor()->select(2); },
         {"setValue(rightHandArticulation2, 2)"}},
        {"cymbals menu", [](Factory& f) { f.rightHandArticulation3CymbalsMenuPickerInteractor()->select(0); },
         {"setValue(rightHandArticulation3, 0)"}},
        {"systems row, middle button", [](Factory& f) { f.systemsButtonsRowInteractor()->toggle(TWVariationButtonRowButtonID::middle); },
         {"setValue(kitpieceFocus, 3)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh host for each case keeps the writes of earlier cases out of the comparison.
        Built f;
        c.use(*f.buildAndRefresh());
        EXPECT_EQ(f.host->calls(), c.calls);
    }
}

TEST(TWAcousticDrummerEditorFactory, AFocusChangeMovesTheLightsTheRightHandMenuAndTheSystemsPicker) {
    Built f;
    f.host->store("systemVariation2", std::int64_t{4});
    const auto factory = f.buildAndRefresh();
    // No refresh follows, so the reported change alone has to move everything. Focus 2 makes the
    // picker read systemVariation2, and its label goes from 1 to 4.
    f.host->change("kitpieceFocus", std::int64_t{2});
    EXPECT_TRUE(factory->systemsButtonTomsViewModel()->state.get());
    EXPECT_FALSE(factory->systemsButtonHiHatViewModel()->state.get());
    EXPECT_EQ(factory->rightHandArticulationMenuPickerViewModel()->label.get(), "Toms");
    EXPECT_EQ(factory->rightHandArticulationMenuPickerViewModel()->hintcardID.get(), "BDE_099_TomsPopupMenu");
    EXPECT_EQ(factory->systemsVariationPicker().labelViewModel->label.get(), "4");
}

TEST(TWAcousticDrummerEditorFactory, TheBrushToggleIsShownAtOnceAndFollowsRegionSelectionsOnly) {
    struct Case {
        std::optional<std::string> brushType;
        bool shown;
    };
    // The brush type has to match exactly, capital letter included: "brushes" counts the same as
    // having no type.
    for (const auto& c : {Case{"Brushes", true}, Case{"Rods", true}, Case{"brushes", false}, Case{std::nullopt, false}}) {
        SCOPED_TRACE(c.brushType.value_or("none"));
        Built f;
        setBrushType(*f.host, c.brushType);
        const auto factory = f.build();
        const auto& visibility = factory->additionalPopoverElementVisibilityViewModel();
        EXPECT_EQ(visibility->isOn.get(), c.shown) << "before the shell's refresh";

        // Gives the character a type with the opposite result: one that showed the toggle loses
        // its type, and one that hid it gets "Rods". An interactor that reads again must therefore
        // change its answer.
        setBrushType(*f.host, c.shown ? std::nullopt : std::optional<std::string>("Rods"));
        f.dispatcher->dispatchAllValuesDidChange();
        EXPECT_EQ(visibility->isOn.get(), c.shown) << "the shell's refresh does not reach it";
        f.host->sendRegionSelectionDidChange();
        EXPECT_EQ(visibility->isOn.get(), !c.shown) << "a region selection does";
    }
}

TEST(TWAcousticDrummerEditorFactory, TheBrushToggleKeepsTheTitleAndHelpItFirstRead) {
    Built f;
    const auto factory = f.buildAndRefresh();
    EXPECT_EQ(factory->brushArticulationLabel(), "Brush Sweep");
    EXPECT_EQ(factory->brushArticulationHintcardID(), "BDE_094_BrushSweepsSwitch");
    // For a newly built editor "Rods" would mean another title and help identifier, so unchanged
    // texts show that they were read once.
    setBrushType(*f.host, "Rods");
    f.host->sendRegionSelectionDidChange();
    f.dispatcher->dispatchAllValuesDidChange();
    EXPECT_EQ(factory->brushArticulationLabel(), "Brush Sweep");
    EXPECT_EQ(factory->brushArticulationHintcardID(), "BDE_094_BrushSweepsSwitch");
    EXPECT_EQ(labels(*factory->snareArticulationMenuPickerViewModel()).at(3), "Side Stick") << "the menu reloads its items";
}

TEST(TWAcousticDrummerEditorFactory, ReleasedItLeavesNoReceiverBehind) {
    Built f;
    // Weak pointers leave f.factory as the test's only owner, so the reset below really lets the
    // factory go. A reference cycle among its parts would keep one of them alive and fail the
    // checks.
    std::weak_ptr<Factory> released = f.buildAndRefresh();
    std::weak_ptr<TWMessageReceiver> visibility = f.factory->additionalPopoverElementVisibilityInteractor();
    std::weak_ptr<TWMessageReceiver> row = f.factory->systemsButtonsRowInteractor();
    f.factory.reset();
    EXPECT_TRUE(released.expired());
    EXPECT_TRUE(visibility.expired());
    EXPECT_TRUE(row.expired());
    // Uses both routes, region selection and value change, as a receiver could have been left
    // behind on either.
    f.host->sendRegionSelectionDidChange();
    f.host->change("kitpieceFocus", std::int64_t{3});
    EXPECT_EQ(f.host->calls(), Calls{}) << "nothing answers any more";
}

} // namespace

/*
 * Checks that building the piano's controls registers their receivers in a fixed order and writes
 * nothing, and that using a control writes the parameter it stands for. The tests build through
 * Built: build() stops before the first refresh, while buildAndRefresh() also brings the host's
 * values into the controls. After that, news arrives along two paths. The dispatcher carries
 * refreshes and value changes, and the host's region selection reloads the additional menu's items
 * and the toggle's visibility. Writes are read back as text from the host's call list, so the
 * expected strings hold both the parameter's name and its value.
 */
#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoEditorFactoryV2.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "editors/bass_keys_pads/AcousticPianoTestSupport.hpp"
#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoFactoryConfiguration.hpp"

namespace {

using namespace piano_test;
using namespace editor_test;
using Factory = TWAcousticPianoEditorFactoryV2;

// The piano's factory also takes the configuration its character's menus come from.
struct Built : BuiltFactory<Factory> {
    // The configuration gets the region's own host, so a character set on that host with
    // setPianoCharacter is the one the menus are made from.
    Built()
        : BuiltFactory(storeAcousticPianoRegion, [](PlayerRegion& r) {
              return Factory::make(r.host, r.dispatcher, r.pickerViewModel, r.factoryFactory->accessibilityFormatter(),
                                   std::make_shared<const TWAcousticPianoFactoryConfiguration>(r.host));
          }) {}
};

// Converts to the base pointer first, so that interactors of different types can be compared with
// the dispatcher's list. The raw pointer owns nothing; the factory held by the test keeps the
// interactors alive.
const TWMessageReceiver* receiver(const std::shared_ptr<TWMessageReceiver>& r) { return r.get(); }

// The whole list is compared, so a missing, additional or swapped receiver fails the test, not
// just a wrong first or last one.
TEST(TWAcousticPianoEditorFactory, RegistersTheHandsThenThePickerThenTheSliderAndTheMenus) {
    Built f;
    const auto factory = f.build();
    std::vector<const TWMessageReceiver*> expected{receiver(factory->leftHandMuteButtonInteractor()),
                                                   receiver(factory->rightHandMuteButtonInteractor())};
    // The picker contributes several receivers, which must stand together between the hand buttons
    // and the slider.
    append(expected, interactorsOf(factory->variationPicker()));
    // The list's type is spelled out because the interactors have different types and need one
    // common base. The popover toggle's visibility interactor is absent on purpose: it is
    // registered with the region selection dispatcher and does not take part in the value
    // dispatcher's order.
    for (const auto& r : std::initializer_list<std::shared_ptr<TWMessageReceiver>>{
             factory->noteRangeDualSliderInteractor(), factory->rightHandMelodicMovementMenuPickerInteractor(),
             factory->rightHandVoicingMenuPickerInteractor(), factory->leftHandPlayingStyleMenuPickerInteractor(),
             factory->leftHandVoicingMenuPickerInteractor(), factory->additionalMenuContentInteractor(),
             factory->graceNotesAmountInteractor(), factory->steadyEightsStateInteractor()})
        expected.push_back(r.get());
    EXPECT_EQ(f.dispatcher->order, expected);
    const auto& regionReceivers = factory->regionSelectionDispatcher()->receivers();
    // The additional menu is registered in both places: with the dispatcher for its parameter's
    // value, and here because a region selection can change its items.
    EXPECT_TRUE(regionReceivers.contains(factory->additionalMenuContentInteractor()));
    EXPECT_TRUE(regionReceivers.contains(factory->additionalPopoverElementVisibilityInteractor()));
    EXPECT_EQ(f.host->calls(), Calls{}) << "building writes nothing";
}

TEST(TWAcousticPianoEditorFactory, TheCharacterDependentControlsAreLoadedBeforeTheShellsRefresh) {
    // Uses build() without the refresh, so whatever the view models hold here was loaded while the
    // factory was being made.
    Built f;
    const auto factory = f.build();
    EXPECT_EQ(labels(*factory->additionalMenuContentViewModel()),
              (Labels{"Up", "Down", "Mixed", "Chords & Up", "Chords & Down", "Chords & Mixed"}));
    // Index 5 is the host's arpDirection value and stands for the sixth item, "Chords & Mixed".
    EXPECT_EQ(factory->additionalMenuContentViewModel()->selectedIndex.get(), 5);
    EXPECT_TRUE(factory->additionalPopoverElementVisibilityViewModel()->isOn.get());
    EXPECT_TRUE(labels(*factory->leftHandVoicingMenuPickerViewModel()).empty()) << "the others wait for the shell";
    // The host has the right hand on, as the next test shows after a refresh, so false here is the
    // state of a button that has not been told yet.
    EXPECT_FALSE(factory->rightHandMuteButtonViewModel()->state.get());
}

TEST(TWAcousticPianoEditorFactory, TheFirstRefreshShowsTheHostsValues) {
    Built f;
    const auto factory = f.buildAndRefresh();
    EXPECT_FALSE(factory->leftHandMuteButtonViewModel()->state.get());
    EXPECT_TRUE(factory->rightHandMuteButtonViewModel()->state.get());
    EXPECT_EQ(factory->leftHandMuteButtonViewModel()->symbol,
              (TWGlyphSymbolToggleViewModel::Symbol{"hand.raised.fill", "Left hand", false}));
    EXPECT_EQ(factory->rightHandMuteButtonViewModel()->symbol,
              (TWGlyphSymbolToggleViewModel::Symbol{"hand.raised.fill", "Right hand", true}));
    EXPECT_EQ(factory->noteRangeDualSliderViewModel()->lowerValue.get(), 20);
    EXPECT_EQ(factory->noteRangeDualSliderViewModel()->upperValue.get(), 70);
    // The index picks the item from the full list, but the label shown for the selection is the
    // item's short one: "Medium" for the entry "Medium Range".
    EXPECT_EQ(factory->rightHandMelodicMovementMenuPickerViewModel()->selectedIndex.get(), 2);
    EXPECT_EQ(factory->rightHandMelodicMovementMenuPickerViewModel()->selectedItemLabel.get(), "Medium");
    EXPECT_EQ(factory->rightHandVoicingMenuPickerViewModel()->selectedItemLabel.get(), "Full Chord");
    // This parameter starts at 1 where the menu's indices start at 0: a stored 3 gives index 3 - 1
    // = 2, "Moderate".
    EXPECT_EQ(factory->leftHandPlayingStyleMenuPickerViewModel()->selectedIndex.get(), 2) << "less the declared minimum";
    EXPECT_EQ(factory->leftHandPlayingStyleMenuPickerViewModel()->selectedItemLabel.get(), "Moderate");
    EXPECT_EQ(factory->leftHandVoicingMenuPickerViewModel()->selectedItemLabel.get(), "Add Octave");
    // The additional menu's items have no short label, so the full one is shown for the selection.
    EXPECT_EQ(factory->additionalMenuContentViewModel()->selectedItemLabel.get(), "Chords & Mixed");
    EXPECT_DOUBLE_EQ(factory->graceNotesAmountViewModel()->value.get(), 0.29);
    EXPECT_EQ(factory->graceNotesAmountViewModel()->maxValue, 1.0);
    EXPECT_TRUE(factory->steadyEightsStateViewModel()->isOn.get());
    EXPECT_EQ(factory->variationPicker().labelViewModel->label.get(), "2");
    // The single lane is enabled although the left hand is off, because the right hand plays.
    EXPECT_EQ(factory->variationPicker().patternViewModel->laneEnabledState.get(), std::vector<bool>{true});
    EXPECT_EQ(f.host->calls(), Calls{}) << "reading writes nothing";
}

// The toggles write the opposite of the host's value: the left hand is off and gets true, the
// right hand is on and gets false. The playing style adds its minimum back when writing, so
// picking index 0 writes 0 + 1 = 1, while the other menus write the index itself.
TEST(TWAcousticPianoEditorFactory, EachControlWritesItsOwnParameterOnce) {
    struct Case {
        const char* name;
        std::function<void(Factory&)> use;
        Calls calls;
    };
    const Case cases[] = {
        {"left hand", [](Factory& f) { f.leftHandMuteButtonInteractor()->toggle(); }, {"setValue(lowerEnabled, true)"}},
        {"right hand", [](Factory& f) { f.rightHandMuteButtonInteractor()->toggle(); }, {"setValue(upperEnabled, false)"}},
        {"movement menu", [](Factory& f) { f.rightHandMelodicMovementMenuPickerInteractor()->select(3); }, {"setValue(mComp, 3)"}},
        {"right-hand voicing", [](Factory& f) { f.rightHandVoicingMenuPickerInteractor()->select(7); },
         {"setValue(upperVoicingStyle, 7)"}},
        {"left-hand style, from its minimum", [](Factory& f) { f.leftHandPlayingStyleMenuPickerInteractor()->select(0); },
         {"setValue(lowerPlayingStyle, 1)"}},
        {"left-hand voicing", [](Factory& f) { f.leftHandVoicingMenuPickerInteractor()->select(3); },
         {"setValue(lowerVoicingStyle, 3)"}},
        {"arpeggio mode", [](Factory& f) { f.additionalMenuContentInteractor()->select(1); }, {"setValue(arpDirection, 1)"}},
        {"steady eighths", [](Factory& f) { f.steadyEightsStateInteractor()->toggle(); }, {"setValue(steady8th, false)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh region for each case keeps the call list down to one control's writes and the
        // starting values the same.
        Built f;
        c.use(*f.buildAndRefresh());
        EXPECT_EQ(f.host->calls(), c.calls);
    }
}

// The menu's value decides the title, the items, the selected index and the parameter together.
// ArpMode shows arpDirection's 5, Phrasing shows phrasing's 3, and a character without a value
// gets an empty configuration with no selection.
TEST(TWAcousticPianoEditorFactory, TheCharactersAdditionalMenuChoosesWhatTheMenuWritesAndOffers) {
    struct Case {
        std::optional<std::string> additionalMenu;
        TWControlConfiguration configuration;
        Labels items;
        std::optional<std::int64_t> selected;
        Calls pickSecond;
    };
    const Case cases[] = {
        {"ArpMode", {"Arpeggio Mode", "arpeggioMode", "BDE_086_ArpeggioModePopupMenu"},
         {"Up", "Down", "Mixed", "Chords & Up", "Chords & Down", "Chords & Mixed"}, 5, {"setValue(arpDirection, 1)"}},
        {"Phrasing", {"Phrasing", "phrasing", "BDE_081_PhrasingPopupMenu"}, {"Short", "Accentuated", "Medium", "Sustained"}, 3,
         {"setValue(phrasing, 1)"}},
        {std::nullopt, {}, {}, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.additionalMenu.value_or("none"));
        Built f;
        // Must come before the build, because the title and the parameter are taken from the
        // character at that moment and are not read again on a later selection.
        setPianoCharacter(*f.host, c.additionalMenu, std::nullopt);
        const auto factory = f.buildAndRefresh();
        EXPECT_EQ(factory->additionalMenuConfiguration(), c.configuration);
        EXPECT_EQ(labels(*factory->additionalMenuContentViewModel()), c.items);
        EXPECT_EQ(factory->additionalMenuContentViewModel()->selectedIndex.get(), c.selected);
        EXPECT_FALSE(factory->additionalPopoverElementVisibilityViewModel()->isOn.get());
        // Without items there is nothing to pick, and the expected call list for that case is
        // empty as well.
        if (!c.items.empty()) factory->additionalMenuContentInteractor()->select(1);
        EXPECT_EQ(f.host->calls(), c.pickSecond);
    }
}

// Follows one factory through two changes of character. The items and the toggle's visibility
// follow the region selection, whereas the title, the identifiers and the written parameter remain
// those read at build time.
TEST(TWAcousticPianoEditorFactory, ARegionSelectionReloadsTheAdditionalMenuAndTheToggleVisibilityButKeepsTheirIdentity) {
    Built f;
    const auto factory = f.buildAndRefresh();
    const auto configuration = factory->additionalMenuConfiguration();
    setPianoCharacter(*f.host, "Phrasing", std::nullopt);
    // A full refresh of values alone leaves the visibility as it was, even though the character no
    // longer offers the toggle.
    f.dispatcher->dispatchAllValuesDidChange();
    EXPECT_TRUE(factory->additionalPopoverElementVisibilityViewModel()->isOn.get()) << "the shell's refresh does not reach it";
    f.host->sendRegionSelectionDidChange();
    EXPECT_FALSE(factory->additionalPopoverElementVisibilityViewModel()->isOn.get());
    EXPECT_EQ(labels(*factory->additionalMenuContentViewModel()), (Labels{"Short", "Accentuated", "Medium", "Sustained"}));
    EXPECT_EQ(factory->additionalMenuContentViewModel()->selectedIndex.get(), std::nullopt)
        << "still the arpeggio parameter's value, 5, which none of the four items stands for";
    EXPECT_EQ(factory->additionalMenuConfiguration(), configuration) << "the title and identifiers stay as first read";
    // The items are now those of Phrasing, but a pick still goes to arpDirection, the parameter
    // the interactor was built with.
    factory->additionalMenuContentInteractor()->select(0);
    EXPECT_EQ(f.host->calls(), Calls{"setValue(arpDirection, 0)"});
    f.host->clearCalls();
    // Going back to the first character shows that the reload works in both directions: the toggle
    // returns and the menu has its six items again.
    setPianoCharacter(*f.host, "ArpMode", "SteadyEights");
    f.host->sendRegionSelectionDidChange();
    EXPECT_TRUE(factory->additionalPopoverElementVisibilityViewModel()->isOn.get());
    EXPECT_EQ(labels(*factory->additionalMenuContentViewModel()).size(), 6u);
}

TEST(TWAcousticPianoEditorFactory, ThePatternLaneIsEnabledWhileEitherHandPlays) {
    Built f;
    const auto factory = f.buildAndRefresh();
    const auto& lanes = factory->variationPicker().patternViewModel->laneEnabledState;
    struct Step {
        const char* parameter;
        bool value;
        bool enabled;
    };
    // The steps build on each other, starting with the left hand off and the right hand on.
    // Turning the right hand off leaves neither playing and disables the lane; the left hand then
    // enables it. With both on, the left hand can stop without effect, until the right hand's stop
    // disables the lane again.
    const Step steps[] = {{"upperEnabled", false, false}, {"lowerEnabled", true, true}, {"upperEnabled", true, true},
                          {"lowerEnabled", false, true}, {"upperEnabled", false, false}};
    for (const auto& step : steps) {
        f.host->change(step.parameter, step.value);
        EXPECT_EQ(lanes.get(), std::vector<bool>{step.enabled}) << step.parameter << " " << step.value;
    }
}

TEST(TWAcousticPianoEditorFactory, AHandToggleShowsItsNewStateOnlyOnceTheHostReportsIt) {
    Built f;
    // In this mode the host takes the write at once but holds back its announcement until the
    // flush, which separates the two moments the test looks at.
    f.host->setAnnouncementMode(sample_host::AnnouncementMode::deferred);
    const auto factory = f.buildAndRefresh();
    factory->leftHandMuteButtonInteractor()->toggle();
    EXPECT_EQ(f.host->calls(), Calls{"setValue(lowerEnabled, true)"});
    // The button's state comes from the host's report and not from the click, so it is still off
    // although the write has been made.
    EXPECT_FALSE(factory->leftHandMuteButtonViewModel()->state.get());
    f.host->flushAnnouncements();
    EXPECT_TRUE(factory->leftHandMuteButtonViewModel()->state.get());
}

TEST(TWAcousticPianoEditorFactory, ReleasedItLeavesNoReceiverBehind) {
    Built f;
    // Only weak pointers are taken, so f.factory holds the last strong reference once this
    // statement ends. Were a dispatcher to own a receiver, the expiry checks below would fail
    // after the reset.
    std::weak_ptr<Factory> released = f.buildAndRefresh();
    std::weak_ptr<TWMessageReceiver> visibility = f.factory->additionalPopoverElementVisibilityInteractor();
    std::weak_ptr<TWMessageReceiver> menu = f.factory->additionalMenuContentInteractor();
    f.factory.reset();
    EXPECT_TRUE(released.expired());
    EXPECT_TRUE(visibility.expired());
    EXPECT_TRUE(menu.expired());
    // Both message paths are used once more after the release, to show that neither one leads to a
    // write from the former controls.
    f.host->sendRegionSelectionDidChange();
    f.host->change("lowerEnabled", true);
    EXPECT_EQ(f.host->calls(), Calls{}) << "nothing answers any more";
}

} // namespace

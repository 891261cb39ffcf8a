/*
 * Exercises the electric bass editor factory without any views: a test host holds a bass region,
 * the factory is built over it, and the tests compare interactors, view models and the calls the
 * host recorded. Building reads only the melody menu; the other controls take their values when
 * the dispatcher announces that all values changed, so tests that need those values use
 * buildAndRefresh. Host changes, region selections and gestures go in, view model values and
 * recorded calls come out. Characters that affect titles or additional controls have to be set
 * before building, because the factory keeps its first answers.
 */
#include "editors/bass_keys_pads/electric_bass/TWElectricBassEditorFactoryV2.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "editors/bass_keys_pads/ElectricBassTestSupport.hpp"

namespace {

using namespace bass_test;
using namespace editor_test;
using Factory = TWElectricBassEditorFactoryV2;

// Hands the base the function that stores the region. The melody menu is filled by build() alone,
// so the region has to be on the host by then.
struct Built : BuiltFactory<Factory> {
    Built() : BuiltFactory(storeElectricBassRegion) {}
};

// Compares the complete registration order, so a control that is left out, moved or registered
// twice fails here. The picker's interactors count as one leading block, however many there are.
TEST(TWElectricBassEditorFactory, RegistersThePickerFirstThenTheControlsInTheirOrder) {
    Built f;
    const auto factory = f.build();
    auto expected = interactorsOf(factory->variationPicker());
    // The element type is spelled out because the interactors have different types, from which a
    // braced list cannot deduce a common one. The factory held above keeps the objects behind
    // these raw pointers alive.
    for (const TWMessageReceiver* control : std::initializer_list<const TWMessageReceiver*>{
             factory->melodyMenuPickerInteractor().get(), factory->octavesMenuPickerInteractor().get(),
             factory->phrasingMenuPickerInteractor().get(), factory->lowestNoteSliderInteractor().get(),
             factory->muteGradeSliderInteractor().get(), factory->dynamicMuteToggleInteractor().get(),
             factory->deadNotesSliderInteractor().get(), factory->pickupHitsToggleInteractor().get(),
             factory->slidesAmountInteractor().get(), factory->autoRootToggleInteractor().get(),
             factory->additionalControl1Interactor().get(), factory->additionalControl2Interactor().get()})
        expected.push_back(control);
    EXPECT_EQ(f.dispatcher->order, expected);
    // This dispatcher belongs to the factory and is separate from the shell's in f.dispatcher.
    // Containment and a count of one together show that the melody menu is its sole receiver.
    const auto& ownReceivers = factory->regionSelectionDispatcher()->receivers();
    EXPECT_TRUE(ownReceivers.contains(factory->melodyMenuPickerInteractor()));
    EXPECT_EQ(ownReceivers.count(), 1u) << "only the melody menu follows region selections";
    EXPECT_EQ(f.host->calls(), Calls{}) << "building writes nothing";
}

TEST(TWElectricBassEditorFactory, TheMelodyMenuIsReadAtOnceAndTheOthersAtTheShellsRefresh) {
    Built f;
    const auto factory = f.build();
    EXPECT_EQ(labels(*factory->melodyMenuPickerViewModel()), (Labels{"Root Only", "Some Notes", "Groove 1", "Groove 2"}));
    EXPECT_EQ(factory->melodyMenuPickerViewModel()->selectedIndex.get(), 1);
    EXPECT_TRUE(factory->octavesMenuPickerViewModel()->items.get().empty()) << "not before the shell's refresh";
    // The stored value is on, as the check after the refresh shows, so off here means that the
    // host has not been read yet.
    EXPECT_FALSE(factory->autoRootToggleViewModel()->isOn.get());

    // Plays the part of the shell's refresh. From here on the view models hold the region's values
    // instead of their initial ones.
    f.dispatcher->dispatchAllValuesDidChange();
    EXPECT_EQ(labels(*factory->octavesMenuPickerViewModel()), (Labels{"None", "Some", "More"}));
    EXPECT_EQ(factory->octavesMenuPickerViewModel()->selectedIndex.get(), 1);
    EXPECT_EQ(labels(*factory->phrasingMenuPickerViewModel()), (Labels{"Short", "Medium", "Long"}));
    EXPECT_EQ(factory->phrasingMenuPickerViewModel()->selectedIndex.get(), 2);
    EXPECT_EQ(factory->lowestNoteSliderViewModel()->value.get(), 28.0);
    EXPECT_EQ(factory->lowestNoteSliderViewModel()->minValue, 20.0);
    EXPECT_EQ(factory->lowestNoteSliderViewModel()->maxValue, 60.0);
    EXPECT_EQ(factory->muteGradeSliderViewModel()->value.get(), 3);
    EXPECT_TRUE(factory->dynamicMuteToggleViewModel()->isOn.get());
    EXPECT_EQ(factory->deadNotesSliderViewModel()->value.get(), 30.0);
    EXPECT_FALSE(factory->pickupHitsToggleViewModel()->isOn.get());
    EXPECT_EQ(factory->slidesAmountViewModel()->value.get(), 60.0);
    EXPECT_TRUE(factory->autoRootToggleViewModel()->isOn.get());
    // The character decides what the additional controls stand for: with the stored one the first
    // is bound to doubleStops and the second to layBackSyncopes.
    EXPECT_EQ(factory->additionalControl1ViewModel()->value.get(), 4) << "double stops";
    EXPECT_EQ(factory->additionalControl2ViewModel()->value.get(), 7) << "laid back";
    EXPECT_EQ(factory->variationPicker().labelViewModel->label.get(), "3");
    EXPECT_EQ(f.host->calls(), Calls{}) << "reading writes nothing";
}

// Menus and toggles write with a single call, whereas a drag is enclosed in startEditing and
// endEditing so that the host sees one edit. The comparison covers the whole list, so an extra
// write or a missing bracket fails too.
TEST(TWElectricBassEditorFactory, EachControlWritesItsOwnParameter) {
    struct Case {
        const char* name;
        std::function<void(Factory&)> use;
        Calls calls;
    };
    // The chosen values differ from the stored ones, so each write is a real change: the melody
    // goes from 1 to 3, the lowest note from 28 to 40, and the toggles to the opposite of what the
    // region holds.
    const Case cases[] = {
        {"melody", [](Factory& f) { f.melodyMenuPickerInteractor()->select(3); }, {"setValue(mComp, 3)"}},
        {"octaves", [](Factory& f) { f.octavesMenuPickerInteractor()->select(0); }, {"setValue(oRange, 0)"}},
        {"phrasing", [](Factory& f) { f.phrasingMenuPickerInteractor()->select(1); }, {"setValue(phrasing, 1)"}},
        {"lowest note", [](Factory& f) { drag(*f.lowestNoteSliderViewModel(), 40.0); },
         {"startEditing", "setValue(lowestNote, 40)", "endEditing"}},
        {"mute offset", [](Factory& f) { drag(*f.muteGradeSliderViewModel(), std::int64_t{5}); },
         {"startEditing", "setValue(muteGradeOffset, 5)", "endEditing"}},
        {"dynamic mute", [](Factory& f) { f.dynamicMuteToggleInteractor()->toggle(); }, {"setValue(dynamicMute, false)"}},
        {"dead notes", [](Factory& f) { drag(*f.deadNotesSliderViewModel(), 55.0); },
         {"startEditing", "setValue(deadNotes, 55)", "endEditing"}},
        {"pickup hits", [](Factory& f) { f.pickupHitsToggleInteractor()->toggle(); }, {"setValue(pickupHits, true)"}},
        {"slides", [](Factory& f) { drag(*f.slidesAmountViewModel(), 10.0); },
         {"startEditing", "setValue(slidesAmount, 10)", "endEditing"}},
        {"align root", [](Factory& f) { f.autoRootToggleInteractor()->toggle(); }, {"setValue(autoRoot, false)"}},
        {"first additional control", [](Factory& f) { drag(*f.additionalControl1ViewModel(), std::int64_t{9}); },
         {"startEditing", "setValue(doubleStops, 9)", "endEditing"}},
        {"second additional control", [](Factory& f) { drag(*f.additionalControl2ViewModel(), std::int64_t{1}); },
         {"startEditing", "setValue(layBackSyncopes, 1)", "endEditing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case keeps the calls of one control out of the next one's list.
        Built f;
        c.use(*f.buildAndRefresh());
        EXPECT_EQ(f.host->calls(), c.calls);
    }
}

TEST(TWElectricBassEditorFactory, TheMelodyMenuFollowsItsParameterAndTheCharactersOptions) {
    Built f;
    const auto factory = f.buildAndRefresh();
    const auto& melody = factory->melodyMenuPickerViewModel();
    // Reaches the menu as a parameter change, without a region selection; index 3 is then the
    // fourth option, "Groove 2".
    f.host->change("mComp", std::int64_t{3});
    EXPECT_EQ(melody->selectedIndex.get(), 3);
    EXPECT_EQ(melody->selectedItemLabel.get(), "Groove 2");

    // A new character without a parameter change: the same value names another option.
    setBassCharacter(*f.host, bassCharacter([](BassCharacter& c) {
                         // The options are stored as raw names and listed by title in their stored
                         // order. The index stays 3, so the label below it goes from "Groove 2" to
                         // "Groove 3".
                         c.melodyOptions = base::AnyValue(base::AnyValue::List{base::AnyValue("MostNotes"), base::AnyValue("MoreNotes"),
                                                                               base::AnyValue("Groove4"), base::AnyValue("Groove3")});
                     }));
    f.host->sendRegionSelectionDidChange();
    EXPECT_EQ(labels(*melody), (Labels{"Most Notes", "More Notes", "Groove 4", "Groove 3"}));
    EXPECT_EQ(melody->selectedItemLabel.get(), "Groove 3");
    EXPECT_TRUE(factory->octavesMenuPickerViewModel()->selectedIndex.get() == 1) << "the others wait for the shell";
}

TEST(TWElectricBassEditorFactory, AdditionalControlsWithoutAKnownNameAreBoundToNoParameter) {
    struct Case {
        const char* name;
        std::optional<base::AnyValue> first, second;
        std::string firstParameter, secondParameter;
    };
    // An unknown name counts as no control. A second control does not move up when the first is
    // absent, and one name used twice binds both controls to the same parameter.
    const Case cases[] = {
        {"unknown first", base::AnyValue("Tremolo"), base::AnyValue("BuzzTrills"), "", "buzzTrills"},
        {"only the second", std::nullopt, base::AnyValue("Bluesyness"), "", "bluesyness"},
        {"neither", std::nullopt, std::nullopt, "", ""},
        {"the same twice", base::AnyValue("DoubleStops"), base::AnyValue("DoubleStops"), "doubleStops", "doubleStops"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Built f;
        // The character has to be in place before the build, because the configurations are kept
        // once they have been answered.
        setBassCharacter(*f.host, bassCharacter([&c](BassCharacter& character) {
                             character.additionalControl1 = c.first;
                             character.additionalControl2 = c.second;
                         }));
        const auto factory = f.buildAndRefresh();
        EXPECT_EQ(factory->additionalControl1Configuration().has_value(), !c.firstParameter.empty());
        EXPECT_EQ(factory->additionalControl2Configuration().has_value(), !c.secondParameter.empty());
        const auto parameters = [](const TWMessageReceiver& r) { return r.supportedValueDidChangeParameterIDs(); };
        // Both interactors are dereferenced in each case, so they must exist even where the
        // configuration is absent.
        EXPECT_EQ(parameters(*factory->additionalControl1Interactor()), TWParameterIDSet{c.firstParameter});
        EXPECT_EQ(parameters(*factory->additionalControl2Interactor()), TWParameterIDSet{c.secondParameter});
        if (c.firstParameter.empty()) {
            EXPECT_EQ(factory->additionalControl1ViewModel()->value.get(), 0) << "nothing read";
        }
    }
}

// Muting is derived from the character at each call, while the toggle's title and the
// configurations stay as first answered. A changed character therefore needs a new factory before
// its titles show.
TEST(TWElectricBassEditorFactory, MutingIsAskedAfreshWhileTitlesAndConfigurationsAreKept) {
    Built f;
    const auto factory = f.buildAndRefresh();
    EXPECT_TRUE(factory->isMutingEnabled());
    EXPECT_EQ(factory->pickupHitsToggleLabel(), "Slaps");

    // A factory built over this character would title the toggle "Pickup Hits" and have no first
    // additional control. The existing one keeps "Slaps" and "Double Stops".
    setBassCharacter(*f.host, bassCharacter([](BassCharacter& c) {
                         c.mutingDisabled = base::AnyValue(true);
                         c.pickupHitsType = std::nullopt;
                         c.additionalControl1 = std::nullopt;
                     }));
    f.host->sendRegionSelectionDidChange();
    EXPECT_FALSE(factory->isMutingEnabled());
    EXPECT_EQ(factory->pickupHitsToggleLabel(), "Slaps") << "the first answer";
    ASSERT_TRUE(factory->additionalControl1Configuration()) << "the first answer";
    EXPECT_EQ(factory->additionalControl1Configuration()->title, "Double Stops");
}

TEST(TWElectricBassEditorFactory, ReleasedItLeavesNoReceiverBehind) {
    Built f;
    // Held weakly, so that f.factory is the last owner once the returned pointer is gone. A
    // reference cycle between the factory and its interactors or observer would keep these
    // pointers from expiring after the reset.
    std::weak_ptr<Factory> released = f.buildAndRefresh();
    std::weak_ptr<TWMessageReceiver> melody = f.factory->melodyMenuPickerInteractor();
    std::weak_ptr<TWRegionSelectionChangeObserver> observer = f.factory->regionSelectionObserver();
    f.factory.reset();
    EXPECT_TRUE(released.expired());
    EXPECT_TRUE(melody.expired());
    EXPECT_TRUE(observer.expired());
    // Region selections and parameter changes are the two events the melody menu answered while
    // the factory lived, so both are sent again after its release.
    f.host->sendRegionSelectionDidChange();
    f.host->change("mComp", std::int64_t{2});
    EXPECT_EQ(f.host->calls(), Calls{}) << "nothing answers any more";
}

} // namespace

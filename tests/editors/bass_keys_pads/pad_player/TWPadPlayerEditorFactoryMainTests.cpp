/*
 * Checks how the factory behind the pad player's main page joins its controls to host parameters,
 * in both directions. Built makes the factory over a host and a dispatcher that record what
 * reaches them; until a refresh delivers the host's values, the view models hold placeholders. The
 * tests read what is shown from the view models, act through interactors or slider actions, and
 * compare the host's recorded calls with exact strings. A menu works with positions counted from
 * 0, which differ from the host's value when the parameter starts elsewhere. The closing tests
 * release the factory while pointers to its parts remain, so they depend on who owns what.
 */
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorFactoryMain.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "editors/bass_keys_pads/pad_player/PadPlayerTestSupport.hpp"

namespace {

using namespace pad_test;
using editor_test::labels;
using Factory = TWPadPlayerEditorFactoryMain;
using Configuration = TWPadPlayerEditorFactoryMainConfiguration;
using Boundary = TWDualSliderBoundary;
using DualAction = Factory::NoteRangeViewModel::DualSliderAction;
using SliderAction = Factory::SliderViewModel::SliderAction;

// The main factory takes no page picker, and the configuration of the player it serves.
struct Built : PadRegion {
    // The returned pointer is a second owner beside the member. A test that wants the factory
    // destroyed must therefore ignore the return value and reset the member, as the two release
    // tests do.
    std::shared_ptr<Factory> build(Configuration configuration = Configuration::padPlayer()) {
        factory = Factory::make(host, dispatcher, factoryFactory->accessibilityFormatter(), std::move(configuration));
        return factory;
    }
    // Building has to come first: the refresh reaches the interactors through the dispatcher,
    // where they are registered while the factory is being made.
    std::shared_ptr<Factory> buildAndRefresh(Configuration configuration = Configuration::padPlayer()) {
        build(std::move(configuration));
        refresh();
        return factory;
    }
    std::shared_ptr<Factory> factory;
};

// The order is part of the contract, and it is not the order of the screen or of the parameter
// list: the right-hand voicing comes before the left one, and note length before note start.
// Receivers are compared by address, so two of the same type cannot be swapped unnoticed.
TEST(TWPadPlayerEditorFactoryMain, RegistersItsEightInteractorsInOrderAndReadsNothing) {
    Built f;
    const auto factory = f.build();
    const std::vector<const TWMessageReceiver*> expected{
        factory->leftHandMuteButtonInteractor().get(),        factory->rightHandMuteButtonInteractor().get(),
        factory->noteRangeDualSliderInteractor().get(),       factory->rightHandVoicingMenuPickerInteractor().get(),
        factory->leftHandVoicingMenuPickerInteractor().get(), factory->tieNotesMenuPickerInteractor().get(),
        factory->noteLengthSliderInteractor().get(),          factory->noteStartOffsetSliderInteractor().get(),
    };
    EXPECT_EQ(f.dispatcher->order, expected);
    EXPECT_EQ(f.host->calls(), Calls{}) << "building writes nothing";
    // The placeholders stand until the caller's all-values message.
    EXPECT_FALSE(factory->rightHandMuteButtonViewModel()->state.get());
    // These 100s are placeholders. After a refresh from this host the same fields read 72 and 96,
    // so a test that expects real values has to refresh first.
    EXPECT_EQ(factory->noteRangeDualSliderViewModel()->upperValue.get(), 100);
    EXPECT_EQ(factory->noteRangeDualSliderViewModel()->maxValue, 100);
    EXPECT_TRUE(factory->tieNotesMenuPickerViewModel()->items.get().empty());
    EXPECT_EQ(factory->noteLengthSliderViewModel()->value.get(), 0.0);
}

// Shared pointers compare by address, so equality here means the factory hands out the very view
// model its interactor updates. A getter that made a new one would return a control that no host
// message reaches.
TEST(TWPadPlayerEditorFactoryMain, EachMemberIsMadeOnceAndKept) {
    Built f;
    const auto factory = f.build();
    EXPECT_EQ(factory->leftHandMuteButtonViewModel(), factory->leftHandMuteButtonInteractor()->viewModel());
    EXPECT_EQ(factory->rightHandMuteButtonViewModel(), factory->rightHandMuteButtonInteractor()->viewModel());
    EXPECT_EQ(factory->noteRangeDualSliderViewModel(), factory->noteRangeDualSliderInteractor()->viewModel());
    EXPECT_EQ(factory->rightHandVoicingMenuPickerViewModel(), factory->rightHandVoicingMenuPickerInteractor()->viewModel());
    EXPECT_EQ(factory->leftHandVoicingMenuPickerViewModel(), factory->leftHandVoicingMenuPickerInteractor()->viewModel());
    EXPECT_EQ(factory->tieNotesMenuPickerViewModel(), factory->tieNotesMenuPickerInteractor()->viewModel());
    EXPECT_NE(factory->rightHandVoicingMenuPickerViewModel(), factory->leftHandVoicingMenuPickerViewModel());
    EXPECT_NE(factory->noteStartOffsetSliderViewModel(), factory->noteLengthSliderViewModel());
    // An interactor registers when it is made, so a getter that built one on demand would push
    // this count above eight.
    EXPECT_EQ(f.dispatcher->order.size(), 8u) << "reading the members registers nothing more";
}

// The symbols are fixed when the factory is built, so no refresh is needed. Only the spoken label
// and the mirroring flag differ between the hands.
TEST(TWPadPlayerEditorFactoryMain, BothHandsShowTheSameSymbolTheRightOneMirrored) {
    Built f;
    const auto factory = f.build();
    EXPECT_EQ(factory->handGlyphName(), "hand.raised.fill");
    using Symbol = TWGlyphSymbolToggleViewModel::Symbol;
    EXPECT_EQ(factory->leftHandMuteButtonViewModel()->symbol, (Symbol{"hand.raised.fill", "Left hand", false}));
    EXPECT_EQ(factory->rightHandMuteButtonViewModel()->symbol, (Symbol{"hand.raised.fill", "Right hand", true}));
}

TEST(TWPadPlayerEditorFactoryMain, TheFirstRefreshShowsTheHostsValuesAndRanges) {
    Built f;
    const auto factory = f.buildAndRefresh();
    EXPECT_FALSE(factory->leftHandMuteButtonViewModel()->state.get());
    EXPECT_TRUE(factory->rightHandMuteButtonViewModel()->state.get());
    const auto& range = *factory->noteRangeDualSliderViewModel();
    EXPECT_EQ(range.lowerValue.get(), 36);
    EXPECT_EQ(range.upperValue.get(), 72);
    EXPECT_EQ(range.minValue, 24);
    EXPECT_EQ(range.maxValue, 96);
    // The host's range is 24 to 96, a span of 72. The lower end gives (36 - 24) / 72 = 16.7%,
    // spoken as 17%, and the upper end (72 - 24) / 72 = 66.7%, spoken as 67%.
    EXPECT_EQ(range.accessibilityLowerValue, "17%") << "a sixth of the way: the percent formatter is the factory's";
    EXPECT_EQ(range.accessibilityUpperValue, "67%");
    EXPECT_EQ(factory->noteStartOffsetSliderViewModel()->value.get(), 10.0);
    EXPECT_EQ(factory->noteStartOffsetSliderViewModel()->minValue, -50.0);
    EXPECT_EQ(factory->noteLengthSliderViewModel()->value.get(), 25.0);
    EXPECT_EQ(factory->noteLengthSliderViewModel()->maxValue, 50.0);
    EXPECT_EQ(f.host->calls(), Calls{}) << "reading writes nothing";
}

// What a menu shows for a host value: its closed title and the help identifier of its entry.
TEST(TWPadPlayerEditorFactoryMain, EachMenuShowsItsEntryForTheHostsValue) {
    enum class Menu { rightHand, leftHand, tieNotes };
    struct Case {
        Menu menu;
        std::int64_t hostValue;
        // The position in the list, counted from 0, or empty when the host's value matches no
        // entry. For the right hand it is the value minus 1: 3 gives 2, while 0 gives -1 and 11
        // gives 10, both outside the ten entries, so nothing is selected and the title is blank.
        std::optional<std::int64_t> selected;
        const char* shown;
        // Compared only when an entry is selected; the rows without a selection leave it blank
        // because there is no entry to look up.
        const char* entryHelp;
    };
    const Case cases[] = {
        // The right-hand voicing counts from its declared minimum 1; closed, it shows the short label.
        {Menu::rightHand, 1, 0, "1 Voice", ""},
        {Menu::rightHand, 3, 2, "2 Voice (FI)", ""},
        {Menu::rightHand, 4, 3, "2 Voice (CT)", ""},
        {Menu::rightHand, 5, 4, "3 Voice (CT)", ""},
        {Menu::rightHand, 6, 5, "3 Voice Wide", ""},
        {Menu::rightHand, 8, 7, "Full Chord (FI)", ""},
        {Menu::rightHand, 10, 9, "Stacked (FI)", ""},
        {Menu::rightHand, 0, std::nullopt, "", ""},
        {Menu::rightHand, 11, std::nullopt, "", ""},
        {Menu::leftHand, 0, 0, "Root Only", "BDE_060_LeftHandVoicingBasic"},
        {Menu::leftHand, 1, 1, "Add Octave", "BDE_061_LeftHandVoicingOctave"},
        {Menu::leftHand, 2, 2, "Add Fifth", "BDE_062_LeftHandVoicingFifth"},
        {Menu::leftHand, 3, 3, "Add Fifth & Oct", "BDE_063_LeftHandVoicingTriad"},
        {Menu::tieNotes, 0, 0, "Off", ""},
        {Menu::tieNotes, 2, 2, "Left Hand", ""},
        {Menu::tieNotes, 3, 3, "Right+Left Hand", ""},
        {Menu::tieNotes, 4, std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.menu)) + " at " + std::to_string(c.hostValue));
        Built f;
        // The same number goes to all three parameters, so a row needs no parameter name. It may
        // be out of range for the two menus the row does not look at, which does no harm because
        // their state is not checked.
        f.host->store("upperVoicingStyle", c.hostValue);
        f.host->store("lowerVoicingStyle", c.hostValue);
        f.host->store("tieNotes", c.hostValue);
        const auto factory = f.buildAndRefresh();
        const auto& menu = c.menu == Menu::rightHand  ? *factory->rightHandVoicingMenuPickerViewModel()
                           : c.menu == Menu::leftHand ? *factory->leftHandVoicingMenuPickerViewModel()
                                                      : *factory->tieNotesMenuPickerViewModel();
        EXPECT_EQ(menu.selectedIndex.get(), c.selected);
        EXPECT_EQ(menu.selectedItemLabel.get(), c.shown);
        // Guards the dereference of an empty optional. The lookup uses at, so a list shorter than
        // expected throws instead of reading past its end.
        if (c.selected) {
            EXPECT_EQ(menu.items.get().at(std::size_t(*c.selected)).hintcardIdentifier, c.entryHelp);
        }
    }
}

// These are the long labels of the open list. The closed title can differ: the third right-hand
// entry is listed as "2 Voice (Fixed Interval)" but closes to "2 Voice (FI)", and "Root & Octave"
// closes to "Add Octave".
TEST(TWPadPlayerEditorFactoryMain, TheMenusListTheConfigurationsEntriesInOrder) {
    Built f;
    const auto factory = f.buildAndRefresh();
    EXPECT_EQ(labels(*factory->rightHandVoicingMenuPickerViewModel()),
              (std::vector<std::string>{"1 Voice", "2 Voice", "2 Voice (Fixed Interval)", "2 Voice (Common Tone)",
                                        "3 Voice (Common Tone)", "3 Voice Wide", "Full Chord",
                                        "Full Chord (Fixed Inversion)", "Stacked", "Stacked (Fixed Inversion)"}));
    EXPECT_EQ(labels(*factory->leftHandVoicingMenuPickerViewModel()),
              (std::vector<std::string>{"Root Only", "Root & Octave", "Root & Fifth", "Root, Fifth & Octave"}));
    EXPECT_EQ(labels(*factory->tieNotesMenuPickerViewModel()),
              (std::vector<std::string>{"Off", "Right Hand", "Left Hand", "Right+Left Hand"}));
}

TEST(TWPadPlayerEditorFactoryMain, EachControlWritesItsOwnParameter) {
    struct Case {
        const char* name;
        std::function<void(Factory&)> use;
        // The complete list of calls, in order. An extra write, or a write to a neighbouring
        // parameter, fails the row just as a missing one does.
        Calls calls;
    };
    // Selecting takes a list position and writes a host value. Position 2 of the right-hand
    // voicing is written as 2 + 1 = 3, since that parameter starts at 1, while position 3 of the
    // left-hand voicing is written as 3 unchanged.
    const Case cases[] = {
        {"left hand", [](Factory& f) { f.leftHandMuteButtonInteractor()->toggle(); }, {"setValue(lowerEnabled, true)"}},
        {"right hand", [](Factory& f) { f.rightHandMuteButtonInteractor()->toggle(); }, {"setValue(upperEnabled, false)"}},
        {"right-hand voicing, third entry", [](Factory& f) { f.rightHandVoicingMenuPickerInteractor()->select(2); },
         {"setValue(upperVoicingStyle, 3)"}},
        {"left-hand voicing", [](Factory& f) { f.leftHandVoicingMenuPickerInteractor()->select(3); },
         {"setValue(lowerVoicingStyle, 3)"}},
        {"tie notes", [](Factory& f) { f.tieNotesMenuPickerInteractor()->select(0); }, {"setValue(tieNotes, 0)"}},
        {"left end of the range",
         [](Factory& f) {
             const auto& action = f.noteRangeDualSliderViewModel()->sliderAction;
             // A drag is three actions, and the boundary is passed with each of them. The boundary
             // decides which parameter is written: the lower end goes to lowerPosition and leaves
             // upperPosition alone.
             action(DualAction::startEditing(Boundary::lower));
             action(DualAction::setValue(30, Boundary::lower));
             action(DualAction::endEditing(Boundary::lower));
         },
         {"startEditing", "setValue(lowerPosition, 30)", "endEditing"}},
        {"right end of the range",
         [](Factory& f) {
             const auto& action = f.noteRangeDualSliderViewModel()->sliderAction;
             action(DualAction::startEditing(Boundary::upper));
             action(DualAction::setValue(80, Boundary::upper));
             action(DualAction::endEditing(Boundary::upper));
         },
         {"startEditing", "setValue(upperPosition, 80)", "endEditing"}},
        {"note start",
         [](Factory& f) {
             const auto& action = f.noteStartOffsetSliderViewModel()->sliderAction;
             action(SliderAction::startEditing());
             action(SliderAction::setValue(-20));
             action(SliderAction::endEditing());
         },
         {"startEditing", "setValue(noteStartOffset, -20)", "endEditing"}},
        {"note length",
         [](Factory& f) {
             const auto& action = f.noteLengthSliderViewModel()->sliderAction;
             action(SliderAction::startEditing());
             // A fraction on purpose: it must arrive at the host as 5.5, without being rounded to
             // a whole step.
             action(SliderAction::setValue(5.5));
             action(SliderAction::endEditing());
         },
         {"startEditing", "setValue(noteLengthOffset, 5.5)", "endEditing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Built f;
        // Building and refreshing write nothing, so the recorded calls come from the use alone.
        // The fixture's member keeps the factory alive once the returned pointer is gone.
        c.use(*f.buildAndRefresh());
        EXPECT_EQ(f.host->calls(), c.calls);
    }
}

TEST(TWPadPlayerEditorFactoryMain, AnAnnouncedValueReachesOnlyItsControl) {
    Built f;
    const auto factory = f.buildAndRefresh();
    factory->rightHandVoicingMenuPickerInteractor()->select(2);
    EXPECT_EQ(factory->rightHandVoicingMenuPickerViewModel()->selectedItemLabel.get(), "2 Voice (FI)");
    // Unlike store, which sets a value quietly, change also announces it, so the control follows
    // without a full refresh.
    f.host->change("tieNotes", std::int64_t{2});
    EXPECT_EQ(factory->tieNotesMenuPickerViewModel()->selectedItemLabel.get(), "Left Hand");
    f.host->change("lowerEnabled", true);
    EXPECT_TRUE(factory->leftHandMuteButtonViewModel()->state.get());
    EXPECT_TRUE(factory->rightHandMuteButtonViewModel()->state.get());
    f.host->change("upperPosition", std::int64_t{90});
    EXPECT_EQ(factory->noteRangeDualSliderViewModel()->upperValue.get(), 90);
    EXPECT_EQ(factory->noteRangeDualSliderViewModel()->lowerValue.get(), 36);
    f.host->change("noteLengthOffset", -12.5);
    EXPECT_EQ(factory->noteLengthSliderViewModel()->value.get(), -12.5);
    // Note length has just moved to -12.5. Its neighbour still showing 10 proves that the
    // announcement was matched by parameter and not sent to both sliders.
    EXPECT_EQ(factory->noteStartOffsetSliderViewModel()->value.get(), 10.0);
}

// Three kinds of unusable value are tried: a string where a Bool belongs, a fraction where a whole
// number belongs, and no value at all. In each case the control keeps what it last showed.
TEST(TWPadPlayerEditorFactoryMain, UnusableHostValuesLeaveTheControlsAsTheyAre) {
    Built f;
    const auto factory = f.buildAndRefresh();
    f.host->change("upperEnabled", std::string("yes"));
    EXPECT_TRUE(factory->rightHandMuteButtonViewModel()->state.get());
    f.host->change("tieNotes", 1.5);
    EXPECT_EQ(factory->tieNotesMenuPickerViewModel()->selectedItemLabel.get(), "Right Hand");
    f.host->erase("lowerVoicingStyle");
    f.dispatcher->dispatchAllValuesDidChange();
    EXPECT_EQ(factory->leftHandVoicingMenuPickerViewModel()->selectedItemLabel.get(), "Add Fifth");
    f.host->clearCalls();
    // The button still shows on, yet toggling writes nothing. It negates the host's value and not
    // the displayed state, and the host now holds the string "yes".
    factory->rightHandMuteButtonInteractor()->toggle();
    EXPECT_EQ(f.host->calls(), Calls{}) << "no Bool to negate";
}

// Another player's configuration: the factory binds its parameters and lists, nothing of the pad player's.
TEST(TWPadPlayerEditorFactoryMain, BindsWhateverConfigurationItIsGiven) {
    Built f;
    const Configuration other{
        .rightHandVoicingMenuPickerItems = {{"Wide", std::nullopt, ""}, {"Narrow", "Nar", ""}},
        .leftHandVoicingMenuPickerItems = {{"Bass", std::nullopt, "BDE_001_Bass"}},
        .tieNotesMenuPickerItems = {},
        .parameterIDs = {"padL", "padU", "padLow", "padHigh", "padUV", "padLV", "padTie", "padStart", "padLength"},
    };
    f.host->store("padU", true);
    // This parameter gets a value but no declared minimum in this test, so positions count from 0:
    // the value 1 selects the second entry, whose short label is "Nar". With the pad player's own
    // parameter the same 1 would select the first entry.
    f.host->store("padUV", std::int64_t{1});
    f.host->store("padHigh", std::int64_t{64});
    const auto factory = f.buildAndRefresh(other);
    EXPECT_EQ(factory->configuration(), other);
    EXPECT_TRUE(factory->rightHandMuteButtonViewModel()->state.get());
    EXPECT_EQ(factory->rightHandVoicingMenuPickerViewModel()->selectedItemLabel.get(), "Nar");
    EXPECT_EQ(factory->leftHandVoicingMenuPickerViewModel()->items.get().size(), 1u);
    EXPECT_TRUE(factory->tieNotesMenuPickerViewModel()->items.get().empty());
    EXPECT_EQ(factory->noteRangeDualSliderViewModel()->upperValue.get(), 64);

    // switchOn writes true outright, so it works although padL has no stored value; toggle would
    // have nothing to negate.
    factory->leftHandMuteButtonInteractor()->switchOn();
    // The tie-notes list is empty here, and the position is written all the same: selecting does
    // not check it against the entries.
    factory->tieNotesMenuPickerInteractor()->select(1);
    const auto& start = factory->noteStartOffsetSliderViewModel()->sliderAction;
    start(SliderAction::startEditing());
    start(SliderAction::setValue(0.25));
    start(SliderAction::endEditing());
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(padL, true)", "setValue(padTie, 1)", "startEditing",
                                      "setValue(padStart, 0.25)", "endEditing"}));
}

TEST(TWPadPlayerEditorFactoryMain, AMenuOutlivingItsFactoryListsNothing) {
    Built f;
    // The returned pointer is dropped on purpose, which leaves the fixture's member as the
    // factory's sole owner. Kept in a local, it would stop the factory from expiring after the
    // reset below.
    f.buildAndRefresh();
    const std::shared_ptr<TWMenuPickerInteractor> kept = f.factory->tieNotesMenuPickerInteractor();
    std::weak_ptr<Factory> released = f.factory;
    f.factory.reset();
    ASSERT_TRUE(released.expired()) << "the menus' providers hold their factory weakly";
    // The host still holds a tie-notes value, but the provider can no longer reach the factory's
    // configuration. The refresh therefore empties the list, and with no entry to match the title
    // goes blank too.
    kept->allValuesDidChange();
    EXPECT_TRUE(kept->viewModel()->items.get().empty());
    EXPECT_EQ(kept->viewModel()->selectedItemLabel.get(), "");
}

TEST(TWPadPlayerEditorFactoryMain, ReleasedItLeavesNoReceiverBehind) {
    Built f;
    f.buildAndRefresh();
    // Weak pointers, so that the test does not itself keep the interactors alive. That they expire
    // also shows that the dispatcher does not own the receivers registered with it.
    std::vector<std::weak_ptr<TWMessageReceiver>> receivers{
        f.factory->leftHandMuteButtonInteractor(), f.factory->noteRangeDualSliderInteractor(),
        f.factory->tieNotesMenuPickerInteractor(), f.factory->noteStartOffsetSliderInteractor()};
    f.factory.reset();
    for (const auto& receiver : receivers) EXPECT_TRUE(receiver.expired());
    f.host->change("tieNotes", std::int64_t{3});
    f.dispatcher->dispatchAllValuesDidChange();
    EXPECT_EQ(f.host->calls(), Calls{}) << "nothing answers any more";
}

} // namespace

/*
 * Builds the main and details factories on a sample host and checks what they do without any view.
 * Building registers the interactors with the dispatcher, a refresh then fills the view models
 * from the host, and using an interactor or dragging a view model sends edits back, which the host
 * logs as text. The tests compare the registration order, the values shown and that log. Building
 * and refreshing must leave the log empty, so whatever it holds afterwards comes from the control
 * under test.
 */
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorFactory.hpp"
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorFactoryDetails.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "editors/synths/chord_stabs/ChordStabsTestSupport.hpp"
#include "editors/synths/chord_stabs/TWAcousticPianoFactoryChordStabsConfiguration.hpp"

namespace {

using namespace chord_stabs_test;
using Main = TWSynthChordStabsEditorFactory;
using Details = TWSynthChordStabsEditorFactoryDetails;
using editor_test::drag;
using editor_test::Labels;
using editor_test::labels;

// Both factories, as the shell makes them one after the other.
struct Built : ChordStabsRegion {
    // The main factory has to come first: each registers its interactors while it is made, and the
    // registration test expects the details controls at the end of the dispatcher's order.
    void build() {
        main = Main::make(host, dispatcher, pickerViewModel, factoryFactory->accessibilityFormatter(),
                          std::make_shared<const TWAcousticPianoFactoryChordStabsConfiguration>());
        details = Details::make(host, dispatcher, factoryFactory->accessibilityFormatter());
    }
    // Refreshing is a step of its own because registration can be checked without it. A test that
    // needs a different host, such as one with a missing value, has to alter it before calling
    // this.
    void buildAndRefresh() {
        build();
        refresh();
    }
    // Both pointers are null until build() has run.
    std::shared_ptr<Main> main;
    std::shared_ptr<Details> details;
};

TEST(TWSynthChordStabsEditorFactory, RegistersTheHandsThePickerTheRangeAndTheMenusThenTheDetailsControls) {
    Built f;
    f.build();
    const auto& m = *f.main;
    const auto& d = *f.details;
    // Receivers are compared by address, so each has to be the very object the factory hands out
    // and not merely an equal one. The factories keep them alive for as long as the fixture lives.
    std::vector<const TWMessageReceiver*> expected{m.leftHandMuteButtonInteractor().get(),
                                                   m.rightHandMuteButtonInteractor().get()};
    // The picker's interactors are taken as it lists them, so their number may change without an
    // edit here, as long as they stay together between the hand buttons and the note range.
    for (const auto& r : m.variationPicker().interactors) expected.push_back(r.get());
    // Naming the base type lets interactors of different classes stand in one list. The first five
    // belong to the main factory, the last five to the details factory.
    for (const auto& r : std::initializer_list<std::shared_ptr<TWMessageReceiver>>{
             m.noteRangeDualSliderInteractor(), m.rightHandMelodicMovementMenuPickerInteractor(),
             m.rightHandVoicingMenuPickerInteractor(), m.leftHandPlayingStyleMenuPickerInteractor(),
             m.leftHandVoicingMenuPickerInteractor(), d.phrasingMenuPickerInteractor(), d.fillsScrubberInteractor(),
             d.rhythmScrubberInteractor(), d.noteLengthKnobInteractor(), d.strumKnobInteractor()})
        expected.push_back(r.get());
    EXPECT_EQ(f.dispatcher->order, expected);
    EXPECT_EQ(m.rightHandVoicingMenuPickerViewModel(), m.rightHandVoicingMenuPickerViewModel()) << "made once and kept";
    EXPECT_EQ(f.host->calls(), Calls{}) << "building writes nothing";
}

TEST(TWSynthChordStabsEditorFactory, TheFirstRefreshShowsTheHostsValues) {
    Built f;
    f.buildAndRefresh();
    const auto& m = *f.main;
    const auto& d = *f.details;
    EXPECT_EQ(m.leftHandMuteButtonViewModel()->symbol,
              (TWGlyphSymbolToggleViewModel::Symbol{"hand.raised.fill", "Left hand", false}));
    EXPECT_EQ(m.rightHandMuteButtonViewModel()->symbol,
              (TWGlyphSymbolToggleViewModel::Symbol{"hand.raised.fill", "Right hand", true}));
    EXPECT_TRUE(m.leftHandMuteButtonViewModel()->state.get());
    EXPECT_FALSE(m.rightHandMuteButtonViewModel()->state.get());
    EXPECT_EQ(m.noteRangeDualSliderViewModel()->lowerValue.get(), 30);
    EXPECT_EQ(m.noteRangeDualSliderViewModel()->upperValue.get(), 80);
    EXPECT_TRUE(labels(*m.rightHandMelodicMovementMenuPickerViewModel()).empty());
    // With no items there is nothing to select, so the index is absent rather than 0.
    EXPECT_EQ(m.rightHandMelodicMovementMenuPickerViewModel()->selectedIndex.get(), std::nullopt);
    EXPECT_EQ(labels(*m.rightHandVoicingMenuPickerViewModel()).size(), 16u);
    EXPECT_EQ(m.rightHandVoicingMenuPickerViewModel()->selectedItemLabel.get(), "Add Fifth") << "the closed menu shows the short label";
    EXPECT_EQ(labels(*m.leftHandPlayingStyleMenuPickerViewModel()).size(), 7u);
    // The host stores 4 and declares a minimum of 1, so the menu index is 4 - 1 = 3, which is
    // "Complex".
    EXPECT_EQ(m.leftHandPlayingStyleMenuPickerViewModel()->selectedIndex.get(), 3) << "less the declared minimum";
    EXPECT_EQ(m.leftHandVoicingMenuPickerViewModel()->selectedItemLabel.get(), "Broken");
    EXPECT_EQ(m.variationPicker().labelViewModel->label.get(), "3");
    EXPECT_EQ(labels(*d.phrasingMenuPickerViewModel()),
              (Labels{"Short", "Accentuated 1", "Accentuated 2", "Accentuated 3", "Accentuated 4", "Medium", "Long"}));
    // The stored phrasing is 2 and counts from 0, so it picks the third entry, "Accentuated 2",
    // shown closed by its short label.
    EXPECT_EQ(d.phrasingMenuPickerViewModel()->selectedItemLabel.get(), "Acc. 2");
    EXPECT_EQ(d.fillsScrubberViewModel()->value.get(), 5);
    // The limits of scrubbers and knobs come from the ranges the host declares, here 0 to 8 and,
    // for the note length, 0.25 to 4.
    EXPECT_EQ(d.fillsScrubberViewModel()->maxValue, 8);
    EXPECT_EQ(d.rhythmScrubberViewModel()->value.get(), 1);
    EXPECT_DOUBLE_EQ(d.noteLengthKnobViewModel()->value.get(), 2.5);
    EXPECT_DOUBLE_EQ(d.noteLengthKnobViewModel()->minValue, 0.25);
    EXPECT_DOUBLE_EQ(d.strumKnobViewModel()->value.get(), 0.75);
    EXPECT_EQ(f.host->calls(), Calls{}) << "reading writes nothing";
}

TEST(TWSynthChordStabsEditorFactory, EachControlWritesItsOwnParameter) {
    struct Case {
        const char* name;
        std::function<void(Built&)> use;
        Calls calls;
    };
    // Toggles and menus send one bare setValue, while a drag on a scrubber or knob is bracketed by
    // startEditing and endEditing. A toggle writes the opposite of the stored value: lowerEnabled
    // is true, so false goes out. The left-hand style adds its minimum back, so index 0 is written
    // as 1; the other menus write the index unchanged.
    const Case cases[] = {
        {"left hand", [](Built& f) { f.main->leftHandMuteButtonInteractor()->toggle(); }, {"setValue(lowerEnabled, false)"}},
        {"right hand", [](Built& f) { f.main->rightHandMuteButtonInteractor()->toggle(); }, {"setValue(upperEnabled, true)"}},
        {"right-hand voicing", [](Built& f) { f.main->rightHandVoicingMenuPickerInteractor()->select(15); },
         {"setValue(upperVoicingStyle, 15)"}},
        {"left-hand style, from its minimum", [](Built& f) { f.main->leftHandPlayingStyleMenuPickerInteractor()->select(0); },
         {"setValue(lowerPlayingStyle, 1)"}},
        {"left-hand voicing", [](Built& f) { f.main->leftHandVoicingMenuPickerInteractor()->select(2); },
         {"setValue(lowerVoicingStyle, 2)"}},
        {"phrasing, the core's parameter", [](Built& f) { f.details->phrasingMenuPickerInteractor()->select(6); },
         {"setValue(SynthChordStabs.phrasing, 6)"}},
        {"fills", [](Built& f) { drag(*f.details->fillsScrubberViewModel(), std::int64_t{7}); },
         {"startEditing", "setValue(SynthKeysCommon.fillVariation, 7)", "endEditing"}},
        {"rhythm", [](Built& f) { drag(*f.details->rhythmScrubberViewModel(), std::int64_t{2}); },
         {"startEditing", "setValue(SynthKeysCommon.phraseVariation, 2)", "endEditing"}},
        {"note length", [](Built& f) { drag(*f.details->noteLengthKnobViewModel(), 1.5); },
         {"startEditing", "setValue(SynthChordStabs.noteLengthScale, 1.5)", "endEditing"}},
        {"strum", [](Built& f) { drag(*f.details->strumKnobViewModel(), 0.5); },
         {"startEditing", "setValue(SynthKeysCommon.chordRoll, 0.5)", "endEditing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case keeps the call log and the values of one case out of the next.
        Built f;
        f.buildAndRefresh();
        c.use(f);
        EXPECT_EQ(f.host->calls(), c.calls);
    }
}

TEST(TWSynthChordStabsEditorFactory, AHandButtonWithoutAHostValueWritesNothing) {
    Built f;
    // The value goes before the build, so the refresh finds none and the toggle has no known state
    // to invert. Writing a guess instead would change the region without the user having seen what
    // it was.
    f.host->erase("lowerEnabled");
    f.buildAndRefresh();
    f.main->leftHandMuteButtonInteractor()->toggle();
    EXPECT_EQ(f.host->calls(), Calls{});
}

TEST(TWSynthChordStabsEditorFactory, ThePatternLaneIsOnWhileEitherHandPlays) {
    Built f;
    f.buildAndRefresh();
    // A reference to the observable itself, so the same name gives the new state after every host
    // change below.
    const auto& lanes = f.main->variationPicker().patternViewModel->laneEnabledState;
    EXPECT_EQ(lanes.get(), std::vector<bool>{true});
    struct Step {
        const char* parameter;
        bool value;
        bool enabled;
    };
    // The steps build on each other, starting with the left hand on and the right hand off. The
    // pairs (left, right) become off/off, off/on, on/on, on/off and off/off, which covers each
    // combination. The third and fourth steps matter most: changing one hand must not switch the
    // lane off while the other still plays.
    const Step steps[] = {{"lowerEnabled", false, false}, {"upperEnabled", true, true}, {"lowerEnabled", true, true},
                          {"upperEnabled", false, true}, {"lowerEnabled", false, false}};
    for (const auto& step : steps) {
        f.host->change(step.parameter, step.value);
        EXPECT_EQ(lanes.get(), std::vector<bool>{step.enabled}) << step.parameter << " " << step.value;
    }
}

TEST(TWSynthChordStabsEditorFactory, ThePhrasingEntriesCarryTheirShortLabelsAndNoHelp) {
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Short", "Short"},   {"Accentuated 1", "Acc. 1"}, {"Accentuated 2", "Acc. 2"}, {"Accentuated 3", "Acc. 3"},
        {"Accentuated 4", "Acc. 4"}, {"Medium", "Medium"}, {"Long", "Long"}};
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& item : Details::phrasingItems()) {
        EXPECT_EQ(item.hintcardIdentifier, "") << item.label;
        // The word "none" keeps a missing short label apart from an empty one, so an entry without
        // a short label fails the comparison.
        shown.emplace_back(item.label, item.shortLabel.value_or("none"));
    }
    EXPECT_EQ(shown, expected);
}

} // namespace

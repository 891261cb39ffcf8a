// The electric bass's editor as the host meets it: the shell's request builds the pair, the page
// area shows its pages, and every control shows the host's value and writes what it should.
#include "editors/bass_keys_pads/electric_bass/TWElectricBassEditorViewFactoryV2.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "controls/knobs/AccessibilityKnob.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/scrubbers/TWTitledScrubber.hpp"
#include "editors/EditorControlTableTestSupport.hpp"
#include "editors/EditorPagesTestSupport.hpp"
#include "editors/bass_keys_pads/ElectricBassTestSupport.hpp"
#include "editors/bass_keys_pads/electric_bass/TWElectricBassEditorFactoryV2.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"
#include "shell/TWRootEditorViewInteractor.hpp"
#include "shell/TonewrightUIFactoryDeskora.hpp"
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace editor_test;

using namespace bass_test;
using enum TWEditorPage;
namespace t = ui::testing;
using Factories = TWCurrentCharacterFactories;


// Opens the bass editor in a window of the given size over a host with a stored region.
// openFromHost announces a character and leaves the building to the shell; open asks the factory
// for the pair directly and shows the wanted page. Tests change the host between construction and
// opening when the editor should find the new state from the start.
struct Editor : EditorPages {
    // The base has to make the host first; the manual steps are then stored before any page is
    // opened.
    explicit Editor(ui::Size size = {1100, 320}) : EditorPages(storeElectricBassRegion, size) { storeManualSteps(*host); }

    void openFromHost(TWEditorPage page) {
        EditorPages::openFromHost(Character{"id-darnell", "Darnell", CharacterType::electricBass, "Funk"}, page);
    }
    void open(TWEditorPage page = main) {
        EditorPages::open({main, details, manual, generic}, page, factoryFactory->makeElectricBassFactories());
    }
    // Needs an open editor: the pair is looked up by its bass type, and its first half is the
    // factory, the second the views.
    const TWElectricBassEditorFactoryV2& editor() const { return *pair<Factories::electricBass>().first; }
};

// What assistive technologies hear of the control.
std::string spokenValue(const Editor& e, const ui::NodePtr& node) {
    // Keeps a control without an element apart from an element without a value, so a failed
    // comparison tells which of the two it was.
    const auto element = t::accessibilityElement(*e.window, node);
    return element ? element->properties.value.value_or("(none)") : "(no element)";
}

using Control = PageControl<Editor>;

// A row gives the page, how to find the view, how to read its value, the gesture and the host
// calls it must lead to. Written values follow from the stored ones: the lowest note is shown as
// "E0" but goes from 28 to 32 as a number, the knobs go from 30 to 40 and from 60 to 70, and the
// whole-number scrubbers move by one, such as 3 to 4.
TEST(TWElectricBassPages, EveryControlShowsTheHostsValueAndWritesItsParameter) {
    // Each found by its help identifier, on the outermost view, which holds the identifier.
    const Control cases[] = {
        {"melody", main, holding("melody"), "BDE_023_MelodyPopupMenu", menuTitle, "Some Notes", pick(3), {"setValue(mComp, 3)"}},
        {"range", main, holding("range"), "BDE_038_OctavesPopupMenu", menuTitle, "Some", pick(2), {"setValue(oRange, 2)"}},
        {"phrasing", main, holding("phrasing"), "BDE_028_PhrasingPopupMenu", menuTitle, "Long", pick(0),
         {"setValue(phrasing, 0)"}},
        {"lowestNoteSlider", main, holding("lowestNoteSlider"), "BDE_022_LowestNoteSlider", valueParameter, "E0", up,
         edit("lowestNote", "32")},
        {"deadNotesKnob", details, holding("deadNotesKnob"), "BDE_032_DeadNotesKnob", valueParameter, "30", turn,
         edit("deadNotes", "40")},
        {"slides", details, holding("slides"), "BDE_104_SlidesKnob", valueParameter, "60", turn, edit("slidesAmount", "70")},
        {"pickupHits", details, holding("pickupHits"), "BDE_048_PickupHitsPopupMenu", onOff, "off", flip,
         {"setValue(pickupHits, true)"}},
        {"dynamicMute", details, holding("dynamicMute"), "BDE_034_MuteGradeDynamic", onOff, "on", flip,
         {"setValue(dynamicMute, false)"}},
        {"autoRootNote", details, holding("autoRootNote"), "BDE_042_AutoRootNotePopupMenu", onOff, "on", flip,
         {"setValue(autoRoot, false)"}},
        {"muteGrade", details, holding("muteGrade"), "BDE_033_MuteGradePopupMenu", spokenValue, "3", up,
         edit("muteGradeOffset", "4")},
        {"doubleStops", details, holding("doubleStops"), "BDE_046_DoubleStopsKnob", spokenValue, "4", up,
         edit("doubleStops", "5")},
        {"layBackSync", details, holding("layBackSync"), "BDE_047_LayBackSyncKnob", spokenValue, "7", up,
         edit("layBackSyncopes", "8")},
    };
    checkEveryControlFromBothSides<Editor>(cases);
}

// The host's variation is 3 and the test picks 2, so the write is a real change. The calls are
// compared in order: the variation first, then the end of manual mode.
TEST(TWElectricBassPages, TheVariationPickerShowsTheHostsVariationAndWritesTheChosenOne) {
    Editor e;
    e.open(main);
    const auto picker = e.byIdentifier("variations");
    ASSERT_TRUE(picker) << t::dumpTree(*e.window);
    EXPECT_EQ(t::helpIdentifier(picker), "BDE_017_VariationSelecter");
    EXPECT_EQ(e.editor().variationPicker().labelViewModel->label.get(), "3");
    ASSERT_TRUE(t::tap(*e.window, t::findByType<ui::Button>(picker)));
    // The first tap only opens the chooser; its entries can be found once the window has been
    // updated.
    e.window->update();
    ASSERT_TRUE(t::tap(*e.window, t::findByType<ui::Button>(e.byIdentifier("Variation_2")))) << t::dumpTree(*e.window);
    // Choosing a variation leaves the manual pattern.
    EXPECT_EQ(e.host->calls(), (Calls{"setValue(variation, 2)", "setValue(Common.manualModeEnabled, false)"}));
}

// Note names follow from the whole number: 28 is two octaves of 12 and 4 more, shown as E0, and 36
// is three octaves exactly, shown as C1. 36.9 must be cut to 36, since rounding to 37 would name
// the next semitone.
TEST(TWElectricBassPages, TheLowestNoteShowsTheNoteOfTheTruncatedValue) {
    for (const double stored : {36.0, 36.9}) {
        SCOPED_TRACE(stored);
        Editor e;
        // Stored before opening, so the slider gets the value from its first read and not from a
        // later change.
        e.host->store("lowestNote", stored);
        e.open(main);
        const auto group = e.byHelp("BDE_022_LowestNoteSlider");
        ASSERT_TRUE(group);
        EXPECT_TRUE(t::findByText(group, "C1"));
        EXPECT_EQ(t::identifierParameter(group, "value"), "C1");
    }
}

// Fractions are cut off, so 55.7 is named 55 and 0.4 is named 0. In C++ the conversion of a double
// outside the integer's range is undefined, which is why 1e30 and its negative are tried: the name
// has to come from a bounded conversion.
TEST(TWElectricBassPages, TheKnobsNameTheWholeValueTheyShowAlsoAfterTheHostChangesIt) {
    struct Case {
        const char* parameter;
        const char* helpIdentifier;
        double value;
        const char* named;
    };
    // The host's value is not bounded by its range: far beyond it the name is the integer range's end.
    const Case cases[] = {
        {"deadNotes", "BDE_032_DeadNotesKnob", 55.7, "55"},
        {"slidesAmount", "BDE_104_SlidesKnob", 0.4, "0"},
        {"deadNotes", "BDE_032_DeadNotesKnob", 1e30, "9223372036854775807"},
        {"slidesAmount", "BDE_104_SlidesKnob", -1e30, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(c.value));
        Editor e;
        e.open(details);
        // The page is already open, so the value arrives as a parameter change, and the window has
        // to be updated before the view carries the new name.
        e.host->change(c.parameter, c.value);
        e.window->update();
        EXPECT_EQ(t::identifierParameter(e.byHelp(c.helpIdentifier), "value"), c.named);
    }
}

// Both texts come from the character rather than from a parameter. The toggle is on the details
// page and the menu on the main page, so each case opens one page and then switches to the other
// within the same editor.
TEST(TWElectricBassPages, TheCharacterTitlesThePickupHitsToggleAndFillsTheMelodyMenu) {
    struct Case {
        const char* name;
        BassCharacter character;
        const char* title;
        std::vector<std::string> melodies;
    };
    const Case cases[] = {
        {"slaps", BassCharacter{}, "Slaps", {"Root Only", "Some Notes", "Groove 1", "Groove 2"}},
        {"pickup hits, no melodies", bassCharacter([](BassCharacter& character) {
             character.melodyOptions = std::nullopt;
             // Names are matched with their case: lower-case "slaps" is not a known type, so the
             // title is "Pickup Hits", the same as for a character without a type.
             character.pickupHitsType = base::AnyValue("slaps");
         }),
         "Pickup Hits", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e;
        // Has to precede the opening, because the factory keeps the first title it gives.
        setBassCharacter(*e.host, c.character);
        e.open(details);
        EXPECT_TRUE(t::findByText(e.byIdentifier("pickupHits"), c.title));
        e.show(main);
        const auto melody = e.byIdentifier("melody");
        ASSERT_TRUE(melody);
        if (c.melodies.empty()) {
            // The search text has an opening quote but no closing one, so any label that begins
            // with "Melody" would be found.
            EXPECT_EQ(t::dumpAccessibilityTree(*e.window).find("\"Melody"), std::string::npos) << "an empty menu is not announced";
            EXPECT_FALSE(t::isEnabled(t::findByType<ui::Menu>(melody)));
            // Without options there is nothing to open, so the case ends with the menu present but
            // disabled.
            continue;
        }
        const auto menu = t::findByType<ui::Menu>(melody);
        ASSERT_TRUE(t::openMenu(*e.window, menu));
        std::vector<std::string> shown;
        // An entry without text is kept as an empty string, so it shows up in the comparison
        // instead of quietly shortening the list.
        for (const auto& entry : t::menuEntries(*e.window, menu)) shown.push_back(t::text(entry).value_or(""));
        EXPECT_EQ(shown, c.melodies);
    }
}

// Finds both pages by the type of their view, so this covers which view fills the slot and not
// what the view contains.
TEST(TWElectricBassPages, TheGenericAndManualPagesFillTheirSlots) {
    Editor e;
    e.open(generic);
    EXPECT_TRUE(t::findByType<TWDemoParameterListView>(*e.window));
    e.show(manual);
    EXPECT_TRUE(t::findByType<TWManualModeContainerView>(*e.window));
}

TEST(TWElectricBassPages, TheHostOffersFourPagesAndTheFourthIsTheGenericOne) {
    Editor e;
    e.openFromHost(main);
    // The generic page's button shows a pictograph.
    auto buttons = t::texts(e.byIdentifier("TWMode"));
    // Cuts the list to the entries compared below. The minimum matters because resize would pad a
    // shorter list with empty strings, and a missing last entry would then look like an empty one.
    buttons.resize(std::min<std::size_t>(buttons.size(), 5));
    EXPECT_EQ(buttons, (std::vector<std::string>{"Main", "Details", "Manual", "🎛️", ""})) << "four buttons, then the spoken copy";
    // Asks for the fourth page by the same route through the shell, to show that its button and
    // its content belong together.
    e.openFromHost(generic);
    EXPECT_TRUE(t::findByType<TWDemoParameterListView>(*e.window)) << t::dumpTree(*e.window);
}

TEST(TWElectricBassPages, TheShellBuildsTheSharedPiecesOverTheBassesIdentifiers) {
    Editor e;
    const auto made = e.factoryFactory->makeElectricBassFactories();
    // The names refer into the pair above, which has to stay alive as long as they are used.
    const auto& [editor, views] = made;
    // Compares the pointers: the views must work on the very factory that is returned beside them,
    // since a second one would have view models of its own.
    EXPECT_EQ(views.factory, editor);
    EXPECT_EQ(views.commonViewFactory.factory->parameterIDs(), TWCharacterCommonParameterIDs::electricBass());
    EXPECT_EQ(views.demoViewFactory.factory->parameterControls().size(),
              demoParameterList(TWCharacterDemoParameters::electricBassV2).size());
    const auto& objects = views.manualModeFactory->manualModeCoordinator()->objects();
    // Stops the test here when there are no pages, because front() on an empty list is undefined.
    ASSERT_TRUE(objects && !objects->pageObjects.empty());
    const auto& lanes = objects->pageObjects.front().lanes;
    ASSERT_EQ(lanes.size(), 1u);
    EXPECT_EQ(lanes[0].first.laneInteractor->supportedValueDidChangeParameterIDs(), TWParameterIDSet{"manualPattern"});
    EXPECT_FALSE(lanes[0].second) << "the bass's lane has no mute button";
}

// Follows two region selections through the root interactor. Titles and configurations are kept
// for a factory's lifetime, so a new character can only show if the selection replaces the whole
// editor.
TEST(TWElectricBassPages, EveryRegionSelectionBuildsAFreshEditorThatReadsTheNewCharacter) {
    Editor e;
    auto rootViewModel = TWRootEditorViewModel::make();
    // Not used by name again, but it has to stay in scope: it is what answers the region
    // selections sent below.
    auto root = TWRootEditorViewInteractor::make(rootViewModel, e.host, e.factoryFactory);
    e.host->sendRegionSelectionDidChange();
    ASSERT_TRUE(rootViewModel->currentCharacterFactories.get());
    // Refers to what the view model currently publishes, so it must not be used after the second
    // selection replaces that. The result is fetched again for this reason.
    const auto& first = *rootViewModel->currentCharacterFactories.get();
    ASSERT_TRUE(first.is<Factories::electricBass>());
    // Held weakly, so that the test itself does not keep the first editor alive and hide a leak.
    std::weak_ptr<TWElectricBassEditorFactoryV2> previous = std::get<Factories::electricBass>(first.value).first;
    EXPECT_EQ(previous.lock()->pickupHitsToggleLabel(), "Slaps");

    // Changed before the selection is announced, since the new editor reads the character while it
    // is being built.
    setBassCharacter(*e.host, bassCharacter([](BassCharacter& c) {
                         c.pickupHitsType = std::nullopt;
                         c.additionalControl1 = base::AnyValue("BuzzTrills");
                     }));
    e.host->sendRegionSelectionDidChange();
    const auto& second = *rootViewModel->currentCharacterFactories.get();
    const auto& fresh = std::get<Factories::electricBass>(second.value).first;
    EXPECT_TRUE(previous.expired()) << "the previous editor is let go";
    EXPECT_EQ(fresh->pickupHitsToggleLabel(), "Pickup Hits");
    EXPECT_EQ(fresh->additionalControl1Configuration()->parameterID, "buzzTrills");
    // An additional control that has read nothing holds 0, so the 2 shows that the host's value
    // was already in place when the factories were published.
    EXPECT_EQ(fresh->additionalControl1ViewModel()->value.get(), 2) << "refreshed before it is published";
}

double width(const ui::NodePtr& n) { return placed(n).size.width; }


// Compares placed edges at several page sizes instead of fixed positions. Neighbours in a row need
// a real gap, stacked parts may touch, and the small tolerances absorb fractions from the layout.
TEST(TWElectricBassPages, TheMainPageStacksPickerMenusAndSliderBesideOrAboveThePanel) {
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        Editor e(c.size);
        e.open(main);
        const auto variations = e.byIdentifier("variations");
        const auto melody = e.byIdentifier("melody"), octaves = e.byIdentifier("range"), phrasing = e.byIdentifier("phrasing");
        const auto lowestNote = e.byHelp("BDE_022_LowestNoteSlider");
        // This knob stands for the whole panel in the comparisons below; it lies right of the
        // controls or under them, depending on the size.
        const auto fillAmount = e.byHelp("BDE_90_FillAmountKnob");
        ASSERT_TRUE(variations && melody && octaves && phrasing && lowestNote && fillAmount);
        EXPECT_LE(maxY(variations), minY(melody));
        EXPECT_LT(maxX(melody), minX(octaves));
        EXPECT_LT(maxX(octaves), minX(phrasing));
        EXPECT_NEAR(minY(t::findByType<ui::Menu>(melody)), minY(t::findByType<ui::Menu>(phrasing)), 0.5) << "one row";
        // The range menu is the middle one of three, so its centre can only meet the picker's when
        // the outer two take equal room.
        EXPECT_NEAR(midX(octaves), midX(variations), 1) << "the menus spread evenly under the picker";
        EXPECT_LE(maxY(phrasing), minY(lowestNote));
        EXPECT_LE(width(lowestNote), 257.5);
        if (c.sideBySide) {
            EXPECT_LE(maxX(phrasing), minX(fillAmount));
            // The height is a limit only beside the panel. With the panel below, the content may
            // run on downwards, and only the width is bounded.
            EXPECT_LE(maxY(lowestNote), c.size.height + 0.5);
        } else {
            EXPECT_LE(maxY(lowestNote), minY(fillAmount)) << "the panel below the controls";
        }
        EXPECT_GE(minX(melody), 0);
        EXPECT_LE(maxX(phrasing), c.size.width + 0.5) << "no menu cut off at the right";
    }
}

// The stored character allows muting, so the middle column holds the dynamic mute toggle over the
// mute offset. The two knobs share a row above, and the shared panel, represented by the humanize
// knob, lies beside or below.
TEST(TWElectricBassPages, WithMutingTheDetailsPageHasThreeColumnsUnderTheKnobs) {
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        Editor e(c.size);
        e.open(details);
        const auto deadNotes = e.byHelp("BDE_032_DeadNotesKnob"), slides = e.byHelp("BDE_104_SlidesKnob");
        const auto pickupHits = e.byIdentifier("pickupHits"), dynamicMute = e.byIdentifier("dynamicMute"),
                   alignRoot = e.byIdentifier("autoRootNote");
        const auto doubleStops = e.byIdentifier("doubleStops"), muteGrade = e.byIdentifier("muteGrade"),
                   laidBack = e.byIdentifier("layBackSync");
        const auto humanize = e.byHelp("BDE_96_HumanizeKnob");
        ASSERT_TRUE(deadNotes && slides && pickupHits && dynamicMute && alignRoot && doubleStops && muteGrade && laidBack && humanize);
        EXPECT_LT(maxX(deadNotes), minX(slides));
        EXPECT_NEAR(minY(deadNotes), minY(slides), 0.5);
        // One toggle is enough for this comparison, as the three are shown to share a row further
        // down.
        EXPECT_LE(maxY(slides), minY(dynamicMute));
        EXPECT_LT(maxX(pickupHits), minX(dynamicMute));
        EXPECT_LT(maxX(dynamicMute), minX(alignRoot));
        EXPECT_NEAR(minY(pickupHits), minY(alignRoot), 0.5) << "one middle row";
        // Each toggle must be centred over the scrubber below it. Only the first pair is spelled
        // out; it fixes the element type, and the braces after it convert to that.
        for (const auto& [above, below] : {std::pair{pickupHits, doubleStops}, {dynamicMute, muteGrade}, {alignRoot, laidBack}}) {
            EXPECT_LE(maxY(above), minY(below));
            EXPECT_NEAR(midX(above), midX(below), 1) << "one column";
        }
        if (c.sideBySide) EXPECT_LE(maxX(laidBack), minX(humanize));
        else EXPECT_LE(maxY(laidBack), minY(humanize));
        EXPECT_LE(maxX(alignRoot), c.size.width + 0.5);
    }
}

// When the character disables muting, the middle column goes and the outer two remain as
// neighbours, each still a toggle over its scrubber.
TEST(TWElectricBassPages, WithoutMutingTheDetailsPageHasTwoColumnsAndNoMuteControls) {
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        Editor e(c.size);
        setBassCharacter(*e.host, bassCharacter([](BassCharacter& character) { character.mutingDisabled = base::AnyValue(true); }));
        e.open(details);
        // Searches by both identifiers, so that a leftover inner or outer part of the control is
        // noticed as well.
        EXPECT_FALSE(e.byIdentifier("dynamicMute") || e.byHelp("BDE_034_MuteGradeDynamic")) << "absent, not hidden";
        EXPECT_FALSE(e.byIdentifier("muteGrade") || e.byHelp("BDE_033_MuteGradePopupMenu")) << "absent, not hidden";
        const auto pickupHits = e.byIdentifier("pickupHits"), alignRoot = e.byIdentifier("autoRootNote");
        const auto doubleStops = e.byIdentifier("doubleStops"), laidBack = e.byIdentifier("layBackSync");
        ASSERT_TRUE(pickupHits && alignRoot && doubleStops && laidBack);
        EXPECT_LT(maxX(pickupHits), minX(alignRoot));
        EXPECT_NEAR(minY(pickupHits), minY(alignRoot), 0.5);
        for (const auto& [above, below] : {std::pair{pickupHits, doubleStops}, {alignRoot, laidBack}}) {
            EXPECT_LE(maxY(above), minY(below));
            EXPECT_NEAR(midX(above), midX(below), 1);
            // An upper bound, so the two remaining columns must not stretch into the room the
            // middle one has left.
            EXPECT_LE(width(below), 90.5) << "the standard column width";
        }
    }
}

// The scrubbers of the bottom row, left to right; the two of an outer cell lie on each other.
std::vector<ui::NodePtr> bottomScrubbers(const Editor& e) {
    // With five scrubbers, indices 0 and 1 are the left cell, 2 is the mute offset, and 3 and 4
    // are the right cell. Sorting goes by the left edge alone and is not stable, so callers must
    // not rely on which of the two in a cell comes first.
    auto scrubbers = t::findAllByType<TWTitledScrubber<std::int64_t>>(e.window->root());
    std::sort(scrubbers.begin(), scrubbers.end(), [](const auto& a, const auto& b) { return minX(a) < minX(b); });
    return scrubbers;
}

// Counts matches that do not overlap, because the search resumes behind the whole match: "aa" is
// found once in "aaa". The part must not be empty, or the search would stay at the same place
// without end.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The left cell is empty in both cases, the right one only in the second. An empty cell must still
// hold its width so that the mute offset stays in the middle, yet it may neither react to a drag
// nor be announced.
TEST(TWElectricBassPages, AnEmptyAdditionalCellKeepsAScrubbersPlaceButShowsAndSaysNothing) {
    struct Case {
        const char* name;
        std::optional<base::AnyValue> second;
        std::size_t buzzTrills; // announced
    };
    for (const auto& c : {Case{"only the second control", base::AnyValue("BuzzTrills"), 1}, Case{"none", std::nullopt, 0}}) {
        SCOPED_TRACE(c.name);
        Editor e;
        setBassCharacter(*e.host, bassCharacter([&c](BassCharacter& character) {
                             character.additionalControl1 = std::nullopt;
                             character.additionalControl2 = c.second;
                         }));
        e.open(details);
        const auto muteGrade = e.byIdentifier("muteGrade");
        ASSERT_TRUE(muteGrade);
        const auto scrubbers = bottomScrubbers(e);
        // The count is two, one and two in both cases, so a control without a parameter stays in
        // the tree and is only hidden.
        ASSERT_EQ(scrubbers.size(), 5u) << "a placeholder and a control in each outer cell, the mute offset between";
        // The left cell: its placeholder and its hidden control.
        EXPECT_GE(std::max(width(scrubbers[0]), width(scrubbers[1])), width(muteGrade) - 12)
            << "about as wide as a mute offset, though empty";
        for (const auto& left : {scrubbers[0], scrubbers[1]}) {
            EXPECT_NEAR(midX(left), midX(scrubbers[0]), 0.5) << "layered on each other";
            EXPECT_LT(maxX(left), minX(muteGrade)) << "the left cell keeps its place";
        }
        // Both layers are checked, because either of them could otherwise take the drag.
        EXPECT_FALSE(t::isEnabled(scrubbers[0])) << "nothing to drag in the empty cell";
        EXPECT_FALSE(t::isEnabled(scrubbers[1])) << "nothing to drag in the empty cell";
        const auto spoken = t::dumpAccessibilityTree(*e.window);
        // The quotes belong to the search text, so only a complete label counts. An announced
        // placeholder would push the number above the one real mute offset.
        EXPECT_EQ(occurrences(spoken, "\"Mute Offset\""), 1u) << "the placeholders are not announced\n" << spoken;
        // The bound control on the right is announced once. With no additional control at all the
        // name must not appear, although the hidden scrubbers are still in the tree.
        EXPECT_EQ(occurrences(spoken, "\"Buzz Trills\""), c.buzzTrills) << spoken;
    }
}

} // namespace

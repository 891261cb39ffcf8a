// The acoustic drummer's editor as the host meets it: the shell's request builds the pair, the
// page area shows its pages, and every control shows the host's value and writes what it should.
#include "editors/drummers/acoustic/TWAcousticDrummerEditorViewFactoryV2.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "controls/knobs/AccessibilityKnob.hpp"
#include "controls/layout/TWDividers.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "editors/EditorControlTableTestSupport.hpp"
#include "editors/EditorPagesTestSupport.hpp"
#include "editors/drummers/AcousticDrummerTestSupport.hpp"
#include "editors/drummers/acoustic/TWAcousticDrummerEditorFactoryV2.hpp"
#include "editors/drummers/kit_pieces/TWGlyph.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"
#include "shell/TWRootEditorViewInteractor.hpp"
#include "shell/TonewrightUIFactoryDeskora.hpp"
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace editor_test;

using namespace acoustic_test;
using enum TWEditorPage;
namespace t = ui::testing;


// Adds the acoustic drummer's region and pages to the shared page fixture. The manual steps are
// stored in the constructor, so they are on the host before a test opens a page.
struct Editor : EditorPages {
    explicit Editor(ui::Size size = {1100, 320}) : EditorPages(storeAcousticDrummerRegion, size) { storeManualSteps(*host); }

    void openFromHost(TWEditorPage page) {
        EditorPages::openFromHost(Character{"id-kyle", "Kyle", CharacterType::acousticDrummer, "Songwriter"}, page);
    }
    // Makes a new factory pair with each call and shows it directly, without a character from the
    // host. The argument only chooses the page shown first; the list of four stays the same.
    void open(TWEditorPage page = main) {
        EditorPages::open({main, details, manual, generic}, page, factoryFactory->makeAcousticDrummerFactories());
    }
    const TWAcousticDrummerEditorFactoryV2& editor() const { return *pair<TWCurrentCharacterFactories::acousticDrummer>().first; }
    ui::NodePtr glyph(const TWGlyph& glyph) const { return byIdentifier(glyph.iconName); }
    // The picker's popover content, once its button was clicked.
    ui::NodePtr openPicker(std::string_view row) {
        // Both rows hold a node named "variation", so the search starts inside the given row. A
        // null result means that the picker was not found or its button took no tap. After the tap
        // the window is updated, so that callers can look up the popover's contents from the
        // window.
        const auto picker = t::findByIdentifier(byIdentifier(row), "variation");
        if (!picker || !t::tap(*window, t::findByType<ui::Button>(picker))) return nullptr;
        window->update();
        return picker;
    }
};

using Control = PageControl<Editor>;

// Takes the glyph's function, not the glyph, and returns a lookup that runs once an editor exists.
// That lets the tables below be written down before any window is built.
auto glyphButton(const TWGlyph& (*glyph)()) {
    return [glyph](const Editor& e) { return e.glyph(glyph()); };
}

TEST(TWAcousticDrummerPages, EveryControlShowsTheHostsValueAndWritesItsParameter) {
    // A row finds its control by a lookup or, where that is null, by its help identifier. It then
    // gives how to read the control, the text expected, the action and the exact calls. The hi-hat
    // is the lit piece, so tapping it switches the systems off, while the other two pieces move
    // the focus. The knob shows 40% and one increment writes 50, framed by the start and end of
    // editing. The manual page's lanes write the same snareEnabled and kickEnabled as the accent
    // buttons of the main page.
    const Control cases[] = {
        {"hi-hat button, lit", main, glyphButton(&TWGlyph::hihatclosed), nullptr, onOff, "on", flip,
         {"setValue(systemsEnabled, false)"}},
        {"cymbals button", main, glyphButton(&TWGlyph::crash), nullptr, onOff, "off", flip, {"setValue(kitpieceFocus, 3)"}},
        {"toms button", main, glyphButton(&TWGlyph::lowtom), nullptr, onOff, "off", flip, {"setValue(kitpieceFocus, 2)"}},
        {"kick accent", main, glyphButton(&TWGlyph::kick01), nullptr, onOff, "on", flip, {"setValue(kickEnabled, false)"}},
        {"snare accent", main, glyphButton(&TWGlyph::snare01), nullptr, onOff, "off", flip, {"setValue(snareEnabled, true)"}},
        {"ghost notes knob", details, nullptr, "BDE_095_GhostNotesKnob",
         [](const ui::NodePtr& n) { return t::identifierParameter(t::findByIdentifier(n, "ghostNotes"), "value").value_or("-"); },
         "40%", [](Editor& e, const ui::NodePtr& n) { return t::increment(*e.window, t::findByType<AccessibilityKnob>(n)); },
         {"startEditing", "setValue(ghostNotes, 50)", "endEditing"}},
        {"snare menu", details, nullptr, "BDE_096_SnarePopupMenu", menuTitle, "Rim Shot", pick(3),
         {"setValue(snareArticulation, 3)"}},
        {"percussion menu", details, nullptr, "BDE_097_PercussionPopupMenu", menuTitle, "Shaker 1", pick(9),
         {"setValue(percStyle, 9)"}},
        {"right-hand menu on the hi-hat", details, nullptr, "BDE_098_HiHatPopupMenu", menuTitle, "Half-Open", pick(5),
         {"setValue(rightHandArticulation1, 5)"}},
        {"snare lane of the manual page", manual, glyphButton(&TWGlyph::snare01), nullptr, onOff, "off", flip,
         {"setValue(snareEnabled, true)"}},
        {"kick lane of the manual page", manual, glyphButton(&TWGlyph::kick01), nullptr, onOff, "on", flip,
         {"setValue(kickEnabled, false)"}},
    };
    checkEveryControlFromBothSides<Editor>(cases);
}

TEST(TWAcousticDrummerPages, BothPickersAndTheirRowsCarryTheirIdentifiers) {
    Editor e;
    e.open(main);
    for (const char* row : {"systems", "accents"}) {
        SCOPED_TRACE(row);
        const auto rowNode = e.byIdentifier(row);
        ASSERT_TRUE(rowNode);
        const auto picker = t::findByIdentifier(rowNode, "variation");
        ASSERT_TRUE(picker);
        EXPECT_EQ(t::helpIdentifier(picker), "BDE_017_VariationSelecter");
    }
    // Each row is searched for a glyph of its own, so swapped row identifiers would fail here
    // although both pickers share one help identifier.
    EXPECT_TRUE(t::findByIdentifier(e.byIdentifier("systems"), TWGlyph::lowtom().iconName));
    EXPECT_TRUE(t::findByIdentifier(e.byIdentifier("accents"), TWGlyph::snare01().iconName));
}

TEST(TWAcousticDrummerPages, ThePickersPopoversWriteTheVariationOfTheFocusedPieceAndTheBrushChoice) {
    Editor e;
    e.open(main);
    ASSERT_TRUE(e.openPicker("systems"));
    // The number in the identifier is the value written, and the focused piece chooses the
    // parameter: with focus 1, Variation_2 writes 2 to systemVariation1.
    ASSERT_TRUE(t::tap(*e.window, t::findByType<ui::Button>(e.byIdentifier("Variation_2"))));
    EXPECT_EQ(e.host->calls(), Calls{"setValue(systemVariation1, 2)"});

    // A second editor starts with no recorded calls and no open popover, so the lookups and the
    // comparison below concern the accents alone.
    Editor accents;
    accents.open(main);
    ASSERT_TRUE(accents.openPicker("accents"));
    const auto brush = accents.byHelp("BDE_094_BrushSweepsSwitch");
    ASSERT_TRUE(brush) << t::dumpTree(*accents.window);
    EXPECT_TRUE(t::findByText(brush, "Brush Sweep"));
    EXPECT_EQ(onOff(brush), "off");
    ASSERT_TRUE(flip(accents, brush));
    EXPECT_EQ(accents.host->calls(), Calls{"setValue(brushSweepEnabled, true)"});
}

TEST(TWAcousticDrummerPages, TheBrushTypeChoosesTheToggleTheSnaresFourthEntryAndWhetherTheToggleShows) {
    struct Case {
        std::optional<std::string> brushType;
        const char* title; // none: no toggle in the popover
        const char* helpIdentifier;
        const char* fourthSnareEntry;
    };
    // The two texts fall back differently. The fourth snare entry is "Sweep Accent" for exactly
    // "Brushes" and "Side Stick" for the other three cases, whereas the toggle has a title for
    // both "Brushes" and "Rods" and is absent otherwise.
    const Case cases[] = {
        {"Brushes", "Brush Sweep", "BDE_094_BrushSweepsSwitch", "Sweep Accent"},
        {"Rods", "Brush Taps", "BDE_093_BrushTapsSwitch", "Side Stick"},
        {"brushes", nullptr, nullptr, "Side Stick"},
        {std::nullopt, nullptr, nullptr, "Side Stick"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brushType.value_or("none"));
        Editor e;
        // Has to come before the page is opened, because the toggle's title and help identifier
        // are read once, when the editor is made.
        setBrushType(*e.host, c.brushType);
        e.open(main);
        ASSERT_TRUE(e.openPicker("accents"));
        if (c.title) {
            const auto brush = e.byHelp(c.helpIdentifier);
            ASSERT_TRUE(brush);
            EXPECT_TRUE(t::findByText(brush, c.title));
        } else {
            EXPECT_FALSE(e.byHelp("BDE_093_BrushTapsSwitch"));
            EXPECT_FALSE(e.byHelp("BDE_094_BrushSweepsSwitch"));
            EXPECT_FALSE(e.byHelp("")) << "no untitled toggle either";
        }
        e.show(details);
        const auto snare = e.byHelp("BDE_096_SnarePopupMenu");
        ASSERT_TRUE(snare);
        const auto menu = t::findByType<ui::Menu>(snare);
        // The entries are read from the opened menu, so a menu that fails to open ends the test
        // here.
        ASSERT_TRUE(t::openMenu(*e.window, menu));
        const auto entries = t::menuEntries(*e.window, menu);
        // Stops the test on a wrong count, as entries[3] below would otherwise reach past the end
        // of a shorter list.
        ASSERT_EQ(entries.size(), 5u);
        EXPECT_EQ(t::text(entries[3]), c.fourthSnareEntry);
    }
}

TEST(TWAcousticDrummerPages, TheSystemsRowMovesTheLightAndTheRightHandMenuOnceTheHostReports) {
    Editor e;
    e.open(main);
    // The tap writes only the focus. The light moves after the host has reported the new value and
    // the window has been updated, which is why update comes before the lights are read.
    ASSERT_TRUE(flip(e, e.glyph(TWGlyph::lowtom())));
    EXPECT_EQ(e.host->calls(), Calls{"setValue(kitpieceFocus, 2)"});
    e.window->update();
    EXPECT_EQ(onOff(e.glyph(TWGlyph::lowtom())), "on");
    EXPECT_EQ(onOff(e.glyph(TWGlyph::hihatclosed())), "off");

    e.show(details);
    // The details page has one place for the right-hand menu, and the focus decides which menu
    // fills it. With focus 2 the hi-hat's is gone and the toms' shows the stored
    // rightHandArticulation2, which is 1.
    EXPECT_FALSE(e.byHelp("BDE_098_HiHatPopupMenu"));
    const auto toms = e.byHelp("BDE_099_TomsPopupMenu");
    ASSERT_TRUE(toms);
    EXPECT_TRUE(t::findByText(toms, "Toms"));
    EXPECT_EQ(menuTitle(toms), "Tom Low");

    // The lit piece again: the systems switch off and every light goes out.
    e.show(main);
    // The recorded calls add up, so without this the earlier focus write would still be in the
    // list compared below.
    e.host->clearCalls();
    ASSERT_TRUE(flip(e, e.glyph(TWGlyph::lowtom())));
    EXPECT_EQ(e.host->calls(), Calls{"setValue(systemsEnabled, false)"});
    e.window->update();
    // The tap wrote no new focus, so it is still 2 and the toms are dark all the same: a light
    // needs both the focus on its piece and the systems switched on.
    for (const auto* piece : {&TWGlyph::hihatclosed(), &TWGlyph::crash(), &TWGlyph::lowtom()})
        EXPECT_EQ(onOff(e.glyph(*piece)), "off") << piece->name;
}

TEST(TWAcousticDrummerPages, TheGenericPageAndTheTwoEmptySlots) {
    Editor e;
    e.open(generic);
    EXPECT_TRUE(t::findByType<TWDemoParameterListView>(*e.window));
    // Switches the page inside the editor that is already open, so both pages are served by the
    // same factory pair.
    e.show(manual);
    EXPECT_TRUE(t::findByType<TWManualModeContainerView>(*e.window));
}


TEST(TWAcousticDrummerPages, TheMainPageSetsItsRowsBesideThePanelOnlyAtTheWidestClass) {
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        Editor e(c.size);
        e.open(main);
        const auto systems = e.byIdentifier("systems");
        const auto accents = e.byIdentifier("accents");
        const auto fillAmount = e.byHelp("BDE_90_FillAmountKnob");
        // The checks below take the edges of these nodes, so a missing one has to end the test
        // first.
        ASSERT_TRUE(systems && accents && fillAmount);
        EXPECT_LE(maxY(systems), minY(accents)) << "systems above accents";
        // Hi-hat, cymbals, toms from left to right, all left of the picker.
        const auto hiHat = e.glyph(TWGlyph::hihatclosed()), crash = e.glyph(TWGlyph::crash()), toms = e.glyph(TWGlyph::lowtom());
        EXPECT_LT(maxX(hiHat), minX(crash));
        EXPECT_LT(maxX(crash), minX(toms));
        EXPECT_LT(maxX(toms), minX(t::findByIdentifier(systems, "variation")));
        // The divider between the rows meets the one in the column at the right.
        const auto dividers = t::findAllByType<TWGridRowEditorViewDivider>(e.window->root());
        // This type is found twice on the page, first the rows' divider and then the column's, so
        // back() below picks the column's.
        const auto columnDividers = t::findAllByType<TWEditorViewDivider>(e.window->root());
        ASSERT_FALSE(dividers.empty());
        ASSERT_FALSE(columnDividers.empty());
        EXPECT_NEAR(minY(dividers.front()), minY(columnDividers.back()), 0.5);
        // Side by side, everything has to fit the window. Stacked, the page may scroll and be
        // taller than the window, so the accents are held only to its right edge and the panel
        // only to its place below them.
        if (c.sideBySide) {
            EXPECT_LE(maxX(accents), minX(fillAmount));
            for (const auto& n : {systems, accents, fillAmount}) EXPECT_TRUE(inside(n, c.size));
        } else {
            EXPECT_LE(maxY(accents), minY(fillAmount)) << "the panel below the rows";
            EXPECT_TRUE(inside(systems, c.size));
            EXPECT_LE(maxX(accents), c.size.width + 0.5);
        }
    }
}

// The two rows share the lanes' band, also where the page scrolls and has only its least height,
// 212; the column's divider meets the grid's between them.
TEST(TWAcousticDrummerPages, TheRowsShareTheLanesBandAndTheColumnsDividerMeetsTheGrids) {
    struct Case {
        const char* name;
        ui::Size window;
        // Both rows end at the same x although the accents start 24 further right, being 24
        // narrower: at xlarge 90 + 424 and 114 + 400 both give 514. The column's divider starts
        // exactly there, so the two lines join without a gap.
        ui::Rect systems, accents;
        ui::Rect columnDivider;
    };
    // At xlarge the two bands and the divider of 1 fill the window: 159.5 + 1 + 159.5 = 320. In
    // the other cases they keep the least height, 105.5 + 1 + 105.5 = 212, and a window 600 high
    // does not stretch them. At small the divider runs to the window's edge, 292 + 128 = 420.
    const Case cases[] = {
        {"xlarge", {1100, 320}, {{90, 0}, {424, 159.5}}, {{114, 160.5}, {400, 159.5}}, {{514, 159.5}, {36, 1}}},
        {"large", {900, 320}, {{220, 0}, {424, 105.5}}, {{244, 106.5}, {400, 105.5}}, {{644, 105.5}, {36, 1}}},
        {"large, tall", {900, 600}, {{220, 0}, {424, 105.5}}, {{244, 106.5}, {400, 105.5}}, {{644, 105.5}, {36, 1}}},
        {"small", {420, 380}, {{0, 0}, {292, 105.5}}, {{24, 106.5}, {268, 105.5}}, {{292, 105.5}, {128, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e(c.window);
        e.open(main);
        EXPECT_EQ(placed(e.byIdentifier("systems")), c.systems);
        EXPECT_EQ(placed(e.byIdentifier("accents")), c.accents);
        const auto rowDividers = t::findAllByType<TWGridRowEditorViewDivider>(e.window->root());
        const auto dividers = t::findAllByType<TWEditorViewDivider>(e.window->root());
        // The exact counts guard the indexing below, and they also catch a divider that is drawn
        // twice.
        ASSERT_EQ(rowDividers.size(), 1u);
        ASSERT_EQ(dividers.size(), 2u) << "the rows', then the column's";
        // Whole and half points are exact in binary floating point, so no tolerance is needed
        // here.
        EXPECT_DOUBLE_EQ(minY(rowDividers[0]), c.columnDivider.origin.y);
        EXPECT_EQ(placed(dividers[1]), c.columnDivider);
    }
}

TEST(TWAcousticDrummerPages, TheDetailsPageSetsTheKnobAboveItsThreeMenus) {
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        Editor e(c.size);
        e.open(details);
        const auto knob = e.byHelp("BDE_095_GhostNotesKnob");
        const auto snare = e.byHelp("BDE_096_SnarePopupMenu");
        const auto percussion = e.byHelp("BDE_097_PercussionPopupMenu");
        const auto rightHand = e.byHelp("BDE_098_HiHatPopupMenu");
        const auto humanize = e.byHelp("BDE_96_HumanizeKnob");
        ASSERT_TRUE(knob && snare && percussion && rightHand && humanize);
        EXPECT_LE(maxY(knob), minY(snare));
        EXPECT_LE(maxX(snare), minX(percussion));
        EXPECT_LE(maxX(percussion), minX(rightHand));
        // Compares the menus themselves and not the nodes around them, which also hold other
        // content.
        EXPECT_NEAR(minY(t::findByType<ui::Menu>(snare)), minY(t::findByType<ui::Menu>(rightHand)), 0.5) << "one row";
        const double knobCentre = (minX(knob) + maxX(knob)) / 2;
        // The middle between the left edge of the first menu and the right edge of the last is the
        // centre of all three columns. A knob placed in a single column would miss it by far more
        // than the 1 allowed.
        const double menusCentre = (minX(snare) + maxX(rightHand)) / 2;
        EXPECT_NEAR(knobCentre, menusCentre, 1) << "the knob spans the three columns";
        if (c.sideBySide) {
            EXPECT_LE(maxX(rightHand), minX(humanize));
        } else {
            EXPECT_LE(maxY(rightHand), minY(humanize));
        }
        EXPECT_LE(maxX(rightHand), c.size.width + 0.5) << "no menu cut off at the right";
    }
}

TEST(TWAcousticDrummerPages, EveryRegionSelectionBuildsAFreshEditorThatReadsTheNewCharacter) {
    Editor e;
    auto rootViewModel = TWRootEditorViewModel::make();
    // Not read again, but it keeps the interactor owned while the host sends its selections.
    auto root = TWRootEditorViewInteractor::make(rootViewModel, e.host, e.factoryFactory);
    e.host->sendRegionSelectionDidChange();
    ASSERT_TRUE(rootViewModel->currentCharacterFactories.get());
    // Refers to what is published now, and the next selection replaces that. After it, the test
    // reads the view model again and uses nothing of this one but the weak pointer.
    const auto& first = *rootViewModel->currentCharacterFactories.get();
    ASSERT_TRUE(first.is<TWCurrentCharacterFactories::acousticDrummer>());
    // A shared pointer here would itself keep the first editor alive, and the check that it is let
    // go could not pass.
    std::weak_ptr<TWAcousticDrummerEditorFactoryV2> previous =
        std::get<TWCurrentCharacterFactories::acousticDrummer>(first.value).first;
    EXPECT_EQ(previous.lock()->brushArticulationLabel(), "Brush Sweep");

    // Changing the type alone gives the first editor no new title. "Brush Taps" therefore shows
    // that the selection built another editor, which read the character afresh.
    setBrushType(*e.host, "Rods");
    e.host->sendRegionSelectionDidChange();
    const auto& second = *rootViewModel->currentCharacterFactories.get();
    const auto& fresh = std::get<TWCurrentCharacterFactories::acousticDrummer>(second.value).first;
    EXPECT_TRUE(previous.expired()) << "the previous editor is let go";
    EXPECT_EQ(fresh->brushArticulationLabel(), "Brush Taps");
    EXPECT_TRUE(fresh->additionalPopoverElementVisibilityViewModel()->isOn.get());
    EXPECT_TRUE(fresh->accentsButtonKickViewModel()->state.get()) << "refreshed before it is published";
}

TEST(TWAcousticDrummerPages, TheShellBuildsTheSharedPiecesAndTheLanesFromTheAccentButtons) {
    Editor e;
    const auto made = e.factoryFactory->makeAcousticDrummerFactories();
    const auto& [editor, views] = made;
    // The view factory has to hold the very editor in the pair. With a second instance, the pages
    // would show view models other than those checked through the editor.
    EXPECT_EQ(views.factory, editor);
    EXPECT_EQ(views.commonViewFactory.factory->parameterIDs(), TWCharacterCommonParameterIDs::acousticDrummerV2());
    // Compared with the length of the parameter list instead of a fixed number, so the test still
    // holds when that list grows.
    EXPECT_EQ(views.demoViewFactory.factory->parameterControls().size(),
              demoParameterList(TWCharacterDemoParameters::acousticDrummerV2).size());
    const auto& objects = views.manualModeFactory->manualModeCoordinator()->objects();
    ASSERT_TRUE(objects && !objects->pageObjects.empty());
    const auto& lanes = objects->pageObjects.front().lanes;
    ASSERT_EQ(lanes.size(), 2u);
    ASSERT_TRUE(lanes[0].second && lanes[1].second);
    EXPECT_EQ(lanes[0].second->isEnabledParameterID, "snareEnabled");
    // The lanes hold the accent buttons' own view models and interactors, not copies, so the
    // manual page and the main page share one state. The order is fixed too: snare first, then
    // kick.
    EXPECT_EQ(lanes[0].second->toggleViewModel, editor->accentsButtonSnareViewModel());
    EXPECT_EQ(lanes[0].second->toggleInteractor, editor->accentsButtonSnareInteractor());
    EXPECT_EQ(lanes[1].second->isEnabledParameterID, "kickEnabled");
    EXPECT_EQ(lanes[1].second->toggleInteractor, editor->accentsButtonKickInteractor());
}

} // namespace

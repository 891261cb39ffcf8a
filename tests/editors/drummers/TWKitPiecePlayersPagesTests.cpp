// The electronic drummer's and the percussion player's editors as the host meets them: the
// shell's request builds the pair, the page area shows its pages, and every control shows the
// host's value and writes what it should; the character's setup decides which kit pieces show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "controls/layout/TWDividers.hpp"
#include "controls/layout/TWEditorPanelContainers.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "editors/drummers/KitPiecesTestSupport.hpp"
#include "editors/drummers/kit_pieces/TWGlyph.hpp"
#include "editors/drummers/kit_pieces/TWVariationInstrumentsRangeSliders.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "performer/TWDemoParameterViews.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"
#include "shell/TWRootEditorViewInteractor.hpp"
#include "shell/TonewrightUIFactoryDeskora.hpp"
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"
#include "editors/EditorPagesTestSupport.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace editor_test;

using namespace kit_test;
using enum TWEditorPage;
namespace t = ui::testing;
using F = TWCurrentCharacterFactories;

// Only the electronic drummer has a manual page. The list decides which pages open() offers, so it
// must match the factories made for the same kind.
std::vector<TWEditorPage> pagesOf(CharacterType kind) {
    return kind == CharacterType::electronicDrummer ? std::vector{main, details, manual, generic}
                                                    : std::vector{main, details, generic};
}

struct Editor : EditorPages {
    explicit Editor(CharacterType kind, ui::Size size = {1100, 320})
        : EditorPages([kind](SampleDatasource& host) { storeKitRegion(host, kind); }, size), kind(kind) {
        // Stored for both players before any page is opened, so the manual page finds its steps
        // when the electronic drummer shows it. The base class is already built here, so the host
        // exists; the lambda above takes the parameter and not the member, which is not yet set at
        // that point.
        storeManualSteps(*host);
    }

    // The second way to the same pages: it hands over a character and a page instead of factories
    // made here.
    void openFromHost(TWEditorPage page) { EditorPages::openFromHost(Character{"id-kit", "Kit", kind, "Producer"}, page); }
    // Builds the factories at the moment of opening, so values or a setup that a test puts into
    // the host beforehand are what the new editor reads.
    void open(TWEditorPage page = main) {
        EditorPages::open(pagesOf(kind), page,
                          kind == CharacterType::electronicDrummer ? F(factoryFactory->makeElectronicDrummerFactories())
                                                                   : F(factoryFactory->makePercussionFactories()));
    }
    ui::NodePtr glyph(const TWGlyph& glyph) const { return byIdentifier(glyph.iconName); }
    std::vector<ui::NodePtr> rangeGroups() const { return t::findAllByType<TWVariationInstrumentsRangeSliderGroup>(window->root()); }
    // The range column spoken as the kit piece: its first node that speaks.
    static ui::NodePtr spoken(const ui::NodePtr& group) {
        // Asks whether a label is present, not whether it has text. A kit piece with an unknown
        // glyph has an empty label and must still be found.
        return t::find(group, [](const ui::Node& node) { return node.accessibility().label.has_value(); });
    }
    // Returns the speaking node inside the matching group, not the group itself, so later searches
    // for a handle or toggle start from there. Gives null if no column has that name.
    ui::NodePtr rangeGroup(std::string_view spokenName) const {
        for (const auto& group : rangeGroups())
            if (const auto element = spoken(group); element && t::accessibility(element).label == std::string(spokenName))
                return element;
        return nullptr;
    }

    CharacterType kind;
};

// The nodes below `root` spoken with this label.
std::vector<ui::NodePtr> labelled(const ui::NodePtr& root, std::string_view label) {
    // Gathers matches from the whole subtree in the order findAll gives them. A node without a
    // label does not match, even when the label sought is empty.
    std::vector<ui::NodePtr> found;
    for (const auto& node : t::findAll(root, [](const ui::Node&) { return true; }))
        if (t::accessibility(node).label == std::string(label)) found.push_back(node);
    return found;
}
// The range's upper handle is known only by its spoken label. Null means that the group has no
// such handle, so a caller should pass a group that is drawn.
ui::NodePtr upperHandle(const ui::NodePtr& group) {
    const auto handles = labelled(group, "Maximum");
    return handles.empty() ? nullptr : handles.front();
}

// One control's round trip: find it on its page, read what it shows, use it, then compare the
// host's calls. The functions take the Editor as an argument because each run builds a new one
// after the table is complete.
struct ControlCase {
    const char* name;
    TWEditorPage page;
    std::function<ui::NodePtr(const Editor&)> find;
    std::function<std::string(const ui::NodePtr&)> shown;
    std::string expectedShown;
    std::function<bool(Editor&, const ui::NodePtr&)> use;
    Calls calls;
};

// Takes the accessor function and calls it only at lookup time, so the tables name a glyph without
// holding a reference to it.
auto glyphButton(const TWGlyph& (*glyph)()) {
    return [glyph](const Editor& e) { return e.glyph(glyph()); };
}
// All three rows give their picker the identifier "variation", so the row has to be found first
// and searched from there.
auto pickerIn(const char* row) {
    return [row](const Editor& e) { return t::findByIdentifier(e.byIdentifier(row), "variation"); };
}
// What the picker's button speaks of its variation.
std::string pickerNumber(const ui::NodePtr& picker) {
    // Looks for the first node with a spoken value. "(none)" means that there is no such node,
    // which keeps it apart from a node whose value is empty.
    const auto button = t::find(picker, [](const ui::Node& node) { return node.accessibility().value.has_value(); });
    return button ? t::accessibility(button).value.value_or("") : "(none)";
}
// Opens the popover and picks the third variation.
bool pickThird(Editor& e, const ui::NodePtr& picker) {
    // The tap only asks for the popover; the window needs an update before the popover's buttons
    // can be found. They are searched from the window and not from the picker. A failed first tap
    // ends the step at once.
    if (!t::tap(*e.window, t::findByType<ui::Button>(picker))) return false;
    e.window->update();
    return t::tap(*e.window, t::findByType<ui::Button>(e.byIdentifier("Variation_3")));
}
std::string upperValue(const ui::NodePtr& group) {
    return t::accessibility(upperHandle(group)).value.value_or("(none)");
}
// One increment moves the handle by a thousandth: a stored 0.75, shown as "75%", is written as
// 0.751.
bool raiseUpper(Editor& e, const ui::NodePtr& group) { return t::increment(*e.window, upperHandle(group)); }
auto rangeOf(const char* spokenName) {
    return [spokenName](const Editor& e) { return e.rangeGroup(spokenName); };
}
// The whole percent the control reports under "value".
std::string percentParameter(const ui::NodePtr& node) {
    // The parameter may sit on a node below the one passed in, so the first node that carries a
    // "value" is used. A "-" means that none does.
    const auto reporting = t::find(node, [](const ui::Node& n) {
        for (const auto& parameter : n.accessibility().identifierParameters)
            if (parameter.name == "value") return true;
        return false;
    });
    return reporting ? t::identifierParameter(reporting, "value").value_or("-") : "-";
}
bool raise(Editor& e, const ui::NodePtr& node) { return t::increment(*e.window, node); }

// What both players share: the kit-piece buttons, the range columns and the phrase slider.
std::vector<ControlCase> kitPieceCases() {
    // Both players use the same parameter IDs for these controls, so one table serves both. A
    // button writes the opposite of what it shows: B2 is stored off, so its press writes true. A
    // slider step is wrapped in startEditing and endEditing, and the phrase slider moves in tens,
    // from 30 to 40.
    return {
        {"kick button, on", main, glyphButton(&TWGlyph::kick01), onOff, "on", flip, {"setValue(a1Enabled, false)"}},
        {"open hi-hat button, off", main, glyphButton(&TWGlyph::hihatopen), onOff, "off", flip, {"setValue(b2Enabled, true)"}},
        {"tambourine button", main, glyphButton(&TWGlyph::tambourine), onOff, "on", flip, {"setValue(c3Enabled, false)"}},
        {"kick range's upper handle", details, rangeOf("Kick"), upperValue, "75%", raiseUpper,
         {"startEditing", "setValue(a1CompEditorMax, 0.751)", "endEditing"}},
        {"cowbell range's upper handle", details, rangeOf("Cowbell"), upperValue, "75%", raiseUpper,
         {"startEditing", "setValue(c2CompEditorMax, 0.751)", "endEditing"}},
        {"snare toggle above its range", details, glyphButton(&TWGlyph::snare01), onOff, "on", flip,
         {"setValue(a2Enabled, false)"}},
        {"phrase variation slider", details, [](const Editor& e) { return e.byHelp("BDE_100_PhraseVariationSlider"); },
         percentParameter, "30", raise, {"startEditing", "setValue(phraseVariation, 40)", "endEditing"}},
    };
}

void runControlCases(CharacterType kind, const std::vector<ControlCase>& cases) {
    // Once from the pages the shell's request builds, once from the host's own factory and view.
    for (const bool fromHost : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fromHost ? ", from the host's view" : ""));
            // Each case gets an Editor of its own, so no case sees the values or calls of another.
            // The host's view is given a larger window than the page area alone.
            Editor e(kind, fromHost ? ui::Size{1400, 480} : ui::Size{1100, 320});
            if (fromHost) e.openFromHost(c.page);
            else e.open(c.page);
            const auto node = c.find(e);
            // A failed ASSERT returns from this helper, so the remaining cases are skipped too.
            // The tree is printed because a missing node is otherwise hard to explain.
            ASSERT_TRUE(node) << t::dumpTree(*e.window);
            // What the control shows is read before it is used, since using it changes the host's
            // value.
            EXPECT_EQ(c.shown(node), c.expectedShown);
            ASSERT_TRUE(c.use(e, node));
            EXPECT_EQ(e.host->calls(), c.calls);
        }
    }
}

TEST(TWKitPiecePlayersPages, EveryElectronicDrummerControlShowsTheHostsValueAndWritesItsParameter) {
    auto cases = kitPieceCases();
    // These cases are the electronic drummer's own. Each picker starts on "Pattern 2" and picks 3,
    // so the write is a real change and not a repeat of the current value.
    cases.push_back({"perc picker", main, pickerIn("perc"), pickerNumber, "Pattern 2", pickThird, {"setValue(percVariation, 3)"}});
    cases.push_back({"systems picker", main, pickerIn("systems"), pickerNumber, "Pattern 2", pickThird,
                     {"setValue(systemVariation, 3)"}});
    // A variation chosen in the follow picker's popover also leaves the manual pattern.
    cases.push_back({"accents picker", main, pickerIn("accents"), pickerNumber, "Pattern 2", pickThird,
                     {"setValue(accentVariation, 3)", "setValue(Common.manualModeEnabled, false)"}});
    cases.push_back({"claps lane of the manual page", manual, glyphButton(&TWGlyph::claps), onOff, "on", flip,
                     {"setValue(a3Enabled, false)"}});
    runControlCases(CharacterType::electronicDrummer, cases);
}

TEST(TWKitPiecePlayersPages, EveryPercussionControlShowsTheHostsValueAndWritesItsParameter) {
    auto cases = kitPieceCases();
    // Percussion uses the same row identifiers over numbered parameters: "perc" is group 3,
    // "systems" group 2 and "accents" group 1, from top to bottom. Its bottom picker writes one
    // value only, unlike the electronic accents picker, which also switches manual mode off.
    cases.push_back({"top picker", main, pickerIn("perc"), pickerNumber, "Pattern 2", pickThird,
                     {"setValue(groupVariationSlider_3, 3)"}});
    cases.push_back({"centre picker", main, pickerIn("systems"), pickerNumber, "Pattern 2", pickThird,
                     {"setValue(groupVariationSlider_2, 3)"}});
    cases.push_back({"bottom picker", main, pickerIn("accents"), pickerNumber, "Pattern 2", pickThird,
                     {"setValue(groupVariationSlider_1, 3)"}});
    runControlCases(CharacterType::percussion, cases);
}

TEST(TWKitPiecePlayersPages, EachRowHoldsItsGroupsButtonsLeftToRightBesideItsPicker) {
    for (const auto kind : {CharacterType::electronicDrummer, CharacterType::percussion}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Editor e(kind);
        e.open(main);
        // The rows are listed from top to bottom and the glyphs from left to right, which is the
        // order of the pieces within a group: kick, snare and claps are A1, A2 and A3.
        const std::pair<const char*, std::vector<const TWGlyph*>> rows[] = {
            {"perc", {&TWGlyph::congas(), &TWGlyph::cowbell(), &TWGlyph::tambourine()}},
            {"systems", {&TWGlyph::hihatclosed(), &TWGlyph::hihatopen(), &TWGlyph::shaker()}},
            {"accents", {&TWGlyph::kick01(), &TWGlyph::snare01(), &TWGlyph::claps()}},
        };
        // Starts below zero so that the first row's buttons may sit at the very top. The same goes
        // for `right`, which lets a row's first button start at x = 0.
        double previousBottom = -1;
        for (const auto& [row, glyphs] : rows) {
            SCOPED_TRACE(row);
            const auto rowNode = e.byIdentifier(row);
            ASSERT_TRUE(rowNode);
            const auto picker = t::findByIdentifier(rowNode, "variation");
            ASSERT_TRUE(picker);
            EXPECT_EQ(t::helpIdentifier(picker), "BDE_017_VariationSelecter");
            double right = -1;
            for (const auto* glyph : glyphs) {
                const auto button = t::findByIdentifier(rowNode, glyph->iconName);
                ASSERT_TRUE(button) << glyph->name;
                // `right` holds the previous button's right edge, so this checks order and lack of
                // overlap together. The last value is also the one that must stay left of the
                // picker.
                EXPECT_GT(button->frame().origin.x, right);
                right = button->frame().origin.x + button->frame().size.width;
                EXPECT_LT(right, picker->frame().origin.x);
                EXPECT_GT(button->frame().origin.y, previousBottom) << "below the row above";
            }
            // Takes one off the row's bottom edge, so a button that starts exactly where the row
            // above ends still passes the strict comparison.
            previousBottom = rowNode->frame().origin.y + rowNode->frame().size.height - 1;
        }
    }
}

TEST(TWKitPiecePlayersPages, TheSetupDecidesWhichButtonsAndRangeColumnsShow) {
    struct Case {
        const char* name;
        std::optional<base::AnyValue> setup;
        std::vector<std::size_t> buttonsPerRow; // perc, systems, accents
        std::vector<std::string> rangeColumns;
    };
    // The keys count through the kit: "0" to "2" are A1 to A3, "3" to "5" B1 to B3 and "6" to "8"
    // C1 to C3. Keys left out are absent pieces. "notAGlyph" puts a piece at A2 that the catalogue
    // does not know.
    const base::AnyValue::Dictionary fourPieces{{"0", std::string("kick01")}, {"1", std::string("notAGlyph")},
                                                {"3", std::string("hihatclosed")}, {"6", std::string("congas")}};
    // The unknown glyph at A2 tells the two pages apart: the accents row counts one button, for
    // the kick alone, while the details page still draws a column for A2 with an empty name. An
    // empty setup and none at all give the same result, rows without buttons and no columns.
    const Case cases[] = {
        {"A1, A2 (unknown glyph), B1 and C1", base::AnyValue(fourPieces), {1, 1, 1}, {"Kick", "", "Hi-Hat closed", "Congas"}},
        {"the full kit", base::AnyValue(fullSetup()), {3, 3, 3},
         {"Kick", "Snare", "Claps", "Hi-Hat closed", "Hi-Hat open", "Shaker", "Congas", "Cowbell", "Tambourine"}},
        {"an empty setup", base::AnyValue(base::AnyValue::Dictionary{}), {0, 0, 0}, {}},
        {"no setup", std::nullopt, {0, 0, 0}, {}},
    };
    for (const auto kind : {CharacterType::electronicDrummer, CharacterType::percussion}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (kind == CharacterType::percussion ? ", percussion" : ""));
            Editor e(kind);
            // Has to precede open(), which builds the factories from the host's setup.
            setSetup(*e.host, c.setup);
            e.open(main);
            std::vector<std::size_t> buttons;
            for (const char* row : {"perc", "systems", "accents"}) {
                const auto rowNode = e.byIdentifier(row);
                ASSERT_TRUE(rowNode);
                // Kit pieces are the toggles in a row, so the count leaves the picker out; that is
                // checked on its own because it must remain even in an empty row.
                buttons.push_back(t::findAllByType<ui::Toggle>(rowNode).size());
                EXPECT_TRUE(t::findByIdentifier(rowNode, "variation")) << "the picker stays";
            }
            EXPECT_EQ(buttons, c.buttonsPerRow);
            e.show(details);
            std::vector<std::string> columns;
            for (const auto& group : e.rangeGroups()) {
                if (!t::findByType<ui::Toggle>(group)) continue; // absent: the group draws nothing
                // Collected in the order of the groups, so the comparison covers the columns'
                // sequence as well as their number. "(none)" would show a column that speaks no
                // label at all, unlike the empty name of an unknown glyph.
                columns.push_back(t::accessibility(Editor::spoken(group)).label.value_or("(none)"));
            }
            EXPECT_EQ(columns, c.rangeColumns);
            EXPECT_TRUE(e.byHelp("BDE_100_PhraseVariationSlider")) << "the phrase slider stays";
        }
    }
}

TEST(TWKitPiecePlayersPages, SwitchingAKitPieceOffDimsItsRangeAndItsManualLaneOnceTheHostReports) {
    Editor e(CharacterType::electronicDrummer);
    e.open(main);
    // The press writes to the host first. The button reads "off" only after the host has reported
    // the value and the window has been updated, which is why update() stands before the check of
    // what it shows.
    ASSERT_TRUE(flip(e, e.glyph(TWGlyph::kick01())));
    EXPECT_EQ(e.host->calls(), Calls{"setValue(a1Enabled, false)"});
    e.window->update();
    EXPECT_EQ(onOff(e.glyph(TWGlyph::kick01())), "off");

    e.show(details);
    const auto kick = e.rangeGroup("Kick");
    ASSERT_TRUE(kick);
    EXPECT_EQ(t::accessibility(kick).value, "dimmed");
    EXPECT_FALSE(t::isEnabled(upperHandle(kick)));
    e.host->clearCalls();
    // Trying to move a disabled handle may be refused or accepted without effect; the check fails
    // only if the step is both accepted and recorded. The next line then requires that nothing at
    // all was written.
    EXPECT_FALSE(raiseUpper(e, kick) && !e.host->calls().empty()) << "an inert handle writes nothing";
    EXPECT_EQ(e.host->calls(), Calls{});
    // The snare is the control: it must stay live, so the dimming belongs to the kick and not to
    // the whole page. A missing value and an empty one both count as not dimmed.
    const auto snare = e.rangeGroup("Snare");
    EXPECT_EQ(t::accessibility(snare).value.value_or(""), "");
    EXPECT_TRUE(t::isEnabled(upperHandle(snare)));

    e.show(manual);
    // The manual page was not touched, yet its lane reads "off", because it shows the state of the
    // same kit piece.
    EXPECT_EQ(onOff(e.glyph(TWGlyph::kick01())), "off");

    // Back on through the small toggle above the range.
    e.show(details);
    // The toggle is sought inside the kick's column, so it is the small one above the range that
    // gets pressed. The column is looked up afresh here and after the update, in place of the node
    // found earlier.
    ASSERT_TRUE(flip(e, t::findByIdentifier(e.rangeGroup("Kick"), TWGlyph::kick01().iconName)));
    e.window->update();
    EXPECT_EQ(t::accessibility(e.rangeGroup("Kick")).value.value_or(""), "");
    EXPECT_TRUE(t::isEnabled(upperHandle(e.rangeGroup("Kick"))));
}

TEST(TWKitPiecePlayersPages, EachPlayerShowsItsPagesInItsSlots) {
    const struct {
        CharacterType kind;
        std::vector<std::pair<TWEditorPage, std::string>> shown;
    } cases[] = {
        {CharacterType::electronicDrummer, {{main, "main"}, {details, "details"}, {manual, "manual"}, {generic, "generic"}}},
        {CharacterType::percussion, {{main, "main"}, {details, "details"}, {generic, "generic"}}},
    };
    // One editor is opened once and then led through its pages, so each page must also replace the
    // one shown before it.
    for (const auto& c : cases) {
        Editor e(c.kind);
        e.open(main);
        for (const auto& [page, expected] : c.shown) {
            SCOPED_TRACE(expected);
            e.show(page);
            // Names the page by something found on it: the manual container, the parameter list,
            // the phrase slider or the "perc" row. An empty result means that none of them is
            // there.
            std::string shown = t::findByType<TWManualModeContainerView>(*e.window)        ? "manual"
                                : t::findByType<TWDemoParameterListView>(*e.window)        ? "generic"
                                : e.byHelp("BDE_100_PhraseVariationSlider")                ? "details"
                                : e.byIdentifier("perc")                                  ? "main"
                                                                                          : "";
            EXPECT_EQ(shown, expected);
        }
    }
}


// The sizes where the pages change: the panel beside the page only at the widest class; the
// details' label only at large and wider in a regular height; the phrase slider below the ranges
// only where the page is small.
struct PageSize {
    const char* name;
    ui::Size size;
    bool panelBeside;
    bool label;
    bool phraseBelow;
};
// The columns are the window size, then the panel beside, the label and the phrase slider below.
// The first two rows share the width of 1100 and differ in height alone: 320 shows the label and
// 210 does not, while the panel stays beside in both.
const PageSize pageSizes[] = {{"xlarge", {1100, 320}, true, true, false},
                              {"xlarge, compact", {1100, 210}, true, false, false},
                              {"large", {900, 320}, false, true, false},
                              {"medium", {700, 320}, false, false, false},
                              {"small", {420, 480}, false, false, true}};

TEST(TWKitPiecePlayersPages, TheMainPageKeepsItsRowsInOrderAndItsPanelBesideOnlyAtTheWidestClass) {
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        Editor e(CharacterType::electronicDrummer, c.size);
        e.open(main);
        const auto perc = e.byIdentifier("perc"), systems = e.byIdentifier("systems"), accents = e.byIdentifier("accents");
        const auto fillAmount = e.byHelp("BDE_90_FillAmountKnob");
        ASSERT_TRUE(perc && systems && accents && fillAmount);
        // The half point allows for rounding where two rows meet; the rows may touch but not
        // overlap.
        EXPECT_LE(maxY(perc), minY(systems) + 0.5);
        EXPECT_LE(maxY(systems), minY(accents) + 0.5);
        EXPECT_LE(maxX(t::findByIdentifier(accents, "variation")), c.size.width + 0.5) << "no picker cut off";
        if (c.panelBeside) {
            // The fill amount knob stands for the whole panel: right of the rows at the widest
            // class, under them otherwise.
            EXPECT_LE(maxX(accents), minX(fillAmount));
            // Each divider between the rows meets its divider in the column at the right.
            const auto rowDividers = t::findAllByType<TWGridRowEditorViewDivider>(e.window->root());
            const auto columnDividers = t::findAllByType<TWEditorViewDivider>(e.window->root());
            // Both counts are fixed before the lists are indexed. Without at least two column
            // dividers, the subtraction below would wrap round, since size() is unsigned.
            ASSERT_EQ(rowDividers.size(), 2u);
            ASSERT_GE(columnDividers.size(), 2u);
            // The list of plain dividers also holds the rows' own, so the column's pair is taken
            // from its end. With four entries, i = 0 gives index 2 and i = 1 gives index 3.
            for (std::size_t i = 0; i < 2; ++i)
                EXPECT_NEAR(minY(rowDividers[i]), minY(columnDividers[columnDividers.size() - 2 + i]), 1) << i;
        } else {
            EXPECT_LE(maxY(accents), minY(fillAmount)) << "the panel below the rows";
        }
    }
}

// Below the widest class the main page scrolls: the lanes in a 460 by 212 band, the fills and
// swing row in a band of 158 right under it, so the whole page is 370 high whatever the window.
TEST(TWKitPiecePlayersPages, TheLargeMainPageIsTheLanesBandAboveTheFillsAndSwingBand) {
    for (const auto kind : {CharacterType::electronicDrummer, CharacterType::percussion}) {
        // Two heights at one width: 320 is less than the page's 370 and 600 is more, and both must
        // give the same layout.
        for (const ui::Size window : {ui::Size{900, 320}, ui::Size{900, 600}}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " at height " + std::to_string(window.height));
            Editor e(kind, window);
            e.open(main);
            const auto lanes = t::findByType<TWEditorMainNarrowContainerView>(e.window->root());
            const auto panel = t::findByType<TWEditorSidePanelNarrowContentView>(e.window->root());
            ASSERT_TRUE(lanes && panel);
            // The band is centred across the window: (900 - 460) / 2 = 220. The panel starts at
            // 212, where the lanes end, and 212 + 158 makes the 370.
            EXPECT_EQ(placed(lanes), (ui::Rect{{220, 0}, {460, 212}}));
            EXPECT_EQ(placed(panel), (ui::Rect{{220, 212}, {460, 158}}));
            for (const char* row : {"perc", "systems", "accents"}) {
                SCOPED_TRACE(row);
                // A row squeezed or pushed out of the band would leave the frames above unchanged,
                // so each row's edges are checked as well.
                EXPECT_GE(minY(e.byIdentifier(row)), 0);
                EXPECT_LE(maxY(e.byIdentifier(row)), 212) << "every lane inside its band";
            }
        }
    }
}

// The three rows share the lanes' band, whether the page is offered its height (the widest class)
// or scrolls and has only its least height, 212; the column at the right spans the band, so its
// two dividers meet the grid's.
TEST(TWKitPiecePlayersPages, TheRowsShareTheLanesBandAndTheColumnsDividersMeetTheGrids) {
    struct Case {
        const char* name;
        ui::Size window;
        ui::Rect perc, systems, accents;
        double firstDivider, secondDivider;
        ui::Rect column; // from the first of its dividers to the foot of the second
    };
    // Three rows and two dividers of one point fill the height: (320 - 2) / 3 = 106 puts the
    // dividers at 106 and 213, and (212 - 2) / 3 = 70 puts them at 70 and 141. The rows and the
    // column fill the width: 424 + 36 = 460, or 292 + 128 = 420 in the small window. The column's
    // rectangle runs from the first divider's top to the second's foot, so its height is 214 - 106
    // = 108 or 142 - 70 = 72.
    const Case cases[] = {
        {"xlarge", {1100, 320}, {{90, 0}, {424, 106}}, {{90, 107}, {424, 106}}, {{90, 214}, {424, 106}}, 106, 213, {{514, 106}, {36, 108}}},
        {"large", {900, 320}, {{220, 0}, {424, 70}}, {{220, 71}, {424, 70}}, {{220, 142}, {424, 70}}, 70, 141, {{644, 70}, {36, 72}}},
        {"large, tall", {900, 600}, {{220, 0}, {424, 70}}, {{220, 71}, {424, 70}}, {{220, 142}, {424, 70}}, 70, 141, {{644, 70}, {36, 72}}},
        {"small", {420, 380}, {{0, 0}, {292, 70}}, {{0, 71}, {292, 70}}, {{0, 142}, {292, 70}}, 70, 141, {{292, 70}, {128, 72}}},
    };
    for (const auto kind : {CharacterType::electronicDrummer, CharacterType::percussion}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " " + c.name);
            Editor e(kind, c.window);
            e.open(main);
            EXPECT_EQ(placed(e.byIdentifier("perc")), c.perc);
            EXPECT_EQ(placed(e.byIdentifier("systems")), c.systems);
            EXPECT_EQ(placed(e.byIdentifier("accents")), c.accents);
            const auto rowDividers = t::findAllByType<TWGridRowEditorViewDivider>(e.window->root());
            const auto dividers = t::findAllByType<TWEditorViewDivider>(e.window->root());
            ASSERT_EQ(rowDividers.size(), 2u);
            // Later lines take entries 2 and 3 as the column's, so the count must be exact; an
            // added divider elsewhere on the page would shift them.
            ASSERT_EQ(dividers.size(), 4u) << "the rows' two, then the column's";
            EXPECT_DOUBLE_EQ(minY(rowDividers[0]), c.firstDivider);
            EXPECT_DOUBLE_EQ(minY(rowDividers[1]), c.secondDivider);
            const ui::Rect first = placed(dividers[2]), second = placed(dividers[3]);
            // Joins the two dividers into one rectangle: origin and width from the first, height
            // up to the second's foot. Comparing it checks the column's place and both dividers in
            // one step, and the next line keeps the two aligned at the left.
            EXPECT_EQ((ui::Rect{first.origin, {first.size.width, maxY(dividers[3]) - first.origin.y}}), c.column);
            EXPECT_EQ(second.origin.x, first.origin.x);
        }
    }
}

TEST(TWKitPiecePlayersPages, TheDetailsPageSetsThePhraseSliderBesideTheRangesUnlessItIsSmall) {
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        Editor e(CharacterType::percussion, c.size);
        e.open(details);
        const auto groups = e.rangeGroups();
        // The stored region has the full kit, so all nine columns are there. The count also guards
        // groups[0] and groups.back() below.
        ASSERT_EQ(groups.size(), 9u);
        const auto phrase = e.byHelp("BDE_100_PhraseVariationSlider");
        ASSERT_TRUE(phrase);
        // The label is compared as present or absent, so a size that should hide it fails if it
        // shows.
        EXPECT_EQ(t::findByText(*e.window, "Complexity Range") != nullptr, c.label);
        // Compares each column with its neighbour: no overlap from left to right and tops level
        // within half a point, so the columns must not wrap onto a second line.
        for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
            EXPECT_LE(maxX(groups[i]), minX(groups[i + 1]));
            EXPECT_NEAR(minY(groups[i]), minY(groups[i + 1]), 0.5) << "one row";
        }
        // The lower limit on height matters most in the compact window, where the page has just
        // 210 points to share out.
        EXPECT_GE(placed(t::findByType<TWComplexityDualSlider>(groups[0])).size.height, 40) << "a slider one can drag";
        // At the small size the slider goes under the columns; at the others it stands right of
        // the last one. The edge check after this applies to both.
        if (c.phraseBelow) EXPECT_LE(maxY(groups[0]), minY(phrase));
        else EXPECT_LE(maxX(groups.back()), minX(phrase));
        EXPECT_LE(maxX(phrase), c.size.width + 0.5);
    }
}

TEST(TWKitPiecePlayersPages, EveryRegionSelectionBuildsAFreshEditorThatReadsTheNewSetup) {
    Editor e(CharacterType::percussion);
    auto rootViewModel = TWRootEditorViewModel::make();
    // The root interactor stays in a local for the whole test. It shares the host with the Editor,
    // whose own pages are not opened here; the editors come from the region messages alone.
    auto root = TWRootEditorViewInteractor::make(rootViewModel, e.host, e.factoryFactory);
    e.host->sendRegionSelectionDidChange();
    ASSERT_TRUE(rootViewModel->currentCharacterFactories.get());
    const auto& first = std::get<F::percussion>(rootViewModel->currentCharacterFactories.get()->value).second;
    // A weak pointer, so the test itself does not keep the first editor alive. The lock() on the
    // next line makes a temporary owner that is gone by the end of that statement.
    std::weak_ptr<TWVariationInstrumentObjectsFactory> previous = first.variationObjectsFactory;
    EXPECT_EQ(previous.lock()->muteButtonViewModels()[0]->glyphDescription, TWGlyph::kick01().glyphDescription());

    // The new setup holds only A1, now a cajon. Changing the host's value is not what rebuilds the
    // editor; the test sends the region message afterwards and reads the result from the view
    // model.
    setSetup(*e.host, base::AnyValue(base::AnyValue::Dictionary{{"0", std::string("cajon")}}));
    e.host->sendRegionSelectionDidChange();
    const auto& fresh = std::get<F::percussion>(rootViewModel->currentCharacterFactories.get()->value).second;
    // Expired means that the last owner is gone, so nothing in the root, the view model or the
    // host still holds the old objects after the new factories are published.
    EXPECT_TRUE(previous.expired()) << "the previous editor is let go";
    EXPECT_EQ(fresh.variationObjectsFactory->muteButtonViewModels()[0]->glyphDescription, TWGlyph::cajon().glyphDescription());
    // Index 1 is A2, which the new setup lacks, so the piece is hidden, while A1 at index 0 keeps
    // its stored value of on.
    EXPECT_FALSE(fresh.variationObjectsFactory->visibilityStateViewModels()[1]->isOn.get());
    EXPECT_TRUE(fresh.variationObjectsFactory->muteButtonViewModels()[0]->state.get()) << "refreshed before it is published";
}

} // namespace

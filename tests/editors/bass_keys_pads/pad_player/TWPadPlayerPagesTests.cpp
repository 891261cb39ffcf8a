// The pad player's editor as the host meets it: the shell's request builds the pair, the page
// area shows the pad page and the generic page, and every control shows the host's value and
// writes what it should.
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorViewFactoryV2.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "controls/knobs/AccessibilityKnob.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "editors/EditorControlTableTestSupport.hpp"
#include "editors/EditorPagesTestSupport.hpp"
#include "editors/bass_keys_pads/pad_player/PadPlayerTestSupport.hpp"
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorFactoryMain.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"
#include "shell/TWRootEditorViewInteractor.hpp"
#include "shell/TonewrightUIFactoryDeskora.hpp"
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"
#include "ui/AccessibilityTree.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace editor_test;

using namespace pad_test;
using enum TWEditorPage;
namespace t = ui::testing;
using PadFactories = TWCurrentCharacterFactories::padPlayer;

// Opens the pad player's editor in a window, over a host filled by storePadPlayerRegion. Swing is
// added here because the side panel has a knob for it.
struct Editor : EditorPages {
    explicit Editor(ui::Size size = {1100, 320}) : EditorPages(storePadPlayerRegion, size) {
        host->declareParameter("swing", {Property::Real{0, 100, 0, 0}}, {0.0, 100.0, std::nullopt, std::nullopt});
        // A stored 30 on the range 0 to 100 appears on the knob as 50 + 30 x 0.25 = 57.5, rounded
        // to 58%.
        host->store("swing", 30.0);
    }

    void openFromHost(TWEditorPage page, bool genericPageAllowed = true) {
        // The qualified name is required, because this method hides the base's method of the same
        // name. This route hands over a character and lets the page offer be worked out from it,
        // whereas open passes the list of pages and the factories itself.
        EditorPages::openFromHost(Character{"id-pad", "Pad", CharacterType::padPlayer, "Songwriter"}, page, genericPageAllowed);
    }
    void open(TWEditorPage page = main) { EditorPages::open({main, generic}, page, factoryFactory->makePadPlayerFactories()); }
    const PadFactories& pair() const { return EditorPages::pair<PadFactories>(); }
};

// The "value" parameter of the knob inside a knob group.
auto knobValue(const char* identifier) {
    // The lambda keeps the pointer, not a copy of the text, and it ends up in a table that lives
    // until the program ends. Pass string literals, not the buffer of a temporary string.
    return [identifier](const ui::NodePtr& group) {
        // If the knob or its parameter is absent the result is "(none)", so the row fails with a
        // readable mismatch.
        return t::identifierParameter(t::findByIdentifier(group, identifier), "value").value_or("(none)");
    };
}

using Control = PageControl<Editor>;

// The group's knob as assistive technologies reach it: the slider element of that name.
auto turnUpSpoken(const char* label) {
    // The row's own node is ignored; the search starts at the window's root, so the knob must be
    // reachable in the tree that is spoken, not just present in the view.
    return [label](Editor& e, const ui::NodePtr&) {
        std::optional<ui::AccessibilityElement> found;
        // A std::function, because the lambda has to call itself by name to descend into the
        // children.
        std::function<void(const std::vector<ui::AccessibilityElement>&)> walk = [&](const auto& elements) {
            for (const auto& element : elements) {
                // The walk visits a parent before its children and keeps the first match; later
                // sliders with the same label do not replace it. The element is copied, so it can
                // still be used after the walk.
                if (!found && element.role == ui::AccessibilityRole::slider && element.properties.label == label)
                    found = element;
                walk(element.children);
            }
        };
        walk(t::accessibilityTree(e.window->root()));
        // With no match this returns false without touching the empty optional, and the action
        // counts as failed.
        return found && ui::increment(*e.window, *found);
    };
}
// Acts on the identified node directly, which suits the two range handles: they are sliders
// themselves, and one step moves a position by 1, from 36 to 37 or from 72 to 73.
bool stepUp(Editor& e, const ui::NodePtr& node) { return t::increment(*e.window, node); }

// A row gives the page, how to find the control, the text it shows for the stored value, an
// action, and the exact calls that action causes. A nullptr stands where a control lacks that kind
// of name: the knobs are found by their help identifier, the range handles by their accessibility
// identifier. A knob turn adds 10 to the stored value, so note start goes from 10 to 20 and note
// length from 25 to 35.
const std::vector<Control>& controlCases() {
    static const std::vector<Control> cases{
        {"left-hand icon", main, "leftHandIcon", "BDE_055_LeftHandIcon", onOff, "off", flip, {"setValue(lowerEnabled, true)"}},
        {"right-hand icon", main, "rightHandIcon", "BDE_056_RightHandIcon", onOff, "on", flip,
         {"setValue(upperEnabled, false)"}},
        {"left-hand voicing", main, "leftHandVoicing", "BDE_059_LeftHandVoicingPopupMenu", valueParameter, "Add Fifth",
         pick(3), {"setValue(lowerVoicingStyle, 3)"}},
        {"right-hand voicing", main, "rightHandVoicing", "BDE_074_RightHandVoicingPopupMenu", valueParameter,
         "2 Voice (FI)", pick(0), {"setValue(upperVoicingStyle, 1)"}},
        {"tie notes", main, "tieNotes", "BDE_085_TieNotesPopupMenu", valueParameter, "Right Hand", pick(3),
         {"setValue(tieNotes, 3)"}},
        {"note start knob", main, nullptr, "BDE_087_NoteOffsetKnob", knobValue("noteStartOffset"), "10%", turn,
         {"startEditing", "setValue(noteStartOffset, 20)", "endEditing"}},
        {"note length knob", main, nullptr, "BDE_088_NoteLengthKnob", knobValue("noteLength"), "25%", turn,
         {"startEditing", "setValue(noteLengthOffset, 35)", "endEditing"}},
        {"left hand's position", main, "leftHandPosition", nullptr, valueParameter, "17%", stepUp,
         {"startEditing", "setValue(lowerPosition, 37)", "endEditing"}},
        {"right hand's position", main, "rightHandPosition", nullptr, valueParameter, "67%", stepUp,
         {"startEditing", "setValue(upperPosition, 73)", "endEditing"}},
        // Swing is shown from 50% (straight) to 75%.
        {"swing knob of the side panel", main, nullptr, "BDE_92_SwingKnob", knobValue("swingKnob"), "58%",
         turnUpSpoken("Swing"), {"startEditing", "setValue(swing, 40)", "endEditing"}},
    };
    return cases;
}

TEST(TWPadPlayerPages, EveryControlShowsTheHostsValueAndWritesItsParameter) {
    checkEveryControlFromBothSides<Editor>(controlCases());
}

TEST(TWPadPlayerPages, AMenusValueParameterFollowsTheHost) {
    Editor e;
    e.open(main);
    // Entry 2 is the third in the list, and the parameter counts from 1, so the host receives 3.
    ASSERT_TRUE(pickEntry(*e.window, e.byIdentifier("rightHandVoicing"), 2));
    EXPECT_EQ(e.host->calls(), Calls{"setValue(upperVoicingStyle, 3)"});
    e.host->change("upperVoicingStyle", std::int64_t{8});
    // The host's change reaches the view model at once, but the window's nodes are brought up to
    // date by this call. The node is then looked up again instead of being kept from before.
    e.window->update();
    // Value 8 is position 7, listed as "Full Chord (Fixed Inversion)"; the parameter carries the
    // short label shown by the closed menu.
    EXPECT_EQ(valueParameter(e.byIdentifier("rightHandVoicing")), "Full Chord (FI)");
    e.host->change("tieNotes", std::int64_t{2});
    e.window->update();
    EXPECT_EQ(valueParameter(e.byIdentifier("tieNotes")), "Left Hand") << "no short label: the label itself";
}

TEST(TWPadPlayerPages, TheHandGlyphsAreOneSymbolTheRightOneMirrored) {
    Editor e;
    e.open(main);
    const auto left = e.pair().second.mainFactory.factory->leftHandMuteButtonViewModel();
    const auto right = e.pair().second.mainFactory.factory->rightHandMuteButtonViewModel();
    EXPECT_EQ(left->symbol.systemName, "hand.raised.fill");
    EXPECT_EQ(right->symbol.systemName, "hand.raised.fill");
    EXPECT_FALSE(left->symbol.flipHorizontally);
    EXPECT_TRUE(right->symbol.flipHorizontally);
    // The identifier sits on a node around the toggle, so the toggle is searched for inside it
    // before its spoken label is read.
    EXPECT_EQ(t::accessibility(t::findByType<ui::Toggle>(e.byIdentifier("leftHandIcon"))).label, "Left hand");
    EXPECT_EQ(t::accessibility(t::findByType<ui::Toggle>(e.byIdentifier("rightHandIcon"))).label, "Right hand");
}

// What the accessibility tree speaks as plain text.
std::vector<std::string> spokenTexts(const ui::ViewHost& host) {
    // Collects labels in tree order. A text element without a label still adds an empty string, so
    // the number of entries equals the number of text elements.
    std::vector<std::string> labels;
    std::function<void(const std::vector<ui::AccessibilityElement>&)> walk = [&](const auto& elements) {
        for (const auto& element : elements) {
            if (element.role == ui::AccessibilityRole::text) labels.push_back(element.properties.label.value_or(""));
            walk(element.children);
        }
    };
    walk(t::accessibilityTree(host.root()));
    return labels;
}

TEST(TWPadPlayerPages, TheMenuSectionsAreTitledButNotSpoken) {
    Editor e;
    e.open(main);
    const auto spoken = spokenTexts(*e.window);
    for (const char* title : {"Left Hand", "Right Hand"}) {
        SCOPED_TRACE(title);
        EXPECT_TRUE(t::findByText(*e.window, title));
        // count compares whole strings with their case, so the hand icon's own label "Left hand"
        // would not be taken for the title "Left Hand".
        EXPECT_EQ(std::count(spoken.begin(), spoken.end(), title), 0);
    }
    EXPECT_TRUE(t::findByText(e.byIdentifier("tieNotes"), "Tie Notes"));
    // Both voicing menus carry the same caption, so each search is limited to its own group; a
    // search of the whole window could not tell which one it had found.
    EXPECT_TRUE(t::findByText(e.byIdentifier("leftHandVoicing"), "Voicing"));
    EXPECT_TRUE(t::findByText(e.byIdentifier("rightHandVoicing"), "Voicing"));
}

TEST(TWPadPlayerPages, TheGenericPageStandsSecondAndTheOtherSlotsAreNeverShown) {
    Editor e;
    e.open(generic);
    // Two markers tell the pages apart throughout these tests: the parameter list view stands for
    // the generic page, the left-hand icon for the pad page. Checking both also catches a page
    // left standing under the other.
    EXPECT_TRUE(t::findByType<TWDemoParameterListView>(*e.window));
    EXPECT_FALSE(e.byIdentifier("leftHandIcon"));
    e.show(main);
    EXPECT_FALSE(t::findByType<TWDemoParameterListView>(*e.window));
    EXPECT_TRUE(e.byIdentifier("leftHandIcon"));
    // A page the kind does not offer: the area shows its main page, not an empty slot.
    for (const auto page : {details, manual, envelope, slides, lfo}) {
        SCOPED_TRACE(std::string(accessibilityIdentifier(page)));
        e.show(page);
        EXPECT_TRUE(e.byIdentifier("leftHandIcon"));
    }
}

TEST(TWPadPlayerPages, TheHostsPagePickerOffersThePadPageAndTheGenericPageWhereAllowed) {
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "generic page allowed" : "no generic page");
        Editor e;
        // The generic page is requested in both rounds. When it is not allowed, the request must
        // fall back to the pad page, which is why the two expectations below are opposites.
        e.openFromHost(generic, allowed);
        EXPECT_EQ(t::findByType<TWDemoParameterListView>(*e.window) != nullptr, allowed);
        EXPECT_EQ(e.byIdentifier("leftHandIcon") != nullptr, !allowed) << "a page not offered shows the main page";
        EXPECT_TRUE(e.byIdentifier(accessibilityIdentifier(main)));
        // The picker's entries carry the page's identifier, so a missing node means that the page
        // is not offered.
        EXPECT_EQ(e.byIdentifier(accessibilityIdentifier(generic)) != nullptr, allowed);
        for (const auto page : {details, manual, envelope, slides, lfo})
            EXPECT_FALSE(e.byIdentifier(accessibilityIdentifier(page))) << accessibilityIdentifier(page);
    }
}

// The slider labels the accessibility tree speaks.
std::vector<std::string> spokenSliders(const ui::ViewHost& host) {
    // The same walk as for the texts, filtered by the slider role. Returning the whole list lets a
    // test compare it exactly, so an unexpected second slider fails as clearly as a missing one.
    std::vector<std::string> labels;
    std::function<void(const std::vector<ui::AccessibilityElement>&)> walk = [&](const auto& elements) {
        for (const auto& element : elements) {
            if (element.role == ui::AccessibilityRole::slider) labels.push_back(element.properties.label.value_or(""));
            walk(element.children);
        }
    };
    walk(t::accessibilityTree(host.root()));
    return labels;
}

TEST(TWPadPlayerPages, TheHeaderShowsTheIntensitySliderAlone) {
    Editor e;
    e.open(main);
    // The slider gets a host of its own; in the editor's window the sliders of the page would be
    // collected as well.
    ui::ViewHost header(e.pair().second.makeComplexityIntensitySlider(), {300, 200});
    EXPECT_EQ(spokenSliders(header), std::vector<std::string>{"Intensity"});
    // The same control reached by the other route, through the general factories value instead of
    // the pad player's own pair.
    ui::ViewHost fromValue(e.factories->makeComplexityIntensityView(), {300, 200});
    EXPECT_EQ(spokenSliders(fromValue), std::vector<std::string>{"Intensity"});
}

// Rounding may place a view of the pad's page half a point before the window's edge.
constexpr double kOriginSlack = 0.5;

// The positions are compared at each of the page sizes. Tolerances of half a point absorb
// rounding, and the "less or equal" comparisons allow neighbours to touch but not to overlap.
TEST(TWPadPlayerPages, TheHandsStandAboveTheirRangeAndTheRangeAboveTheMenus) {
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        Editor e(c.size);
        e.open(main);
        const auto leftIcon = e.byIdentifier("leftHandIcon"), rightIcon = e.byIdentifier("rightHandIcon");
        const auto slider = e.byIdentifier("handPositionSlider");
        const auto leftHandle = e.byIdentifier("leftHandPosition"), rightHandle = e.byIdentifier("rightHandPosition");
        const auto leftMenu = e.byIdentifier("leftHandVoicing"), rightMenu = e.byIdentifier("rightHandVoicing");
        const auto tieNotes = e.byIdentifier("tieNotes");
        // The measurements below need real nodes, so a missing one stops the test here and prints
        // the tree. ASSERT leaves the whole test, so the remaining sizes are not tried after such
        // a failure.
        ASSERT_TRUE(leftIcon && rightIcon && slider && leftHandle && rightHandle && leftMenu && rightMenu && tieNotes)
            << t::dumpTree(*e.window);
        EXPECT_NEAR(minX(rightIcon) - maxX(leftIcon), 12, 0.5) << "the icons 12 apart";
        EXPECT_NEAR(minY(leftIcon), minY(rightIcon), 0.5);
        EXPECT_LE(maxY(leftIcon), minY(slider));
        // Strictly less, because the stored positions 36 and 72 differ and the handles must not
        // fall on the same spot.
        EXPECT_LT(minX(leftHandle), minX(rightHandle));
        EXPECT_LE(maxY(slider), minY(leftMenu));
        EXPECT_LE(maxX(leftMenu), minX(rightMenu)) << "left hand's menu on the left";
        // The menus inside the groups are compared, not the groups, since a group also contains
        // its caption.
        EXPECT_NEAR(minY(t::findByType<ui::Menu>(leftMenu)), minY(t::findByType<ui::Menu>(rightMenu)), 0.5) << "one row";
        EXPECT_LE(maxY(leftMenu), minY(tieNotes)) << "tie notes under both columns";
        EXPECT_LE(maxY(rightMenu), minY(tieNotes));
        for (const auto& n : {leftIcon, rightIcon, slider, leftMenu, rightMenu, tieNotes}) EXPECT_TRUE(inside(n, c.size, kOriginSlack));
        // The tie-notes label beside its menu.
        const auto tieLabel = t::findByText(tieNotes, "Tie Notes");
        ASSERT_TRUE(tieLabel);
        EXPECT_LE(maxX(tieLabel), minX(t::findByType<ui::Menu>(tieNotes)));
    }
}

TEST(TWPadPlayerPages, TheSidePanelStandsBesideThePadOnlyAtTheWidestClass) {
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        Editor e(c.size);
        e.open(main);
        // The knobs have no accessibility identifier in these tests, so they are found by their
        // help identifier.
        const auto start = e.byHelp("BDE_087_NoteOffsetKnob"), length = e.byHelp("BDE_088_NoteLengthKnob");
        const auto swing = e.byHelp("BDE_92_SwingKnob"), menus = e.byIdentifier("rightHandVoicing");
        const auto tieNotes = e.byIdentifier("tieNotes");
        ASSERT_TRUE(start && length && swing && menus && tieNotes);
        // The flag comes with the page size and selects one of two layouts: a panel to the right
        // of the pad with note start above note length, or a single row beneath it.
        if (c.sideBySide) {
            // Note start above note length in the left column, the swing controls at the right.
            EXPECT_LE(maxY(start), minY(length));
            // Centres are compared, so the two knobs may differ in width and still count as one
            // column.
            EXPECT_NEAR(midX(start), midX(length), 0.5);
            EXPECT_LE(maxX(start), minX(swing));
            EXPECT_LE(maxX(menus), minX(start)) << "the panel at the pad's right";
            for (const auto& n : {start, length, swing}) EXPECT_TRUE(inside(n, c.size, kOriginSlack));
        } else {
            // One row, from left to right, below the pad.
            EXPECT_LE(maxX(start), minX(length));
            EXPECT_LE(maxX(length), minX(swing));
            EXPECT_NEAR(minY(start), minY(length), 0.5);
            EXPECT_LE(maxY(tieNotes), minY(start)) << "the panel below the pad";
            // In this layout the row is held to the window's width, with the usual half point for
            // rounding.
            EXPECT_LE(maxX(swing), c.size.width + 0.5);
        }
    }
}

TEST(TWPadPlayerPages, TheShellBuildsTheMainFactoryOverTheSharedPieces) {
    Editor e;
    const auto made = e.factoryFactory->makePadPlayerFactories();
    const auto& views = made.second;
    ASSERT_TRUE(made.first);
    // Pointers are compared, so this asks for the same object and not an equal one: a separate
    // picker view model would let the editor and the shell disagree about the current page.
    EXPECT_EQ(views.editorAreaPickerViewModel, e.pickerViewModel);
    EXPECT_EQ(views.mainFactory.factory->configuration(), TWPadPlayerEditorFactoryMainConfiguration::padPlayer());
    // The pad page and the pair must share one common factory; a second one would register its own
    // set of common controls with the dispatcher.
    EXPECT_EQ(views.mainFactory.commonViewFactory.factory, views.commonViewFactory.factory);
    EXPECT_EQ(views.commonViewFactory.factory->parameterIDs(), TWCharacterCommonParameterIDs::padPlayer());
    // The expected count is taken from the parameter list itself, so it follows when that list
    // grows or shrinks.
    EXPECT_EQ(views.demoViewFactory.factory->parameterControls().size(),
              demoParameterList(TWCharacterDemoParameters::padPlayerV2).size());
    EXPECT_EQ(views.mainFactory.factory->accessibilityFormatter(), e.factoryFactory->accessibilityFormatter());
}

TEST(TWPadPlayerPages, TheRequestRegistersTheMainFactoryLastAndRefreshesEverything) {
    Editor e;
    const auto made = e.factoryFactory->makePadPlayerFactories();
    const auto& factory = *made.second.mainFactory.factory;
    const auto& order = e.dispatcher->order;
    const std::size_t demoRows = demoParameterList(TWCharacterDemoParameters::padPlayerV2).size();
    // Must be an ASSERT: the next step goes back eight places from the end, which would leave the
    // vector if it held fewer. The count also shows that the editor fixture registered nothing
    // before the request.
    ASSERT_EQ(order.size(), 12 + demoRows + 8) << "the common controls, the generic page's rows, the pad's eight";
    const std::vector<const TWMessageReceiver*> last(order.end() - 8, order.end());
    EXPECT_EQ(last, (std::vector<const TWMessageReceiver*>{
                        factory.leftHandMuteButtonInteractor().get(), factory.rightHandMuteButtonInteractor().get(),
                        factory.noteRangeDualSliderInteractor().get(), factory.rightHandVoicingMenuPickerInteractor().get(),
                        factory.leftHandVoicingMenuPickerInteractor().get(), factory.tieNotesMenuPickerInteractor().get(),
                        factory.noteLengthSliderInteractor().get(), factory.noteStartOffsetSliderInteractor().get()}));
    // The test has sent no message of its own, so these values can only come from a refresh made
    // during the request. The maximum of 96 replaces the placeholder of 100 used before a refresh.
    EXPECT_TRUE(factory.rightHandMuteButtonViewModel()->state.get()) << "refreshed before it is returned";
    EXPECT_EQ(factory.tieNotesMenuPickerViewModel()->selectedItemLabel.get(), "Right Hand");
    EXPECT_EQ(factory.noteRangeDualSliderViewModel()->maxValue, 96);
}

TEST(TWPadPlayerPages, ARegionSelectionAloneRefreshesNothingOfThePad) {
    Editor e;
    const auto made = e.factoryFactory->makePadPlayerFactories();
    const auto& factory = *made.second.mainFactory.factory;
    // store changes the host without announcing anything, so the selection message is the one
    // thing that could make the controls read again. They keep their earlier values because no
    // root interactor is present to rebuild the editor.
    e.host->store("tieNotes", std::int64_t{3});
    e.host->store("lowerEnabled", true);
    e.host->sendRegionSelectionDidChange();
    EXPECT_EQ(factory.tieNotesMenuPickerViewModel()->selectedItemLabel.get(), "Right Hand");
    EXPECT_FALSE(factory.leftHandMuteButtonViewModel()->state.get());
}

TEST(TWPadPlayerPages, EveryRegionSelectionBuildsAFreshEditorThatReadsTheHost) {
    Editor e;
    auto rootViewModel = TWRootEditorViewModel::make();
    // The variable is not read again, but holding it keeps the interactor alive, and it is what
    // answers the selection messages below.
    auto root = TWRootEditorViewInteractor::make(rootViewModel, e.host, e.factoryFactory);
    e.host->sendRegionSelectionDidChange();
    ASSERT_TRUE(rootViewModel->currentCharacterFactories.get());
    // Refers into the current value, which the next selection replaces; do not use it after that
    // message has been sent.
    const auto& first = *rootViewModel->currentCharacterFactories.get();
    // Checked before std::get, which throws if the variant holds another character's factories.
    ASSERT_TRUE(first.is<PadFactories>());
    // A weak pointer, so that the test does not prolong the life of the editor it expects to be
    // released.
    std::weak_ptr<TWPadPlayerEditorFactoryMain> previous = std::get<PadFactories>(first.value).second.mainFactory.factory;

    // Stored before the second selection, so the new factory meets it in its first refresh. Value
    // 3 is shown as "Right+Left Hand", where the first editor had "Right Hand".
    e.host->store("tieNotes", std::int64_t{3});
    e.host->sendRegionSelectionDidChange();
    const auto& second = *rootViewModel->currentCharacterFactories.get();
    const auto& fresh = std::get<PadFactories>(second.value).second.mainFactory.factory;
    EXPECT_TRUE(previous.expired()) << "the previous editor is let go";
    EXPECT_EQ(fresh->tieNotesMenuPickerViewModel()->selectedItemLabel.get(), "Right+Left Hand");
}

} // namespace

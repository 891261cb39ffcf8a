// The acoustic piano's editor as the host meets it: the shell's request builds the pair, the page
// area shows its pages, and every control shows the host's value and writes what it should.
#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoEditorViewFactoryV2.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "controls/knobs/AccessibilityKnob.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "editors/EditorControlTableTestSupport.hpp"
#include "editors/EditorPagesTestSupport.hpp"
#include "editors/bass_keys_pads/AcousticPianoTestSupport.hpp"
#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoEditorFactoryV2.hpp"
#include "editors/bass_keys_pads/acoustic_piano/TWAcousticPianoFactoryConfiguration.hpp"
#include "editors/bass_keys_pads/keyboard/TWHandPositionDualSlider.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"
#include "shell/TWRootEditorViewInteractor.hpp"
#include "shell/TonewrightUIFactoryDeskora.hpp"
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"
#include "texts/AxStrings.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace editor_test;
using namespace piano_test;
using enum TWEditorPage;
namespace t = ui::testing;

// The default size is the wide window, in which the page and the shared panel stand side by side;
// the layout tests pass other sizes. The base stores the piano's region on the host, so a test can
// still change the host's values before it opens a page.
struct Editor : EditorPages {
    explicit Editor(ui::Size size = {1100, 320}) : EditorPages(storeAcousticPianoRegion, size) {}

    // Takes the route through a character of the acoustic piano type, whereas open() below asks
    // the factory for the pair itself and hands it over together with the list of pages.
    void openFromHost(TWEditorPage page) {
        EditorPages::openFromHost(Character{"id-ballad", "Ballad", CharacterType::acousticPiano, "Keyboard Player"}, page);
    }
    void open(TWEditorPage page = main) {
        EditorPages::open({main, details, manual, generic}, page, factoryFactory->makeAcousticPianoFactories());
    }
    const TWAcousticPianoEditorFactoryV2& editor() const { return *pair<TWCurrentCharacterFactories::acousticPiano>().first; }
    // The picker's popover content, once its button was clicked.
    bool openPicker() {
        // Returns false when the picker is missing or the tap does not succeed, so callers should
        // assert on the result. The update afterwards is what brings the popover's content into
        // the window, where it can be searched.
        const auto picker = byIdentifier("variations");
        if (!picker || !t::tap(*window, t::findByType<ui::Button>(picker))) return false;
        window->update();
        return true;
    }
};

// The placeholder text lets a comparison fail with a readable message when a node has no help
// identifier.
std::string helpOf(const ui::NodePtr& node) { return t::helpIdentifier(node).value_or("(none)"); }

using Control = PageControl<Editor>;


TEST(TWAcousticPianoPages, EveryControlShowsTheHostsValueAndWritesItsParameter) {
    // A row names the control, its page, its identifiers, how its value is read, what it shows for
    // the host's value, and then the action with the exact calls it must cause. The toggles and
    // menus write once, while the slider's handles and the knob wrap their write in startEditing
    // and endEditing.
    const Control cases[] = {
        {"leftHandIcon", main, "leftHandIcon", "BDE_055_LeftHandIcon", onOff, "off", flip, {"setValue(lowerEnabled, true)"}},
        {"rightHandIcon", main, "rightHandIcon", "BDE_056_RightHandIcon", onOff, "on", flip, {"setValue(upperEnabled, false)"}},
        {"leftHandPosition", main, "leftHandPosition", nullptr, valueParameter, "20%",
         up, {"startEditing", "setValue(lowerPosition, 21)", "endEditing"}},
        {"rightHandPosition", main, "rightHandPosition", nullptr, valueParameter, "70%",
         up, {"startEditing", "setValue(upperPosition, 71)", "endEditing"}},
        {"leftHandVoicing", main, "leftHandVoicing", "BDE_059_LeftHandVoicingPopupMenu", valueParameter, "Add Octave",
         pick(3), {"setValue(lowerVoicingStyle, 3)"}},
        {"leftHandStyle", main, "leftHandStyle", "BDE_064_LeftHandStylePopupMenu", valueParameter, "Moderate",
         pick(0), {"setValue(lowerPlayingStyle, 1)"}},
        {"rightHandVoicing", main, "rightHandVoicing", "BDE_074_RightHandVoicingPopupMenu", valueParameter, "Full Chord",
         pick(7), {"setValue(upperVoicingStyle, 7)"}},
        {"rightHandMovement", main, "rightHandMovement", "BDE_069_RightHandMovementPopupMenu", valueParameter, "Medium",
         pick(0), {"setValue(mComp, 0)"}},
        {"graceNotesKnob", details, "graceNotesKnob", "BDE_080_GraceNotesKnob", valueParameter, "29",
         turn, {"startEditing", "setValue(graceNotesAmount, 0.39000000000000001)", "endEditing"}},
        {"arpeggioMode", details, "arpeggioMode", "BDE_086_ArpeggioModePopupMenu", valueParameter, "Chords & Mixed",
         pick(0), {"setValue(arpDirection, 0)"}},
    };
    checkEveryControlFromBothSides<Editor>(cases);
}

// In doubles 0.29 * 100 is 28.999999999999996, which plain truncation would report as 28. Rounding
// to the nearest whole number is no way out, as 0.999 must stay 99 and not become 100. At 1e307
// the multiplication by 100 overflows to infinity, and the report must still be the largest
// integer.
TEST(TWAcousticPianoPages, TheGraceNotesKnobReportsItsValueInWholeHundredthsEvenWhereDoublesFallShort) {
    struct Case {
        double value;
        const char* reported;
    };
    // 0.29, 0.57 and 0.58 are held a little below their value; 0.355 and 0.999 truncate. The host's
    // value is not bounded by its range: far beyond it the report is the integer range's end.
    const Case cases[] = {{0.0, "0"},
                          {0.29, "29"},
                          {0.57, "57"},
                          {0.58, "58"},
                          {0.355, "35"},
                          {0.999, "99"},
                          {1.0, "100"},
                          {1e20, "9223372036854775807"},
                          {1e307, "9223372036854775807"},
                          {-1e300, "-9223372036854775808"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Editor e;
        // Stored before the page is opened, so the first value the knob shows is already the one
        // under test.
        e.host->store("graceNotesAmount", c.value);
        e.open(details);
        EXPECT_EQ(valueParameter(e.byIdentifier("graceNotesKnob")), c.reported);
    }
    Editor e;
    e.open(details);
    // Here the page is open before the value changes, so the new report has to come through the
    // host's announcement.
    e.host->change("graceNotesAmount", 0.58);
    e.window->update();
    EXPECT_EQ(valueParameter(e.byIdentifier("graceNotesKnob")), "58") << "follows the host without a rebuild";
}

// Counts the label at any depth, adding each element's own match to those of its children; an
// empty list gives 0.
int elementsLabelled(const std::vector<t::AccessibilityNode>& elements, const std::string& label) {
    int found = 0;
    for (const auto& element : elements) found += (element.properties.label == label ? 1 : 0) + elementsLabelled(element.children, label);
    return found;
}

TEST(TWAcousticPianoPages, TheMenusAndTheSliderCarryTheirLabelsAndTheirGroups) {
    Editor e;
    e.open(main);
    // The labels are the full spoken names, which say which hand a menu belongs to.
    for (const auto& [identifier, label] : {std::pair{"leftHandVoicing", "Left Hand Voicing"}, {"leftHandStyle", "Left Hand Style"},
                                            {"rightHandVoicing", "Right Hand Voicing"}, {"rightHandMovement", "Right Hand Movement"}}) {
        EXPECT_EQ(e.byIdentifier(identifier)->accessibility().label, label) << identifier;
    }
    // Found by its type, because the help identifier belongs to the slider as a whole and not to
    // either of its handles.
    const auto slider = t::findByType<TWHandPositionDualSlider>(*e.window);
    ASSERT_TRUE(slider);
    EXPECT_EQ(helpOf(slider), "BDE_057_HandPostionSlider");
    const auto tree = t::dumpAccessibilityTree(*e.window);
    // The dump is plain text, so this shows that the group names occur somewhere in the tree but
    // not where.
    for (const char* group : {"Main Editor", "Hands Position", "Options"}) EXPECT_NE(tree.find(group), std::string::npos) << group;
    for (const char* title : {"Left Hand", "Right Hand"}) {
        // A count of exactly one matters: zero would mean an unnamed handle, and two would mean
        // that the column's title is announced as well.
        EXPECT_EQ(elementsLabelled(t::accessibilityTree(e.window->root()), title), 1) << title << ": its handle, not its column's title";
    }
    const auto picker = e.byIdentifier("variations");
    ASSERT_TRUE(picker);
    EXPECT_EQ(helpOf(picker), "BDE_017_VariationSelecter");
}

// The toggle depends on the exact text of the character's value, so "steadyeights" leaves it out
// just as a missing value does. The variation buttons must work in all three cases.
TEST(TWAcousticPianoPages, ThePickersPopoverWritesTheVariationAndHoldsTheSteadyEighthsToggleOnlyWhenOffered) {
    struct Case {
        std::optional<std::string> popoverElement;
        bool offered;
    };
    for (const auto& c : {Case{"SteadyEights", true}, Case{"steadyeights", false}, Case{std::nullopt, false}}) {
        SCOPED_TRACE(c.popoverElement.value_or("none"));
        Editor e;
        // Set before the page is opened, since the editor is built from the character that is
        // current at that time.
        setPianoCharacter(*e.host, "ArpMode", c.popoverElement);
        e.open(main);
        ASSERT_TRUE(e.openPicker());
        ui::NodePtr steady;
        // Looks for the toggle by the text inside it, because the window may hold other toggles.
        // If none matches, steady stays null, which is the expected result in the cases without
        // the offer.
        for (const auto& toggle : t::findAllByType<ui::Toggle>(e.window->root())) {
            if (t::findByText(toggle, "Steady 8ths")) steady = toggle;
        }
        EXPECT_EQ(static_cast<bool>(steady), c.offered) << t::dumpTree(*e.window);
        if (steady) {
            EXPECT_EQ(onOff(steady), "on");
            ASSERT_TRUE(t::toggle(*e.window, steady));
            EXPECT_EQ(e.host->calls(), Calls{"setValue(steady8th, false)"});
            // Clears the toggle's write so that the variation's two calls can be compared alone.
            e.host->clearCalls();
        }
        // The popover is still open after the toggle was used, so the variation is picked without
        // opening it again. The order of the two calls is fixed: first the variation, then the end
        // of manual mode.
        ASSERT_TRUE(t::tap(*e.window, t::findByType<ui::Button>(e.byIdentifier("Variation_3"))));
        EXPECT_EQ(e.host->calls(), (Calls{"setValue(variation, 3)", "setValue(Common.manualModeEnabled, false)"}))
            << "a variation ends the manual pattern";
    }
}

// The menu's identifier changes along with its title, so the control has to be looked up under a
// different name for each character.
TEST(TWAcousticPianoPages, TheCharactersAdditionalMenuTitlesTheDetailsMenu) {
    struct Case {
        std::optional<std::string> additionalMenu;
        const char* identifier;
        const char* title;
        const char* helpIdentifier;
        std::size_t entries;
    };
    const Case cases[] = {
        {"ArpMode", "arpeggioMode", "Arpeggio Mode", "BDE_086_ArpeggioModePopupMenu", 6},
        {"Phrasing", "phrasing", "Phrasing", "BDE_081_PhrasingPopupMenu", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Editor e;
        // The second value is absent so that the menu is the only thing the character adds.
        setPianoCharacter(*e.host, c.additionalMenu, std::nullopt);
        e.open(details);
        const auto menu = e.byIdentifier(c.identifier);
        ASSERT_TRUE(menu);
        EXPECT_EQ(helpOf(menu), c.helpIdentifier);
        EXPECT_TRUE(t::findByText(menu, c.title));
        // The identifier belongs to the control as a whole, title included; the menu that can be
        // opened is a node inside it.
        const auto picker = t::findByType<ui::Menu>(menu);
        ASSERT_TRUE(t::openMenu(*e.window, picker));
        EXPECT_EQ(t::menuEntries(*e.window, picker).size(), c.entries);
    }
}

// A menu with no title and nothing to pick would be a control that does nothing: it keeps its
// place, as the movement menu does, but is neither drawn, usable nor announced.
TEST(TWAcousticPianoPages, WithoutAnAdditionalMenuItsPlaceBelowTheKnobStaysEmpty) {
    Editor e;
    setPianoCharacter(*e.host, std::nullopt, std::nullopt);
    e.open(details);
    const auto knob = e.byIdentifier("graceNotesKnob");
    ASSERT_TRUE(knob);
    std::vector<ui::NodePtr> menus;
    for (const auto& menu : t::findAllByType<ui::Menu>(e.window->root())) {
        // Without a configuration the menu has no title or identifier to be found by, so it is
        // picked by position: its centre must lie between the knob's left and right edges.
        const double centre = menu->frame().origin.x + menu->frame().size.width / 2;
        if (centre > knob->frame().origin.x && centre < knob->frame().origin.x + knob->frame().size.width) menus.push_back(menu);
    }
    ASSERT_EQ(menus.size(), 1u) << "the menu without items keeps its place below the knob";
    EXPECT_GE(menus[0]->frame().origin.y, knob->frame().origin.y + knob->frame().size.height);
    // An ancestor may do the hiding, so the opacities are multiplied from the menu up to the root.
    // One zero anywhere on the way makes the product zero.
    double opacity = 1;
    for (const ui::Node* node = menus[0].get(); node; node = node->parent()) {
        for (const auto* record : node->modifiersOf<ui::Opacity>()) opacity *= record->value;
    }
    EXPECT_EQ(opacity, 0) << "not drawn";
    EXPECT_FALSE(t::isEnabled(menus[0]));
    // The menu has no element of its own, so the lookup ends at the group around it, which is what
    // the label confirms.
    const auto element = t::accessibilityElement(*e.window, menus[0]);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->properties.label, AxStrings::detailsEditorGroupLabel()) << "only its group is announced";
    // A single child shows that the knob is the group's whole content and that the hidden menu has
    // left no empty element behind.
    ASSERT_EQ(element->children.size(), 1u) << "no empty group beside the knob either";
    EXPECT_EQ(element->children[0].properties.identifier, "graceNotesKnob");
    EXPECT_FALSE(t::openMenu(*e.window, menus[0])) << "nor offers anything";
    EXPECT_EQ(e.host->calls(), Calls{});
}

// The piano's answers, with no melodic movement to offer.
struct WithoutMovement final : TWAcousticPianoFactoryConfigurationProtocol {
    explicit WithoutMovement(std::shared_ptr<TonewrightUIDatasource> source) : piano(std::move(source)) {}
    std::vector<TWMenuPickerItem> rightHandMelodicMovementItems() const override { return {}; }
    std::vector<TWMenuPickerItem> rightHandVoicingItems() const override { return piano.rightHandVoicingItems(); }
    std::vector<TWMenuPickerItem> leftHandVoicingItems() const override { return piano.leftHandVoicingItems(); }
    TWControlConfiguration additionalMenuConfiguration() const override { return piano.additionalMenuConfiguration(); }
    std::vector<TWMenuPickerItem> additionalMenuItems() const override { return piano.additionalMenuItems(); }
    std::string additionalMenuParameterID() const override { return piano.additionalMenuParameterID(); }
    std::vector<TWMenuPickerItem> leftHandPlayingStyleItems() const override { return piano.leftHandPlayingStyleItems(); }
    bool additionalPopoverElement() const override { return piano.additionalPopoverElement(); }
    // The real configuration that the other answers are passed on to. It reads from the same
    // source, so the character's values still apply to the additional menu and the toggle.
    TWAcousticPianoFactoryConfiguration piano;
};

// Compares two editors over one host: the ordinary one, which gives the frame to expect, and one
// whose movement list is empty. The other menus must be unaffected by the change.
TEST(TWAcousticPianoPages, AMovementMenuWithoutItemsKeepsItsPlaceButIsNeitherSeenNorUsable) {
    Editor e;
    e.open(main);
    const auto shown = e.byIdentifier("rightHandMovement")->frame();
    const auto reference = e.factories->makeEditorAreaView();
    // The same host, dispatcher and picker view model are passed on, so the configuration is the
    // difference between the two editors.
    auto editor = TWAcousticPianoEditorFactoryV2::make(e.host, e.dispatcher, e.pickerViewModel,
                                                       e.factoryFactory->accessibilityFormatter(),
                                                       std::make_shared<const WithoutMovement>(e.host));
    // Making the factory directly does not load the host's values into most of its controls, so
    // the refresh that the shell would give is sent by hand.
    e.dispatcher->dispatchAllValuesDidChange();
    const auto& views = std::get<TWCurrentCharacterFactories::acousticPiano>(e.factories->value).second;
    // The shared view factories are taken over from the first pair; only the editor inside the
    // view factory is exchanged before the page area is shown again.
    e.show(ui::View(TWAcousticPianoEditorViewFactoryV2{editor, views.commonViewFactory, views.demoViewFactory, views.manualModeFactory}
                        .makeEditorAreaView()));
    const auto movement = e.byIdentifier("rightHandMovement");
    ASSERT_TRUE(movement);
    EXPECT_EQ(movement->frame(), shown) << "the same place as with items";
    // As the menu is not announced itself, the lookup ends at the options group that surrounds it.
    const auto element = t::accessibilityElement(*e.window, movement);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->properties.label, AxStrings::optionsLabel()) << "only its group is announced";
    EXPECT_EQ(t::dumpAccessibilityTree(*e.window).find("rightHandMovement"), std::string::npos);
    // The menu is still present as a node, which keeps the layout steady, but it must refuse to
    // open.
    EXPECT_FALSE(t::openMenu(*e.window, t::findByType<ui::Menu>(movement)));
    EXPECT_TRUE(e.byIdentifier("rightHandVoicing")) << "the other menus stay";
}

// The second page is reached by switching inside the editor that is already open, so a change of
// page is covered as well as a first opening.
TEST(TWAcousticPianoPages, TheGenericAndManualPages) {
    Editor e;
    e.open(generic);
    EXPECT_TRUE(t::findByType<TWDemoParameterListView>(*e.window));
    e.show(manual);
    EXPECT_TRUE(t::findByType<TWManualModeContainerView>(*e.window));
}

// The widths where the pages change; the piano's stacked page wants a taller window at the smallest.
const PageSize pageSizes[] = {{"xlarge", {1100, 320}, true}, {"large", {900, 320}, false}, {"small", {420, 380}, false}};

// Most of the checks compare edges and not fixed positions, so they hold at all three sizes; where
// the panel stands is the one point that depends on the size.
TEST(TWAcousticPianoPages, TheMainPageSetsTheHeaderOverTheSliderOverTheMenus) {
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        Editor e(c.size);
        e.open(main);
        const auto left = e.byIdentifier("leftHandIcon"), right = e.byIdentifier("rightHandIcon"),
                   picker = e.byIdentifier("variations"), slider = e.byIdentifier("handPositionSlider"),
                   leftVoicing = e.byIdentifier("leftHandVoicing"), leftStyle = e.byIdentifier("leftHandStyle"),
                   rightVoicing = e.byIdentifier("rightHandVoicing"), movement = e.byIdentifier("rightHandMovement"),
                   fillAmount = t::findByHelpIdentifier(e.window->root(), "BDE_90_FillAmountKnob");
        // Stops here when a control is missing, because the edges of a null node cannot be read
        // below.
        ASSERT_TRUE(left && right && picker && slider && leftVoicing && leftStyle && rightVoicing && movement && fillAmount);
        // These two gaps are exact and equal at each size: 12 between the hand icons and 48 before
        // the picker.
        EXPECT_EQ(minX(right) - maxX(left), 12);
        EXPECT_EQ(minX(picker) - maxX(right), 48);
        EXPECT_LE(maxY(picker), minY(slider)) << "the header above the slider";
        EXPECT_LE(maxY(slider), minY(leftVoicing)) << "the slider above the menus";
        EXPECT_LE(maxY(leftVoicing), minY(leftStyle));
        EXPECT_LE(maxY(rightVoicing), minY(movement));
        EXPECT_LE(maxX(leftVoicing), minX(rightVoicing)) << "left hand's column first";
        // Both columns start at the same height, so the pairs of menus line up in rows.
        EXPECT_EQ(minY(leftVoicing), minY(rightVoicing));
        // An upper bound: the slider must not grow with the window beyond 394, which matters most
        // at the wide size.
        EXPECT_LE(placed(slider).size.width, 394);
        // Nothing on the page may reach past the window's edges; this is what the taller 380 of
        // the small size makes room for.
        for (const auto& n : {left, right, picker, slider, leftVoicing, leftStyle, rightVoicing, movement})
            EXPECT_TRUE(inside(n, c.size)) << n->accessibility().identifier.value_or("");
        if (c.sideBySide) {
            EXPECT_LE(maxX(rightVoicing), minX(fillAmount));
        } else {
            EXPECT_LE(maxY(movement), minY(fillAmount)) << "the panel below the page";
        }
    }
}

// The additional menu is looked up as "arpeggioMode", the identifier it has for the region's own
// character, which this test does not change.
TEST(TWAcousticPianoPages, TheDetailsPageSetsTheKnobAboveTheAdditionalMenu) {
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        Editor e(c.size);
        e.open(details);
        const auto knob = e.byIdentifier("graceNotesKnob"), menu = e.byIdentifier("arpeggioMode"),
                   humanize = t::findByHelpIdentifier(e.window->root(), "BDE_96_HumanizeKnob");
        ASSERT_TRUE(knob && menu && humanize);
        EXPECT_LE(maxY(knob), minY(menu));
        // Compares the horizontal centres, as the knob and the menu may differ in width. The
        // tolerance of 1 allows for a small difference in placement.
        EXPECT_NEAR((minX(knob) + maxX(knob)) / 2, (minX(menu) + maxX(menu)) / 2, 1) << "one centred column";
        EXPECT_TRUE(inside(knob, c.size));
        EXPECT_TRUE(inside(menu, c.size));
        if (c.sideBySide) {
            EXPECT_LE(maxX(menu), minX(humanize));
        } else {
            EXPECT_LE(maxY(menu), minY(humanize));
        }
    }
}

// Here a region selection replaces the whole editor, unlike a selection that reaches a single
// factory and keeps its title and parameter. That is how the new character's identifiers come into
// effect.
TEST(TWAcousticPianoPages, EveryRegionSelectionBuildsAFreshEditorThatReadsTheNewCharacter) {
    Editor e;
    auto rootViewModel = TWRootEditorViewModel::make();
    auto root = TWRootEditorViewInteractor::make(rootViewModel, e.host, e.factoryFactory);
    // The first selection makes the root publish its first pair; the assertion that follows stops
    // the test if nothing was published.
    e.host->sendRegionSelectionDidChange();
    ASSERT_TRUE(rootViewModel->currentCharacterFactories.get());
    // This refers into the view model's current value, so it is read before the next selection
    // replaces that value and not afterwards.
    const auto& first = *rootViewModel->currentCharacterFactories.get();
    ASSERT_TRUE(first.is<TWCurrentCharacterFactories::acousticPiano>());
    // Held weakly, so that the test itself does not keep the old editor alive and hide a leftover
    // owner.
    std::weak_ptr<TWAcousticPianoEditorFactoryV2> previous = std::get<TWCurrentCharacterFactories::acousticPiano>(first.value).first;
    EXPECT_EQ(previous.lock()->additionalMenuConfiguration().accessibilityIdentifier, "arpeggioMode");

    setPianoCharacter(*e.host, "Phrasing", std::nullopt);
    e.host->sendRegionSelectionDidChange();
    const auto& second = *rootViewModel->currentCharacterFactories.get();
    const auto& fresh = std::get<TWCurrentCharacterFactories::acousticPiano>(second.value).first;
    EXPECT_TRUE(previous.expired()) << "the previous editor is let go";
    EXPECT_EQ(fresh->additionalMenuConfiguration().accessibilityIdentifier, "phrasing");
    // Index 3 is the value of the phrasing parameter. Had the menu kept the arpeggio parameter,
    // its 5 would match none of the four items.
    EXPECT_EQ(fresh->additionalMenuContentViewModel()->selectedIndex.get(), 3);
    EXPECT_FALSE(fresh->additionalPopoverElementVisibilityViewModel()->isOn.get());
    // An editor that has been built but not refreshed shows false here, so true proves that the
    // host's values have arrived.
    EXPECT_TRUE(fresh->rightHandMuteButtonViewModel()->state.get()) << "refreshed before it is published";
}

// Calls the shell's factory directly and shows no page, so the pieces are checked as they are
// handed out.
TEST(TWAcousticPianoPages, TheShellBuildsTheSharedPiecesWithThePianosIdentifiers) {
    Editor e;
    const auto made = e.factoryFactory->makeAcousticPianoFactories();
    const auto& [editor, views] = made;
    // The views must refer to the very same editor object; with a second one, the page would show
    // controls other than those the pair offers.
    EXPECT_EQ(views.factory, editor);
    EXPECT_EQ(views.commonViewFactory.factory->parameterIDs(), TWCharacterCommonParameterIDs::acousticPiano());
    // Compares the number of controls with the number of the piano's demo parameters, not the
    // individual entries.
    EXPECT_EQ(views.demoViewFactory.factory->parameterControls().size(),
              demoParameterList(TWCharacterDemoParameters::acousticPianoV2).size());
    ASSERT_TRUE(views.manualModeFactory);
    const auto& objects = views.manualModeFactory->manualModeCoordinator()->objects();
    // Guards the access to the first page object below, which would be invalid on an empty list.
    ASSERT_TRUE(objects && !objects->pageObjects.empty());
    const auto& lanes = objects->pageObjects.front().lanes;
    // The piano has one lane for both hands, in line with the single lane of the variation
    // picker's pattern.
    ASSERT_EQ(lanes.size(), 1u);
    // The set must match exactly: the lane answers to the manual pattern's parameter and to no
    // other.
    EXPECT_EQ(lanes[0].first.laneInteractor->supportedValueDidChangeParameterIDs(), TWParameterIDSet{"manualPattern"});
    EXPECT_FALSE(lanes[0].second) << "no lane buttons";
    // 70 is the host's upper position, which reaches the slider with the refresh.
    EXPECT_TRUE(editor->noteRangeDualSliderViewModel()->upperValue.get() == 70) << "refreshed by the shell";
    EXPECT_EQ(editor->configuration()->additionalMenuParameterID(), "arpDirection") << "the piano's own configuration";
}

} // namespace

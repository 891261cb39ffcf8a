// The synth chord stabs' editor as the host meets it: the shell's request builds the pair, the page
// area shows its pages, and every control shows the host's value and writes what it should.
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorViewFactory.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "editors/EditorControlTableTestSupport.hpp"
#include "editors/EditorPagesTestSupport.hpp"
#include "editors/bass_keys_pads/keyboard/TWHandPositionDualSlider.hpp"
#include "editors/synths/chord_stabs/ChordStabsTestSupport.hpp"
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorFactory.hpp"
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorFactoryDetails.hpp"
#include "editors/synths/lfo/TWSynthEditorFactoryLFO.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "performer/TWSynthChordStabsParameterIDs.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"
#include "shell/TWRootEditorViewInteractor.hpp"
#include "texts/AxStrings.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace chord_stabs_test;
using namespace editor_test;
using enum TWEditorPage;
namespace t = ui::testing;
using Stabs = TWCurrentCharacterFactories::synthChordStabs;

// The LFO's phase and sync mode, so that its page shows them.
void storeLFO(SampleDatasource& host) {
    host.declareParameter("LFO.phase", {Property::Integer{-180, 180, 0}}, {-180.0, 180.0, std::nullopt, std::nullopt});
    host.store("LFO.phase", std::int64_t{90});
    host.declareParameter("LFO.rateSync", {Property::Integer{1, 5, 1}});
    host.store("LFO.rateSync", std::int64_t{3});
}

// The chord stabs with the LFO and a manual page that shows its lanes.
void storeRegion(SampleDatasource& host) {
    storeChordStabsRegion(host);
    storeLFO(host);
    storeManualSteps(host);
}

struct Editor : EditorPages {
    // Each editor starts from the same stored region, and the size is the only thing a test
    // varies. The default is wide and low; the layout tests pass their own sizes.
    explicit Editor(ui::Size size = {1100, 320}) : EditorPages(storeRegion, size) {}

    void openFromHost(TWEditorPage page) {
        // Supplies the chord stabs character, so a caller has to name only the page.
        EditorPages::openFromHost(Character{"id-stabs", "Stabs", CharacterType::synthChordStabs, "Synth Player"}, page);
    }
    void open(TWEditorPage page = main, std::vector<TWEditorPage> pages = {main, details, lfo, manual, generic}) {
        // Each call makes a new pair of factories from the current host values. The base call is
        // qualified because this method hides it, and the two take page and page list in opposite
        // order.
        EditorPages::open(std::move(pages), page, factoryFactory->makeSynthChordStabsFactories());
    }
    // Meant for use after open(), which hands the pair to the base.
    const Stabs& stabs() const { return pair<Stabs>(); }
};

// A node without a help identifier gives a readable text, so the comparison fails with a message
// instead of reading an empty optional.
std::string helpOf(const ui::NodePtr& node) { return t::helpIdentifier(node).value_or("(none)"); }

using Control = PageControl<Editor>;

TEST(TWSynthChordStabsPages, EveryControlShowsTheHostsValueAndWritesItsParameter) {
    // Each row gives the page, the identifiers to find the control by, how to read it, what it
    // shows, how to use it and what that writes. The two hand positions have no help identifier of
    // their own, since that one belongs to the slider as a whole. Left-hand style stores 4 and
    // shows the entry at index 3; picking index 5 writes 6. One turn of a knob moves a tenth of
    // its range: for the note length (4 - 0.25) / 10 = 0.375, so 2.5 becomes 2.875. The strum
    // result is 0.85 printed with all its digits.
    const Control cases[] = {
        {"leftHandIcon", main, "leftHandIcon", "BDE_055_LeftHandIcon", onOff, "on", flip, {"setValue(lowerEnabled, false)"}},
        {"rightHandIcon", main, "rightHandIcon", "BDE_056_RightHandIcon", onOff, "off", flip, {"setValue(upperEnabled, true)"}},
        {"leftHandPosition", main, "leftHandPosition", nullptr, valueParameter, "30%", up, edit("lowerPosition", "31")},
        {"rightHandPosition", main, "rightHandPosition", nullptr, valueParameter, "80%", up, edit("upperPosition", "81")},
        {"leftHandVoicing", main, "leftHandVoicing", "BDE_059_LeftHandVoicingPopupMenu", valueParameter, "Broken",
         pick(0), {"setValue(lowerVoicingStyle, 0)"}},
        {"leftHandStyle", main, "leftHandStyle", "BDE_064_LeftHandStylePopupMenu", valueParameter, "Complex",
         pick(5), {"setValue(lowerPlayingStyle, 6)"}},
        {"rightHandVoicing", main, "rightHandVoicing", "BDE_074_RightHandVoicingPopupMenu", valueParameter, "Add Fifth",
         pick(15), {"setValue(upperVoicingStyle, 15)"}},
        {"phrasing", details, "phrasing", "BDE_134_Phrasing", valueParameter, "Acc. 2",
         pick(6), {"setValue(SynthChordStabs.phrasing, 6)"}},
        {"noteLength", details, "noteLength", "BDE_135_NoteLength", valueParameter, "2.5",
         turn, edit("SynthChordStabs.noteLengthScale", "2.875")},
        {"strum", details, "strum", "BDE_131_Strum", valueParameter, "0.75",
         turn, edit("SynthKeysCommon.chordRoll", "0.84999999999999998")},
        {"phraseFills", details, "phraseFills", "BDE_137_FillsValue", valueParameter, "5",
         up, edit("SynthKeysCommon.fillVariation", "6")},
        {"phraseRhythm", details, "phraseRhythm", "BDE_138_RhythmValue", valueParameter, "1",
         up, edit("SynthKeysCommon.phraseVariation", "2")},
        {"phase", lfo, "phase", "BDE_116_PhaseValue", valueParameter, "90", up, edit("LFO.phase", "126")},
    };
    checkEveryControlFromBothSides<Editor>(cases);
}

TEST(TWSynthChordStabsPages, TheValuesFollowTheHostWithoutARebuild) {
    struct Case {
        TWEditorPage page;
        const char* identifier;
        const char* parameter;
        base::AnyValue value;
        const char* shown;
    };
    // Integers are spelled as 64-bit values because that is the type the region stores for these
    // parameters. Each new value differs from the stored one, so a control that did not follow the
    // host would still show its old text and fail.
    const Case cases[] = {
        {main, "leftHandVoicing", "lowerVoicingStyle", std::int64_t{1}, "Add Octave"},
        {details, "phrasing", "SynthChordStabs.phrasing", std::int64_t{5}, "Medium"},
        {details, "noteLength", "SynthChordStabs.noteLengthScale", 1.0, "1.0"},
        {details, "phraseRhythm", "SynthKeysCommon.phraseVariation", std::int64_t{7}, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        Editor e;
        e.open(c.page);
        // The change comes after the page is open, and nothing is reopened. The window is then
        // updated once so that the text read below reflects the new value.
        e.host->change(c.parameter, c.value);
        e.window->update();
        EXPECT_EQ(valueParameter(e.byIdentifier(c.identifier)), c.shown);
    }
}

int elementsLabelled(const std::vector<t::AccessibilityNode>& elements, const std::string& label) {
    int found = 0;
    // Counts the element itself and then its whole subtree, comparing the full label. "Left Hand
    // Voicing" therefore does not count as "Left Hand".
    for (const auto& element : elements) found += (element.properties.label == label ? 1 : 0) + elementsLabelled(element.children, label);
    return found;
}

TEST(TWSynthChordStabsPages, TheMenusAndTheSliderCarryTheirLabelsAndTheirGroups) {
    Editor e;
    e.open(main);
    // Only the first pair names its type; the bare braces after it take theirs from it.
    for (const auto& [identifier, label] :
         {std::pair{"leftHandVoicing", "Left Hand Voicing"}, {"leftHandStyle", "Left Hand Style"}, {"rightHandVoicing", "Right Hand Voicing"}}) {
        EXPECT_EQ(e.byIdentifier(identifier)->accessibility().label, label) << identifier;
    }
    const auto slider = t::findByType<TWHandPositionDualSlider>(*e.window);
    ASSERT_TRUE(slider);
    EXPECT_EQ(helpOf(slider), "BDE_057_HandPostionSlider");
    const auto tree = t::dumpAccessibilityTree(*e.window);
    // The group names are searched for in the text of the whole tree, so this proves that they are
    // announced, not where they stand.
    for (const char* group : {"Main Editor", "Hands Position", "Options"}) EXPECT_NE(tree.find(group), std::string::npos) << group;
    for (const char* title : {"Left Hand", "Right Hand"}) {
        // Exactly one element may carry the title. If the column heading were announced as well as
        // the slider handle, the count would be 2 and a listener would hear the same name twice.
        EXPECT_EQ(elementsLabelled(t::accessibilityTree(e.window->root()), title), 1) << title << ": its handle, not its column's title";
    }
    const auto picker = e.byIdentifier("variations");
    ASSERT_TRUE(picker);
    EXPECT_EQ(helpOf(picker), "BDE_017_VariationSelecter");
}

TEST(TWSynthChordStabsPages, TheMovementMenuHasNothingToOfferSoItKeepsItsPlaceUnseenAndUnusable) {
    Editor e;
    e.open(main);
    const auto movement = e.byIdentifier("rightHandMovement"), voicing = e.byIdentifier("rightHandVoicing");
    ASSERT_TRUE(movement && voicing);
    EXPECT_EQ(helpOf(movement), "BDE_069_RightHandMovementPopupMenu");
    // The empty menu still takes up its room in the layout, so its frame can be compared although
    // nothing of it is visible.
    EXPECT_GE(minY(movement), maxY(voicing)) << "below the right-hand voicing, as on the piano";
    // Asking for the element of the hidden menu leads to its surrounding group, so the label is
    // that of the options. The identifier must also be missing from the tree, as an element
    // without a usable label would otherwise still be reachable.
    const auto element = t::accessibilityElement(*e.window, movement);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->properties.label, AxStrings::optionsLabel()) << "only its group is announced";
    EXPECT_EQ(t::dumpAccessibilityTree(*e.window).find("rightHandMovement"), std::string::npos);
    // Opening is tried directly on the menu node, which skips the question of visibility. It has
    // to be refused, and the log below shows that the attempt wrote nothing.
    EXPECT_FALSE(t::openMenu(*e.window, t::findByType<ui::Menu>(movement)));
    EXPECT_EQ(e.host->calls(), Calls{});
}

TEST(TWSynthChordStabsPages, ThePickersPopoverHasNoExtraElementAndWritesTheVariation) {
    Editor e;
    e.open(main);
    const auto picker = e.byIdentifier("variations");
    ASSERT_TRUE(picker && t::tap(*e.window, t::findByType<ui::Button>(picker)));
    // The popover's content has to be built before it can be searched; without this update the
    // searches below could find nothing and pass for the wrong reason.
    e.window->update();
    EXPECT_TRUE(t::findAllByType<ui::Toggle>(t::findByIdentifier(*e.window, "Variation_3")).empty());
    // Toggles are looked for in the entire window and not just in one variation's row, because an
    // extra popover element could stand outside the rows.
    for (const auto& toggle : t::findAllByType<ui::Toggle>(e.window->root())) {
        EXPECT_FALSE(t::findByText(toggle, "Steady 8ths")) << "no steady eighths for the chord stabs";
    }
    ASSERT_TRUE(t::tap(*e.window, t::findByType<ui::Button>(e.byIdentifier("Variation_3"))));
    // The region already stores variation 3, and the tap writes it all the same. The second call
    // is needed too: it switches the manual pattern off so that the chosen variation is the one in
    // force. The order of the two is part of the check.
    EXPECT_EQ(e.host->calls(), (Calls{"setValue(variation, 3)", "setValue(Common.manualModeEnabled, false)"}))
        << "a variation ends the manual pattern";
}

TEST(TWSynthChordStabsPages, EachPickerPositionShowsItsPage) {
    struct Case {
        std::vector<TWEditorPage> offered;
        TWEditorPage page;
        std::function<bool(const Editor&)> shows;
    };
    // The returned check keeps only a view of the identifier, so callers have to pass text that
    // outlives it, as the string literals below do.
    const auto shows = [](std::string_view identifier) { return [identifier](const Editor& e) { return bool(e.byIdentifier(identifier)); }; };
    // The view type travels as a type_identity argument because a generic lambda's template
    // parameter is awkward to name in a call.
    const auto showsType = []<class V>(std::type_identity<V>) { return [](const Editor& e) { return bool(t::findByType<V>(*e.window)); }; };
    const std::vector<TWEditorPage> all{main, details, lfo, manual, generic}, withoutGeneric{main, details, lfo, manual};
    // The rows with all pages take each position once, and the shorter list shows what happens
    // without the generic page: manual still appears, while asking for generic must not bring up
    // the parameter list. A page is recognised by one control or view type that belongs to it.
    const Case cases[] = {
        {all, main, shows("leftHandIcon")},
        {all, details, shows("phrasing")},
        {all, lfo, shows("phase")},
        {all, manual, showsType(std::type_identity<TWManualModeContainerView>{})},
        {all, generic, showsType(std::type_identity<TWDemoParameterListView>{})},
        {withoutGeneric, manual, showsType(std::type_identity<TWManualModeContainerView>{})},
        {withoutGeneric, generic, [](const Editor& e) { return !t::findByType<TWDemoParameterListView>(*e.window); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offered.size()) + " pages, page " + std::to_string(static_cast<int>(c.page)));
        Editor e;
        e.open(c.page, c.offered);
        EXPECT_TRUE(c.shows(e)) << t::dumpTree(*e.window);
    }
}

TEST(TWSynthChordStabsPages, TheGenericPageListsThePlayersParameters) {
    Editor e;
    e.open(generic);
    EXPECT_TRUE(t::findByType<TWDemoParameterListView>(*e.window));
    // The expected count is read from the parameter list itself, so adding a parameter there needs
    // no edit here, but one that gets no control makes the counts differ.
    EXPECT_EQ(e.stabs().second.demoViewFactory.factory->parameterControls().size(),
              TWParameterIDs::SynthChordStabs::demoParameters().size());
}

TEST(TWSynthChordStabsPages, TheMainPageSetsTheVariationRowOverTheSliderOverTheMenus) {
    // The same rules are checked at each size. Order and alignment must hold at all of them; only
    // the place of the panel depends on the size.
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        Editor e(c.size);
        e.open(main);
        const auto left = e.byIdentifier("leftHandIcon"), right = e.byIdentifier("rightHandIcon"),
                   picker = e.byIdentifier("variations"), slider = e.byIdentifier("handPositionSlider"),
                   leftVoicing = e.byIdentifier("leftHandVoicing"), leftStyle = e.byIdentifier("leftHandStyle"),
                   rightVoicing = e.byIdentifier("rightHandVoicing"),
                   fillAmount = e.byHelp("BDE_90_FillAmountKnob");
        ASSERT_TRUE(left && right && picker && slider && leftVoicing && leftStyle && rightVoicing && fillAmount);
        // The two gaps of the top row are exact: 12 between the hand buttons and 48 before the
        // variation picker. The checks further down fix only which element comes first, so their
        // spacing may change freely.
        EXPECT_EQ(minX(right) - maxX(left), 12);
        EXPECT_EQ(minX(picker) - maxX(right), 48);
        EXPECT_LE(maxY(picker), minY(slider)) << "the variation row above the slider";
        EXPECT_LE(maxY(slider), minY(leftVoicing)) << "the slider above the menus";
        EXPECT_LE(maxY(leftVoicing), minY(leftStyle));
        EXPECT_LE(maxX(leftVoicing), minX(rightVoicing)) << "left hand's column first";
        EXPECT_EQ(minY(leftVoicing), minY(rightVoicing));
        for (const auto& n : {left, right, picker, slider, leftVoicing, leftStyle, rightVoicing})
            EXPECT_TRUE(inside(n, c.size)) << n->accessibility().identifier.value_or("");
        // The fill amount knob stands for the common panel. It lies to the right of the menus when
        // the layout is side by side and below the lowest menu of the left column otherwise.
        if (c.sideBySide) {
            EXPECT_LE(maxX(rightVoicing), minX(fillAmount));
        } else {
            EXPECT_LE(maxY(leftStyle), minY(fillAmount)) << "the panel below the page";
        }
    }
}

TEST(TWSynthChordStabsPages, TheDetailsPageSetsTheMenuAndKnobsOverTheHeadlineOverTheScrubbers) {
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        Editor e(c.size);
        e.open(details);
        const auto phrasing = e.byIdentifier("phrasing"), noteLength = e.byIdentifier("noteLength"),
                   strum = e.byIdentifier("strum"), fills = e.byIdentifier("phraseFills"), rhythm = e.byIdentifier("phraseRhythm"),
                   headline = t::findByText(*e.window, "Phrase Variation"),
                   humanize = e.byHelp("BDE_96_HumanizeKnob");
        ASSERT_TRUE(phrasing && noteLength && strum && fills && rhythm && headline && humanize) << t::dumpTree(*e.window);
        // The menu and the knobs may differ in height, so their tops are compared and not their
        // centres.
        EXPECT_EQ(minY(phrasing), minY(noteLength)) << "the top row aligns its tops";
        EXPECT_EQ(minY(noteLength), minY(strum));
        EXPECT_LE(maxX(phrasing), minX(noteLength));
        EXPECT_LE(maxX(noteLength), minX(strum));
        for (const auto& top : {phrasing, noteLength, strum}) EXPECT_LE(maxY(top), minY(headline)) << "the headline below the top row";
        EXPECT_LE(maxY(headline), minY(fills)) << "and above the scrubbers";
        // Here it is the other way round: the middles have to agree, and the tops may differ. Half
        // a unit of tolerance absorbs rounding when heights are uneven; scrubbers spanning 100 to
        // 131 and 100 to 130 have middles of 115.5 and 115 and still pass.
        EXPECT_NEAR((minY(fills) + maxY(fills)) / 2, (minY(rhythm) + maxY(rhythm)) / 2, 0.5) << "the bottom row centres its scrubbers";
        EXPECT_LE(maxX(fills), minX(rhythm));
        for (const auto& n : {phrasing, noteLength, strum, fills, rhythm, headline}) EXPECT_TRUE(inside(n, c.size));
        // As on the main page, one knob marks the panel's position: right of the strum knob when
        // side by side, below the scrubbers when stacked.
        if (c.sideBySide) {
            EXPECT_LE(maxX(strum), minX(humanize));
        } else {
            EXPECT_LE(maxY(rhythm), minY(humanize)) << "the panel below the page";
        }
    }
}

TEST(TWSynthChordStabsPages, TheShellRegistersTheCommonPiecesThenTheMainThenTheDetailsControlsAndRefreshesOnce) {
    Editor e;
    const auto made = e.factoryFactory->makeSynthChordStabsFactories();
    const auto& [editor, views] = made;
    // These compare pointers. Every page has to work on the one main factory and the one common
    // factory; a second copy would have view models of its own, and a page showing them would
    // drift from the rest of the editor.
    EXPECT_EQ(views.factory, editor);
    EXPECT_EQ(views.mainViewFactory.factory, editor);
    EXPECT_EQ(views.commonViewFactory.factory, views.mainViewFactory.commonViewFactory.factory);
    EXPECT_EQ(views.commonViewFactory.factory, views.detailsViewFactory.commonViewFactory.factory);
    EXPECT_EQ(views.commonViewFactory.factory->parameterIDs(), TWParameterIDs::SynthChordStabs::commonParameterIDs());
    ASSERT_TRUE(views.manualModeFactory);
    const auto& objects = views.manualModeFactory->manualModeCoordinator()->objects();
    ASSERT_TRUE(objects && !objects->pageObjects.empty());
    ASSERT_EQ(objects->pageObjects.front().lanes.size(), 1u);
    // The single lane listens for just the manual pattern, so changes to other parameters do not
    // reach its interactor.
    EXPECT_EQ(objects->pageObjects.front().lanes[0].first.laneInteractor->supportedValueDidChangeParameterIDs(),
              TWParameterIDSet{"manualPattern"});

    // The common controls, the generic page's rows and the LFO page come first; then the main
    // factory's hands, picker, range and menus; the details factory's five controls last.
    const auto& order = e.dispatcher->order;
    const auto& details = *views.detailsViewFactory.factory;
    // The list starts with the last control of the main factory, followed by the five of the
    // details factory. Including that one neighbour proves that nothing is registered between the
    // two factories.
    const std::vector<const TWMessageReceiver*> tail{
        editor->leftHandVoicingMenuPickerInteractor().get(), details.phrasingMenuPickerInteractor().get(),
        details.fillsScrubberInteractor().get(),             details.rhythmScrubberInteractor().get(),
        details.noteLengthKnobInteractor().get(),            details.strumKnobInteractor().get()};
    // Guards the subtraction below, which would step before the beginning of the vector if fewer
    // receivers had been registered.
    ASSERT_GE(order.size(), tail.size());
    EXPECT_EQ(std::vector(order.end() - static_cast<std::ptrdiff_t>(tail.size()), order.end()), tail);
    const auto firstOfMain = std::find(order.begin(), order.end(), editor->leftHandMuteButtonInteractor().get());
    const auto lfoPhase = std::find(order.begin(), order.end(), views.lfoViewFactory.factory->phaseScrubberInteractor().get());
    // Both searches have to succeed before the positions are compared. A missing main control
    // would give the end of the vector, and any receiver found would then count as standing before
    // it.
    ASSERT_NE(firstOfMain, order.end());
    ASSERT_NE(lfoPhase, order.end());
    EXPECT_LT(lfoPhase, firstOfMain) << "the LFO before the main factory";
    EXPECT_EQ(order.front(), views.commonViewFactory.factory->complexitySliderInteractor().get()) << "the common controls first";

    // This test never refreshes anything itself, so seeing the stored 80 and 0.75 proves that the
    // shell did so while making the pair.
    EXPECT_EQ(editor->noteRangeDualSliderViewModel()->upperValue.get(), 80) << "refreshed by the shell";
    EXPECT_EQ(details.strumKnobViewModel()->value.get(), 0.75);
    EXPECT_EQ(e.host->calls(), Calls{}) << "building writes nothing";
}

TEST(TWSynthChordStabsPages, EveryRegionSelectionBuildsAFreshEditorThatReadsTheNewValues) {
    Editor e;
    auto rootViewModel = TWRootEditorViewModel::make();
    // Held in a variable for the length of the test, since the selection events below are answered
    // through it.
    auto root = TWRootEditorViewInteractor::make(rootViewModel, e.host, e.factoryFactory);
    e.host->sendRegionSelectionDidChange();
    ASSERT_TRUE(rootViewModel->currentCharacterFactories.get());
    const auto& first = *rootViewModel->currentCharacterFactories.get();
    ASSERT_TRUE(first.is<Stabs>());
    // A weak pointer observes the first editor without keeping it alive; a shared one would make
    // the expiry check below fail. The reference to the first pair must not be used after the next
    // selection, which replaces the value it refers to.
    std::weak_ptr<TWSynthChordStabsEditorFactory> previous = std::get<Stabs>(first.value).first;
    EXPECT_TRUE(previous.lock()->leftHandMuteButtonViewModel()->state.get());

    // The values are stored first and the selection is sent afterwards, so the new editor can
    // learn of them only by reading the host when it is built. Left hand off and phrasing 6 both
    // differ from the region's original values, which tells a fresh read from a leftover one.
    e.host->store("lowerEnabled", false);
    e.host->store("SynthChordStabs.phrasing", std::int64_t{6});
    e.host->sendRegionSelectionDidChange();
    const auto& second = *rootViewModel->currentCharacterFactories.get();
    const auto& fresh = std::get<Stabs>(second.value);
    EXPECT_TRUE(previous.expired()) << "the previous editor is let go";
    EXPECT_FALSE(fresh.first->leftHandMuteButtonViewModel()->state.get()) << "refreshed before it is published";
    EXPECT_EQ(fresh.second.detailsViewFactory.factory->phrasingMenuPickerViewModel()->selectedIndex.get(), 6);
}

} // namespace

// The synth modulated pad's editor as the host meets it: the shell's request builds the pair, the
// page area shows its six pages, the header its complexity and envelope amount, and every control
// shows the host's value and writes what it should.
#include "editors/synths/modulated_pad/TWSynthModulatedPadEditorViewFactory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "ModulatedPadTestSupport.hpp"
#include "editors/EditorPagesTestSupport.hpp"
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorFactoryMain.hpp"
#include "editors/synths/envelope/TWSynthEditorFactoryEnvelope.hpp"
#include "editors/synths/lfo/TWSynthEditorFactoryLFO.hpp"
#include "editors/synths/modulated_pad/TWSynthModulatedPadEditorFactory.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "performer/TWSynthModulatedPadParameterIDs.hpp"
#include "shell/TWRootEditorViewInteractor.hpp"

namespace {

using namespace modpad_test;
using enum TWEditorPage;
namespace t = ui::testing;
using PadFactories = TWCurrentCharacterFactories::synthModulatedPad;

// In the order handed to the page picker. The picker test also loops over this list, so a page
// added here is expected in the host's picker as well.
const std::vector<TWEditorPage> kPages{main, details, envelope, lfo, manual, generic};

// Offers two ways in: open builds the page area from the shell's factories, while openFromHost
// goes through the host's own view, header included. The region's values are stored by the
// function passed to the base.
struct Editor : EditorPages {
    explicit Editor(ui::Size size = {1100, 420}) : EditorPages(storeModulatedPadRegion, size) {}

    void openFromHost(TWEditorPage page, bool genericPageAllowed = true) {
        EditorPages::openFromHost(Character{"id-pad", "Drift", CharacterType::synthModulatedPad, "Ambient"}, page, genericPageAllowed);
    }
    // The page area the shell's request builds.
    void open(TWEditorPage page = main) {
        // Makes new factories on each call and wraps them in the variant that can hold any
        // character's factories, the form the page area takes.
        EditorPages::open(kPages, page, TWCurrentCharacterFactories(factoryFactory->makeSynthModulatedPadFactories()));
    }
    // The request's header pair alone in the window.
    void showHeader() { EditorPages::show(factories->makeComplexityIntensityView()); }
    const PadFactories& pair() const { return EditorPages::pair<PadFactories>(); }
};

// A node without a spoken value gives "(none)", so a comparison fails with readable text instead
// of reading an empty optional.
std::string spokenValue(const ui::NodePtr& node) { return t::accessibility(node).value.value_or("(none)"); }
// The "value" parameter of the first node inside that has one: a control named by its group.
std::string valueInside(const ui::NodePtr& control) {
    // The predicate accepts every node, so the choice rests on which one first carries a "value"
    // parameter. This serves controls whose identifier is not on the node that was found, such as
    // the note start knob.
    for (const auto& node : t::findAll(control, [](const ui::Node&) { return true; }))
        if (auto value = t::identifierParameter(node, "value")) return *value;
    return "(none)";
}

using Use = std::function<bool(EditorPages&, const ui::NodePtr&)>;

// One row of the control table: how to find the control, what it shows before use, the gesture,
// and the complete host log expected after it.
struct ControlCase {
    const char* name;
    TWEditorPage page;  // the header shows on every page
    bool inHeader;
    // At least one of the two identifiers has to be set. When both are, the test also checks that
    // they lead to the same control; when this one is null, the help identifier does the finding.
    const char* identifier;  // how the control is found; none: by its help identifier
    const char* helpIdentifier;
    std::function<std::string(const ui::NodePtr&)> shown;
    std::string expectedShown;
    // Returns whether the gesture could be carried out; the test stops on false, before it
    // compares calls.
    Use use;
    Calls calls;
};

const std::vector<ControlCase>& controlCases() {
    // Expected numbers follow from the declared ranges. The left hand's position 36 on 24 to 96 is
    // 12 of 72 steps, shown as 17%. One step up on the LFO phase is a tenth of its 360, from 90 to
    // 126, and on a 0 to 100 slider it is 10. Menus that count from 1 write the row plus one: row
    // 0 of the right-hand voicing writes 1, while row 3 of the left-hand voicing, which counts
    // from 0, writes 3. The speed shows "Standard" for 0, yet its row 0 writes 1, so rows and
    // stored values differ there.
    static const std::vector<ControlCase> cases{
        {"complexity", main, true, "complexitySlider", "BDE_015_ComplexitySlider", spokenValue, "40%", up, edit(keys("rComp"), "50")},
        {"envelope amount", main, true, "intensitySlider", "BDE_159_EnvAmount", spokenValue, "70%", up, edit(pad("envAmount"), "80")},
        // The pad page over the synth's parameters.
        {"left-hand icon", main, false, "leftHandIcon", "BDE_055_LeftHandIcon", onOff, "off", flip, {"setValue(" + keys("lowerEnabled") + ", true)"}},
        {"right-hand icon", main, false, "rightHandIcon", "BDE_056_RightHandIcon", onOff, "on", flip, {"setValue(" + keys("upperEnabled") + ", false)"}},
        {"left-hand voicing", main, false, "leftHandVoicing", "BDE_059_LeftHandVoicingPopupMenu", valueParameter, "Add Fifth", pick(3),
         {"setValue(" + keys("lowerVoicingStyle") + ", 3)"}},
        {"right-hand voicing", main, false, "rightHandVoicing", "BDE_074_RightHandVoicingPopupMenu", valueParameter, "2 Voice (FI)", pick(0),
         {"setValue(" + keys("upperVoicingStyle") + ", 1)"}},
        {"tie notes", main, false, "tieNotes", "BDE_085_TieNotesPopupMenu", valueParameter, "Right Hand", pick(3), {"setValue(" + pad("tieNotes") + ", 3)"}},
        {"note start", main, false, nullptr, "BDE_087_NoteOffsetKnob", valueInside, "10%", turn, edit(pad("noteStartOffset"), "20")},
        {"note length", main, false, nullptr, "BDE_088_NoteLengthKnob", valueInside, "25%", turn, edit(pad("noteLengthOffset"), "35")},
        {"left hand's position", main, false, "leftHandPosition", nullptr, valueParameter, "17%", up, edit(keys("lowerPosition"), "37")},
        // The details page.
        {"strum", details, false, "strum", "BDE_131_Strum", valueParameter, "15.0", turn, edit(keys("chordRoll"), "25")},
        {"velocity", details, false, "Velocity", "BDE_132_Velocity", valueParameter, "55.0", turn, edit(keys("intensity"), "65")},
        {"phrase variation", details, false, "phraseVariation", "BDE_133_PhaseVar", valueParameter, "3", up, edit(keys("phraseVariation"), "4")},
        {"humanize", details, false, "humanize", "BDE_96_HumanizeKnob", valueParameter, "20%", turn, edit(keys("humanize"), "30")},
        {"speed", details, false, "speed", "BDE_043_SpeedPopupMenu", valueParameter, "Standard", pick(0), {"setValue(Common.halfTimeDoubleTime, 1)"}},
        // The envelope page.
        {"attack", envelope, false, "attack", "BDE_123_Attack", valueParameter, "10", up, edit(pad("envAttack"), "20")},
        {"hold", envelope, false, "hold", "BDE_124_Hold", valueParameter, "20", up, edit(pad("envHold"), "30")},
        {"decay", envelope, false, "decay", "BDE_125_Decay", valueParameter, "40", up, edit(pad("envDecay"), "50")},
        {"start", envelope, false, "start", "BDE_127_Start", valueParameter, "12.0", turn, edit(pad("envPhase"), "22")},
        {"align", envelope, false, "sync", "BDE_128_EnvSync", valueParameter, "Start", pick(1), {"setValue(" + pad("autoAlignPhase") + ", 2)"}},
        {"invert", envelope, false, nullptr, "BDE_129_Invert", valueInside, "0", flip, {"setValue(" + pad("invertShape") + ", true)"}},
        // The LFO page.
        {"LFO phase", lfo, false, "phase", "BDE_116_PhaseValue", valueParameter, "90", up, edit("LFO.phase", "126")},
        {"LFO sync", lfo, false, "sync", "BDE_119_LFOsync", valueParameter, "Beats", pick(3), {"setValue(LFO.rateSync, 4)"}},
    };
    return cases;
}

TEST(TWSynthModulatedPadPages, EveryControlShowsTheHostsValueAndWritesItsParameter) {
    // Once from the pages the shell's request builds, once from the host's own factory and view.
    for (const bool fromHost : {false, true}) {
        for (const auto& c : controlCases()) {
            SCOPED_TRACE(std::string(c.name) + (fromHost ? ", from the host's view" : ""));
            // Built anew for each case, so an earlier gesture can change neither the shown value
            // nor the log. The host's view gets a larger window because it holds the header
            // together with the page.
            Editor e(fromHost ? ui::Size{1400, 560} : ui::Size{1100, 420});
            if (fromHost) e.openFromHost(c.page);
            else e.open(c.page);
            // The page area from the shell has no header in it, so a header case swaps the
            // window's content for the header pair; the host's view already includes it.
            if (c.inHeader && !fromHost) e.showHeader();
            const auto node = c.identifier ? e.byIdentifier(c.identifier) : e.byHelp(c.helpIdentifier);
            // A failed assertion leaves the whole test, so the remaining cases do not run; the
            // dumped tree then shows what was on screen.
            ASSERT_TRUE(node) << t::dumpTree(*e.window);
            if (c.identifier && c.helpIdentifier) {
                // The help identifier is on the control or on a wrapper around it.
                const auto helped = e.byHelp(c.helpIdentifier);
                ASSERT_TRUE(helped);
                // Accepts both placements: the help identifier on the control itself, or on an
                // ancestor inside which the same node is found.
                EXPECT_TRUE(helped == node || t::findByIdentifier(helped, c.identifier) == node);
            }
            EXPECT_EQ(c.shown(node), c.expectedShown);
            ASSERT_TRUE(c.use(e, node));
            // Compares the full log, so an extra write or a write to a neighbouring parameter
            // fails too.
            EXPECT_EQ(e.host->calls(), c.calls);
        }
    }
}

// Which page the area shows, by a control only that page has.
std::string shownPage(const Editor& e) {
    // Collects every page whose mark is present instead of stopping at the first, so leftovers of
    // a previous page are noticed.
    std::vector<std::string> shown;
    if (e.byIdentifier("leftHandIcon")) shown.emplace_back("main");
    if (e.byIdentifier("strum")) shown.emplace_back("details");
    if (e.byIdentifier("attack")) shown.emplace_back("envelope");
    if (e.byIdentifier("phase")) shown.emplace_back("lfo");
    // The manual and generic pages are recognised by the type of their view instead of by an
    // identifier.
    if (t::findByType<TWManualModeContainerView>(*e.window)) shown.emplace_back("manual");
    if (t::findByType<TWDemoParameterListView>(*e.window)) shown.emplace_back("generic");
    // No page or several give a text such as "(0 pages)" or "(2 pages)", which matches none of the
    // expected names.
    return shown.size() == 1 ? shown.front() : "(" + std::to_string(shown.size()) + " pages)";
}

TEST(TWSynthModulatedPadPages, EachPageOfThePickerShowsItsOwnContent) {
    Editor e;
    e.open();
    const std::pair<TWEditorPage, const char*> expected[] = {{main, "main"}, {details, "details"}, {envelope, "envelope"},
                                                             {lfo, "lfo"},   {manual, "manual"},   {generic, "generic"}};
    for (const auto& [page, name] : expected) {
        // One editor is switched through all six pages, so each step also checks that the page
        // before it is gone.
        e.show(page);
        EXPECT_EQ(shownPage(e), name);
    }
}

TEST(TWSynthModulatedPadPages, TheHostsPagePickerOffersSixPagesOrFiveWithoutTheGenericPage) {
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "generic page allowed" : "no generic page");
        Editor e({1400, 560});
        e.openFromHost(details, allowed);
        EXPECT_EQ(shownPage(e), "details");
        // With the generic page refused, the expectation is false for that page alone; the other
        // five must be offered in both rounds.
        for (const auto page : kPages)
            EXPECT_EQ(e.byIdentifier(accessibilityIdentifier(page)) != nullptr, page != generic || allowed) << accessibilityIdentifier(page);
        // The slides page exists in the enumeration but is not one of the pad's pages, so its
        // button must be absent in both rounds.
        EXPECT_FALSE(e.byIdentifier(accessibilityIdentifier(slides)));
        // Opens the same editor a second time, now directly on the page that may not be allowed,
        // to see the fallback.
        e.openFromHost(generic, allowed);
        EXPECT_EQ(shownPage(e), allowed ? "generic" : "main") << "a page not offered shows the main page";
    }
}

TEST(TWSynthModulatedPadPages, TheHeaderPairsComplexityWithTheEnvelopeAmountUnderItsHeadline) {
    Editor e({1400, 560});
    e.openFromHost(main);
    // The envelope amount is found under the identifier "intensitySlider", although it is bound to
    // envAmount and not to the intensity parameter; its label is what tells them apart here.
    const auto amount = e.byIdentifier("intensitySlider");
    ASSERT_TRUE(amount);
    EXPECT_EQ(t::accessibility(amount).label, "Amount");
    EXPECT_EQ(t::accessibility(e.byIdentifier("complexitySlider")).label, "Complexity");
    EXPECT_TRUE(t::findByText(*e.window, "Envelope"));
    // Both follow the host: the amount its own parameter, the complexity the one it shares with the common controls.
    e.host->change(pad("envAmount"), 25.0);
    e.host->change(keys("rComp"), 65.0);
    // The spoken values are read from the view tree, so the window is updated between the host's
    // changes and the reading.
    e.window->update();
    EXPECT_EQ(spokenValue(e.byIdentifier("intensitySlider")), "25%");
    EXPECT_EQ(spokenValue(e.byIdentifier("complexitySlider")), "65%");
}

TEST(TWSynthModulatedPadPages, TheDetailsPageHasNoMoreButtonAndNoHeadlines) {
    Editor e;
    e.open(details);
    EXPECT_FALSE(e.byIdentifier("moreMenu"));
    // Every text on the page is a control's own.
    std::vector<ui::NodePtr> controls;
    for (const char* id : {"strum", "Velocity", "phraseVariation", "humanize", "speed"}) controls.push_back(e.byIdentifier(id));
    // A null control has to stop the test here, since the ownership check below reads the frame of
    // each one.
    for (const auto& control : controls) ASSERT_TRUE(control);
    const auto texts = t::findAll(e.window->root(), [](const ui::Node& n) { return n.as<ui::Text>() != nullptr; });
    // Without any text the loop below would pass without having checked anything.
    ASSERT_FALSE(texts.empty());
    for (const auto& text : texts) {
        const auto f = placed(text);
        // A text without width takes no visible room, so it cannot be a stray headline.
        if (f.size.width <= 0) continue;
        // A text is owned when its frame lies within one control's frame, give or take half a
        // point for rounding. A control from x 100 to 160 owns a text starting at 99.6, but not
        // one starting at 99.4.
        const bool owned = std::any_of(controls.begin(), controls.end(), [&](const ui::NodePtr& c) {
            return minX(text) >= minX(c) - 0.5 && maxX(text) <= maxX(c) + 0.5 && minY(text) >= minY(c) - 0.5 && maxY(text) <= maxY(c) + 0.5;
        });
        EXPECT_TRUE(owned) << t::texts(text).front();
    }
}

// Used to compare knobs by their centres, which allows them different heights within one row.
double midY(const ui::NodePtr& n) { return (minY(n) + maxY(n)) / 2; }

TEST(TWSynthModulatedPadPages, TheDetailsKnobsStandOverThePhraseVariationAndThePanelBesideOrBelow) {
    // Each entry brings a window size and whether the panel is expected beside the knobs or below
    // them. The checks before the branch hold for both layouts.
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        Editor e(c.size);
        e.open(details);
        const auto strum = e.byIdentifier("strum"), velocity = e.byIdentifier("Velocity");
        const auto phrase = e.byIdentifier("phraseVariation");
        const auto humanize = e.byIdentifier("humanize"), speed = e.byIdentifier("speed");
        ASSERT_TRUE(strum && velocity && phrase && humanize && speed) << t::dumpTree(*e.window);
        EXPECT_LE(maxX(strum), minX(velocity)) << "strum on the left";
        EXPECT_NEAR(midY(strum), midY(velocity), 0.5) << "one row, centred";
        // Y grows downwards, so a bottom edge at or above another's top edge means that the first
        // control stands over the second without overlap.
        EXPECT_LE(maxY(strum), minY(phrase));
        EXPECT_LE(maxY(velocity), minY(phrase));
        EXPECT_LE(maxY(humanize), minY(speed)) << "humanize above speed";
        // The width has to suffice in both layouts. The height is checked only side by side; in
        // the stacked layout the column may run past the window's lower edge.
        for (const auto& n : {strum, velocity, phrase, humanize, speed}) {
            EXPECT_GE(minX(n), -0.5);
            EXPECT_LE(maxX(n), c.size.width + 0.5);
        }
        if (c.sideBySide) {
            EXPECT_LE(maxX(velocity), minX(humanize)) << "the panel at the right";
            EXPECT_LE(maxY(speed), c.size.height + 0.5);
            EXPECT_LE(maxY(phrase), c.size.height + 0.5);
        } else {
            EXPECT_LE(maxY(phrase), minY(humanize)) << "the panel below";
            EXPECT_NEAR(midX(humanize), midX(speed), 0.5) << "one centred column";
        }
    }
}

// Counts the all-values messages it receives.
struct RefreshCounter final : TWMessageReceiverNullObject {
    // Overrides this one message; the null object base takes care of the rest of the receiver's
    // interface.
    void allValuesDidChange() override { ++count; }
    int count = 0;
};

TEST(TWSynthModulatedPadPages, TheRequestBuildsThePadsFactoriesInOrderAndRefreshesThemOnce) {
    Editor e;
    const auto counter = std::make_shared<RefreshCounter>();
    // Registered before the factories are made, so it takes index 0 and hears every refresh they
    // are given. The editor has not been opened, which leaves the dispatcher without earlier
    // receivers.
    e.dispatcher->register_(counter);
    const auto made = e.factoryFactory->makeSynthModulatedPadFactories();
    const auto& views = made.second;
    // Exactly one message for the whole set: a refresh by each factory in turn would count higher,
    // and a missing one would leave 0.
    EXPECT_EQ(counter->count, 1);
    ASSERT_TRUE(made.first);
    // Both halves of the pair have to hold the same header factory, or the header and the views
    // would work on different view models.
    EXPECT_EQ(views.factory, made.first);
    EXPECT_EQ(views.editorAreaPickerViewModel, e.pickerViewModel);
    EXPECT_EQ(views.commonViewFactory.factory->parameterIDs(), TWParameterIDs::SynthModulatedPad::commonParameterIDs());
    // The main and details pages reuse the one common factory. A second instance would register
    // its own interactors and keep its own state for the same parameters.
    EXPECT_EQ(views.mainViewFactory.commonViewFactory.factory, views.commonViewFactory.factory);
    EXPECT_EQ(views.detailsViewFactory.commonViewFactory.factory, views.commonViewFactory.factory);
    EXPECT_EQ(views.mainViewFactory.factory->configuration(), makeSynthModulatedPadMainConfiguration());
    EXPECT_EQ(views.demoViewFactory.factory->parameterControls().size(), TWParameterIDs::SynthModulatedPad::demoParameters().size());
    ASSERT_TRUE(views.manualModeFactory);

    const auto& order = e.dispatcher->order;
    // Gives the receiver's index in registration order. One that is not registered gives
    // order.size(), beyond every real index, so it fails the comparison with its successor or with
    // the exact position expected.
    const auto at = [&order](const std::shared_ptr<TWMessageReceiver>& receiver) {
        return std::find(order.begin(), order.end(), receiver.get()) - order.begin();
    };
    const auto common = at(views.commonViewFactory.factory->complexitySliderInteractor());
    const auto lfo = at(views.lfoViewFactory.factory->phaseScrubberInteractor());
    const auto mainPage = at(views.mainViewFactory.factory->leftHandMuteButtonInteractor());
    const auto detailsPage = at(views.detailsViewFactory.factory->strumKnobInteractor());
    const auto envelopePage = at(views.envelopeViewFactory.factory->envAttackScrubberInteractor());
    const auto amount = at(views.factory->envAmountSliderInteractor());
    const auto complexity = at(views.factory->envComplexitySliderInteractor());
    EXPECT_EQ(common, 1) << "the common controls first, after the counter";
    // These comparisons fix the order of the groups by one member of each and leave open how many
    // other receivers lie between them.
    EXPECT_LT(common, lfo);
    EXPECT_LT(lfo, mainPage);
    EXPECT_LT(mainPage, detailsPage);
    EXPECT_LT(detailsPage, envelopePage);
    EXPECT_LT(envelopePage, amount);
    EXPECT_EQ(amount + 1, complexity);
    // The last index plus one equals the size, so nothing may register after the complexity
    // slider.
    EXPECT_EQ(complexity + 1, static_cast<std::ptrdiff_t>(order.size())) << "the header's pair registers last";

    // Refreshed before it is returned.
    EXPECT_DOUBLE_EQ(views.factory->envAmountSliderViewModel()->value.get(), 70);
    EXPECT_DOUBLE_EQ(views.detailsViewFactory.factory->velocityKnobViewModel()->value.get(), 55);
    EXPECT_EQ(views.mainViewFactory.factory->tieNotesMenuPickerViewModel()->selectedItemLabel.get(), "Right Hand");
    EXPECT_EQ(views.envelopeViewFactory.factory->envAttackScrubberViewModel()->value.get(), 10);
}

TEST(TWSynthModulatedPadPages, APageBuiltAgainShowsTheValuesItHad) {
    Editor e;
    e.open(details);
    // Changed while the page is open, so 80 exists in the living view model and differs from the
    // declared 15.
    e.host->change(keys("chordRoll"), 80.0);
    // Asks the same factory for a second view in a window of its own. It shows 80.0 because the
    // state belongs to the factory's view models and not to the view that was built first.
    ui::ViewHost again(e.pair().second.detailsViewFactory.makeView(), {1100, 420});
    EXPECT_EQ(valueParameter(t::findByIdentifier(again, "strum")), "80.0");
    ui::ViewHost header(e.factories->makeComplexityIntensityView(), {300, 200});
    EXPECT_EQ(spokenValue(t::findByIdentifier(header, "intensitySlider")), "70%");
}

TEST(TWSynthModulatedPadPages, ARegionSelectionAloneRefreshesNothingOfThePad) {
    Editor e;
    // Made directly, without a root interactor, so nothing here answers a selection by building
    // new factories.
    const auto made = e.factoryFactory->makeSynthModulatedPadFactories();
    // Puts new values into the host without the change call used elsewhere. The old 70 and 3 below
    // show that neither this nor the selection message reaches the view models.
    e.host->store(pad("envAmount"), 5.0);
    e.host->store(keys("phraseVariation"), std::int64_t{7});
    e.host->sendRegionSelectionDidChange();
    EXPECT_DOUBLE_EQ(made.first->envAmountSliderViewModel()->value.get(), 70);
    EXPECT_EQ(made.second.detailsViewFactory.factory->phraseVariationScrubberViewModel()->value.get(), 3);
}

TEST(TWSynthModulatedPadPages, EveryRegionSelectionBuildsAFreshEditorThatReadsTheHost) {
    Editor e;
    auto rootViewModel = TWRootEditorViewModel::make();
    // The root interactor turns a region selection into a new set of factories; the first
    // selection below gives the view model its first editor.
    auto root = TWRootEditorViewInteractor::make(rootViewModel, e.host, e.factoryFactory);
    e.host->sendRegionSelectionDidChange();
    ASSERT_TRUE(rootViewModel->currentCharacterFactories.get());
    const auto& first = *rootViewModel->currentCharacterFactories.get();
    ASSERT_TRUE(first.is<PadFactories>());
    // Weak pointers, so the test itself does not keep the first editor alive. They are taken
    // before the second selection, which replaces the value that the reference above looks into.
    std::weak_ptr<TWSynthModulatedPadEditorFactory> previousHeader = std::get<PadFactories>(first.value).first;
    std::weak_ptr<TWSynthModulatedPadEditorFactoryDetails> previousDetails =
        std::get<PadFactories>(first.value).second.detailsViewFactory.factory;

    e.host->store(pad("envAmount"), 5.0);
    e.host->store(keys("phraseVariation"), std::int64_t{7});
    e.host->sendRegionSelectionDidChange();
    const auto& fresh = std::get<PadFactories>(rootViewModel->currentCharacterFactories.get()->value);
    // Would fail if anything, the new editor included, still owned the first header factory.
    EXPECT_TRUE(previousHeader.expired()) << "the previous editor is let go";
    EXPECT_TRUE(previousDetails.expired());
    // The values 5 and 7 were stored before the selection, so seeing them instead of 70 and 3
    // shows that the new factories read the host while being built.
    EXPECT_DOUBLE_EQ(fresh.first->envAmountSliderViewModel()->value.get(), 5);
    EXPECT_EQ(fresh.second.detailsViewFactory.factory->phraseVariationScrubberViewModel()->value.get(), 7);
}

} // namespace

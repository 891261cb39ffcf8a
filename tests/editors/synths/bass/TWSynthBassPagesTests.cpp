// The synth basses' editors as the host meets them: the shell's request builds the pair, the page
// area shows its pages, and every control shows the host's value and writes what it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "controls/knobs/AccessibilityKnob.hpp"
#include "controls/menus/TWMoreMenuView.hpp"
#include "editors/EditorPagesTestSupport.hpp"
#include "editors/synths/bass/SynthBassTestSupport.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactory.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryDetails.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryMoreMenu.hpp"
#include "editors/synths/lfo/TWSynthEditorFactoryLFO.hpp"
#include "editors/synths/slides/SlidesMoreMenuView.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "performer/TWSynthBassParameterIDs.hpp"
#include "shell/TWRootEditorViewInteractor.hpp"
#include "vistaform/Scrubber.hpp"

namespace {

using namespace synth_bass_test;
using namespace editor_test;
using enum TWEditorPage;
namespace t = ui::testing;
using Factories = TWCurrentCharacterFactories;

// The pages offered to the picker whenever a test opens one. The pumping test, which has no opened
// page, sets the same list by hand.
const std::vector<TWEditorPage> kPages{main, details, slides, lfo, manual, generic};

// What the details page, the common controls and the LFO page read, beside the main and slides pages.
void storeWholeRegion(SampleDatasource& host, CharacterType kind, std::optional<bool> pumps) {
    // The parameters of both kinds are declared below whatever the kind is. Only this call depends
    // on the kind and on the pumping flag.
    storeSynthBassRegion(host, kind, pumps);
    storeManualSteps(host);
    // Neighbouring parameters get different values, here 3, 5 and 1, so a control bound to the
    // wrong one of them shows a wrong number.
    host.declareInteger("SynthBassCommon.rVar", 0, 8, 3);
    host.declareInteger("SynthBassCommon.oVar", 0, 8, 5);
    host.declareInteger("SynthBassCommon.mVar", 0, 8, 1);
    // The stored 3 is shown as "4 Bars" by the Restart menu. The cases below pick entries that
    // write 1, 2 or 5, so the write differs from the value already there.
    host.declareInteger("SynthBassCommon.restart", 1, 7, 3);
    host.declareInteger("SynthStepBass.transposeMode", 1, 5, 3);
    host.declareReal("SynthStepBass.accentToVelocity", 0, 100, 25);
    host.declareReal("SynthStepBass.accentToNoteLength", 0, 100, 50);
    host.declareReal("SynthStepBass.accentToMidiCC", 0, 100, 75);
    host.declareReal("SynthSubBass.repeats", 0, 100, 20);
    host.declareReal("SynthSubBass.triplets", 0, 100, 40);
    host.declareReal("SynthSubBass.pumpAmount", 0, 100, 60);
    host.declareReal("SynthSubBass.pumpShape", 0, 100, 80);
    host.declareInteger("accentCCNr", 0, 127, 74);
    host.declareInteger("accentCCOffset", -64, 64, 5);
    host.declareInteger("pumpCCTarget", 0, 127, 11);
    host.declareInteger("pumpOffset", -64, 64, -3);
    host.declareReal("SynthBassCommon.pushPull", -100, 100, 10);
    host.declareReal("SynthBassCommon.humanize", 0, 100, 30);
    host.declareInteger("Common.halfTimeDoubleTime", 1, 3, 2);
    host.declareReal("SynthBassCommon.rComp", 0, 100, 45);
    host.declareReal("SynthBassCommon.intensity", 0, 100, 65);
    // One increment of the phase moves it by 36, a tenth of the 360 between the limits, so 90
    // becomes 126 in the shared cases.
    host.declareInteger("LFO.phase", -180, 180, 90);
}

// A character kind together with its pumping flag. The flag is empty for the step bass and must
// hold a value for a sub bass, because ownCases() reads it without checking.
struct Bass {
    const char* name;
    CharacterType kind;
    std::optional<bool> pumps;
};
const Bass kStep{"step bass", CharacterType::synthStepBass, std::nullopt};
const Bass kSub{"sub bass", CharacterType::synthSubBass, false};
const Bass kPump{"pump bass", CharacterType::synthSubBass, true};

struct Editor : EditorPages {
    // The lambda copies the constructor's argument. The member of the same name is initialised
    // only after the base class, so a callback that runs during the base's construction could not
    // read it yet.
    explicit Editor(const Bass& bass, ui::Size size = {1100, 320})
        : EditorPages([bass](SampleDatasource& host) { storeWholeRegion(host, bass.kind, bass.pumps); }, size), bass(bass) {}

    // Asks for the factories of this kind and wraps them in the variant the shell uses. open()
    // passes the result on, while the tests of wiring and order call this directly and inspect the
    // pair with no page open.
    Factories request() {
        return bass.kind == CharacterType::synthStepBass ? Factories(factoryFactory->makeSynthStepBassFactories())
                                                         : Factories(factoryFactory->makeSynthSubBassFactories());
    }
    void open(TWEditorPage page) { EditorPages::open(kPages, page, request()); }
    // The other way in: the host gets a character of this kind and the pages come from its own
    // factory and view, not from request().
    void openFromHost(TWEditorPage page) { EditorPages::openFromHost(Character{"id-bass", "Ronin", bass.kind, "Trap"}, page); }
    // The two kinds sit under different alternatives of the variant, so the kind decides which
    // pair is read. The caller opens a page first.
    const TWSynthBassEditorFactory& editor() const {
        return bass.kind == CharacterType::synthStepBass ? *pair<Factories::synthStepBass>().first : *pair<Factories::synthSubBass>().first;
    }

    Bass bass;
};

// The adjustable elements under a node, in tree order.
void collectAdjustables(const std::vector<ui::AccessibilityElement>& elements, std::vector<ui::AccessibilityElement>& found) {
    for (const auto& element : elements) {
        if (element.isAdjustable) found.push_back(element);
        collectAdjustables(element.children, found);
    }
}

using Use = std::function<bool(Editor&, const ui::NodePtr&)>;
// The short helpers differ in what they act on: up() increments the found node itself, while
// turn() and flip() look inside it for the knob or the toggle, since the help identifier may sit
// on a container around it.
bool up(Editor& e, const ui::NodePtr& node) { return t::increment(*e.window, node); }
bool turn(Editor& e, const ui::NodePtr& node) { return t::increment(*e.window, t::findByType<AccessibilityKnob>(node)); }
bool flip(Editor& e, const ui::NodePtr& node) { return t::toggle(*e.window, t::findByType<ui::Toggle>(node)); }
// For controls with two adjustable halves under one help identifier, such as the pad and the note
// range. An index past the last element returns false, which the test reports with a dump of the
// accessibility tree.
Use step(std::size_t element) {
    return [element](Editor& e, const ui::NodePtr& node) {
        std::vector<ui::AccessibilityElement> found;
        collectAdjustables(t::accessibilityTree(node), found);
        return element < found.size() && ui::increment(*e.window, found[element]);
    };
}
// The entry counts from zero while the host's values here count from one: pick(0) writes 1 and
// pick(4) writes 5. The menu is opened before its entries are read, and a missing menu or entry
// returns false.
Use pick(std::size_t entry) {
    return [entry](Editor& e, const ui::NodePtr& node) {
        const auto menu = t::findByType<ui::Menu>(node);
        if (!menu || !t::openMenu(*e.window, menu)) return false;
        const auto entries = t::menuEntries(*e.window, menu);
        return entry < entries.size() && t::toggle(*e.window, entries[entry]);
    };
}
// The calls of an adjustment: one write between a start and an end. Menus and toggles write
// without that pair, so their cases list the bare setValue.
Calls edit(const std::string& parameter, const std::string& value) {
    return {"startEditing", "setValue(" + parameter + ", " + value + ")", "endEditing"};
}

// One row for each value a control can write. A control with two values has two rows with the same
// help identifier, told apart by the element that is stepped.
struct ControlCase {
    const char* identifier;
    const char* helpIdentifier; // empty: the control has none, found by its identifier
    TWEditorPage page;
    std::string parameter;      // the identifier parameter that shows the value; empty: none
    // The text expected before the control is used; the new value is checked only through the host
    // calls.
    std::string shown;
    // Gets the node found by the help identifier, not the one that carries the identifier.
    Use use;
    Calls calls;
};

// The pages every synth bass shares.
std::vector<ControlCase> sharedCases() {
    // Step sizes belong to the control and are not uniform: the pad goes from 30 to 31, legato
    // from 40 to 50, the curve from 25 to 45 and the slide length from 120 to 170. The note range
    // and the amount slider have no value to read by identifier, so only their writes are checked.
    return {
        {"puckXY", "BDE_141_XYpad", main, "x", "30", step(0), edit("SynthBassCommon.mComp", "31")},
        {"puckXY", "BDE_141_XYpad", main, "y", "70", step(1), edit("SynthBassCommon.oComp", "71")},
        {"noteRangeLeft", "BDE_139_NoteRange", main, "", "", step(0), edit("SynthBassCommon.lowestNote", "29")},
        {"noteRangeRight", "BDE_139_NoteRange", main, "", "", step(1), edit("SynthBassCommon.highestNote", "61")},
        {"noteLength", "BDE_140_NoteLength", main, "value", "75.0", up, edit("SynthBassCommon.noteLength", "94")},
        {"legato", "BDE_143_Legato", slides, "value", "40", up, edit("SynthBassCommon.legatoProb", "50")},
        {"start", "BDE_142_Start", slides, "value", "On Start", pick(0), {"setValue(Slides.slideStart, 1)"}},
        {"curve", "BDE_145_CurveValue", slides, "value", "25", up, edit("Slides.slidesCurve", "45")},
        {"sCurve", "BDE_146_sCurve", slides, "isOn", "true", flip, {"setValue(Slides.sCurve, false)"}},
        {"length", "BDE_148_LengthKnob", slides, "value", "120.0", turn, edit("Slides.slideLength", "170")},
        {"autoLength", "BDE_149_AutoLength", slides, "isOn", "false", flip, {"setValue(Slides.slideAutoLength, true)"}},
        {"amount", "BDE_150_AmountSlider", slides, "", "", up, edit("Slides.slidesAmount", "70")},
        {"phase", "BDE_116_PhaseValue", lfo, "value", "90", up, edit("LFO.phase", "126")},
        {"Rhythm", "BDE_153_Rhythm", details, "value", "3", up, edit("SynthBassCommon.rVar", "4")},
        {"Octave", "BDE_154_Octave", details, "value", "5", up, edit("SynthBassCommon.oVar", "6")},
        {"Melody", "BDE_155_Melody", details, "value", "1", up, edit("SynthBassCommon.mVar", "2")},
    };
}

// Adds the details controls that depend on the kind and, for a sub bass, on pumping. The step bass
// returns first, which keeps its empty flag from being read further down.
std::vector<ControlCase> ownCases(const Bass& bass) {
    if (bass.kind == CharacterType::synthStepBass) {
        // The identifier noteLength is also used on the main page, for another parameter. The page
        // and the help identifier tell the two apart: BDE_140_NoteLength there, BDE_159_NoteLength
        // here.
        return {
            {"Velocity", "BDE_158_VelocityAccent", details, "value", "25.0", turn, edit("SynthStepBass.accentToVelocity", "35")},
            {"noteLength", "BDE_159_NoteLength", details, "value", "50.0", turn, edit("SynthStepBass.accentToNoteLength", "60")},
            {"midiCC", "BDE_160_MIDIcc", details, "value", "75.0", turn, edit("SynthStepBass.accentToMidiCC", "85")},
            {"Restart", "BDE_156_Restart", details, "value", "4 Bars", pick(0), {"setValue(SynthBassCommon.restart, 1)"}},
            {"Transpose", "BDE_164_ChordResponse", details, "value", "1st In Chord", pick(0), {"setValue(SynthStepBass.transposeMode, 1)"}},
        };
    }
    if (!*bass.pumps) {
        return {
            {"repeat", "BDE_151_Repeats", details, "value", "20.0", turn, edit("SynthSubBass.repeats", "30")},
            {"triplets", "BDE_152_Triplets", details, "value", "40.0", turn, edit("SynthSubBass.triplets", "50")},
            {"Restart", "BDE_156_Restart", details, "value", "4 Bars", pick(1), {"setValue(SynthBassCommon.restart, 2)"}},
        };
    }
    // The number in a help identifier is not unique: 158 stands both for the pump shape here and
    // for the step bass's velocity accent. Match on the whole string.
    return {
        {"pumpAmount", "BDE_157_PumpAmount", details, "value", "60.0", turn, edit("SynthSubBass.pumpAmount", "70")},
        {"pumpShape", "BDE_158_PumpShape", details, "value", "80.0", turn, edit("SynthSubBass.pumpShape", "90")},
        {"Restart", "BDE_156_Restart", details, "value", "4 Bars", pick(4), {"setValue(SynthBassCommon.restart, 5)"}},
    };
}

TEST(TWSynthBassPages, EveryControlShowsTheHostsValueAndWritesItsParameter) {
    for (const auto* bass : {&kStep, &kSub, &kPump}) {
        auto cases = sharedCases();
        const auto own = ownCases(*bass);
        // With 16 shared rows, the step bass has 21 cases and each sub bass 19. Run both ways,
        // that makes 118 editors in all.
        cases.insert(cases.end(), own.begin(), own.end());
        // Once from the pages the shell's request builds, once from the host's own factory and view.
        for (const bool fromHost : {false, true}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(bass->name) + " " + c.identifier + " " + c.parameter + (fromHost ? ", from the host's view" : ""));
                // Each case gets its own editor, so the value shown is the stored one and the call
                // list holds nothing from the case before.
                Editor e(*bass, fromHost ? ui::Size{1400, 480} : ui::Size{1100, 320});
                if (fromHost) e.openFromHost(c.page);
                else e.open(c.page);
                const auto node = e.byHelp(c.helpIdentifier);
                ASSERT_TRUE(node) << t::dumpTree(*e.window);
                // The search starts at the node with the help identifier, not at the window. A
                // control whose identifier sits elsewhere in the tree therefore fails, even if
                // both strings are on the page.
                const auto identified = t::findByIdentifier(node, c.identifier);
                EXPECT_TRUE(identified) << "the control of that help carries the identifier";
                if (!c.parameter.empty()) {
                    EXPECT_EQ(t::identifierParameter(identified, c.parameter).value_or("(none)"), c.shown);
                }
                // A failed assertion here leaves the whole test, so the cases after it do not run.
                // The trace above names the one that stopped it.
                ASSERT_TRUE(c.use(e, node)) << t::dumpAccessibilityTree(*e.window);
                EXPECT_EQ(e.host->calls(), c.calls);
            }
        }
    }
}

// The values the controls name for automation follow the host's announcements without a rebuild.
TEST(TWSynthBassPages, TheValuesNamedFollowTheHost) {
    // The value's type follows the parameter's: 64-bit integers for whole numbers, doubles for
    // reals. It shows in the text too, where 12 reads "12" and 50.0 reads "50.0".
    const struct {
        const char* help;
        TWEditorPage page;
        const char* identifier;
        const char* parameter;
        const char* hostParameter;
        base::AnyValue value;
        const char* shown;
    } cases[] = {
        {"BDE_141_XYpad", main, "puckXY", "x", "SynthBassCommon.mComp", std::int64_t{12}, "12"},
        {"BDE_140_NoteLength", main, "noteLength", "value", "SynthBassCommon.noteLength", 50.0, "50.0"},
        {"BDE_143_Legato", slides, "legato", "value", "SynthBassCommon.legatoProb", std::int64_t{60}, "60"},
        {"BDE_145_CurveValue", slides, "curve", "value", "Slides.slidesCurve", std::int64_t{10}, "10"},
        {"BDE_146_sCurve", slides, "sCurve", "isOn", "Slides.sCurve", false, "false"},
        {"BDE_148_LengthKnob", slides, "length", "value", "Slides.slideLength", 200.0, "200.0"},
        {"BDE_153_Rhythm", details, "Rhythm", "value", "SynthBassCommon.rVar", std::int64_t{7}, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        // One kind is enough, since each of these controls is also among the shared cases.
        Editor e(kStep);
        e.open(c.page);
        e.host->change(c.hostParameter, c.value);
        e.window->update();
        // The node is looked up only after the change and the update, so the text read is the
        // current one and not that of a node fetched earlier.
        const auto identified = t::findByIdentifier(e.byHelp(c.help), c.identifier);
        ASSERT_TRUE(identified);
        EXPECT_EQ(t::identifierParameter(identified, c.parameter).value_or("(none)"), c.shown);
    }
}

TEST(TWSynthBassPages, TheVariationPickerShowsTheHostsVariationAndOnlyTheStepBassAddsNotes) {
    for (const auto* bass : {&kStep, &kSub, &kPump}) {
        SCOPED_TRACE(bass->name);
        Editor e(*bass);
        e.open(main);
        const auto picker = e.byIdentifier("variation");
        ASSERT_TRUE(picker) << t::dumpTree(*e.window);
        EXPECT_EQ(t::helpIdentifier(picker), "BDE_017_VariationSelecter");
        EXPECT_EQ(e.editor().variationPicker().labelViewModel->label.get(), "2");
        ASSERT_TRUE(t::tap(*e.window, t::findByType<ui::Button>(picker)));
        // The tap only asks for the popover. The update brings its content into the tree, where
        // the Add Notes item and the Variation_3 button are then found.
        e.window->update();
        EXPECT_EQ(static_cast<bool>(t::findByHelpIdentifier(e.window->root(), "BDE_182_AddNotes")), bass->kind == CharacterType::synthStepBass);
        ASSERT_TRUE(t::tap(*e.window, t::findByType<ui::Button>(e.byIdentifier("Variation_3"))));
        // Choosing a variation also switches manual mode off, and the variation has to be written
        // first. The extra parentheses keep the macro from splitting the braced list at its comma.
        EXPECT_EQ(e.host->calls(), (Calls{"setValue(SynthCommon.variation, 3)", "setValue(Common.manualModeEnabled, false)"}));
    }
}

TEST(TWSynthBassPages, TheDetailsPageShowsTheKindsFace) {
    // The hidden texts matter as much as the shown ones: they come from the faces of the other
    // kinds and would appear if the wrong face, or more than one, were built.
    struct Case {
        const Bass* bass;
        std::vector<std::string> shown, hidden;
        bool moreMenu;
    };
    // The more menu belongs to the two faces that send a MIDI controller, the accents and the
    // pumping. The plain sub bass has neither, so it shows no button.
    const Case cases[] = {
        {&kStep, {"Accents", "Velocity", "Note Length", "MIDI CC", "Chord Response"}, {"Repeats", "Pumping"}, true},
        {&kSub, {"Repeats", "Triplets"}, {"Pumping", "Chord Response", "MIDI CC"}, false},
        {&kPump, {"Pumping", "Amount", "Shape"}, {"Repeats", "Chord Response"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bass->name);
        Editor e(*c.bass);
        e.open(details);
        for (const auto& text : c.shown) EXPECT_TRUE(t::findByText(*e.window, text)) << text;
        for (const auto& text : c.hidden) EXPECT_FALSE(t::findByText(*e.window, text)) << text;
        // Its identifier sits on the popover's content: the page shows only the button.
        EXPECT_EQ(static_cast<bool>(t::findByType<TWPopoverMoreMenuView>(*e.window)), c.moreMenu);
    }
}

TEST(TWSynthBassPages, ThePumpingIsChosenAtEachBuildFromTheCharacter) {
    Editor e(kSub);
    auto rootViewModel = TWRootEditorViewModel::make();
    // The interactor is not named again, but the local keeps it alive to answer the selection
    // messages sent below.
    auto root = TWRootEditorViewInteractor::make(rootViewModel, e.host, e.factoryFactory);
    // The first selection makes the factories. showsPumping() dereferences them, so it cannot be
    // called earlier.
    e.host->sendRegionSelectionDidChange();
    // Builds a new window at each call from whatever factories are current. The answer thus
    // depends on the factories alone, and the window is gone again when the lambda returns.
    const auto showsPumping = [&] {
        const auto& current = *rootViewModel->currentCharacterFactories.get();
        const auto& pair = std::get<Factories::synthSubBass>(current.value);
        e.pickerViewModel->items.set(kPages);
        e.pickerViewModel->selectedPage.set(details);
        ui::ViewHost window(pair.second.makeView(), {1100, 320});
        return static_cast<bool>(t::findByText(window, "Pumping"));
    };
    EXPECT_FALSE(showsPumping());
    // A weak pointer, so that the test itself does not keep the old editor alive and spoil the
    // last check.
    std::weak_ptr<const TWSynthBassEditorFactory> previous = std::get<Factories::synthSubBass>(rootViewModel->currentCharacterFactories.get()->value).first;
    // The flag turns true in the character's values without a selection message. The factories
    // already made must keep the face they were built with, even in a new window.
    e.host->setCharacterValues(base::AnyValue::Dictionary{{"SynthCommon.variationPatterns", variationPatterns(1)},
                                                          {"SynthSubBass.supportsPumping", true}});
    EXPECT_FALSE(showsPumping()) << "not before the next selection";
    e.host->sendRegionSelectionDidChange();
    EXPECT_TRUE(showsPumping());
    // This holds only if the replacement leaves no owner behind: neither the view model, the
    // interactor nor a receiver list may keep a shared pointer to the old factory.
    EXPECT_TRUE(previous.expired()) << "the previous editor is let go";
}

TEST(TWSynthBassPages, TheSlideSettingsOpenFromTheSlidesPageAndFollowTheMode) {
    Editor e(kStep);
    e.open(slides);
    ASSERT_TRUE(t::tap(*e.window, t::findByType<ui::Button>(e.byIdentifier("moreMenu"))));
    e.window->update();
    EXPECT_TRUE(t::findByType<SlidesMoreMenuView>(*e.window));
    EXPECT_TRUE(t::findByHelpIdentifier(e.window->root(), "BDE_181_PitchBendRange"));
    // The region starts in pitch bend mode, so the range row is there at first. Mode 1 removes it
    // while the popover stays open.
    e.host->change("Slides.slideMode", std::int64_t{1});
    e.window->update();
    EXPECT_FALSE(t::findByHelpIdentifier(e.window->root(), "BDE_181_PitchBendRange"));
    // The slide mode row is still found, which shows that the range row went because of the mode
    // and not because the popover closed.
    EXPECT_TRUE(t::findByHelpIdentifier(e.window->root(), "BDE_173_SlideMode"));
}

TEST(TWSynthBassPages, TheHeaderShowsBothSlidersAndTheSharedPagesFillTheirSlots) {
    for (const auto* bass : {&kStep, &kSub}) {
        SCOPED_TRACE(bass->name);
        Editor e(*bass);
        e.open(generic);
        EXPECT_TRUE(t::findByType<TWDemoParameterListView>(*e.window));
        // Switches the page in the editor already open, so the generic and manual pages are tested
        // over the same factories.
        e.show(manual);
        EXPECT_TRUE(t::findByType<TWManualModeContainerView>(*e.window));
        // The sliders belong to the header and not to the page area, so they get a window of their
        // own.
        ui::ViewHost header(e.factories->makeComplexityIntensityView(), {600, 200});
        EXPECT_TRUE(t::findByText(header, "Complexity"));
        EXPECT_TRUE(t::findByText(header, "Intensity"));
    }
}

TEST(TWSynthBassPages, TheShellBuildsTheSharedPiecesOverTheBassesTables) {
    for (const auto* bass : {&kStep, &kSub}) {
        SCOPED_TRACE(bass->name);
        Editor e(*bass);
        const auto made = e.request();
        const bool stepBass = bass->kind == CharacterType::synthStepBass;
        // Takes the pair as auto so that one body serves both alternatives. A failed assertion
        // inside returns from the lambda only, and the loop goes on to the next bass.
        const auto check = [&](const auto& pair) {
            const auto& views = pair.second;
            // These compare the instances, not their contents. Pages built over separate factories
            // could look alike and still not share one state.
            EXPECT_EQ(views.factory, pair.first);
            EXPECT_EQ(views.mainViewFactory.factory, pair.first);
            EXPECT_EQ(views.slidesViewFactory.factory, pair.first);
            EXPECT_EQ(views.factory->editorAreaPickerViewModel(), e.pickerViewModel);
            EXPECT_EQ(views.commonViewFactory.factory->parameterIDs(),
                      stepBass ? TWParameterIDs::SynthStepBass::commonParameterIDs() : TWParameterIDs::SynthSubBass::commonParameterIDs());
            // Only the number of controls is compared with the table for the kind, not their order
            // or their parameters.
            EXPECT_EQ(views.demoViewFactory.factory->parameterControls().size(),
                      demoParameterList(stepBass ? TWCharacterDemoParameters::synthStepBass : TWCharacterDemoParameters::synthSubBass).size());
            EXPECT_EQ(views.detailsViewFactory.moreMenuFactory->targetParameterID(), stepBass ? "accentCCNr" : "pumpCCTarget");
            EXPECT_EQ(views.detailsViewFactory.moreMenuFactory->offsetParameterID(), stepBass ? "accentCCOffset" : "pumpOffset");
            EXPECT_EQ(pair.first->showAddSubdivisionsPopoverItem(), stepBass);
            const auto& objects = views.manualModeFactory->manualModeCoordinator()->objects();
            // Guards the front() below, which needs at least one page object.
            ASSERT_TRUE(objects && !objects->pageObjects.empty());
            const auto& lanes = objects->pageObjects.front().lanes;
            ASSERT_EQ(lanes.size(), 1u);
            EXPECT_EQ(lanes[0].first.laneInteractor->supportedValueDidChangeParameterIDs(), TWParameterIDSet{"manualPattern"});
        };
        if (stepBass) check(std::get<Factories::synthStepBass>(made.value));
        else check(std::get<Factories::synthSubBass>(made.value));
    }
}

TEST(TWSynthBassPages, ARequestRegistersTheLFOThenTheEditorThenTheDetailsThenTheMoreMenuAndRefreshesOnce) {
    for (const auto* bass : {&kStep, &kSub}) {
        SCOPED_TRACE(bass->name);
        Editor e(*bass);
        const auto made = e.request();
        const auto check = [&](const auto& pair) {
            const auto& order = e.dispatcher->order;
            // Gives a receiver's place in the order of registration, or the list's size if it is
            // not there. A missing receiver thus fails on the left of a less-than but would pass
            // on the right.
            const auto at = [&](const void* receiver) {
                // The address passes through void*, so a receiver is found only if its
                // TWMessageReceiver part begins at the address of the object itself.
                return std::find(order.begin(), order.end(), static_cast<const TWMessageReceiver*>(receiver)) - order.begin();
            };
            const auto& editor = *pair.first;
            const auto& details = *pair.second.detailsViewFactory.factory;
            const auto& moreMenu = *pair.second.detailsViewFactory.moreMenuFactory;
            const auto& lfo = *pair.second.lfoViewFactory.factory;
            const auto& common = *pair.second.commonViewFactory.factory;
            const auto firstOfEditor = at(editor.variationPicker().interactors.front().get());
            EXPECT_LT(at(common.complexitySliderInteractor().get()), at(lfo.phaseScrubberInteractor().get())) << "the common controls first";
            EXPECT_LT(at(lfo.offsetInteractor().get()), firstOfEditor);
            // With n picker receivers at offsets 0 to n - 1, fourteen more follow and this one
            // stands at n + 14; for n = 3 that is 17. A receiver added to the editor before it
            // changes the 14.
            EXPECT_EQ(at(editor.pitchBendSectionVisibilityInteractor().get()) - firstOfEditor,
                      static_cast<std::ptrdiff_t>(editor.variationPicker().interactors.size()) + 14)
                << "the editor's receivers stand together, the picker's first";
            EXPECT_LT(at(editor.pitchBendSectionVisibilityInteractor().get()), at(details.rhythmScrubberInteractor().get()));
            EXPECT_LT(at(details.pumpAmountKnobInteractor().get()), at(moreMenu.offsetInteractor().get()));
            // Being below the size means that the receiver was found at all, which the comparisons
            // with it on the right could not show.
            EXPECT_LT(at(moreMenu.ccTargetInteractor().get()), static_cast<std::ptrdiff_t>(order.size()));
            // The one refresh has run: the views show the host's values.
            EXPECT_EQ(editor.xyPadViewModel()->lowerValue.get(), 30);
            EXPECT_TRUE(editor.pitchBendSectionVisibilityViewModel()->isOn.get()) << "pitch bend is the region's mode";
        };
        if (bass->kind == CharacterType::synthStepBass) check(std::get<Factories::synthStepBass>(made.value));
        else check(std::get<Factories::synthSubBass>(made.value));
    }
}

TEST(TWSynthBassPages, TheMainAndSlidesPagesKeepTheirRowsAtEachSizeClass) {
    for (const auto& c : pageSizes) {
        SCOPED_TRACE(c.name);
        // The size is the only thing that varies between runs, and sideBySide says where the
        // common panel is expected: right of the page's own controls or below them.
        Editor e(kStep, c.size);
        e.open(main);
        const auto picker = e.byIdentifier("variation"), pad = e.byHelp("BDE_141_XYpad"), range = e.byHelp("BDE_139_NoteRange"),
                   length = e.byIdentifier("noteLength"), fills = e.byHelp("BDE_90_FillAmountKnob");
        ASSERT_TRUE(picker && pad && range && length && fills);
        EXPECT_LE(maxY(picker), minY(pad)) << "the variation row above the controls";
        EXPECT_LT(maxX(pad), minX(range));
        EXPECT_LE(maxY(range), minY(length));
        // The minimum pad height holds in each arrangement, less half a point for rounding.
        EXPECT_GE(placed(pad).size.height, 76 - 0.5);
        EXPECT_GE(minX(pad), 0);
        EXPECT_LE(maxX(range), c.size.width + 0.5) << "nothing cut off at the right";
        // The fill knob stands for the whole common panel here; on the slides page the slide
        // length does the same for the panel beside the display.
        if (c.sideBySide) {
            EXPECT_LE(maxX(range), minX(fills));
        } else {
            EXPECT_LE(maxY(pad), minY(fills)) << "the panel below the controls";
        }

        e.show(slides);
        const auto legato = e.byIdentifier("legato"), start = e.byIdentifier("start"), curve = e.byIdentifier("curve"),
                   display = e.byIdentifier("sCurvePuck"), time = e.byIdentifier("length"), amount = e.byIdentifier("amount");
        ASSERT_TRUE(legato && start && curve && display && time && amount);
        EXPECT_LT(maxX(legato), minX(start));
        // The middles are compared because the two controls may differ in width and still share a
        // column.
        EXPECT_NEAR(midX(legato), midX(curve), 1) << "one column";
        EXPECT_LE(maxY(curve), minY(display) + 0.5) << "the rows above the display";
        EXPECT_LT(maxX(time), minX(amount));
        EXPECT_LE(maxX(start), c.size.width + 0.5);
        if (c.sideBySide) {
            EXPECT_LE(maxX(display), minX(time));
        } else {
            EXPECT_LE(maxY(display), minY(time)) << "the panel below the display";
        }
    }
}

} // namespace

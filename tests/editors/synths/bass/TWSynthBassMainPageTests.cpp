/*
 * Builds the bass main page over a recording host, then checks what the page shows, which host
 * calls its controls send and where its rows land. Each test makes a Built first, because Page
 * takes its editor and common factories from there. Page hosts the finished view in a window and
 * finds nodes by identifier, help identifier or minimum row height. Input goes in through the
 * window, and the resulting edits are read back from the host's call list, which starts empty.
 */
#include "editors/synths/bass/TWSynthBassEditorViewFactoryMain.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "controls/ControlsTesting.hpp"
#include "editors/EditorPagesTestSupport.hpp"
#include "editors/synths/bass/SynthBassTestSupport.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactory.hpp"
#include "performer/TWSynthBassParameterIDs.hpp"

namespace {

using namespace synth_bass_test;
using controls_testing::underSizeClasses;
namespace t = ui::testing;
using Main = TWSynthBassEditorViewFactoryMain;

struct Built : SynthBassRegion {
    explicit Built(CharacterType kind = CharacterType::synthStepBass) : SynthBassRegion(kind) {
        // The last argument is true for the step bass alone. It is what separates the two kinds in
        // the popover test below.
        factory = TWSynthBassEditorFactory::make(host, dispatcher, pickerViewModel, factoryFactory->accessibilityFormatter(),
                                                 kind == CharacterType::synthStepBass);
        commonFactory = TWCharacterCommonEditorFactory::make(host, ZRTonewrightCore::TWParameterIDs::SynthStepBass::commonParameterIDs(),
                                                             dispatcher, factoryFactory->accessibilityFormatter());
        // Both factories exist by now, so this one announcement reaches the receivers of both. The
        // calls are cleared after it, not before, because tests compare the whole call list and
        // anything recorded during set-up would be counted.
        dispatcher->dispatchAllValuesDidChange();
        host->clearCalls();
    }
    std::shared_ptr<TWSynthBassEditorFactory> factory;
    std::shared_ptr<TWCharacterCommonEditorFactory> commonFactory;
};

struct Page {
    // The size classes are given apart from the size, so a smaller window does not by itself set a
    // narrower class. A test of the narrow arrangement has to pass both.
    explicit Page(Built& f, ui::Size size = {1100, 320}, TWHorizontalSizeClass horizontal = TWHorizontalSizeClass::xlarge,
                  TWVerticalSizeClass vertical = TWVerticalSizeClass::regular)
        : window(underSizeClasses(Main{f.factory, TWCharacterCommonEditorViewFactory{f.commonFactory}}.makeView(), horizontal, vertical),
                 size) {}
    ui::NodePtr byIdentifier(const std::string& id) const { return t::findByIdentifier(window, id); }
    ui::NodePtr byHelp(const std::string& id) const { return t::findByHelpIdentifier(window.root(), id); }
    // The row held in a frame of this least height.
    ui::NodePtr rowOfMinHeight(double minHeight) const {
        // The comparison is exact because callers pass Main's own constants. A height that is
        // merely close finds no frame.
        return t::find(window.root(), [minHeight](const ui::Node& n) {
            const auto* frame = n.modifier<ui::FlexibleFrame>();
            return frame && frame->minHeight == minHeight;
        });
    }
    ui::ViewHost window;
};

// The adjustable elements under a node, in tree order.
void collectAdjustables(const std::vector<ui::AccessibilityElement>& elements, std::vector<ui::AccessibilityElement>& found) {
    // A parent is added before its children and siblings keep their order, so an index names the
    // same element on each run. For the pad, 0 is the melody axis and 1 the octave axis.
    for (const auto& element : elements) {
        if (element.isAdjustable) found.push_back(element);
        collectAdjustables(element.children, found);
    }
}
std::vector<ui::AccessibilityElement> adjustables(const ui::NodePtr& under) {
    std::vector<ui::AccessibilityElement> found;
    collectAdjustables(t::accessibilityTree(under), found);
    return found;
}

TEST(TWSynthBassMainPage, ShowsEveryControlWithItsIdentifiersAndTheHostsValues) {
    Built f;
    Page page(f);
    const auto variation = page.byIdentifier("variation");
    ASSERT_TRUE(variation);
    EXPECT_EQ(t::helpIdentifier(variation), "BDE_017_VariationSelecter");
    const auto pad = page.byIdentifier("puckXY");
    ASSERT_TRUE(pad);
    EXPECT_EQ(t::helpIdentifier(pad), "BDE_141_XYpad");
    // The pad's x is the melody value and y the octave value. The next test starts from the same
    // numbers, so one step up writes 31 and 71.
    EXPECT_EQ(t::identifierParameter(pad, "x"), "30");
    EXPECT_EQ(t::identifierParameter(pad, "y"), "70");
    const auto noteLength = page.byIdentifier("noteLength");
    ASSERT_TRUE(noteLength);
    EXPECT_EQ(t::helpIdentifier(noteLength), "BDE_140_NoteLength");
    EXPECT_EQ(t::identifierParameter(noteLength, "value"), "75.0");
    const auto range = page.byHelp("BDE_139_NoteRange");
    ASSERT_TRUE(range);
    for (const char* label : {"Note Range", "Note Length", "Melody", "Octave"}) EXPECT_TRUE(t::findByText(page.window, label)) << label;
    EXPECT_TRUE(page.byHelp("BDE_90_FillAmountKnob")) << "the common fills and swing panel";
}

TEST(TWSynthBassMainPage, SendsTheHostCallsOfEachControl) {
    struct Case {
        const char* name;
        std::function<bool(Page&)> use;
        Calls calls;
    };
    // Makes an action that increments the axis-th adjustable element under a help identifier. The
    // index is checked first, so a missing element gives false and a dump of the tree, not a read
    // past the end.
    const auto step = [](const char* help, std::size_t axis) {
        return [help, axis](Page& p) {
            const auto found = adjustables(p.byHelp(help));
            return axis < found.size() && ui::increment(p.window, found[axis]);
        };
    };
    const Case cases[] = {
        {"pad, melody axis", step("BDE_141_XYpad", 0), {"startEditing", "setValue(SynthBassCommon.mComp, 31)", "endEditing"}},
        {"pad, octave axis", step("BDE_141_XYpad", 1), {"startEditing", "setValue(SynthBassCommon.oComp, 71)", "endEditing"}},
        {"lowest note", step("BDE_139_NoteRange", 0), {"startEditing", "setValue(SynthBassCommon.lowestNote, 29)", "endEditing"}},
        {"highest note", step("BDE_139_NoteRange", 1), {"startEditing", "setValue(SynthBassCommon.highestNote, 61)", "endEditing"}},
        {"note length", [](Page& p) { return t::increment(p.window, p.byIdentifier("noteLength")); },
         {"startEditing", "setValue(SynthBassCommon.noteLength, 94)", "endEditing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host and page for each case keep an earlier increment from shifting the values or
        // adding to the calls.
        Built f;
        Page page(f);
        ASSERT_TRUE(c.use(page)) << t::dumpAccessibilityTree(page.window);
        EXPECT_EQ(f.host->calls(), c.calls);
    }
}

TEST(TWSynthBassMainPage, OnlyTheStepBassOffersAddNotesInThePickersPopover) {
    for (const auto kind : {CharacterType::synthStepBass, CharacterType::synthSubBass}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Built f(kind);
        Page page(f);
        ASSERT_TRUE(t::tap(page.window, t::findByType<ui::Button>(page.byIdentifier("variation"))));
        page.window.update();
        // Finding a variation entry first proves the popover is open. Without it, a missing Add
        // Notes item on the sub bass could just mean that nothing had opened.
        ASSERT_TRUE(t::findByIdentifier(page.window, "Variation_2")) << "the popover is open";
        const auto addNotes = t::findByHelpIdentifier(page.window.root(), "BDE_182_AddNotes");
        const bool stepBass = kind == CharacterType::synthStepBass;
        ASSERT_EQ(static_cast<bool>(addNotes), stepBass);
        if (!stepBass) continue;
        EXPECT_TRUE(t::findByText(addNotes, "Add Notes"));
        // Picking an entry is a single write, with no startEditing and endEditing around it,
        // unlike the increments above.
        ASSERT_TRUE(t::pick(page.window, t::findByType<ui::Picker>(addNotes), ui::AnyEquatable(std::int64_t{0})));
        EXPECT_EQ(f.host->calls(), Calls{"setValue(SynthStepBass.addSubdivisions, 0)"});
    }
}

TEST(TWSynthBassMainPage, TheControlsRowTakesItsHeightBeforeTheVariationRowGrows) {
    struct Case {
        double height;
        double variation;
        double controls;
    };
    // The divider and the default spacing take the rest.
    const Case cases[] = {{240, 57, 166}, {290, 72, 201}, {420, 76, 201}};
    // At 240 the rows take 57 + 166 = 223 and leave 17; at 290 they take 72 + 201 = 273 and again
    // leave 17. At 420 the controls stay at 201 and the variation row gains only 4, so further
    // height goes to neither row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        Built f;
        Page page(f, {1100, c.height});
        const auto variation = page.rowOfMinHeight(Main::variationRowMinHeight), controls = page.rowOfMinHeight(Main::controlsRowMinHeight);
        ASSERT_TRUE(variation && controls);
        EXPECT_NEAR(variation->frame().size.height, c.variation, 0.5);
        EXPECT_NEAR(controls->frame().size.height, c.controls, 0.5);
        EXPECT_LE(editor_test::maxY(variation), editor_test::minY(controls)) << "the variation row above the controls";
    }
}

TEST(TWSynthBassMainPage, ThePadSitsLeftOfTheSlidersAndTheNoteRangeAboveTheNoteLength) {
    Built f;
    Page page(f);
    const auto pad = page.byIdentifier("puckXY"), range = page.byHelp("BDE_139_NoteRange"), length = page.byIdentifier("noteLength");
    ASSERT_TRUE(pad && range && length);
    // Half a point is taken off the gap to allow for rounding in the layout. The same allowance is
    // used for the other distances here.
    EXPECT_GE(editor_test::minX(range) - editor_test::maxX(pad), 15 - 0.5) << "a 15-point gap at least";
    EXPECT_GE(editor_test::minY(length) - editor_test::maxY(range), 18 - 0.5);
    EXPECT_GE(pad->frame().size.height, 76 - 0.5);
}

TEST(TWSynthBassMainPage, ThePadKeepsAUsableHeightWhereTheNarrowArrangementOffersNone) {
    for (const auto horizontal : {TWHorizontalSizeClass::large, TWHorizontalSizeClass::medium}) {
        SCOPED_TRACE(horizontal == TWHorizontalSizeClass::large ? "large" : "medium");
        Built f;
        Page page(f, {900, 540}, horizontal);
        const auto pad = page.byHelp("BDE_141_XYpad");
        ASSERT_TRUE(pad);
        // The check works both ways: a pad squeezed below its ideal height fails, and so does one
        // stretched beyond it.
        EXPECT_NEAR(editor_test::placed(pad).size.height, Main::padIdealHeight, 0.5) << "the pad fills the row, not a strip";
        EXPECT_LE(editor_test::maxY(pad), editor_test::minY(page.byHelp("BDE_90_FillAmountKnob"))) << "the panel below the page";
    }
}

} // namespace

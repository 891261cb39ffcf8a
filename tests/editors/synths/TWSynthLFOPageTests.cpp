/*
 * Covers the LFO page, its settings popover and the waveform display, each hosted in a test window
 * on top of a simulated host. Tests operate a control and compare the host's call log, or change
 * host values and inspect the nodes. Where a page is already open, window.update() has to run
 * between the change and the next look at the tree. The display tests work with geometry, because
 * the phase handle shows the negated phase and converts a drag in points to degrees.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LFOTestSupport.hpp"
#include "binding/TWMusicalDurationMap.hpp"
#include "controls/ControlsTesting.hpp"
#include "controls/popover/TWPopoverFormView.hpp"
#include "editors/synths/lfo/LFOMoreMenuView.hpp"
#include "editors/synths/lfo/TWLFOView.hpp"
#include "editors/synths/lfo/TWSynthEditorViewFactoryLFO.hpp"
#include "vistaform/LFO.hpp"
#include "vistaform/Scrubber.hpp"

namespace {

using namespace synth_test;
using lfo_test::LFOHost;
using lfo_test::lfo;
using controls_testing::underSizeClasses;
namespace t = ui::testing;

struct Page {
    // The size classes are set explicitly beside the window size, and the defaults describe a wide
    // window.
    explicit Page(LFOHost& e, ui::Size size = {1100, 420}, TWHorizontalSizeClass horizontal = TWHorizontalSizeClass::xlarge,
                  TWVerticalSizeClass vertical = TWVerticalSizeClass::regular)
        : window(underSizeClasses(TWSynthEditorViewFactoryLFO{e.factory}.makeView(), horizontal, vertical), size) {}
    ui::NodePtr byIdentifier(const std::string& id) const { return t::findByIdentifier(window, id); }
    ui::NodePtr byHelp(const std::string& id) const { return t::findByHelpIdentifier(window.root(), id); }
    ui::ViewHost window;
};

TEST(TWSynthLFOPage, ShowsEveryControlWithItsIdentifiersAndTheHostsValues) {
    LFOHost e;
    Page page(e);
    struct Case {
        const char* identifier;
        const char* help;
        std::optional<std::string> value;
    };
    // The rate control reports the sync mode, here Beats, and not the number it is set to.
    const Case cases[] = {
        {"phase", "BDE_116_PhaseValue", "90"}, {"symmetry", "BDE_117_Symmetry", "20"}, {"rate", "BDE_118_Rate", "Beats"},
        {"sync", "BDE_119_LFOsync", "Beats"},  {"moreMenu", "BDE_121_LFOmore", std::nullopt},
        {"amount", "BDE_120_AmountSlider", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        const auto node = page.byIdentifier(c.identifier);
        ASSERT_TRUE(node);
        EXPECT_TRUE(page.byHelp(c.help));
        if (c.value) {
            EXPECT_EQ(t::identifierParameter(node, "value"), c.value);
        }
    }
    for (const char* item : {"waveTri", "waveSine", "waveSquare", "waveRandom"}) EXPECT_TRUE(page.byIdentifier(item)) << item;
    EXPECT_TRUE(page.byHelp("BDE_115_WaveformButtons"));
    EXPECT_TRUE(page.byHelp("BDE_122_LFOdisplay"));
}

TEST(TWSynthLFOPage, SendsTheHostCallsOfEachControl) {
    struct Case {
        const char* name;
        std::function<bool(Page&)> use;
        Calls calls;
    };
    // Menu and waveform positions gain 1 on the way to the host, so position 3 is written as 4 in
    // both. The phase starts at 90 and a tenth of 360 is 36, which gives 126.
    const Case cases[] = {
        {"random waveform", [](Page& p) {
             return t::pick(p.window, t::findByType<ui::Picker>(p.byHelp("BDE_115_WaveformButtons")), ui::AnyEquatable(std::int64_t{3}));
         },
         {"setValue(LFO.type, 4)"}},
        {"phase one accessibility step (a tenth of the range) up", [](Page& p) { return t::increment(p.window, p.byIdentifier("phase")); },
         {"startEditing", "setValue(LFO.phase, 126)", "endEditing"}},
        {"sync to Free", [](Page& p) {
             const auto menu = t::findByType<ui::Menu>(p.byIdentifier("sync"));
             if (!menu || !t::openMenu(p.window, menu)) return false;
             const auto entries = t::menuEntries(p.window, menu);
             // The count is checked before the index, so a shorter menu fails the row instead of
             // reading past the end.
             return entries.size() == 5 && t::toggle(p.window, entries[3]);
         },
         {"setValue(LFO.rateSync, 4)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LFOHost e;
        Page page(e);
        ASSERT_TRUE(c.use(page));
        EXPECT_EQ(e.host->calls(), c.calls);
    }
}

TEST(TWSynthLFOPage, ShowsTheRateKnobOfTheSyncMode) {
    struct Case {
        std::int64_t sync;
        bool shown;
        // Used just for its presence: a row with a unit expects Hz among the texts, and a row
        // without one expects it to be absent.
        std::optional<std::string> unit;
    };
    // The menu counts from the declared minimum 1: 4 is Free, 3 Beats, 9 nothing it can show.
    const Case cases[] = {{4, true, "Hz"}, {3, true, std::nullopt}, {1, true, std::nullopt}, {9, false, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sync);
        LFOHost e;
        // Set before the page is built, so this checks the first layout and not a switch while the
        // page is open.
        e.host->change(lfo("rateSync"), c.sync);
        Page page(e);
        const auto rate = page.byIdentifier("rate");
        // The node has to exist even for 9, where position 9 - 1 = 8 is past the five entries and
        // no knob can be shown.
        ASSERT_TRUE(rate);
        const auto texts = t::texts(rate);
        // A rate node without any text counts as having no knob.
        EXPECT_EQ(!texts.empty(), c.shown);
        const bool hasHz = std::find(texts.begin(), texts.end(), "Hz") != texts.end();
        EXPECT_EQ(hasHz, c.unit.has_value());
        EXPECT_TRUE(page.byIdentifier("sync")) << "the menu stays";
        EXPECT_TRUE(page.byIdentifier("amount"));
    }
}

TEST(TWSynthLFOPage, TheBeatsKnobNamesItsDurationAndTakesNoTypedText) {
    LFOHost e;  // Beats, at 4
    Page page(e);
    // The expected label comes from the duration map, so the test follows the map's wording and
    // stops early if it has no name for 4.
    const auto name = TWMusicalDurationMap::name(4);
    ASSERT_TRUE(name);
    const auto rate = page.byIdentifier("rate");
    const auto texts = t::texts(rate);
    EXPECT_NE(std::find(texts.begin(), texts.end(), *name), texts.end());
    const auto scrubber = t::findByType<ZRVistaformControls::Scrubber<double>>(rate);
    ASSERT_TRUE(scrubber);
    // Sets the scrubber's text binding directly, in place of typing. If the text were accepted, a
    // write would appear in the host's log.
    scrubber->as<ZRVistaformControls::Scrubber<double>>()->string.set("0.5");
    EXPECT_EQ(e.host->calls(), Calls{}) << "typed text is ignored";
}

TEST(TWSynthLFOPage, DimsAndDisablesTheSymmetryForTheRandomWaveform) {
    LFOHost e;
    Page page(e);
    EXPECT_TRUE(t::isEnabled(t::findByType<ui::Text>(page.byIdentifier("symmetry"))));
    e.host->change(lfo("type"), std::int64_t{4});
    // The update has to come before the lookups below, so that they see the state for the random
    // waveform.
    page.window.update();
    const auto symmetry = page.byIdentifier("symmetry");
    // The symmetry control stays in the tree for the random waveform; what changes is that the
    // text inside it is disabled.
    EXPECT_FALSE(t::isEnabled(t::findByType<ui::Text>(symmetry)));
    EXPECT_EQ(t::findByIdentifier(page.window, "lfoSymmetryHandle"), nullptr) << "no symmetry handle on the display";
    EXPECT_TRUE(t::findByIdentifier(page.window, "lfoPhaseHandle"));
}

TEST(TWSynthLFOPage, LaysTheSidePanelOutInOneRowWhenNarrow) {
    LFOHost e;
    // Both the window and the horizontal size class are narrowed, since the class is not taken
    // from the default window setup.
    Page page(e, {700, 560}, TWHorizontalSizeClass::medium, TWVerticalSizeClass::regular);
    const ui::Rect rate = controls_testing::frameOf(page.window, "rate"), sync = controls_testing::frameOf(page.window, "sync"),
                   amount = controls_testing::frameOf(page.window, "amount");
    // Order from left to right is checked with a tolerance of one point at each border.
    EXPECT_LT(rate.origin.x + rate.size.width, sync.origin.x + 1);
    EXPECT_LT(sync.origin.x + sync.size.width, amount.origin.x + 1);
    const auto display = page.byHelp("BDE_122_LFOdisplay");
    ASSERT_TRUE(display);
    EXPECT_LT(display->frame().origin.y, rate.origin.y) << "the panel below the display";
}

TEST(TWLFOMoreMenuView, OffersTheVelocityAndNoteLengthRowsOnlyWithTheCharactersFlag) {
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        // The flag goes to the host before the factory is built, so the first layout of the
        // popover already depends on it.
        LFOHost e{base::AnyValue(flag)};
        const LFOMoreMenuView view(e.factory->moreMenuViewModels());
        ui::ViewHost window(ui::View(view), {370, 400});
        const auto form = t::findByType<TWPopoverFormView>(window);
        ASSERT_TRUE(form);
        // The two additional rows account for 279 - 202 = 77 points of height.
        EXPECT_EQ(form->as<TWPopoverFormView>()->height, flag ? 279 : 202);
        // These four rows have to be present whether the flag is set or not.
        for (const char* help : {"BDE_183_LFOcurve", "BDE_184_LFOsCurve", "BDE_185_LFOccTarget", "BDE_186_LFOoffset"})
            EXPECT_TRUE(t::findByHelpIdentifier(window.root(), help)) << help;
        EXPECT_EQ(static_cast<bool>(t::findByIdentifier(window, "Velocity")), flag);
        EXPECT_EQ(static_cast<bool>(t::findByIdentifier(window, "noteLength")), flag);
        // The rows follow a later region selection while open.
        e.host->setCharacterValues(base::AnyValue::Dictionary{{lfo_test::kFlag, base::AnyValue(!flag)}});
        e.host->sendRegionSelectionDidChange();
        // Without a further update the rows would still be those of the first layout when they are
        // looked up.
        window.update();
        EXPECT_EQ(static_cast<bool>(t::findByIdentifier(window, "Velocity")), !flag);
    }
}

TEST(TWLFOMoreMenuView, TheCurveRowWritesTheShapeAndTheSwitchTheCurve) {
    LFOHost e;
    ui::ViewHost window(ui::View(LFOMoreMenuView(e.factory->moreMenuViewModels())), {370, 400});
    // The names cross here: the curve row edits LFO.shape, while the S-curve switch edits
    // LFO.curve. The switch starts on, so toggling it writes false, and one step takes the shape
    // from 50 to 51 as a complete edit.
    ASSERT_TRUE(t::toggle(window, t::findByHelpIdentifier(window.root(), "BDE_184_LFOsCurve")));
    ASSERT_TRUE(t::increment(window, t::findByType<ZRVistaformControls::Scrubber<std::int64_t>>(t::findByHelpIdentifier(window.root(), "BDE_183_LFOcurve"))));
    EXPECT_EQ(e.host->calls(), (Calls{"setValue(LFO.curve, false)", "startEditing", "setValue(LFO.shape, 51)", "endEditing"}));
}

TEST(TWLFOView, DrawsTheSelectedWaveformWithItsHandles) {
    struct Case {
        std::int64_t index;
        double atStart;  // the shape's value at the leading edge
        bool symmetryHandle;
    };
    // Phase 90 and symmetry 0 (s 0.5), curve 0.
    const Case cases[] = {{0, 1, true}, {1, 1, true}, {2, 1, true}, {3, lfoRandomStepValues[0], false}, {7, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Both bindings stay at 0 while the phase passed as a number is 90, so a sine that starts
        // at 1 takes its phase from the number.
        const auto wave = lfoWaveform(c.index, 90, 0, 0, false,
                                      ZRVistaformControls::ValueConfiguration(ui::Binding<double>::constant(0), {-180, 180}, 0, {}),
                                      ZRVistaformControls::ValueConfiguration(ui::Binding<double>::constant(0), {-100, 100}, 0, {}));
        EXPECT_NEAR(wave.shape(0), c.atStart, 2e-2);
        EXPECT_EQ(wave.symmetry.has_value(), c.symmetryHandle);
    }
}

TEST(TWLFOView, ThePhaseHandleWritesTheNegatedPhaseAsOneEdit) {
    LFOHost e;
    const auto& f = *e.factory;
    // At a width of 374 a handle 14 points wide has 374 - 14 = 360 points of travel, so one point
    // equals one degree of the range from -180 to 180.
    ui::ViewHost window(ui::View(TWLFOView<std::int64_t>{f.lfoSegmentedViewModel(), f.phaseScrubberViewModel(), f.symmetryScrubberViewModel(),
                                                         f.curveViewModel(), f.sCurveViewModel()}),
                        {374, 120});
    const auto handle = t::findByIdentifier(window, "lfoPhaseHandle");
    ASSERT_TRUE(handle);
    const ui::Rect frame = handle->frame();
    // Phase 90 shows as -90: a quarter of the way along 360 points of travel.
    EXPECT_NEAR(frame.origin.x, 90, 1e-9);
    // Half the handle's width is 7, so the drag starts in its middle.
    const ui::Point centre{frame.origin.x + 7, frame.origin.y + 7};
    // Moving 90 points to the right takes the shown value from -90 to 0, and the negated value
    // written to the host is 0 as well.
    ASSERT_TRUE(t::drag(window, handle, centre, {centre.x + 90, centre.y}));
    // A drag may write values on its way, so the test fixes the first call, the last write and the
    // closing call. The guard also keeps size() - 2 from wrapping around on a short log.
    ASSERT_GE(e.host->calls().size(), 3U);
    EXPECT_EQ(e.host->calls().front(), "startEditing");
    EXPECT_EQ(e.host->calls()[e.host->calls().size() - 2], "setValue(LFO.phase, 0)");
    EXPECT_EQ(e.host->calls().back(), "endEditing");
}

} // namespace

/*
 * Builds the slides page and its settings popover over a sample host, then drives them through the
 * inspector as a user would. Each test creates a Built first, which holds the host and the editor
 * factory, and then a window, either through Page or directly around the popover's view. Control
 * goes two ways: using a control must leave the expected calls, in order, in the host's log, while
 * changing a host value must show in the tree. After such a change the tests call update() on the
 * window before they look again, and they search for nodes anew.
 */
#include "editors/synths/slides/TWSynthBassEditorViewFactorySlides.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "controls/ControlsTesting.hpp"
#include "controls/popover/TWPopoverFormView.hpp"
#include "editors/EditorPagesTestSupport.hpp"
#include "editors/synths/bass/SynthBassTestSupport.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactory.hpp"
#include "editors/synths/slides/SlidesMoreMenuView.hpp"
#include "vistaform/Envelope.hpp"
#include "vistaform/Scrubber.hpp"

namespace {

using namespace synth_bass_test;
using controls_testing::underSizeClasses;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

struct Built : SynthBassRegion {
    Built() {
        factory = TWSynthBassEditorFactory::make(host, dispatcher, pickerViewModel, factoryFactory->accessibilityFormatter(), true);
        // Both steps wait until the factory exists: the dispatch is meant for the listeners made
        // along with it, and the log is cleared last so that calls() starts empty and a test sees
        // only what its own actions caused.
        dispatcher->dispatchAllValuesDidChange();
        host->clearCalls();
    }
    std::shared_ptr<TWSynthBassEditorFactory> factory;
};

// The size and the size classes are passed independently, so a narrow page needs both, as in {700,
// 560} with medium. The defaults give the wide arrangement. The slides factory is a temporary that
// is gone once window is built, so the view has to work without it.
struct Page {
    explicit Page(Built& f, ui::Size size = {1100, 420}, TWHorizontalSizeClass horizontal = TWHorizontalSizeClass::xlarge,
                  TWVerticalSizeClass vertical = TWVerticalSizeClass::regular)
        : window(underSizeClasses(TWSynthBassEditorViewFactorySlides{f.factory}.makeView(), horizontal, vertical), size) {}
    ui::NodePtr byIdentifier(const std::string& id) const { return t::findByIdentifier(window, id); }
    // Help identifiers are a second key on the controls, apart from the one byIdentifier uses, so
    // a control can be found by one and still fail by the other.
    ui::NodePtr byHelp(const std::string& id) const { return t::findByHelpIdentifier(window.root(), id); }
    ui::ViewHost window;
};

// Returns a reference into the envelope node rather than a copy. A test that compares two states
// therefore copies values before the change and calls this again after the update.
const vf::Envelope& envelopeOf(const Page& page) {
    const auto node = t::findByType<vf::Envelope>(page.byIdentifier("sCurvePuck"));
    EXPECT_TRUE(node);
    return *node->as<vf::Envelope>();
}

TEST(TWSynthBassSlidesPage, ShowsEveryControlWithItsIdentifiersAndTheHostsValues) {
    Built f;
    Page page(f);
    struct Case {
        const char* identifier;
        const char* help;
        const char* parameter;
        // Empty means that only the control's presence is checked, not its value.
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"legato", "BDE_143_Legato", "value", "40"},
        {"start", "BDE_142_Start", "value", "On Start"},
        {"curve", "BDE_145_CurveValue", "value", "25"},
        {"sCurve", "BDE_146_sCurve", "isOn", "true"},
        {"sCurvePuck", "BDE_147_CurveDisplay", "value", std::nullopt},
        {"moreMenu", "BDE_144_SlidesMore", "value", std::nullopt},
        {"length", "BDE_148_LengthKnob", "value", "120.0"},
        {"autoLength", "BDE_149_AutoLength", "isOn", "false"},
        {"amount", "BDE_150_AmountSlider", "value", std::nullopt},
    };
    // SCOPED_TRACE puts the identifier into the failure text. A missing control ends the whole
    // test at the ASSERT, so the later rows are then not reached.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        const auto node = page.byIdentifier(c.identifier);
        ASSERT_TRUE(node);
        EXPECT_TRUE(page.byHelp(c.help));
        if (c.value) {
            EXPECT_EQ(t::identifierParameter(node, c.parameter), c.value);
        }
    }
    for (const char* label : {"Legato", "Start", "Curve", "S-Curve", "Slide Time", "Auto", "Amount"})
        EXPECT_TRUE(t::findByText(page.window, label)) << label;
}

TEST(TWSynthBassSlidesPage, SendsTheHostCallsOfEachControl) {
    struct Case {
        const char* name;
        // Returns false when the control is not found or cannot be used, which the ASSERT in the
        // loop reports under the case's name before the calls are compared.
        std::function<bool(Page&)> use;
        Calls calls;
    };
    // Stepped controls wrap their write in startEditing and endEditing; menus, switches and typed
    // text write once with no frame. The steps start from the region's values: legato goes from 40
    // to 50, and the curve from 25 down to 5.
    const Case cases[] = {
        {"legato one step up", [](Page& p) { return t::increment(p.window, p.byIdentifier("legato")); },
         {"startEditing", "setValue(SynthBassCommon.legatoProb, 50)", "endEditing"}},
        {"curve one step down", [](Page& p) { return t::decrement(p.window, p.byIdentifier("curve")); },
         {"startEditing", "setValue(Slides.slidesCurve, 5)", "endEditing"}},
        {"start on Auto, from the declared minimum", [](Page& p) {
             const auto menu = t::findByType<ui::Menu>(p.byIdentifier("start"));
             // The menu has to be open before its entries are read. The size check below guards
             // index 2, the third entry, which writes 3 and not 2 because the values count from 1.
             if (!menu || !t::openMenu(p.window, menu)) return false;
             const auto entries = t::menuEntries(p.window, menu);
             return entries.size() == 3 && t::toggle(p.window, entries[2]);
         },
         {"setValue(Slides.slideStart, 3)"}},
        {"s-curve off", [](Page& p) { return t::toggle(p.window, t::findByType<ui::Toggle>(p.byIdentifier("sCurve"))); },
         {"setValue(Slides.sCurve, false)"}},
        {"auto length on", [](Page& p) { return t::toggle(p.window, t::findByType<ui::Toggle>(p.byIdentifier("autoLength"))); },
         {"setValue(Slides.slideAutoLength, true)"}},
        {"slide time typed", [](Page& p) {
             const auto scrubber = t::findByType<vf::Scrubber<double>>(p.byIdentifier("length"));
             if (!scrubber) return false;
             // Setting the string binding stands in for typing. The text "300" reaches the host as
             // the number 300, without the edit frame that a step on a slider has.
             scrubber->as<vf::Scrubber<double>>()->string.set("300");
             return true;
         },
         {"setValue(Slides.slideLength, 300)"}},
        {"amount one step up", [](Page& p) { return t::increment(p.window, p.byIdentifier("amount")); },
         {"startEditing", "setValue(Slides.slidesAmount, 70)", "endEditing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host and page for each case keep one control's write from changing the starting
        // value or the log of the next.
        Built f;
        Page page(f);
        ASSERT_TRUE(c.use(page));
        EXPECT_EQ(f.host->calls(), c.calls);
    }
}

TEST(TWSynthBassSlidesPage, TheSCurveSwitchChangesTheKindOfCurveNotItsAmount) {
    Built f;
    Page page(f);
    const auto before = envelopeOf(page).values;
    ASSERT_EQ(before.size(), 1u) << "one point";
    ASSERT_TRUE(before[0].curve);
    EXPECT_EQ(before[0].curve->kind, vf::EnvelopeCurve::Kind::sCurve);
    EXPECT_EQ(before[0].editDirections, ui::Axes::none) << "the point itself cannot be dragged";
    // change() alters the value from the host's side and leaves no entry in the call log, so the
    // empty log checked at the end proves that the page wrote nothing back while it followed the
    // change.
    f.host->change("Slides.sCurve", false);
    page.window.update();
    const auto after = envelopeOf(page).values;
    ASSERT_TRUE(after[0].curve);
    EXPECT_EQ(after[0].curve->kind, vf::EnvelopeCurve::Kind::plain);
    EXPECT_DOUBLE_EQ(after[0].curve->value.value.get(), 25) << "the same amount";
    EXPECT_EQ(f.host->calls(), Calls{});
}

TEST(TWSynthBassSlidesPage, TheCurveHandleWritesTheSlideCurveAsOneEdit) {
    Built f;
    Page page(f);
    // The three calls below play a drag: begin, move to the end of the range, release. The order
    // matters, since the write must fall between the two flags to be logged inside one edit. The
    // range's upper bound arrives at the host as 100.
    const auto& curve = envelopeOf(page).values[0].curve->value;
    curve.onEditingChanged(true);
    curve.value.set(curve.range.upperBound);
    curve.onEditingChanged(false);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Slides.slidesCurve, 100)", "endEditing"}));
}

TEST(TWSynthBassSlidesPage, LaysTheSidePanelOutInOneRowWhenNarrow) {
    Built f;
    Page page(f, {700, 560}, TWHorizontalSizeClass::medium, TWVerticalSizeClass::regular);
    const auto length = page.byIdentifier("length"), autoLength = page.byIdentifier("autoLength"), amount = page.byIdentifier("amount");
    ASSERT_TRUE(length && autoLength && amount);
    // The half point of slack here and in the checks below lets edges that touch differ by
    // rounding.
    EXPECT_LE(editor_test::maxY(length), editor_test::minY(autoLength) + 0.5) << "Auto below the slide time";
    // Either control may be the wider one, so the column's right edge is the larger of the two.
    const double column = std::max(editor_test::maxX(length), editor_test::maxX(autoLength));
    EXPECT_NEAR(editor_test::minX(amount) - column, 10, 0.5) << "10 between the column and the amount";
    // The row is found by its layout: the search takes a node whose fixed frame has the panel
    // height constant.
    const auto row = t::find(page.window.root(), [](const ui::Node& n) {
        const auto* frame = n.modifier<ui::FixedFrame>();
        return frame && frame->height == TWSynthBassEditorViewFactorySlides::alternativePanelHeight;
    });
    ASSERT_TRUE(row);
    // The literal pins the height itself. The search above compares with the constant, so it would
    // go on matching if the constant changed.
    EXPECT_DOUBLE_EQ(row->frame().size.height, 165);
    const auto display = page.byIdentifier("sCurvePuck");
    EXPECT_LT(editor_test::minY(display), editor_test::minY(length)) << "the panel below the display";
}

TEST(TWSynthBassSlidesPage, PlacesTheSidePanelBesideTheDisplayWhenWide) {
    Built f;
    Page page(f);
    // The default Page is wide, so the same three controls that the narrow test finds below the
    // display must now stand to its right.
    const auto display = page.byIdentifier("sCurvePuck"), length = page.byIdentifier("length"), amount = page.byIdentifier("amount");
    ASSERT_TRUE(display && length && amount);
    EXPECT_LE(editor_test::maxX(display), editor_test::minX(length)) << "the panel right of the display";
    EXPECT_LT(editor_test::maxX(length), editor_test::minX(amount));
    EXPECT_LE(editor_test::maxY(page.byIdentifier("legato")), editor_test::minY(page.byIdentifier("curve")) + 0.5) << "legato row above curve row";
}

TEST(SlidesMoreMenuView, ShowsThePitchBendRowsOnlyInThePitchBendModeAndFollowsTheHostWhileOpen) {
    // Starting once in each state covers both directions of the later switch: from 0 to 2 the two
    // rows must vanish, and from 1 to 0 they must appear.
    for (const std::int64_t mode : {std::int64_t{0}, std::int64_t{1}}) {
        SCOPED_TRACE(mode);
        Built f;
        f.host->change("Slides.slideMode", mode);
        ui::ViewHost window(ui::View(SlidesMoreMenuView(f.factory->slidesMoreMenuViewModels())), {370, 300});
        // Looks both rows up again at each call, so the same check serves before and after the
        // update. The pair shows that they come and go together.
        const auto rows = [&] {
            return std::pair{static_cast<bool>(t::findByHelpIdentifier(window.root(), "BDE_177_MIDImonoMode")),
                             static_cast<bool>(t::findByHelpIdentifier(window.root(), "BDE_181_PitchBendRange"))};
        };
        const bool pitchBend = mode == 0;
        EXPECT_TRUE(t::findByHelpIdentifier(window.root(), "BDE_173_SlideMode"));
        EXPECT_EQ(rows(), std::pair(pitchBend, pitchBend));
        const auto form = t::findByType<TWPopoverFormView>(window);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->as<TWPopoverFormView>()->height, 144);
        EXPECT_EQ(form->as<TWPopoverFormView>()->navigationTitle, "Slide Settings");
        f.host->change("Slides.slideMode", pitchBend ? std::int64_t{2} : std::int64_t{0});
        window.update();
        EXPECT_EQ(rows(), std::pair(!pitchBend, !pitchBend)) << "the open popover follows the mode";
        EXPECT_EQ(t::findByType<TWPopoverFormView>(window)->as<TWPopoverFormView>()->height, 144) << "the same height either way";
    }
}

TEST(SlidesMoreMenuView, ItsRowsWriteTheModeTheMonoModeAndTheBendRange) {
    Built f;
    ui::ViewHost window(ui::View(SlidesMoreMenuView(f.factory->slidesMoreMenuViewModels())), {370, 300});
    // Picks by the entry's index, wrapped as a 64-bit integer because the selection is compared
    // with type and value. The index is not the value written: entry 0 of the mono mode writes 1,
    // while entry 1 of the slide mode also writes 1.
    const auto pickEntry = [&](const char* help, std::size_t index) {
        return t::pick(window, t::findByType<ui::Picker>(t::findByHelpIdentifier(window.root(), help)),
                       ui::AnyEquatable(static_cast<std::int64_t>(index)));
    };
    ASSERT_TRUE(pickEntry("BDE_177_MIDImonoMode", 0));
    ASSERT_TRUE(t::increment(window, t::findByType<vf::Scrubber<std::int64_t>>(t::findByHelpIdentifier(window.root(), "BDE_181_PitchBendRange"))));
    // The mode is picked last because mode 1 hides the other two rows, which could then no longer
    // be used.
    ASSERT_TRUE(pickEntry("BDE_173_SlideMode", 1));
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(Slides.midiMonoMode, 1)", "startEditing", "setValue(Slides.pitchBendRange, 13)", "endEditing",
                                      "setValue(Slides.slideMode, 1)"}));
}

TEST(TWSynthBassSlidesPage, TheMoreButtonOpensTheSlideSettings) {
    Built f;
    Page page(f);
    const auto more = page.byIdentifier("moreMenu");
    ASSERT_TRUE(more);
    EXPECT_TRUE(page.window.presentations().empty());
    // The tap only asks for the popover; the update that follows is needed before it is counted
    // and searched.
    ASSERT_TRUE(t::tap(page.window, t::findByType<ui::Button>(more)));
    page.window.update();
    ASSERT_EQ(page.window.presentations().size(), 1u);
    EXPECT_TRUE(t::findByType<SlidesMoreMenuView>(page.window));
    EXPECT_TRUE(t::findByText(page.window, "Pitch Bend Range")) << "the region's mode is pitch bend";
}

TEST(TWSynthBassSlidesPage, TheSlideSettingsStay144HighWhetherOrNotThePitchBendRowsShow) {
    Built f;
    Page page(f);
    ASSERT_TRUE(t::tap(page.window, t::findByType<ui::Button>(page.byIdentifier("moreMenu"))));
    page.window.update();
    ASSERT_EQ(page.window.presentations().size(), 1u);
    // Mode 0 comes twice so that the rows are hidden and then shown again within one open popover,
    // not just removed.
    for (const std::int64_t mode : {std::int64_t{0}, std::int64_t{1}, std::int64_t{0}}) {
        SCOPED_TRACE(mode);
        f.host->change("Slides.slideMode", mode);
        page.window.update();
        ASSERT_EQ(page.window.presentations().size(), 1u) << "the popover stays open";
        const auto frame = page.window.presentations()[0].frame;
        EXPECT_DOUBLE_EQ(frame.size.height, 144);
        // Searches the popover's own content, so a match elsewhere in the window cannot satisfy
        // the check.
        const auto range = t::findByHelpIdentifier(page.window.presentations()[0].content, "BDE_181_PitchBendRange");
        EXPECT_EQ(static_cast<bool>(range), mode == 0);
        if (range) {
            // The popover's bottom edge is its origin plus its height. With the height fixed at
            // 144, this catches rows that fit the tree but run out below the frame.
            EXPECT_LE(editor_test::maxY(range), frame.origin.y + frame.size.height + 0.5) << "the last row inside the popover";
        }
    }
}

} // namespace

/*
 * Builds the envelope page and its settings popover in a test window and checks them through the
 * node tree. Controls are found by identifier or help identifier, operated through testing helpers
 * and judged by the host calls they cause. In the other direction, tests change the host, call
 * window.update() and then look the nodes up again. The remaining checks compare frames in a wide
 * and a narrow layout, the popover's rows and the text form of decimals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "EnvelopeTestSupport.hpp"
#include "controls/ControlsTesting.hpp"
#include "controls/popover/TWPopoverFormView.hpp"
#include "editors/synths/envelope/EnvelopeMoreMenuView.hpp"
#include "editors/synths/envelope/TWSynthEditorViewFactoryEnvelope.hpp"
#include "vistaform/Scrubber.hpp"

namespace {

using namespace envelope_test;
using controls_testing::underSizeClasses;
namespace t = ui::testing;

// The "value" parameter of a control that has no identifier of its own.
std::optional<std::string> valueInside(const ui::NodePtr& control) {
    // The predicate accepts every node, so this returns the first value met in the search. It
    // suits a control that carries a single such parameter somewhere inside.
    for (const auto& node : t::findAll(control, [](const ui::Node&) { return true; }))
        if (auto value = t::identifierParameter(node, "value")) return value;
    return std::nullopt;
}

struct Page {
    // The defaults give the wide layout. The size classes are passed separately from the window
    // size, so a narrow test sets both.
    explicit Page(EnvelopeHost& e, ui::Size size = {1100, 420}, TWHorizontalSizeClass horizontal = TWHorizontalSizeClass::xlarge,
                  TWVerticalSizeClass vertical = TWVerticalSizeClass::regular)
        : window(underSizeClasses(TWSynthEditorViewFactoryEnvelope{e.factory}.makeView(), horizontal, vertical), size) {}
    ui::NodePtr byIdentifier(const std::string& id) const { return t::findByIdentifier(window, id); }
    ui::NodePtr byHelp(const std::string& id) const { return t::findByHelpIdentifier(window.root(), id); }
    ui::ViewHost window;
};

TEST(TWSynthEnvelopePage, ShowsEveryControlWithItsIdentifiersAndTheHostsValues) {
    EnvelopeHost e;
    Page page(e);
    struct Case {
        const char* identifier;
        const char* help;
        // Empty where the test checks that the control exists but not what it reports.
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"variation", "BDE_017_VariationSelecter", std::nullopt},
        {"attack", "BDE_123_Attack", "10"},
        {"hold", "BDE_124_Hold", "20"},
        {"decay", "BDE_125_Decay", "40"},
        {"moreMenu", "BDE_130_EnvMore", std::nullopt},
        {"start", "BDE_127_Start", "12.0"},
        {"sync", "BDE_128_EnvSync", "Start"},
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
    // The invert control carries its value on a node inside it, so it is found by help identifier
    // and then searched. Off reads as 0 and on as 1.
    EXPECT_EQ(valueInside(page.byHelp("BDE_129_Invert")), "0");
    EXPECT_TRUE(page.byHelp("BDE_126_EnvelopeDisp"));
    // Collects the help identifiers with this prefix from the whole tree. Comparing sets catches
    // an unexpected identifier as well as a missing one, though not one that is used twice.
    std::set<std::string> helps;
    for (const auto& node : t::findAll(page.window.root(), [](const ui::Node&) { return true; }))
        if (const auto help = t::helpIdentifier(node); help && help->starts_with("BDE_")) helps.insert(*help);
    EXPECT_EQ(helps, (std::set<std::string>{"BDE_017_VariationSelecter", "BDE_123_Attack", "BDE_124_Hold", "BDE_125_Decay", "BDE_126_EnvelopeDisp",
                                            "BDE_127_Start", "BDE_128_EnvSync", "BDE_129_Invert", "BDE_130_EnvMore"}));
}

TEST(TWSynthEnvelopePage, SendsTheHostCallsOfEachControl) {
    struct Case {
        const char* name;
        std::function<bool(Page&)> use;
        Calls calls;
    };
    // One step takes the attack from 10 to 20 and the decay from 40 to 30, each as a complete
    // edit. The toggle and the menu choice write without a start or end of editing.
    const Case cases[] = {
        {"attack one step up", [](Page& p) { return t::increment(p.window, p.byIdentifier("attack")); },
         {"startEditing", "setValue(SynthModulatedPad.envAttack, 20)", "endEditing"}},
        {"decay one step down", [](Page& p) { return t::decrement(p.window, p.byIdentifier("decay")); },
         {"startEditing", "setValue(SynthModulatedPad.envDecay, 30)", "endEditing"}},
        {"invert on", [](Page& p) { return t::toggle(p.window, p.byHelp("BDE_129_Invert")); }, {"setValue(SynthModulatedPad.invertShape, true)"}},
        {"align to peak on step", [](Page& p) {
             const auto menu = t::findByType<ui::Menu>(p.byIdentifier("sync"));
             if (!menu || !t::openMenu(p.window, menu)) return false;
             // The entries are read after the menu has been opened. A failure on the way returns
             // false, which fails the assertion for the row.
             const auto entries = t::menuEntries(p.window, menu);
             // The second entry has position 1 and is written as 1 + 1 = 2. Checking the count
             // first keeps the index in range.
             return entries.size() == 2 && t::toggle(p.window, entries[1]);
         },
         {"setValue(SynthModulatedPad.autoAlignPhase, 2)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnvelopeHost e;
        Page page(e);
        ASSERT_TRUE(c.use(page));
        EXPECT_EQ(e.host->calls(), c.calls);
    }
}

TEST(TWSynthEnvelopePage, ReportsTheHostsChangesInTheIdentifierValues) {
    EnvelopeHost e;
    Page page(e);
    e.host->change(pad("invertShape"), true);
    e.host->change(pad("autoAlignPhase"), std::int64_t{2});
    e.host->change(pad("envPhase"), 0.25);
    e.host->change(pad("envHold"), std::int64_t{77});
    // One update brings the four changes above into the tree; the checks below look up their nodes
    // afterwards.
    page.window.update();
    EXPECT_EQ(valueInside(page.byHelp("BDE_129_Invert")), "1");
    EXPECT_EQ(t::identifierParameter(page.byIdentifier("sync"), "value"), "Peak");
    EXPECT_EQ(t::identifierParameter(page.byIdentifier("start"), "value"), "0.25");
    EXPECT_EQ(t::identifierParameter(page.byIdentifier("hold"), "value"), "77");
    // Value 5 is position 4 in a list of two, so nothing is selected. The parameter must still be
    // there with empty text, since a missing one would not compare equal.
    e.host->change(pad("autoAlignPhase"), std::int64_t{5});
    page.window.update();
    EXPECT_EQ(t::identifierParameter(page.byIdentifier("sync"), "value"), "") << "nothing selected";
}

TEST(TWSynthEnvelopePage, StacksTheSidePanelWhenWideAndLaysItInOneRowWhenNarrow) {
    struct Case {
        const char* name;
        ui::Size size;
        TWHorizontalSizeClass horizontal;
        bool stacked;
    };
    const Case cases[] = {{"wide", {1100, 420}, TWHorizontalSizeClass::xlarge, true}, {"narrow", {700, 560}, TWHorizontalSizeClass::medium, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnvelopeHost e;
        Page page(e, c.size, c.horizontal);
        const ui::Rect start = controls_testing::frameOf(page.window, "start"), sync = controls_testing::frameOf(page.window, "sync");
        const auto invertNode = page.byHelp("BDE_129_Invert");
        ASSERT_TRUE(invertNode);
        const ui::Rect invert = invertNode->frame();
        const auto display = page.byHelp("BDE_126_EnvelopeDisp");
        ASSERT_TRUE(display);
        if (c.stacked) {
            // The comparisons allow neighbours to overlap by up to one point.
            EXPECT_LE(start.origin.y + start.size.height, sync.origin.y + 1);
            EXPECT_LE(sync.origin.y + sync.size.height, invert.origin.y + 1);
            EXPECT_GT(start.origin.x, display->frame().origin.x + display->frame().size.width - 1) << "the panel beside the display";
            // The invert control has to end above 420 - 40 = 380, which shows that the stack does
            // not fill the height of the window.
            EXPECT_LT(invert.origin.y + invert.size.height, c.size.height - 40) << "free space below";
        } else {
            EXPECT_LE(start.origin.x + start.size.width, sync.origin.x + 1);
            EXPECT_LE(sync.origin.x + sync.size.width, invert.origin.x + 1);
            EXPECT_LT(display->frame().origin.y, start.origin.y) << "the panel below the display";
            // Measures from the highest top to the lowest bottom of the three controls, so one
            // that slipped below the others would enlarge the result.
            const double top = std::min({start.origin.y, sync.origin.y, invert.origin.y});
            const double bottom = std::max({start.origin.y + start.size.height, sync.origin.y + sync.size.height, invert.origin.y + invert.size.height});
            EXPECT_LE(bottom - top, 150 + 1e-9) << "one row of height 150";
        }
    }
}

TEST(EnvelopeMoreMenuView, HoldsTheLengthThenTheAssignmentSection) {
    EnvelopeHost e;
    ui::ViewHost window(ui::View(EnvelopeMoreMenuView(e.factory->moreMenuViewModels())), {370, 300});
    const auto form = t::findByType<TWPopoverFormView>(window);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->as<TWPopoverFormView>()->height, 164);
    EXPECT_EQ(form->as<TWPopoverFormView>()->navigationTitle, "Envelope Settings");
    const auto sections = t::findAllByType<ui::Section>(window.root());
    ASSERT_EQ(sections.size(), 2U);
    const auto second = t::texts(sections[1]);
    // Gives the index of a text, or the length of the list if the text is missing.
    const auto at = [&second](const char* text) { return std::find(second.begin(), second.end(), text) - second.begin(); };
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front(), "Assignment");
    // Together these two checks prove presence as well as order: Offset has to come before the end
    // of the list, and CC Target before Offset.
    EXPECT_LT(at("CC Target"), at("Offset"));
    EXPECT_LT(at("Offset"), static_cast<std::ptrdiff_t>(second.size()));
    const auto first = t::texts(sections[0]);
    EXPECT_NE(std::find(first.begin(), first.end(), "Length"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "Absolute Clipped"), first.end()) << "the host's length";
}

TEST(EnvelopeMoreMenuView, EachRowWritesItsParameter) {
    EnvelopeHost e;
    ui::ViewHost window(ui::View(EnvelopeMoreMenuView(e.factory->moreMenuViewModels())), {370, 300});
    const auto pickers = t::findAllByType<ui::Picker>(window.root());
    ASSERT_EQ(pickers.size(), 2U);
    // Tag 0 is the first length, written as host value 1 because that parameter counts from 1.
    ASSERT_TRUE(t::pick(window, pickers[0], ui::AnyEquatable(std::int64_t{0})));
    // The offset goes from -8 to -7, a step of 1, whereas one step of the attack on the page is
    // 10.
    ASSERT_TRUE(t::increment(window, t::findByType<ZRVistaformControls::Scrubber<std::int64_t>>(window.root())));
    EXPECT_EQ(e.host->calls(), (Calls{"setValue(SynthModulatedPad.envLengthType, 1)", "startEditing", "setValue(SynthKeysCommon.envOffset, -7)",
                                      "endEditing"}));
}

TEST(TWSynthEnvelopePage, WritesDecimalTextWithAFraction) {
    // Whole numbers gain ".0", so 12 becomes 12.0, but text in exponent form such as 1e+21 gets no
    // fraction. The start control on the page reports its value in this form.
    const std::pair<double, const char*> cases[] = {{12, "12.0"}, {0.25, "0.25"}, {-3, "-3.0"}, {0, "0.0"}, {1e21, "1e+21"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(decimalTextWithFraction(value), text) << value;
}

} // namespace

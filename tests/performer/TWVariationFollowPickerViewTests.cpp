/*
 * Runs the follow picker from the factory to the screen against a sample host. The fixture seeds
 * the host, has the factory build the picker, registers its receivers and shows it in a window;
 * after that, a host change travels through the receivers into the view models and is seen after a
 * window update. Choices in the popover go the other way and are checked as the list of calls the
 * host recorded. The tests go from the closed picker, its layout and its accessibility value to
 * the opened popover and how it is presented.
 */
#include "performer/TWVariationFollowPickerView.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "PerformerTestSupport.hpp"
#include "binding/BindingTestSupport.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "core/TWParameterIDs.hpp"
#include "performer/TWVariationFollowPickerPopoverView.hpp"
#include "performer/TWVariationPatternView.hpp"
#include "performer/TWVariationPickerView.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;
namespace Common = ZRTonewrightCore::TWParameterIDs::Common;
using binding_test::Calls;
using performer_test::numberedPatterns;
using performer_test::patternListValue;

// The three keys tie the picker to the host: values are stored under them and the factory gets the
// same ones, so both sides have to agree.
constexpr const char* parameter = "Test.variation";
constexpr const char* patternsKey = "Test.variationPatterns";
constexpr const char* followChordsKey = "Test.followChords";

// The core's constants are string views, while the host takes strings, so this makes the copy.
std::string id(std::string_view parameterID) { return std::string(parameterID); }

// Host state a case starts from; the picker is built and refreshed after it.
struct HostState {
    // Cases name just the fields they change and leave the rest at these defaults. Named
    // initialisers have to follow the order of the fields here.
    bool followChords = false;
    std::string followedTrack = {}; // identifier; empty: none
    bool manualMode = false;
};

// A follow picker from the factory over the sample host, its receivers registered as an editor
// registers them, in a window.
struct FollowPickerFixture : binding_test::HostedBinding {
    // The order of steps matters: host values first, then the picker, its receivers and the
    // set-up, and the call log is emptied after that, so it holds nothing but what a test causes.
    explicit FollowPickerFixture(HostState state = {}, TWHorizontalSizeClass sizeClass = TWHorizontalSizeClass::xlarge,
                                 std::optional<ui::UserInterfaceSizeClass> platformClass = std::nullopt) {
        // The lowest value is 1 and there is no upper limit, so variations are numbered from 1.
        host->setRange(parameter, TWValueRange{1.0, std::nullopt, std::nullopt, std::nullopt});
        host->setCharacterValues(base::AnyValue::Dictionary{{patternsKey, patternListValue(numberedPatterns(4))}});
        // Selects the third of the four patterns, index 2 in the numbered list. The tests expect
        // it as glyph 3 and as "Pattern 3".
        host->store(parameter, 3.0);
        // A region that used the manual pattern before: the popover offers its row.
        host->store(id(Common::manualModeNominator), std::int64_t{4});
        host->store(id(Common::manualModeDenominator), std::int64_t{4});
        // The track in the middle has no name on purpose; one case follows it to see what the
        // follow line says then.
        host->setFollowTracks({{"Lead Vocal", "uuid-vocal"}, {"", "uuid-unnamed"}, {"Keys", "uuid-keys"}});
        host->store(followChordsKey, state.followChords);
        host->store(id(Common::manualModeEnabled), state.manualMode);
        // Following a track is two pieces of host state, the identifier and the follow flag. Both
        // are set here, just as the popover writes both when a track is chosen.
        if (!state.followedTrack.empty()) {
            host->followTrack(state.followedTrack);
            host->store(id(Common::follow), true);
        }
        picker = TWVariation::PickerFactory{host}.makeFollowPicker(
            {parameter, patternsKey, followChordsKey}, TWVariation::PickerPatternLaneEnabledConfiguration::constant({true}));
        // Unregistered receivers would not hear of host changes, and the view models would stay as
        // they were built.
        for (const auto& receiver : picker.interactors) dispatcher->register_(receiver);
        setUp();
        host->clearCalls();
        ui::View view = ui::View(TWVariation::FollowPickerView{picker, selection, extraShown, [] {
                            return ui::View(ui::Text("Brushes").accessibilityIdentifier("extra"));
                        }}).accessibilityIdentifier("picker");
        view = view.environment<TWHorizontalSizeClassKey>(sizeClass);
        // Put into the environment only when a case asks for it, so that a case without one tests
        // the default.
        if (platformClass) view = view.environment<ui::HorizontalSizeClassKey>(platformClass);
        window = std::make_unique<ui::ViewHost>(ui::VStack({ui::HStack({view, ui::Spacer()}), ui::Spacer()}), ui::Size{700, 700});
    }
    ui::ViewHost& view() { return *window; }
    // Searches the whole window, an open popover included. A null result for the popover's list
    // therefore means that it is closed.
    ui::NodePtr node(std::string_view identifier) { return t::findByIdentifier(view(), identifier); }
    ui::NodePtr button() { return t::findByType<ui::Button>(node("picker")); }
    // Accessibility focus is set on the node that carries the focus binding, which is not the one
    // with the identifier, so it is searched for by its modifier.
    ui::NodePtr focusNode() {
        return t::find(node("picker"), [](const ui::Node& n) { return n.modifier<ui::AccessibilityFocused>() != nullptr; });
    }
    // Reads the value as assistive technology would get it, from the merged element. The fallback
    // text keeps a missing element apart from an element with an empty value.
    std::string accessibilityValue() {
        const auto element = t::accessibilityElement(view(), node("picker"));
        return element ? element->properties.value.value_or("") : "(no element)";
    }
    // The update after the tap is what brings the popover into the tree. A failed tap ends this
    // helper but not the calling test.
    void openPopover() {
        ASSERT_TRUE(t::tap(view(), button()));
        view().update();
    }
    // The one line of text under the grid (the only text held to one line).
    ui::NodePtr followLine() {
        return t::find(node("picker"), [](const ui::Node& n) { return n.as<ui::Text>() && n.modifier<ui::LineLimit>(); });
    }

    // Holds the view models the picker draws from, so tests can read them or set one directly,
    // past the host.
    TWVariation::FollowPicker picker;
    // Whether the popover is open: a tap on the picker turns it on and dismissing turns it off.
    std::shared_ptr<TWGenericBooleanViewModel> selection = TWGenericBooleanViewModel::make(false);
    std::shared_ptr<TWGenericBooleanViewModel> extraShown = TWGenericBooleanViewModel::make(false);
    // Last member, so it goes first on destruction, while the picker and the models it shows are
    // still there.
    std::unique_ptr<ui::ViewHost> window;
};

// Small and extra small count as narrow, medium and extra large as wide; what is visible depends
// on this one flag.
struct WidthCase {
    const char* name;
    TWHorizontalSizeClass sizeClass;
    bool wide;
};

class FollowPickerWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(FollowPickerWidths, ShowTheNumberBesideTheGridOrAloneWhenNarrowAndAlwaysTheFollowLine) {
    for (const bool manual : {false, true}) {
        SCOPED_TRACE(manual ? "manual pattern" : "variation");
        FollowPickerFixture f({.followChords = true, .manualMode = manual}, GetParam().sizeClass);
        const auto labels = t::findAllByType<TWVariation::LabelView>(f.view());
        ASSERT_EQ(labels.size(), 1u);
        const auto image = t::findByType<ui::Image>(labels[0])->view().as<ui::Image>()->imageName();
        // The label adds ".circle.fill" to the glyph, which is the number 3 or the pencil of
        // manual mode.
        EXPECT_EQ(image, manual ? "pencil.circle.fill" : "3.circle.fill");
        // Together with the next check this says that exactly one of the two forms is shown: the
        // compact one when narrow, the one with the grid when wide.
        EXPECT_EQ(t::findByType<TWVariation::PickerMenuCompactPickerRepresentation>(f.view()) == nullptr, GetParam().wide);
        EXPECT_EQ(t::findByType<TWVariationPatternView>(f.view()) != nullptr, GetParam().wide);
        // A narrow picker has no room for the words, so there the pencil glyph alone stands for
        // the manual pattern.
        EXPECT_EQ(t::findByText(f.view(), "Manual Pattern") != nullptr, GetParam().wide && manual);
        ASSERT_TRUE(f.followLine());
        EXPECT_EQ(t::text(f.followLine()), "Follow: Chord Rhythm");
    }
}

// The last argument makes the case name part of the test name, so names may contain letters,
// digits and underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(SizeClasses, FollowPickerWidths,
                         ::testing::Values(WidthCase{"XSmall", TWHorizontalSizeClass::xsmall, false},
                                           WidthCase{"Small", TWHorizontalSizeClass::small, false},
                                           WidthCase{"Medium", TWHorizontalSizeClass::medium, true},
                                           WidthCase{"XLarge", TWHorizontalSizeClass::xlarge, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reads the patterns from the view models behind the grids, one list of lanes for each grid found,
// so an unexpected second grid shows up as an additional entry.
std::vector<std::vector<std::string>> buttonPatterns(const ui::NodePtr& root) {
    std::vector<std::vector<std::string>> patterns;
    for (const auto& node : t::findAllByType<TWVariation::PickerButtonPatternView>(root)) {
        patterns.push_back(node->view().as<TWVariation::PickerButtonPatternView>()->viewModel->variationPattern.get());
    }
    return patterns;
}

TEST(TWVariationFollowPickerView, ManualPatternShowsItsTextOverOneEmptyLaneNotTheLastVariation) {
    FollowPickerFixture f({.manualMode = true});
    // One grid with a single lane of sixteen dots. The stored variation is still 3, but its
    // pattern must not be shown while manual mode is on.
    EXPECT_EQ(buttonPatterns(f.node("picker")), (std::vector<std::vector<std::string>>{{std::string(16, '.')}}));
    const auto text = t::findByText(f.view(), "Manual Pattern");
    ASSERT_TRUE(text);
    const auto* colour = t::modifier<ui::ForegroundColor>(text);
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->color, TWColors::yellow());
    const auto grid = t::findByType<TWVariationPatternView>(f.view());
    EXPECT_DOUBLE_EQ(text->frame().origin.x, grid->frame().origin.x) << "both at the leading edge";

    // Leaving manual mode brings back the selected variation's grid.
    f.host->change(id(Common::manualModeEnabled), false);
    f.view().update();
    EXPECT_FALSE(t::findByText(f.view(), "Manual Pattern"));
    // The variation was 3 all along, so the grid returns to the pattern at index 2 without the
    // parameter being written again.
    EXPECT_EQ(buttonPatterns(f.node("picker")), (std::vector<std::vector<std::string>>{numberedPatterns(4)[2]}));
}

TEST(TWVariationFollowPickerView, FollowLineNamesWhatIsFollowedWithTheLabelInItsOwnColour) {
    struct Case {
        const char* name;
        HostState state;
        // No value means that there is no line at all, which is different from a line with empty
        // text.
        std::optional<std::string> line;
    };
    // Chord rhythm and track are joined by a slash, rhythm first. A followed track with an empty
    // name reads as Off, and manual mode leaves out the track but keeps the chord rhythm.
    const Case cases[] = {
        {"nothing", {}, std::nullopt},
        {"chord rhythm", {.followChords = true}, "Follow: Chord Rhythm"},
        {"a track", {.followedTrack = "uuid-keys"}, "Follow: Keys"},
        {"chords and a track", {.followChords = true, .followedTrack = "uuid-vocal"}, "Follow: Chord Rhythm / Lead Vocal"},
        {"a track without a name", {.followedTrack = "uuid-unnamed"}, "Follow: Off"},
        {"a track in manual mode", {.followChords = true, .followedTrack = "uuid-keys", .manualMode = true},
         "Follow: Chord Rhythm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FollowPickerFixture f(c.state);
        const auto line = f.followLine();
        ASSERT_EQ(line != nullptr, c.line.has_value());
        if (!line) continue;
        const auto* text = line->view().as<ui::Text>();
        EXPECT_EQ(text->string(), *c.line);
        // The text is made of separately coloured runs. The first two are read by index below, so
        // fewer have to stop the test.
        ASSERT_GE(text->runs().size(), 2u);
        EXPECT_EQ(text->runs()[0].text, "Follow:");
        EXPECT_EQ(text->runs()[0].color, TWColors::controlLabel());
        EXPECT_EQ(text->runs()[1].color, std::nullopt) << "the rest takes the text's yellow";
        EXPECT_EQ(t::modifier<ui::ForegroundColor>(line)->color, TWColors::yellow());
        EXPECT_EQ(t::modifier<ui::LineLimit>(line)->lines, 1);
    }
}

TEST(TWVariationFollowPickerView, BackgroundReachesEightPointsBeyondTheContentAndBelowOnlyWithoutAFollowLine) {
    struct Case {
        const char* name;
        std::optional<std::string> followString;
        // How far the button's background reaches below the picker's own frame.
        double bottomOverhang;
    };
    const Case cases[] = {
        {"no follow line", std::nullopt, 8},
        {"a follow line", "Follow: Keys", 0},
        // An empty line still has its slot, yet counts as none for the paddings.
        {"an empty follow line", "", 8},
    };
    const auto bottom = [](const ui::Rect& r) { return r.origin.y + r.size.height; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FollowPickerFixture f;
        // Sets the model directly, past the host, so the empty string can be tried without finding
        // a host state that leads to it. The receivers must not refresh the model before the
        // update.
        f.picker.followLabelViewModel->followString.set(c.followString);
        f.view().update();
        // The picker's frame is smaller than its button: the background extends beyond it without
        // taking part in the layout, so the differences below are written as positive overhangs.
        const auto outer = f.node("picker")->frame();
        const auto button = f.button()->frame();
        EXPECT_DOUBLE_EQ(outer.origin.x - button.origin.x, 8);
        EXPECT_DOUBLE_EQ(button.origin.x + button.size.width - (outer.origin.x + outer.size.width), 8);
        EXPECT_DOUBLE_EQ(outer.origin.y - button.origin.y, 8);
        EXPECT_DOUBLE_EQ(bottom(button) - bottom(outer), c.bottomOverhang);
        // The picker ends at its lowest content: the number, the grid, or 3 under the follow line,
        // which stands 6 under the grid; without a line nothing is kept for it.
        const auto label = t::findByType<TWVariation::LabelView>(f.view())->frame();
        const auto grid = t::findByType<TWVariationPatternView>(f.view())->frame();
        // Either may be the taller one, so the picker's foot starts as the lower of the two
        // bottoms.
        double foot = std::max(bottom(label), bottom(grid));
        const auto line = f.followLine();
        ASSERT_EQ(line != nullptr, c.followString.has_value());
        if (line) {
            EXPECT_DOUBLE_EQ(line->frame().origin.y, bottom(grid) + 6);
            // Taken as a maximum again, because a tall number beside the grid could still end
            // below the line and its 3 points.
            foot = std::max(foot, bottom(line->frame()) + 3);
        }
        EXPECT_DOUBLE_EQ(bottom(outer), foot);
    }
}

TEST(TWVariationFollowPickerView, AccessibilityValueJoinsPatternAndFollowPrompt) {
    struct Case {
        const char* name;
        std::string glyph;
        std::optional<std::string> followString;
        std::string value;
    };
    // A number gives "Pattern" with that number, a pencil gives the manual text and anything else
    // gives nothing. One leading sign is accepted, so "+7" reads as 7, while "+-7" is no number. A
    // follow string that is present, even an empty one, adds a comma and the prompt, which is why
    // the value before the first refresh starts with a comma.
    const Case cases[] = {
        {"a variation, following nothing", "3", std::nullopt, "Pattern 3"},
        {"a signed number", "+7", std::nullopt, "Pattern 7"},
        {"two signs", "+-7", std::nullopt, ""},
        {"a numbered symbol name", "12.circle", std::nullopt, "Pattern 12"},
        {"the manual pattern, following", "pencil", "Follow: Chord Rhythm", "Manual Pattern,Following rhythm from Follow: Chord Rhythm"},
        {"before the first refresh, following", "", "Follow: Keys", ",Following rhythm from Follow: Keys"},
        {"an empty follow line still speaks", "2", "", "Pattern 2,Following rhythm from "},
        {"neither number nor pencil", "star", std::nullopt, ""},
        {"a number beyond 64 bits", "99999999999999999999", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        // A plain function of two strings, so it needs no host and no view.
        EXPECT_EQ(TWVariation::followPickerAccessibilityValue(c.glyph, c.followString), c.value) << c.name;
    }
}

TEST(TWVariationFollowPickerView, AccessibilityValueIsKeptWhileFocusedAndRefreshedWhenFocusMoves) {
    FollowPickerFixture f({.followChords = true});
    const auto element = t::accessibilityElement(f.view(), f.node("picker"));
    ASSERT_TRUE(element);
    EXPECT_EQ(element->properties.label, "Pattern");
    EXPECT_EQ(f.accessibilityValue(), "Pattern 3,Following rhythm from Follow: Chord Rhythm");
    EXPECT_TRUE(element->children.empty()) << "one element, its children ignored";

    // The focus has to be set before the host changes, or the test would not show that the value
    // is held back.
    ASSERT_TRUE(t::setAccessibilityFocus(f.view(), f.focusNode(), true));
    f.host->change(parameter, 2.0);
    f.view().update();
    // The number on screen has already changed at this point; it is just the spoken value that
    // waits.
    EXPECT_EQ(f.picker.labelViewModel->label.get(), "2");
    EXPECT_EQ(f.accessibilityValue(), "Pattern 3,Following rhythm from Follow: Chord Rhythm") << "kept while focused";
    ASSERT_TRUE(t::setAccessibilityFocus(f.view(), f.focusNode(), false));
    EXPECT_EQ(f.accessibilityValue(), "Pattern 2,Following rhythm from Follow: Chord Rhythm");

    // Unfocused changes wait for the next focus change or appearance.
    f.host->change(followChordsKey, false);
    f.view().update();
    EXPECT_EQ(f.accessibilityValue(), "Pattern 2,Following rhythm from Follow: Chord Rhythm");
    // Gaining focus takes a new value as well as losing it does. Without chord rhythm there is no
    // follow line any more, so the prompt drops out and "Pattern 2" is left.
    ASSERT_TRUE(t::setAccessibilityFocus(f.view(), f.focusNode(), true));
    EXPECT_EQ(f.accessibilityValue(), "Pattern 2");
}

TEST(TWVariationFollowPickerView, ActivatingTheElementOpensThePopover) {
    FollowPickerFixture f;
    const auto element = t::accessibilityElement(f.view(), f.node("picker"));
    ASSERT_TRUE(element);
    // Goes through the accessibility element instead of a tap on the button, and must turn on the
    // same flag a tap does.
    ASSERT_TRUE(ui::activate(f.view(), *element));
    EXPECT_TRUE(f.selection->isOn.get());
}

TEST(TWVariationFollowPickerView, PopoverChoicesReachTheHostInOrderAndLeaveItOpen) {
    FollowPickerFixture f({.followChords = false, .manualMode = true});
    EXPECT_FALSE(f.node("bandlingVarMenu"));
    f.openPopover();
    EXPECT_TRUE(f.selection->isOn.get());
    ASSERT_TRUE(f.node("bandlingVarMenu"));
    EXPECT_TRUE(f.host->calls().empty()) << "opening writes nothing";
    // Has to stop the test when nothing is presented, since the first entry is read next.
    ASSERT_EQ(f.view().presentations().size(), 1u);
    EXPECT_DOUBLE_EQ(f.view().presentations()[0].frame.size.width, 352) << "332 plus twice 10";
    EXPECT_EQ(t::accessibility(f.node("manualMode")).value, "selected");
    // The host still holds variation 3, but the popover must not show two choices as selected.
    EXPECT_EQ(t::accessibility(f.node("Variation_3")).value.value_or(""), "") << "no row while manual mode is on";

    // A variation choice writes the variation, then switches manual mode off.
    ASSERT_TRUE(t::tap(f.view(), t::findByType<ui::Button>(f.node("Variation_2"))));
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(Test.variation, 2)", "setValue(Common.manualModeEnabled, false)"}));
    f.view().update();
    EXPECT_EQ(t::accessibility(f.node("Variation_2")).value, "selected");
    EXPECT_EQ(t::accessibility(f.node("manualMode")).value.value_or(""), "");
    EXPECT_FALSE(t::findByText(f.button(), "Manual Pattern"));
    // The closed picker follows too: variation 2 is the pattern at index 1.
    EXPECT_EQ(buttonPatterns(f.button()), (std::vector<std::vector<std::string>>{numberedPatterns(4)[1]}));

    // Emptied between steps, so that each expectation lists the calls of its own step and nothing
    // older.
    f.host->clearCalls();
    ASSERT_TRUE(t::toggle(f.view(), t::findByType<ui::Toggle>(f.node("chordRhythmButton"))));
    ASSERT_TRUE(t::pick(f.view(), t::findByType<ui::Picker>(f.node("followTrack")), ui::AnyEquatable(std::string("uuid-keys"))));
    // The chord switch is a single write. Choosing a track writes the identifier and the follow
    // flag inside one editing bracket, so the order of these calls matters.
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(Test.followChords, true)", "startEditing", "followTrack(uuid-keys)",
                                      "setValue(Common.follow, true)", "endEditing"}));
    f.view().update();
    EXPECT_EQ(t::text(f.followLine()), "Follow: Chord Rhythm / Keys");
    EXPECT_EQ(t::identifierParameter(f.node("followTrack"), "value"), "Keys");

    f.host->clearCalls();
    ASSERT_TRUE(t::tap(f.view(), t::findByType<ui::Button>(f.node("manualMode"))));
    // Turning manual mode on goes out as a group of values with one entry, while leaving it above
    // was a single value. The strings differ for that reason.
    EXPECT_EQ(f.host->calls(), (Calls{"setValues({Common.manualModeEnabled: true})"}));
    f.view().update();
    EXPECT_FALSE(t::pick(f.view(), t::findByType<ui::Picker>(f.node("followTrack")), ui::AnyEquatable(std::string())))
        << "the track menu is disabled in manual mode";
    // Still the one call from switching to manual mode; the refused pick has added none.
    EXPECT_EQ(f.host->calls().size(), 1u);
    EXPECT_TRUE(f.selection->isOn.get()) << "choices leave the popover open";

    // The popover is dismissed through the node it is attached to, and that has to turn the open
    // flag off again, or it would come back with the next update.
    ASSERT_TRUE(t::dismissPopover(f.view(), f.node("picker")));
    EXPECT_FALSE(f.selection->isOn.get());
    EXPECT_FALSE(f.node("bandlingVarMenu"));
}

TEST(TWVariationFollowPickerView, PopoverShowsTheEditorsExtraElementWhileItsModelIsOn) {
    FollowPickerFixture f;
    f.extraShown->isOn.set(true);
    f.openPopover();
    EXPECT_TRUE(f.node("extra"));
    // Switched off while the popover is open, to show that the element reacts to its model and not
    // just to being opened.
    f.extraShown->isOn.set(false);
    f.view().update();
    EXPECT_FALSE(f.node("extra"));
}

struct PresentationCase {
    const char* name;
    std::optional<ui::UserInterfaceSizeClass> platformClass;
    vf::PresentationStyle expected;
};

// The cases differ in the platform's size class alone; the picker's own size class stays extra
// large, so it can't be the cause of a different result.
class FollowPopoverPresentation : public ::testing::TestWithParam<PresentationCase> {};

TEST_P(FollowPopoverPresentation, IsASheetOnlyWhenThePlatformIsCompact) {
    FollowPickerFixture f({}, TWHorizontalSizeClass::xlarge, GetParam().platformClass);
    f.openPopover();
    const auto popover = t::findByType<TWVariationFollowPickerPopoverView>(f.view());
    ASSERT_TRUE(popover);
    const auto* style = t::modifier<vf::PresentationStyleModifier>(popover);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->style, GetParam().expected);
    // The range of text sizes is the same for all three cases, so it is checked without a field in
    // the case.
    const auto* typeSizes = t::modifier<ui::DynamicTypeSizeRange>(popover);
    ASSERT_TRUE(typeSizes);
    EXPECT_EQ(typeSizes->smallest, ui::DynamicTypeSize::xSmall);
    EXPECT_EQ(typeSizes->largest, ui::DynamicTypeSize::xxxLarge);
    // Rows use the flexible pattern view in a sheet and not in a popover, so the style must have
    // reached the rows and not just the outer view.
    EXPECT_EQ(t::findByType<TWVariationPatternFlexibleView>(f.node("Variation_1")) != nullptr,
              GetParam().expected == vf::PresentationStyle::sheet);
}

// The last case sets no platform class and expects a popover, which fixes what happens when the
// environment doesn't say.
INSTANTIATE_TEST_SUITE_P(PlatformClasses, FollowPopoverPresentation,
                         ::testing::Values(PresentationCase{"Compact", ui::UserInterfaceSizeClass::compact, vf::PresentationStyle::sheet},
                                           PresentationCase{"Regular", ui::UserInterfaceSizeClass::regular, vf::PresentationStyle::popover},
                                           PresentationCase{"None", std::nullopt, vf::PresentationStyle::popover}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

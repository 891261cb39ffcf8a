// The kit pieces' range columns: when the row's label shows, how a column follows its kit piece's
// presence and mute state, what its slider writes, and where the complexity dot sits.
#include "editors/drummers/kit_pieces/TWVariationInstrumentsRangeSliders.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "binding/TWGenericDualSliderInteractor.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "editors/drummers/kit_pieces/TWGlyph.hpp"
#include "host/SampleHost.hpp"
#include "render/ImageCatalog.hpp"
#include "render/TreeDrawing.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/SliderColors.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace t = ui::testing;
using Calls = std::vector<std::string>;

// Widths and heights are turned into size classes and put in the environment by hand, so the cases
// test the layout rule itself. The label needs both conditions: 900 and 1100 wide at 320 high show
// it, 700 by 320 is too narrow, and 1100 by 200 is wide enough but too low.
TEST(TWVariationInstrumentsRangeSliderView, ShowsItsLabelOnlyInALargeOrWiderRegularHeightSpace) {
    const struct {
        double width, height;
        bool label;
    } cases[] = {
        {900, 320, true}, {1100, 320, true}, {700, 320, false}, {1100, 200, false}, {1100, 150, false}, {400, 320, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " by " + std::to_string(c.height));
        // The row gets its label and its columns as closures. Each column here is just its kit
        // piece's muteButtonSetupID as text, which gives the checks below "0" and "1" to find
        // without building real sliders.
        const auto row = ui::View(TWVariationInstrumentsRangeSliderView{
                                      [] { return ui::View(ui::Text("Complexity Range")).frame(120, 10); },
                                      {TWVariationInstrument::percussionA1(), TWVariationInstrument::percussionA2()},
                                      [](const TWVariationInstrument& i) { return ui::View(ui::Text(i.muteButtonSetupID)); }})
                             .environment<TWHorizontalSizeClassKey>(TWHorizontalSizeClass(c.width))
                             .environment<TWVerticalSizeClassKey>(TWVerticalSizeClass(c.height));
        ui::ViewHost window(row, {c.width, c.height});
        window.update();
        EXPECT_EQ(t::findByText(window, "Complexity Range") != nullptr, c.label);
        const auto first = t::findByText(window, "0"), second = t::findByText(window, "1");
        ASSERT_TRUE(first && second);
        // The gap runs from the right edge of the first text to the left edge of the second. That
        // keeps the check independent of how wide each digit is drawn.
        EXPECT_NEAR(second->frame().origin.x - (first->frame().origin.x + first->frame().size.width), 1, 0.01)
            << "the columns stand 1 apart, in list order";
        if (c.label) {
            const auto label = t::findByText(window, "Complexity Range");
            // The label's own 10 points, then 16 of space before the columns.
            EXPECT_NEAR(first->frame().origin.y - label->frame().origin.y, 26, 0.5);
        }
    }
}

// One kit piece over the sample host: its enabled parameter and its range.
struct Column {
    // The member initializers have already built the view models, interactors and window by the
    // time this body runs, so they exist before the host has any values. Both allValuesDidChange
    // calls then pull in what was stored, and the window update shows it. The recorded calls are
    // cleared last, so a test sees only the calls it causes itself.
    Column() {
        host->store("a1Enabled", true);
        host->declareParameter("a1CompEditorMin", {ZRTonewrightCore::TWParameterProperty::Real{0, 1, 0, 0}}, {0.0, 1.0, std::nullopt, std::nullopt});
        host->declareParameter("a1CompEditorMax", {ZRTonewrightCore::TWParameterProperty::Real{0, 1, 0, 0}}, {0.0, 1.0, std::nullopt, std::nullopt});
        // Both ends of the range start at 0.5, an empty range. It is the tightest position the two
        // handles can share, and a step of either one outward is easy to recognise in the recorded
        // calls.
        host->store("a1CompEditorMin", 0.5);
        host->store("a1CompEditorMax", 0.5);
        mute->allValuesDidChange();
        range->allValuesDidChange();
        window.update();
        host->clearCalls();
    }
    // Searches the whole tree for an exact accessibility label and returns null when nothing
    // matches. Tests use that null to prove a handle is gone, so check the result before acting on
    // a handle that must exist.
    ui::NodePtr handle(const char* label) const {
        for (const auto& node : t::findAll(window.root(), [](const ui::Node&) { return true; }))
            if (t::accessibility(node).label == std::string(label)) return node;
        return nullptr;
    }
    // Plays the host's side of a change. Column has no dispatcher, so storing a value is followed
    // by telling both interactors by hand, each with the changed ID. The window is updated last,
    // so the tree already reflects the new value when a test inspects it.
    void hostSets(const std::string& parameterID, base::AnyValue value) {
        host->store(parameterID, std::move(value));
        mute->valueDidChange(parameterID);
        range->valueDidChange(parameterID);
        window.update();
    }

    // Declaration order matters from here down, because members are initialized in this order. The
    // host and toggle must precede mute, the host and slider must precede range, and the window
    // comes last because its view takes the models made above it.
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWGlyphToggleViewModel> toggle = TWGlyphToggleViewModel::make(TWGlyph::kick01().glyphDescription(), false);
    std::shared_ptr<TWGenericToggleInteractor<TWGlyphToggleViewModel>> mute =
        TWGenericToggleInteractor<TWGlyphToggleViewModel>::make(host, toggle, &TWGlyphToggleViewModel::state, "a1Enabled");
    std::shared_ptr<TWGenericDualSliderViewModel<double>> slider = TWGenericDualSliderViewModel<double>::make();
    std::shared_ptr<TWGenericDualSliderInteractor<double>> range = TWGenericDualSliderInteractor<double>::make(
        host, slider, "a1CompEditorMin", "a1CompEditorMax", nullptr);
    // The complexity model is not bound to the host. It stays at 50 within 0 to 100, so it never
    // adds calls to the ones a test compares.
    std::shared_ptr<TWGenericSliderViewModel<double>> complexity = TWGenericSliderViewModel<double>::make(50, 0, 100);
    std::shared_ptr<TWGenericBooleanViewModel> visible = TWGenericBooleanViewModel::make(true);
    ui::ViewHost window{ui::View(TWVariationInstrumentsRangeSliderGroup{toggle, mute, slider, complexity, visible}), {40, 200}};
};

// The column's one element: the first node inside it that speaks.
ui::NodePtr spoken(const ui::ViewHost& window) {
    // The search starts at the group, so labels elsewhere in the window cannot match. It stops at
    // the first node that carries a label of its own, which is the element that speaks for the
    // entire column.
    return t::find(t::findByType<TWVariationInstrumentsRangeSliderGroup>(window.root()),
                   [](const ui::Node& node) { return node.accessibility().label.has_value(); });
}

TEST(TWVariationInstrumentsRangeSliderGroup, IsOneElementNamedForItsKitPieceWithTwoHandlesThatMayMeet) {
    Column c;
    const auto group = spoken(c.window);
    EXPECT_EQ(t::accessibility(group).label, "Kick");
    // A missing value and a blank one both pass. What matters is that an enabled column has
    // nothing to add to its name, unlike a muted one, which reads "dimmed".
    EXPECT_EQ(t::accessibility(group).value.value_or(""), "");
    const auto slider = t::findByType<TWComplexityDualSlider>(c.window.root());
    ASSERT_TRUE(slider);
    EXPECT_NEAR(slider->frame().size.width, 32, 0.01);
    const auto toggle = t::findByType<ui::Toggle>(c.window.root());
    ASSERT_TRUE(toggle);
    EXPECT_NEAR(toggle->frame().size.width, 24, 0.01);
    EXPECT_LT(toggle->frame().origin.y, slider->frame().origin.y) << "the glyph above the slider";

    // Both handles at 0.5: the upper may go down to meet... it already does, and the lower goes up to it.
    ASSERT_TRUE(c.handle("Maximum") && c.handle("Minimum"));
    // From the shared 0.5, one step is 0.001, so the upper handle writes 0.501 and the lower one
    // 0.499. Each step is a complete edit with its own start and end, and each writes only its own
    // parameter.
    ASSERT_TRUE(t::increment(c.window, c.handle("Maximum")));
    ASSERT_TRUE(t::decrement(c.window, c.handle("Minimum")));
    EXPECT_EQ(c.host->calls(), (Calls{"startEditing", "setValue(a1CompEditorMax, 0.501)", "endEditing", "startEditing",
                                      "setValue(a1CompEditorMin, 0.499)", "endEditing"}));
}

TEST(TWVariationInstrumentsRangeSliderGroup, FollowsTheMuteStateAndThePresenceOfItsKitPiece) {
    Column c;
    c.hostSets("a1Enabled", false);
    EXPECT_EQ(t::accessibility(spoken(c.window)).value, "dimmed");
    EXPECT_FALSE(t::isEnabled(c.handle("Maximum")));
    // The result of the increment is deliberately not asserted, since a disabled handle may refuse
    // the action. The rule is checked on the host, which must record neither an edit nor a value.
    t::increment(c.window, c.handle("Maximum"));
    EXPECT_EQ(c.host->calls(), Calls{}) << "an inert handle writes nothing";

    // The glyph toggle still asks the host to switch the kit piece back on.
    ASSERT_TRUE(t::toggle(c.window, t::findByType<ui::Toggle>(c.window.root())));
    // The switch is one bare setValue, without the startEditing and endEditing that surround a
    // slider step. The next line plays the host's answer, and only then are the handles expected
    // to work again.
    EXPECT_EQ(c.host->calls(), Calls{"setValue(a1Enabled, true)"});
    c.hostSets("a1Enabled", true);
    EXPECT_TRUE(t::isEnabled(c.handle("Maximum")));

    c.visible->isOn.set(false);
    // The tree is rebuilt by the update, so the searches below must come after it. Both the glyph
    // and the handles have to be gone, not merely disabled.
    c.window.update();
    EXPECT_FALSE(t::findByType<ui::Toggle>(c.window.root())) << "an absent kit piece draws nothing";
    EXPECT_FALSE(c.handle("Maximum"));
}

TEST(TWVariationInstrumentsRangeSliderGroup, DrawsTheRangeInTheOnOrOffColours) {
    Column c;
    // Gathers the plain colours of all fills in the window's display list. It is a std::function
    // inside because it calls itself for nested groups; without that descent, fills drawn inside a
    // group would be missed. Fills with another kind of paint are skipped.
    const auto drawn = [&c] {
        std::vector<ui::Color> colors;
        std::function<void(const std::vector<render::Item>&)> collect = [&](const std::vector<render::Item>& items) {
            for (const auto& item : items) {
                if (const auto* fill = std::get_if<render::FillItem>(&item.value)) {
                    if (const auto* color = std::get_if<ui::Color>(&fill->paint.value)) colors.push_back(*color);
                } else if (const auto* group = std::get_if<render::Group>(&item.value)) {
                    collect(group->items);
                }
            }
        };
        collect(render::displayList(c.window, render::ImageCatalog()).items);
        return colors;
    };
    const auto has = [](const std::vector<ui::Color>& colors, const ui::Color& color) {
        return std::find(colors.begin(), colors.end(), color) != colors.end();
    };
    // Each call renders afresh, so this list keeps the enabled colours even after the kit piece is
    // muted below. Checking that the opposite fill is absent proves the colours are swapped, not
    // drawn over each other.
    auto on = drawn();
    EXPECT_TRUE(has(on, TWColors::DualSlider::rangeFillOn()));
    EXPECT_TRUE(has(on, TWColors::DualSlider::tickGlyph()));
    EXPECT_TRUE(has(on, TWColors::DualSlider::rangeCenterDot()));
    EXPECT_FALSE(has(on, TWColors::DualSlider::rangeFillOff()));
    c.hostSets("a1Enabled", false);
    auto off = drawn();
    EXPECT_TRUE(has(off, TWColors::DualSlider::rangeFillOff()));
    EXPECT_TRUE(has(off, TWColors::DualSlider::tickGlyphOff()));
    EXPECT_FALSE(has(off, TWColors::DualSlider::rangeFillOn()));
}

TEST(TWComplexityDualSlider, TheDotRunsFromTheFillsBottomAtTheLeastComplexityToItsTopAtTheMost) {
    // Fill 106 high, handles 2: the dot travels 100 points below 1 point of margin.
    const struct {
        // The offset is measured from the top, so more complexity gives a smaller number: 25 of
        // 100 leaves 75 of the 100 points above the dot, plus 1 of margin, which is 76. Values
        // outside the range are held at its ends, so 150 gives 1 and -5 gives 101. A range without
        // width and a value that is not a number both put the dot at the bottom, at 101.
        double value, minimum, maximum, offset;
    } cases[] = {
        {100, 0, 100, 1}, {0, 0, 100, 101}, {25, 0, 100, 76}, {150, 0, 100, 1}, {-5, 0, 100, 101},
        {50, 50, 50, 101}, {NAN, 0, 100, 101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.minimum) + "..." + std::to_string(c.maximum));
        EXPECT_DOUBLE_EQ(TWComplexityDualSlider::indicatorOffset(106, 2, c.value, c.minimum, c.maximum), c.offset);
    }
}

} // namespace

// What each scrubber style draws of a configuration, state by state.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vistaform/EnvironmentProbe.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"
#include "vistaform/ScrubberStyles.hpp"

namespace {

using namespace ZRVistaformControls;
namespace t = ui::testing;

ScaleableFont font(double size) { return ScaleableFont::system(size, ui::FontWeight::regular); }

// Rows name the state and list flags in declaration order, leaving out the trailing ones:
// {"entering text", false, true} sets isEnteringText. Reordering the members would silently change
// what the rows mean.
struct State {
    const char* name;
    bool isDragging = false;
    bool isEnteringText = false;
    bool isReadOnly = false;
};

// Label, value and unit have distinct texts, so the list of shown texts tells which parts a style
// drew and in what order.
ScrubberStyleConfiguration configuration(const State& state) {
    ScrubberStyleConfiguration c;
    c.label = ui::Text("Swing");
    c.labelString = "Swing";
    c.valueText = "42";
    c.unitText = "%";
    c.isDragging = state.isDragging;
    c.isEnteringText = state.isEnteringText;
    c.isReadOnly = state.isReadOnly;
    // The configuration brings its own colours, so the colour test compares even the default style
    // with PopoverScrubberColors.
    c.colors = std::make_shared<const PopoverScrubberColors>();
    return c;
}

// Hosts the body just long enough to collect its texts; the strings returned do not depend on the
// host.
std::vector<std::string> shownTexts(const ui::View& body) {
    ui::ViewHost host(body, {300, 100});
    return t::texts(host.root());
}

// Walks from the text up through its parents and returns the first colour met, so an inner colour
// beats an outer one. The result is empty if the text is not shown or no ancestor sets a colour.
std::optional<ui::Color> colourOf(const ui::View& body, const std::string& text) {
    ui::ViewHost host(body, {300, 100});
    // The nearest colour set on the text or around it.
    const auto found = t::findByText(host, text);
    for (const ui::Node* node = found.get(); node; node = node->parent()) {
        if (const auto* colour = node->modifier<ui::ForegroundColor>()) return colour->color;
    }
    return std::nullopt;
}

// The value appears if the style is told to show it, or if text is being entered and the style
// shows the value on tap. Entering text alone is not enough, as the last row shows. The unit comes
// along with the value as a text of its own.
TEST(ScrubberStyles, TheParameterLabelStyleShowsTheLabelOrTheValue) {
    const struct {
        State state;
        bool showsValue, labelShowsValueOnTap;
        std::vector<std::string> texts;
    } cases[] = {
        {{"at rest"}, false, true, {"Swing"}},
        {{"told to show the value"}, true, false, {"42", "%"}},
        {{"entering text, shown on tap", false, true}, false, true, {"42", "%"}},
        {{"entering text, not shown on tap", false, true}, false, false, {"Swing"}},
    };
    for (const auto& c : cases) {
        ParameterLabelScrubberStyle style(font(13), c.showsValue, c.labelShowsValueOnTap);
        EXPECT_EQ(shownTexts(style.makeBody(configuration(c.state))), c.texts) << c.state.name;
    }
}

TEST(ScrubberStyles, TheDefaultStyleShowsTheLabelAboveTheValueUnlessHidden) {
    EXPECT_EQ(shownTexts(DefaultScrubberStyle().makeBody(configuration({"shown"}))),
              (std::vector<std::string>{"Swing", "42", "%"}));
    // The configuration still carries the label here; leaving it out is the style's decision.
    const DefaultScrubberStyle hidden(ui::alignment::hCenter, 2, false, font(11), font(13), std::nullopt, true);
    EXPECT_EQ(shownTexts(hidden.makeBody(configuration({"hidden"}))), (std::vector<std::string>{"42", "%"}));
}

// An unset option acts like false and keeps the unit. In all three rows the label from the
// configuration is absent from the body.
TEST(ScrubberStyles, ThePopoverStyleHidesTheUnitOnlyWhenToldTo) {
    const struct {
        std::optional<bool> hideUnit;
        std::vector<std::string> texts;
    } cases[] = {{std::nullopt, {"42", "%"}}, {false, {"42", "%"}}, {true, {"42"}}};
    for (const auto& c : cases) {
        PopoverScrubberStyle style(ui::alignment::hCenter, 2, font(11), font(13), true, c.hideUnit, 80);
        EXPECT_EQ(shownTexts(style.makeBody(configuration({"popover"}))), c.texts);
    }
}

// Being read-only changes the colour of the value alone; the label must keep its colour in both
// passes.
TEST(ScrubberStyles, TheValueTakesTheValueColourOrTheReadOnlyOne) {
    const PopoverScrubberColors colors;
    for (const bool readOnly : {false, true}) {
        State state{"value"};
        state.isReadOnly = readOnly;
        const auto expected = readOnly ? colors.readOnlyValue() : colors.value();
        EXPECT_EQ(colourOf(DefaultScrubberStyle().makeBody(configuration(state)), "42"), expected) << readOnly;
        EXPECT_EQ(colourOf(DefaultScrubberStyle().makeBody(configuration(state)), "Swing"), colors.label()) << readOnly;
    }
}

// The null style is applied first and so lies nearer to the probe than the popover style. If it
// wrote its null pointer into the environment, the probe would see that instead of the style set
// above.
TEST(ScrubberStyles, AStyleSetAboveReachesTheContentAndANullOneLeavesItInPlace) {
    auto [probe, seen] = vistaform_testing::makeProbe<ScrubberStyleKey>();
    auto popover = std::make_shared<const PopoverScrubberStyle>(ui::alignment::hCenter, 2, font(11), font(13), true);
    ui::ViewHost host(ui::View(probe)
                          .modifier(scrubberStyle(std::shared_ptr<const ScrubberStyle>{}))
                          .modifier(scrubberStyle(popover)),
                      {100, 100});
    ASSERT_TRUE(seen->has_value());
    // Shared pointers compare by address, so the very object that was set must arrive, not an
    // equal copy.
    EXPECT_EQ(seen->value(), popover);
}

TEST(ScrubberStyles, AScrubberWithoutAStyleOrColoursOfItsOwnTakesTheLibrarysDefaults) {
    // The cast gives null for another type, so these lines check which concrete class the default
    // is, beyond its being present.
    EXPECT_TRUE(dynamic_cast<const DefaultScrubberStyle*>(ScrubberStyleKey::defaultValue().get()));
    EXPECT_TRUE(dynamic_cast<const DefaultScrubberColors*>(ScrubberColorsKey::defaultValue().get()));
}

} // namespace

/*
 * Checks the look and the behaviour of a button in this style by hosting it in a small view host,
 * driving it with pointer events and reading the drawn shapes back from the view tree. One host
 * lives through the first test, so its steps build on each other and their order matters. The
 * second test builds a fresh host per case to see which font reaches the label.
 */
#include <gtest/gtest.h>

#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/BeveledButtonStyle.hpp"

namespace {

using namespace ZRVistaformControls;
namespace t = ui::testing;

// The seven colours differ from one another, so a part drawn with the wrong entry fails its
// comparison instead of matching by chance.
const BeveledButtonColors kColors{
    .background = ui::Color::rgb(0.1, 0, 0),
    .backgroundPressed = ui::Color::rgb(0.2, 0, 0),
    .label = ui::Color::rgb(0, 0.1, 0),
    .labelPressed = ui::Color::rgb(0, 0.2, 0),
    .shadow = ui::Color::rgb(0, 0, 0.1),
    .outline = ui::Color::rgb(0, 0, 0.2),
    .highlight = ui::Color::rgb(0, 0, 0.3),
};

// The pointers outlive the local node list and borrow from the host's tree, so gather them again
// after an event that may redraw the button.
std::vector<const ui::ShapeView*> shapes(const ui::ViewHost& host) {
    std::vector<const ui::ShapeView*> found;
    for (const auto& node : t::findAllByType<ui::ShapeView>(host)) found.push_back(node->as<ui::ShapeView>());
    return found;
}

TEST(BeveledButtonStyle, SinksWhilePressedAndActsOnceOnRelease) {
    int presses = 0;
    ui::ViewHost host(ui::View(ui::Button([&presses] { ++presses; }, ui::Text("Convert")))
                          .buttonStyle(std::make_shared<const BeveledButtonStyle>(kColors)),
                      {300, 100});
    const auto centre = t::centre(t::findByText(host, "Convert"));
    const struct {
        const char* moment;
        ui::Color fill, label;
        bool lit; // the upper edge's light
        int presses;
    } steps[] = {{"at rest", kColors.background, kColors.label, true, 0},
                 {"held", kColors.backgroundPressed, kColors.labelPressed, false, 0},
                 {"released", kColors.background, kColors.label, true, 1}};
    // The press from the held step is still down when the released step begins. The action count
    // stays 0 through the press and becomes 1 on release.
    for (const auto& step : steps) {
        if (std::string(step.moment) == "held") t::mouseDown(host, centre);
        if (std::string(step.moment) == "released") t::mouseUp(host, centre);
        const auto drawn = shapes(host);
        ASSERT_FALSE(drawn.empty());
        // The first shape found has to be the button's face, since its fill carries both the
        // background colour and the shadow.
        EXPECT_EQ(*drawn.front()->fill->color(), step.fill) << step.moment;
        EXPECT_EQ(drawn.front()->fill->shadow->color, kColors.shadow) << step.moment;
        EXPECT_EQ(t::modifier<ui::ForegroundColor>(t::findByText(host, "Convert"))->color, step.label) << step.moment;
        // Stroked shapes are told apart by their paint: a plain colour is the outline, a gradient
        // that starts with the highlight is the lit edge, which must vanish while held.
        bool lit = false, outlined = false;
        for (const auto* shape : drawn) {
            if (!shape->stroke) continue;
            if (const auto* color = shape->stroke->color(); color && *color == kColors.outline) outlined = true;
            if (const auto* gradient = shape->stroke->gradient(); gradient && gradient->stops.front().color == kColors.highlight) lit = true;
        }
        EXPECT_TRUE(outlined) << step.moment;
        EXPECT_EQ(lit, step.lit) << step.moment;
        EXPECT_EQ(presses, step.presses) << step.moment;
    }
}

TEST(BeveledButtonStyle, SetsItsFontOnlyWhenGivenOne) {
    // With a headline font the style wins over the caption font set outside it; with none, the
    // caption font must pass through untouched.
    const struct {
        std::optional<ui::Font> font;
        ui::Font expected;
    } cases[] = {{ui::Font::headline(), ui::Font::headline()}, {std::nullopt, ui::Font::caption()}};
    for (const auto& c : cases) {
        ui::ViewHost host(ui::View(ui::Button("Convert", [] {}))
                              .buttonStyle(std::make_shared<const BeveledButtonStyle>(kColors, c.font))
                              .font(ui::Font::caption()),
                          {300, 100});
        EXPECT_EQ(t::findByText(host, "Convert")->environment().get<ui::FontKey>(), c.expected);
    }
}

} // namespace

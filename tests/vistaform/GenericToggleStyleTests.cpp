/*
 * Builds a real toggle in a view host and checks what the style draws and how it answers clicks.
 * GenericToggle is the shared fixture: it owns the on/off state, feeds it to the toggle through a
 * binding, and finds the drawn plate, fill and label again in the resulting tree. The colour test
 * compares those nodes with the colour set the toggle was given, or with the library's set when it
 * was given none. The size and click tests work on the plate's frame, the first in lengths and the
 * second in positions relative to it.
 */
#include <gtest/gtest.h>

#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/GenericToggleStyle.hpp"
#include "vistaform/ToggleColors.hpp"

namespace {

using namespace ZRVistaformControls;
namespace t = ui::testing;

// No two colours here are equal, so a part painted with another part's colour, or with the colour
// of the other state, fails the comparison.
struct MarkedToggleColors final : ToggleColors {
    ui::Color backgroundOff() const override { return ui::Color::rgb(0.1, 0, 0); }
    ui::Color backgroundOn() const override { return ui::Color::rgb(0.2, 0, 0); }
    ui::Color labelOff() const override { return ui::Color::rgb(0, 0.1, 0); }
    ui::Color labelOn() const override { return ui::Color::rgb(0, 0.2, 0); }
    ui::LinearGradient borderGradient() const override {
        return ui::LinearGradient({ui::Color::rgb(0, 0, 0.1), ui::Color::rgb(0, 0, 0.2)}, ui::UnitPoint::top(), ui::UnitPoint::bottom());
    }
    ui::Color shadow() const override { return ui::Color::rgb(0, 0, 0.3); }
};

struct GenericToggle {
    // The binding captures this, so a fixture has to stay where it was constructed; a copy or a
    // move would leave the toggle writing to the old object. Null colours are allowed and stand
    // for an environment in which nobody set any.
    GenericToggle(bool initial, std::shared_ptr<const ToggleColors> colors, ButtonMetrics metrics = {}, std::string title = "Mute")
        : isOn(initial),
          host(ui::View(ui::Toggle(ui::Binding<bool>([this] { return isOn; },
                                                     [this](bool value) {
                                                         isOn = value;
                                                         // Counted separately because isOn alone cannot show
                                                         // that the same value was written twice.
                                                         ++writes;
                                                     }),
                                   ui::Text(std::move(title))))
                   .toggleStyle(std::make_shared<const GenericToggleStyle>(metrics))
                   .modifier(toggleColors(std::move(colors))),
               {300, 120}) {}

    ui::NodePtr plate() const { return t::findByType<GenericTogglePlate>(host); }
    const ui::ShapeView* fill() const {
        // Takes the first shape under the plate that has a fill, which passes over a shape that is
        // only stroked. The result is null if there is none, hence the assertion before its colour
        // is read.
        const auto shape = t::find(plate(), [](const ui::Node& n) { return n.as<ui::ShapeView>() && n.as<ui::ShapeView>()->fill; });
        return shape ? shape->as<ui::ShapeView>() : nullptr;
    }
    // Searches for the default title, so this works only on a fixture that kept it.
    ui::Color labelColor() const { return t::modifier<ui::ForegroundColor>(t::findByText(host, "Mute"))->color; }

    // Declared before host because members are initialised in declaration order, and the binding
    // handed to host reads isOn and increments writes.
    bool isOn;
    int writes = 0;
    ui::ViewHost host;
};

TEST(GenericToggleStyle, DrawsEachStateInTheEnvironmentsColours) {
    const MarkedToggleColors marked;
    const DefaultToggleColors library;
    const struct {
        const char* name;
        std::shared_ptr<const ToggleColors> set; // null: nobody set one
        const ToggleColors& expected;
    } sets[] = {{"set above", std::make_shared<const MarkedToggleColors>(), marked}, {"nobody set any", nullptr, library}};
    for (const auto& set : sets) {
        for (bool on : {false, true}) {
            GenericToggle toggle(on, set.set);
            ASSERT_TRUE(toggle.fill()) << set.name;
            EXPECT_EQ(*toggle.fill()->fill->color(), on ? set.expected.backgroundOn() : set.expected.backgroundOff()) << set.name << on;
            EXPECT_EQ(toggle.fill()->fill->shadow->color, set.expected.shadow()) << set.name;
            EXPECT_EQ(toggle.labelColor(), on ? set.expected.labelOn() : set.expected.labelOff()) << set.name << on;
            const auto border = t::find(toggle.plate(), [](const ui::Node& n) { return n.as<ui::ShapeView>() && n.as<ui::ShapeView>()->stroke; });
            ASSERT_TRUE(border) << set.name;
            EXPECT_EQ(*border->as<ui::ShapeView>()->stroke->gradient(), set.expected.borderGradient()) << set.name;
        }
    }
}

TEST(GenericToggleStyle, SizesThePlateByItsMetrics) {
    // Without a minimum width the plate is just the text plus 16 by 8 points. Measuring the text
    // here keeps the expected sizes independent of the font.
    GenericToggle reference(false, nullptr, ButtonMetrics{.minWidth = std::nullopt});
    const auto text = t::findByText(reference.host, "Mute")->contentFrame().size;
    EXPECT_EQ(reference.plate()->frame().size, (ui::Size{text.width + 16, text.height + 8})) << "paddings only";
    GenericToggle least(false, nullptr, ButtonMetrics{.minWidth = 80});
    EXPECT_EQ(least.plate()->frame().size, (ui::Size{80, text.height + 8}));
    GenericToggle tall(false, nullptr, ButtonMetrics{.height = 30});
    EXPECT_EQ(tall.plate()->frame().size.height, 30);
}

TEST(GenericToggleStyle, OneClickAnywhereOnThePlateFlipsItOnce) {
    // The centre lies on the label, while the other two points sit close to opposite corners, so a
    // hit area limited to the text would fail.
    for (const auto& point : {ui::UnitPoint::center(), ui::UnitPoint{0.03, 0.1}, ui::UnitPoint{0.97, 0.9}}) {
        GenericToggle toggle(false, nullptr);
        ASSERT_TRUE(t::click(toggle.host, t::pointIn(toggle.plate(), point)));
        EXPECT_EQ(toggle.writes, 1);
        EXPECT_TRUE(toggle.isOn);
    }
    GenericToggle disabled(false, nullptr);
    // Replaces the fixture's whole tree, so this binding changes isOn without counting writes, and
    // only isOn is checked afterwards.
    disabled.host.setRoot(ui::View(ui::Toggle("Mute", ui::Binding<bool>([&] { return disabled.isOn; }, [&](bool v) { disabled.isOn = v; })))
                              .toggleStyle(std::make_shared<const GenericToggleStyle>())
                              .disabled());
    disabled.host.update();
    t::click(disabled.host, t::centre(disabled.plate()));
    EXPECT_FALSE(disabled.isOn);
}

} // namespace

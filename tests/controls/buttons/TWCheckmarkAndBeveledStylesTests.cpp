/*
 * Checks a toggle style that draws a choice row with a checkmark, and a bevelled button style with
 * its fixed set of colours. The rows are hosted as a two-line list over plain bools, clicked at
 * chosen points, and judged by their frames, the images drawn and the opacity around those images.
 * For the bevelled style the tests compare its colour set with the prompt colours it derives from,
 * check that threads share one such set, and follow a button through press and release.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ButtonsTesting.hpp"
#include "controls/buttons/TWBeveledButtonStyle.hpp"
#include "controls/buttons/TWCheckmarkLeftInsetToggleStyle.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"

namespace {

using namespace ZRTonewrightUI;
using namespace buttons_testing;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

// Rows of a choice list over plain Bools, as the style picker shows them.
struct CheckmarkRows {
    // The rows' bindings capture this, so the object has to stay where it was built. The width is
    // fixed at 180 and the height left to the content, which tells a row that spans the list from
    // one that hugs its label.
    CheckmarkRows(std::shared_ptr<const TWCheckmarkLeftInsetToggleStyle> style = TWCheckmarkLeftInsetToggleStyle::standard())
        : host(ui::View(ui::VStack(ui::alignment::leading, 0,
                                   {row("Brooklyn", 0), row("Detroit Garage", 1)}))
                   .toggleStyle(std::move(style))
                   .frame(180, std::nullopt),
               {300, 200}) {}

    // The binding outlives this call, so index is captured by value; a reference to the parameter
    // would dangle.
    ui::View row(const std::string& title, int index) {
        return ui::Toggle(title, ui::Binding<bool>([this, index] { return states[index]; },
                                                   [this, index](bool value) {
                                                       states[index] = value;
                                                       ++writes;
                                                   }));
    }

    // One row is on and one off, so a single host shows both states. Declared before host because
    // the view may read them while the host is built.
    bool states[2] = {true, false};
    // Shared by both rows, so a click that also wrote the other row would count 2.
    int writes = 0;
    ui::ViewHost host;
};

TEST(TWCheckmarkLeftInsetToggleStyle, ARowThatIsOffKeepsItsLabelWhereARowThatIsOnHasIt) {
    CheckmarkRows rows;
    const auto on = t::findByText(rows.host, "Brooklyn")->frame();
    const auto off = t::findByText(rows.host, "Detroit Garage")->frame();
    EXPECT_EQ(on.origin.x, off.origin.x);
    // Equal label positions would also hold if neither row left room for the mark, so the label
    // has to start to the right of its row's edge.
    EXPECT_GT(on.origin.x, t::findAllByType<ui::Button>(rows.host).at(0)->frame().origin.x) << "the label sits past the checkmark's place";
    for (const auto& text : drawing(rows.host).texts) EXPECT_EQ(text.layout.lines.size(), 1u) << "a label that fits its row keeps one line";
    // Both rows hold the checkmark's place; only the row that is on shows it.
    const auto drawn = drawing(rows.host);
    ASSERT_EQ(drawn.images.size(), 2u);
    ASSERT_EQ(drawn.effects.size(), 2u);
    // Effects follow drawing order: index 0 belongs to the row that is on, index 1 to the row that
    // is off. The mark is hidden by opacity 0 and not left out, which is what keeps its width in
    // the layout.
    EXPECT_EQ(std::get<render::OpacityEffect>(drawn.effects[0]).opacity, 1);
    EXPECT_EQ(std::get<render::OpacityEffect>(drawn.effects[1]).opacity, 0);
    EXPECT_EQ(drawn.images[0].frame.origin.x, drawn.images[1].frame.origin.x);
    EXPECT_EQ(drawn.images[0].tint, ui::Color::primary());
    EXPECT_LT(drawn.images[0].frame.origin.x + drawn.images[0].frame.size.width, on.origin.x);
}

TEST(TWCheckmarkLeftInsetToggleStyle, AClickAnywhereOnTheRowsWidthFlipsItOnce) {
    // The row's leading edge, past its label, and its trailing edge.
    const double fractions[] = {0.01, 0.6, 0.99};
    // On a row 180 wide these fall 1.8, 108 and 178.2 points from the leading edge.
    for (double x : fractions) {
        CheckmarkRows rows;
        // Row 1 starts off, so a single flip turns it on.
        const auto row = t::findAllByType<ui::Button>(rows.host).at(1);
        EXPECT_EQ(row->frame().size.width, 180);
        ASSERT_TRUE(t::click(rows.host, t::pointIn(row, {x, 0.5}))) << x;
        EXPECT_EQ(rows.writes, 1) << x;
        EXPECT_TRUE(rows.states[1]) << x;
        EXPECT_TRUE(rows.states[0]) << "the other row stays: " << x;
    }
}

TEST(TWCheckmarkLeftInsetToggleStyle, DrawsTheCheckmarkAtTheMediumScaleInItsWeight) {
    const struct {
        bool bold;
        ui::FontWeight weight;
    } cases[] = {{false, ui::FontWeight::regular}, {true, ui::FontWeight::bold}};
    for (const auto& c : cases) {
        CheckmarkRows rows(std::make_shared<const TWCheckmarkLeftInsetToggleStyle>(ui::Color::red(), c.bold));
        const auto mark = t::find(rows.host.root(), [](const ui::Node& n) {
            const auto* image = n.as<ui::Image>();
            return image && image->imageName() == "checkmark";
        });
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->as<ui::Image>()->scale(), ui::ImageScale::medium);
        EXPECT_EQ(t::modifier<ui::FontWeightModifier>(mark)->weight, c.weight);
        EXPECT_EQ(drawing(rows.host).images.at(0).tint, ui::Color::red());
    }
}

TEST(TWBeveledButtonStyle, TakesThePromptColoursOnceAndTheBodyFont) {
    namespace prompt = TWColors::EmptyEditor;
    // The pressed background and label are the resting ones at half opacity; shadow, outline and
    // highlight are compared in one form.
    const auto& colors = TWBeveledButtonStyle::colors();
    EXPECT_EQ(colors.background, prompt::buttonBackground());
    EXPECT_EQ(colors.backgroundPressed, prompt::buttonBackground().opacity(0.5));
    EXPECT_EQ(colors.label, prompt::buttonLabel());
    EXPECT_EQ(colors.labelPressed, prompt::buttonLabel().opacity(0.5));
    EXPECT_EQ(colors.shadow, prompt::buttonShadow());
    EXPECT_EQ(colors.outline, prompt::buttonOutline());
    EXPECT_EQ(colors.highlight, prompt::buttonHighlight());

    const auto style = TWBeveledButtonStyle::shared();
    EXPECT_EQ(style->colors(), colors);
    EXPECT_EQ(style->font(), TWFont::beveledButtonFont());
    // This compares pointers. style still holds the first object, so its address cannot be reused
    // and a new object has to differ.
    EXPECT_NE(TWBeveledButtonStyle::shared(), style) << "a style value on each access";
}

TEST(TWBeveledButtonStyle, TheColoursAreBuiltOnceWhicheverThreadComesFirst) {
    std::vector<const vf::BeveledButtonColors*> seen(4);
    std::vector<std::thread> threads;
    // The vector has its full size before a thread starts and each thread writes its own element,
    // so no lock is needed. i is captured by value because the loop goes on while the threads run.
    for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = &TWBeveledButtonStyle::colors(); });
    for (auto& thread : threads) thread.join();
    // Equal addresses, and not just equal colours, show one shared object. The joins above have to
    // come first, so that the writes are finished and visible here.
    for (const auto* colors : seen) EXPECT_EQ(colors, &TWBeveledButtonStyle::colors());
}

TEST(TWBeveledButtonStyle, APromptButtonDrawsThePressedColoursWhileHeld) {
    // Declared before the host, whose button action holds a reference to it.
    int presses = 0;
    ui::ViewHost host(ui::View(ui::Button([&presses] { ++presses; }, ui::Text("Select a Region"))).buttonStyle(TWBeveledButtonStyle::shared()),
                      {300, 100});
    const auto centre = t::centre(t::findByText(host, "Select a Region"));
    EXPECT_EQ(drawing(host).texts.at(0).color, TWColors::EmptyEditor::buttonLabel());
    t::mouseDown(host, centre);
    EXPECT_EQ(drawing(host).texts.at(0).color, TWColors::EmptyEditor::buttonLabel().opacity(0.5));
    EXPECT_EQ(colorOf(drawing(host).fills.at(0)), TWColors::EmptyEditor::buttonBackground().opacity(0.5));
    t::mouseUp(host, centre);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(colorOf(drawing(host).fills.at(0)), TWColors::EmptyEditor::buttonBackground());
}

} // namespace

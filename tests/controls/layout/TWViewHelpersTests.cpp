/*
 * Checks small view helpers by reading the modifiers and the state they leave on a node. Hiding
 * works through opacity, the enabled state and accessibility together, so the view stays in the
 * tree and keeps its place. The background and weight helpers are checked on a single text.
 */
#include <gtest/gtest.h>

#include "controls/layout/TWViewHelpers.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace testing = ui::testing;

TEST(Hidden, AHiddenViewKeepsItsPlaceButIsInvisibleInertAndNotAnnounced) {
    int taps = 0;
    // The two buttons add 1 and 10, so the final total of 10 also tells which action ran.
    ui::ViewHost host(ui::VStack({
                          hidden(ui::Button("Hidden", [&taps] { ++taps; }), true),
                          hidden(ui::Button("Shown", [&taps] { taps += 10; }), false),
                      }),
                      {800, 600});
    const auto buttons = testing::findAllByType<ui::Button>(host);
    ASSERT_EQ(buttons.size(), 2u);

    EXPECT_EQ(testing::modifier<ui::Opacity>(buttons[0])->value, 0);
    EXPECT_FALSE(testing::isEnabled(buttons[0]));
    EXPECT_TRUE(testing::accessibility(buttons[0]).hidden);
    EXPECT_FALSE(testing::tap(host, buttons[0]));

    EXPECT_EQ(testing::modifier<ui::Opacity>(buttons[1])->value, 1);
    EXPECT_TRUE(testing::isEnabled(buttons[1]));
    EXPECT_FALSE(testing::accessibility(buttons[1]).hidden);
    EXPECT_TRUE(testing::tap(host, buttons[1]));
    EXPECT_EQ(taps, 10);

    const std::string dump = testing::dumpAccessibilityTree(host);
    // The search is case-sensitive and looks for the buttons' labels.
    EXPECT_EQ(dump.find("Hidden"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Shown"), std::string::npos) << dump;
}

// Passing false must leave the state from above alone rather than switch the button on again.
TEST(Hidden, DoesNotEnableWhatIsDisabledAbove) {
    ui::ViewHost host(ui::VStack({hidden(ui::Button("Shown", [] {}), false)}).disabled(true), {800, 600});
    EXPECT_FALSE(testing::isEnabled(testing::findByType<ui::Button>(host)));
}

TEST(FormGroupedBackground, PassesTheContentThroughUnchanged) {
    // The line limit gives the text one modifier of its own, so a count of 1 shows that none was
    // added; being the root, it has no wrapper either.
    ui::ViewHost host(formGroupedBackground(ui::Text("Styles").lineLimit(1)), {800, 600});
    auto text = testing::findByText(host, "Styles");
    ASSERT_TRUE(text);
    EXPECT_EQ(text, host.root());
    EXPECT_EQ(text->modifiers().size(), 1u);
    EXPECT_TRUE(testing::modifier<ui::LineLimit>(text));
}

TEST(SemiboldFontWeight, SetsTheWeightOfTheText) {
    ui::ViewHost host(semiboldFontWeight(ui::Text("Section")), {800, 600});
    const auto* weight = testing::modifier<ui::FontWeightModifier>(testing::findByText(host, "Section"));
    ASSERT_TRUE(weight);
    EXPECT_EQ(weight->weight, ui::FontWeight::semibold);
}

} // namespace

#include <gtest/gtest.h>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "controls/buttons/TWButtonBackground.hpp"
#include "controls/style/TWColors.hpp"
#include "shell/TWCharacterPickerAndRegenerateButtonView.hpp"
#include "shell/TWRegenerateButtonView.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace testing = ui::testing;

double minY(const ui::Rect& r) { return r.origin.y; }
// The y axis runs downwards, so this is the bottom edge.
double maxY(const ui::Rect& r) { return r.origin.y + r.size.height; }

// The button's action captures the fixture, so a host built from header() must not outlive it. The
// hosts here are locals of the test bodies.
struct HeaderGroup : ::testing::Test {
    ui::View header() {
        auto picker = ui::Color::red().frame(100, 60).accessibilityIdentifier("picker");
        return TWCharacterPickerAndRegenerateButtonView(picker, TWRegenerateButtonView(visibility, [this] { ++regenerations; }));
    }
    // Looks the button up anew on each call, so a test reads the tree as it stands after the
    // latest update or press.
    ui::NodePtr regenerate(const ui::ViewHost& host) { return testing::findByIdentifier(host, "performAgain"); }

    std::shared_ptr<TWGenericBooleanViewModel> visibility = TWGenericBooleanViewModel::make(true);
    int regenerations = 0;
};

TEST_F(HeaderGroup, TheRegenerateButtonAsksOncePerPressAndCarriesItsIdentifiers) {
    ui::ViewHost host(header(), {128, 240});
    const auto button = regenerate(host);
    ASSERT_TRUE(button);
    EXPECT_TRUE(testing::findByText(button, "Regenerate"));
    EXPECT_EQ(testing::accessibility(button).label, "Regenerate");
    EXPECT_EQ(testing::helpIdentifier(button), "BDE_012_RefreshButton");
    EXPECT_FALSE(testing::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(button)->isRoot);
    ASSERT_TRUE(testing::tap(host, button));
    ASSERT_TRUE(testing::tap(host, regenerate(host)));
    EXPECT_EQ(regenerations, 2);
    EXPECT_TRUE(visibility->isOn.get()) << "the button never changes its own visibility";
}

// Hiding works by opacity, disabling and leaving the accessibility tree, not by removal. The
// button keeps its frame, so the picker above it does not shift.
TEST_F(HeaderGroup, AHiddenRegenerateButtonIsInertAndUnannouncedAndNothingMoves) {
    ui::ViewHost host(header(), {128, 240});
    // Frames are taken while the button is visible, as the reference for both the hidden and the
    // restored state.
    const ui::Rect pickerShown = testing::findByIdentifier(host, "picker")->frame();
    const ui::Rect buttonShown = regenerate(host)->frame();

    visibility->isOn.set(false);
    host.update();
    const auto hidden = regenerate(host);
    EXPECT_EQ(testing::modifier<ui::Opacity>(hidden)->value, 0);
    EXPECT_FALSE(testing::isEnabled(hidden));
    EXPECT_TRUE(testing::accessibility(hidden).hidden);
    EXPECT_FALSE(testing::tap(host, hidden));
    EXPECT_EQ(testing::dumpAccessibilityTree(host).find("Regenerate"), std::string::npos);
    EXPECT_EQ(hidden->frame(), buttonShown);
    EXPECT_EQ(testing::findByIdentifier(host, "picker")->frame(), pickerShown);

    visibility->isOn.set(true);
    host.update();
    EXPECT_TRUE(testing::tap(host, regenerate(host)));
    // One, not two: the tap on the hidden button was not counted, and the tap after showing it
    // again was.
    EXPECT_EQ(regenerations, 1);
    EXPECT_EQ(regenerate(host)->frame(), buttonShown);
}

TEST_F(HeaderGroup, PressingDarkensOnlyThePlateNotTheLabel) {
    ui::ViewHost host(header(), {128, 240});
    // Both colours are read through lambdas that search the tree again, since values taken before
    // the press would not show its effect.
    auto plateColor = [&] { return testing::findByType<TWButtonBackground>(regenerate(host))->as<TWButtonBackground>()->color; };
    auto labelColor = [&] {
        return testing::modifier<ui::ForegroundColor>(testing::findByText(regenerate(host), "Regenerate"))->color;
    };
    const auto restingLabel = labelColor();
    EXPECT_EQ(plateColor(), TWColors::controlButtonOff());
    ASSERT_TRUE(testing::press(host, regenerate(host), true));
    EXPECT_EQ(plateColor(), TWColors::controlButtonPressed());
    EXPECT_EQ(labelColor(), restingLabel);
    EXPECT_EQ(labelColor(), TWColors::controlButtonLabelOff());
    testing::press(host, regenerate(host), false);
}

// The window is 300 wide, so 128 has to be the column's own width. Across the three heights the
// picker stays 6 points below the top and the button's bottom edge stays on the column's, which
// leaves the extra height to the gap between them.
TEST_F(HeaderGroup, TheColumnIs128WideWithThePickerOnTopAndTheButtonAtTheBottom) {
    for (const double height : {160.0, 240.0, 400.0}) {
        ui::ViewHost host(header(), {300, height});
        const auto root = host.root()->frame();
        EXPECT_DOUBLE_EQ(root.size.width, 128);
        EXPECT_DOUBLE_EQ(root.size.height, height) << "the group fills the height it is offered";
        const auto picker = testing::findByIdentifier(host, "picker")->contentFrame();
        EXPECT_DOUBLE_EQ(minY(picker), minY(root) + 6);
        EXPECT_DOUBLE_EQ(maxY(regenerate(host)->frame()), maxY(root)) << height;
    }
}

// A height of 40 is less than the picker's 60 alone, so the column cannot fit. Even then the gap
// has to stay at 12 points, and the 1e-9 only absorbs rounding.
TEST_F(HeaderGroup, TheSpacerNeverShrinksBelowTwelve) {
    ui::ViewHost host(header(), {300, 40});
    const auto picker = testing::findByIdentifier(host, "picker")->frame();
    EXPECT_GE(minY(regenerate(host)->frame()) - maxY(picker), 12 - 1e-9);
}

} // namespace

#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWAdaptiveVerticalPaddingContainer.hpp"
#include "controls/layout/TWDynamicSpacers.hpp"
#include "controls/layout/TWEditorPanelContainers.hpp"
#include "controls/style/TWColors.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::underSizeClasses;
namespace testing = ui::testing;

using H = TWHorizontalSizeClass;
using V = TWVerticalSizeClass;

// The background colour behind the node, and whether it reaches under the safe areas.
void expectBackground(const ui::NodePtr& node, const ui::Color& color) {
    const auto* background = testing::modifier<ui::Background>(node);
    ASSERT_TRUE(background);
    ASSERT_TRUE(background->view.as<ui::Color>());
    EXPECT_EQ(*background->view.as<ui::Color>(), color);
    EXPECT_EQ(background->ignoresSafeAreaEdges, ui::Edges::all);
}

TEST(TWEditorMainRegularContentView, Is428To460WideAndAtLeast212Tall) {
    ui::ViewHost host(TWEditorMainRegularContentView{ui::Text("main")}, {1200, 600});
    auto main = testing::findByText(host, "main");
    const auto frames = testing::modifiers<ui::FlexibleFrame>(main);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->minWidth, 428);
    EXPECT_EQ(frames[0]->maxWidth, 460);
    EXPECT_EQ(frames[0]->minHeight, 212);
    EXPECT_EQ(frames[0]->maxHeight, std::nullopt);
    EXPECT_EQ(frames[0]->alignment, ui::Alignment::center());
    expectBackground(main, TWColors::editorViewBackground2());
    EXPECT_EQ(controls_testing::modifierNames(main), (std::vector<std::string>{"frame", "background"}));
}

TEST(TWEditorMainNarrowContainerView, IsExactly460WideFromLargeOnAndAtMost460Below) {
    for (H horizontal : controls_testing::allHorizontalClasses()) {
        ui::ViewHost host(underSizeClasses(TWEditorMainNarrowContainerView(controls_testing::text("main")), horizontal),
                          {1200, 600});
        auto main = testing::findByText(host, "main");
        const auto* fixed = testing::modifier<ui::FixedFrame>(main);
        const auto flexible = testing::modifiers<ui::FlexibleFrame>(main);
        ASSERT_EQ(flexible.size(), 1u);
        EXPECT_EQ(flexible[0]->minHeight, 212) << horizontal.description();
        EXPECT_EQ(flexible[0]->maxHeight, std::nullopt);
        if (horizontal > H::medium) {
            ASSERT_TRUE(fixed) << horizontal.description();
            EXPECT_EQ(fixed->width, 460);
            EXPECT_EQ(flexible[0]->maxWidth, std::nullopt);
        } else {
            EXPECT_FALSE(fixed) << horizontal.description();
            EXPECT_EQ(flexible[0]->maxWidth, 460);
            EXPECT_EQ(flexible[0]->minWidth, std::nullopt);
        }
        expectBackground(main, TWColors::editorViewBackground2());
        // The 460-point width sits inside the height bound, and the background behind both.
        EXPECT_EQ(controls_testing::modifierNames(main),
                  (horizontal > H::medium ? std::vector<std::string>{"frame", "frame", "background"}
                                          : std::vector<std::string>{"frame", "background"}));
        if (fixed) {
            EXPECT_TRUE(main->modifiers().front().as<ui::FixedFrame>());
        }
    }
}

TEST(SidePanelContentViews, CentreAColumnOf240To260OnABandUpTo460) {
    const struct {
        ui::View panel;
        std::optional<double> maxHeight;
    } cases[] = {
        {TWEditorSidePanelRegularContentView{ui::Text("panel")},
         ui::infinity}, // the full height beside the main content
        {TWEditorSidePanelNarrowContentView{ui::Text("panel")}, std::nullopt}, // as tall as its controls below it
    };
    for (const auto& c : cases) {
        ui::ViewHost host(c.panel, {1200, 600});
        auto panel = testing::findByText(host, "panel");
        const auto frames = testing::modifiers<ui::FlexibleFrame>(panel);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0]->minWidth, 240);
        EXPECT_EQ(frames[0]->maxWidth, 260);
        EXPECT_EQ(frames[0]->maxHeight, std::nullopt);
        EXPECT_EQ(frames[1]->maxWidth, 460);
        EXPECT_EQ(frames[1]->minWidth, std::nullopt);
        EXPECT_EQ(frames[1]->maxHeight, c.maxHeight);
        expectBackground(panel, TWColors::editorViewBackground1());
        // The background fills the outer band, not the column.
        EXPECT_EQ(controls_testing::modifierNames(panel), (std::vector<std::string>{"frame", "frame", "background"}));
    }
}

TEST(TWEditorSidePanelControlsContainerView, StartsTwelveBelowTheTopAndGrowsItsPaddingsOnlyAtRegular) {
    for (V vertical : controls_testing::allVerticalClasses()) {
        ui::ViewHost host(
            underSizeClasses(TWEditorSidePanelControlsContainerView{ui::Text("controls")}, H::xlarge, vertical),
            {800, 600});
        auto container = testing::findByType<TWAdaptiveVerticalPaddingContainer>(host);
        ASSERT_TRUE(container);
        const auto* frame = testing::modifier<ui::FlexibleFrame>(container);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->maxHeight, ui::infinity);
        EXPECT_EQ(frame->alignment, ui::Alignment::top());

        const auto spacers = testing::findAllByType<TWDynamicVSpacerView>(host);
        ASSERT_EQ(spacers.size(), 2u);
        const bool regular = vertical == V::regular;
        const auto* top = testing::modifier<ui::FlexibleFrame>(testing::findByType<ui::Color>(spacers[0]));
        const auto* bottom = testing::modifier<ui::FlexibleFrame>(testing::findByType<ui::Color>(spacers[1]));
        EXPECT_EQ(top->minHeight, 12);
        EXPECT_EQ(top->maxHeight, regular ? 24 : 12) << vertical.description();
        EXPECT_EQ(bottom->minHeight, 0);
        EXPECT_EQ(bottom->maxHeight, regular ? 24 : 0) << vertical.description();
    }
}

} // namespace

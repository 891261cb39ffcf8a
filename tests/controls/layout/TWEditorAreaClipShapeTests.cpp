/*
 * Checks what editorAreaClipShape() puts around a content view: a corner radius that depends on
 * the size classes, an inner shadow below the clip and a border above it. The tests find the
 * content by its text and read the modifiers from its node, since their order decides what is
 * clipped. One test clicks through the overlays, and the last covers the tablet form, which has a
 * clip and nothing else.
 */
#include <gtest/gtest.h>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWEditorAreaClipShape.hpp"
#include "controls/style/TWColors.hpp"
#include "ui/testing/Pointer.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::underSizeClasses;
namespace testing = ui::testing;

using H = TWHorizontalSizeClass;
using V = TWVerticalSizeClass;

ui::NodePtr clippedContent(const ui::ViewHost& host) { return testing::findByText(host, "editor"); }

TEST(EditorAreaClipShape, ShortWideEditorsGetSquareCorners) {
    for (V vertical : controls_testing::allVerticalClasses()) {
        for (H horizontal : controls_testing::allHorizontalClasses()) {
            ui::ViewHost host(underSizeClasses(editorAreaClipShape(ui::Text("editor")), horizontal, vertical),
                              {800, 600});
            const auto* clip = testing::modifier<ui::ClipShape>(clippedContent(host));
            ASSERT_TRUE(clip);
            // Square corners need both conditions: compact height at large width gives radius 0,
            // while regular height at xlarge, or compact height at medium, keeps 8.
            const bool square = vertical != V::regular && horizontal >= H::large;
            EXPECT_EQ(clip->shape, ui::RoundedRectangle(square ? 0 : 8, ui::RoundedCornerStyle::continuous))
                << vertical.description() << " " << horizontal.description();
            EXPECT_TRUE(clip->antialiased);
        }
    }
}

TEST(EditorAreaClipShape, ShadesTheEdgesInsideAndFramesThemOutside) {
    ui::ViewHost host(editorAreaClipShape(ui::Text("editor")), {800, 600});
    auto content = clippedContent(host);
    // The root node is the modifier view itself, so this shows which of the two forms the function
    // picked.
    ASSERT_TRUE(host.root()->as<TWEditorAreaClipShapeModifierDeskora>());

    // Shadow overlay, then clip, then border overlay, in this order.
    const auto& modifiers = content->modifiers();
    // Each modifier wraps those before it. The shadow is therefore cut by the clip, while the
    // border comes after it and may lie outside the content. The size is asserted first because
    // the entries are indexed below.
    ASSERT_EQ(modifiers.size(), 3u);
    const auto* shadowOverlay = modifiers[0].as<ui::Overlay>();
    ASSERT_TRUE(shadowOverlay);
    EXPECT_TRUE(modifiers[1].as<ui::ClipShape>());
    const auto* borderOverlay = modifiers[2].as<ui::Overlay>();
    ASSERT_TRUE(borderOverlay);

    const auto* shadow = shadowOverlay->view.as<ui::ShapeView>();
    ASSERT_TRUE(shadow && shadow->fill);
    EXPECT_EQ(shadow->shape, ui::RoundedRectangle(8, ui::RoundedCornerStyle::continuous));
    // White leaves the content as it is when multiplied, so only the inner shadow darkens the
    // edges.
    EXPECT_EQ(*shadow->fill, ui::Paint(ui::Color::white()).innerShadow(TWColors::editorAreaShadow(), 2, 0, 1));
    // Both flags start as false, so a missing modifier fails just as a wrong one does.
    bool multiplies = false;
    bool ignoresClicks = false;
    for (const auto& modifier : shadowOverlay->view.modifiers()) {
        if (const auto* mode = modifier.as<ui::BlendModeModifier>()) multiplies = mode->mode == ui::BlendMode::multiply;
        if (const auto* hits = modifier.as<ui::AllowsHitTesting>()) ignoresClicks = !hits->enabled;
    }
    EXPECT_TRUE(multiplies);
    EXPECT_TRUE(ignoresClicks);

    const auto* border = borderOverlay->view.as<ui::ShapeView>();
    ASSERT_TRUE(border && border->stroke);
    // A negative inset grows the shape by 1 on each side. Stroked inside with a width of 1, the
    // line fills just that ring around the content.
    EXPECT_EQ(border->shape, ui::RoundedRectangle(8, ui::RoundedCornerStyle::continuous).inset(-1));
    EXPECT_TRUE(border->strokeInside);
    EXPECT_EQ(border->strokeStyle.lineWidth, 1);
    EXPECT_EQ(*border->stroke, ui::Paint(TWColors::editorAreaBorderGradient()));
}

// Both overlays lie above the button, so the click is counted only if neither of them takes it.
TEST(EditorAreaClipShape, ClicksReachTheContentThroughTheShadowAndTheBorder) {
    int clicks = 0;
    // The button lies inside the clipped view, not under its modifiers.
    ui::ViewHost host(editorAreaClipShape(ui::View(ui::HStack({ui::Button("editor", [&] { ++clicks; })}))
                                              .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity})),
                      {800, 600});
    EXPECT_TRUE(testing::click(host, testing::centre(clippedContent(host))));
    EXPECT_EQ(clicks, 1);
}

TEST(EditorAreaClipShape, TheTabletFormOnlyRoundsWhateverTheSizeClasses) {
    // The modifier's body() needs a Context, so this view calls it from its own body.
    struct Tablet {
        ui::View body(ui::Context& ctx) const {
            return TWEditorAreaClipShapeModifierTablora{}.body(ui::Text("editor"), ctx);
        }
    };
    // At xlarge and minimal the other form would have square corners; here the radius stays 8.
    ui::ViewHost host(underSizeClasses(Tablet{}, H::xlarge, V::minimal), {800, 600});
    const auto& modifiers = clippedContent(host)->modifiers();
    ASSERT_EQ(modifiers.size(), 1u);
    ASSERT_TRUE(modifiers[0].as<ui::ClipShape>());
    EXPECT_EQ(modifiers[0].as<ui::ClipShape>()->shape, ui::RoundedRectangle(8, ui::RoundedCornerStyle::continuous));
}

} // namespace

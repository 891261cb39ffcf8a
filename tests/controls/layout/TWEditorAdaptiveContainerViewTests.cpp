/*
 * Checks which of two arrangements the adaptive container shows at given size classes, and that a
 * builder runs only when its arrangement is shown. Each view gets two builders that return
 * different texts, and the tests tell the arrangements apart by looking those texts up in the
 * hosted tree. Most of them fix the classes from outside with underSizeClasses(). The last one
 * changes the class in an observed model and calls update(), so that the swap happens inside a
 * living host.
 */
#include <gtest/gtest.h>

#include <memory>

#include "controls/ControlsTesting.hpp"
#include "controls/layout/TWEditorAdaptiveContainerView.hpp"

namespace {

using namespace ZRTonewrightUI;
using controls_testing::underSizeClasses;
namespace testing = ui::testing;

using H = TWHorizontalSizeClass;
using V = TWVerticalSizeClass;

// How often each builder has run. It is held by shared_ptr and captured by value, so every copy of
// the builders adds to the same counters that the test reads.
struct Counts {
    int horizontal = 0;
    int vertical = 0;
};

TWEditorAdaptiveContainerView container(H horizontalThreshold, V verticalThreshold, std::shared_ptr<Counts> counts) {
    // Designated initialisers must follow the order in which the members are declared, so the
    // vertical threshold comes first here although the parameters start with the horizontal one.
    return TWEditorAdaptiveContainerView{
        .verticalThreshold = verticalThreshold,
        .horizontalThreshold = horizontalThreshold,
        .horizontalSplitContent =
            [counts] {
                ++counts->horizontal;
                return ui::View(ui::Text("side by side"));
            },
        .verticalSplitContent =
            [counts] {
                ++counts->vertical;
                return ui::View(ui::Text("stacked"));
            },
    };
}

bool showsSideBySide(H threshold, V verticalThreshold, H horizontal, V vertical) {
    // Fresh counters for each call, so the counts checked below belong to this one host.
    auto counts = std::make_shared<Counts>();
    ui::ViewHost host(underSizeClasses(container(threshold, verticalThreshold, counts), horizontal, vertical),
                      {800, 600});
    const bool sideBySide = testing::findByText(host, "side by side") != nullptr;
    // On two bools EXPECT_NE acts as an exclusive or: it fails when both texts are found and also
    // when neither is.
    EXPECT_NE(sideBySide, testing::findByText(host, "stacked") != nullptr);
    // Only the arrangement shown is built.
    EXPECT_EQ(counts->horizontal, sideBySide ? 1 : 0);
    EXPECT_EQ(counts->vertical, sideBySide ? 0 : 1);
    return sideBySide;
}

// Side by side needs a class strictly above the threshold on both axes, but a threshold at the top
// of its scale sets no condition on its axis. With medium/compact at large/compact, large is above
// medium but compact is not above compact, so the views are stacked. With xlarge/minimal at
// xsmall/compact the width sets no condition and compact is above minimal, so they are side by
// side.
TEST(TWEditorAdaptiveContainerView, NeedsAClassAboveEachThreshold) {
    const struct {
        H threshold;
        V verticalThreshold;
        H horizontal;
        V vertical;
        bool sideBySide;
    } cases[] = {
        // Horizontal threshold medium: large and xlarge only, whatever the height.
        {H::medium, V::regular, H::small, V::regular, false},
        {H::medium, V::regular, H::medium, V::regular, false},
        {H::medium, V::regular, H::large, V::minimal, true},
        {H::medium, V::regular, H::xlarge, V::compact, true},
        // Threshold small: medium and above.
        {H::small, V::regular, H::small, V::regular, false},
        {H::small, V::regular, H::medium, V::regular, true},
        // Top of the scale: no condition.
        {H::xlarge, V::regular, H::xsmall, V::minimal, true},
        {H::xlarge, V::regular, H::xlarge, V::regular, true},
        // Vertical threshold compact: only regular, when the width also allows.
        {H::medium, V::compact, H::large, V::compact, false},
        {H::medium, V::compact, H::large, V::regular, true},
        {H::medium, V::compact, H::medium, V::regular, false},
        {H::xlarge, V::minimal, H::xsmall, V::compact, true},
        {H::xlarge, V::minimal, H::xsmall, V::minimal, false},
    };
    for (const auto& c : cases) {
        // The message names the row, which the line reported for a failure in this loop would not
        // tell.
        EXPECT_EQ(showsSideBySide(c.threshold, c.verticalThreshold, c.horizontal, c.vertical), c.sideBySide)
            << "threshold " << c.threshold.description() << "/" << c.verticalThreshold.description() << " at "
            << c.horizontal.description() << "/" << c.vertical.description();
    }
}

// Leaves verticalThreshold out, so its default applies, and the result must then be the same at
// each height. The comparison is strict: small itself is still stacked, medium is side by side.
TEST(TWEditorAdaptiveContainerView, WithoutAVerticalThresholdOnlyTheWidthDecides) {
    for (V vertical : controls_testing::allVerticalClasses()) {
        for (H horizontal : controls_testing::allHorizontalClasses()) {
            const TWEditorAdaptiveContainerView view{
                .horizontalThreshold = H::small,
                .horizontalSplitContent = [] { return ui::View(ui::Text("side by side")); },
                .verticalSplitContent = [] { return ui::View(ui::Text("stacked")); },
            };
            ui::ViewHost host(underSizeClasses(view, horizontal, vertical), {800, 600});
            EXPECT_EQ(testing::findByText(host, "side by side") != nullptr, horizontal > H::small)
                << horizontal.description() << "/" << vertical.description();
        }
    }
}

// At xlarge, above the threshold of small, the horizontal arrangement is chosen and its builder is
// empty. No text at all may appear, so the container must not fall back to the stacked builder.
TEST(TWEditorAdaptiveContainerView, AMissingBuilderShowsNothing) {
    const TWEditorAdaptiveContainerView view{.horizontalThreshold = H::small,
                                             .horizontalSplitContent = {},
                                             .verticalSplitContent = [] { return ui::View(ui::Text("stacked")); }};
    ui::ViewHost host(underSizeClasses(view, H::xlarge), {800, 600});
    EXPECT_TRUE(testing::texts(host.root()).empty());
}

// The host's width, as the editor container would classify it.
struct WidthModel : rx::ObservableObject {
    // Starts at xlarge, above the medium threshold used by Resizable, so the first arrangement is
    // side by side.
    rx::Published<H> horizontal{this, H::xlarge};
};

// Passes the model's class down to the container, so a test can cross the threshold without
// resizing the host.
struct Resizable {
    std::shared_ptr<WidthModel> model;
    std::shared_ptr<Counts> counts;
    ui::View body(ui::Context& ctx) const {
        // Registers this body with the model, so that a class set there makes the next update()
        // build it again.
        ctx.observe(model);
        return underSizeClasses(container(H::medium, V::regular, counts), model->horizontal.get());
    }
};

TEST(TWEditorAdaptiveContainerView, CrossingTheThresholdSwapsTheArrangementWithoutAnimation) {
    auto model = std::make_shared<WidthModel>();
    auto counts = std::make_shared<Counts>();
    ui::ViewHost host(Resizable{model, counts}, {800, 600});
    ASSERT_TRUE(testing::findByText(host, "side by side"));

    // Medium is not above a threshold of medium, so this step alone crosses over to the stacked
    // arrangement.
    model->horizontal.set(H::medium);
    host.update();
    auto stacked = testing::findByText(host, "stacked");
    ASSERT_TRUE(stacked);
    EXPECT_FALSE(testing::findByText(host, "side by side"));
    // The transition is looked up on the arrangement's own node; identity means that it appears
    // and goes without any effect.
    const auto* transition = testing::modifier<ui::TransitionModifier>(stacked);
    ASSERT_TRUE(transition);
    EXPECT_EQ(transition->transition, ui::Transition::identity);

    // The animation is looked up on the container's first child instead. An empty animation tied
    // to a value turns animation off for changes of that value.
    const auto* animation = testing::modifier<ui::AnimationModifier>(
        testing::findByType<TWEditorAdaptiveContainerView>(host)->children().front());
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->animation, std::nullopt);
    EXPECT_EQ(animation->value, ui::AnyEquatable(H::medium));
}

} // namespace

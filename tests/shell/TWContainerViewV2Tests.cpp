/*
 * Renders the container view and checks what it shows, what it tells its content and how it fills
 * its space. The view gets a view model, a prompt and an editor, and shows one of the two by the
 * model's content type. Plain texts serve as prompt and editor, so a search by text tells which is
 * present. After a change of the model or the window size, the host view's update() must run
 * before the tree is inspected.
 */
#include <gtest/gtest.h>

#include <optional>

#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "shell/ShellTestSupport.hpp"
#include "shell/TWContainerViewInteractorV2.hpp"
#include "shell/TWContainerViewV2.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace shell_test;

struct Seen {
    TWHorizontalSizeClass horizontal = TWHorizontalSizeClass::xlarge;
    TWVerticalSizeClass vertical = TWVerticalSizeClass::regular;
    ui::MenuOrder menuOrder = ui::MenuOrder::automatic;
};

// Records the environment the container hands its content.
struct EnvironmentProbe {
    // Shared with the fixture, because the probe is copied into the view tree and a plain member
    // would record into a copy the test cannot reach.
    std::shared_ptr<std::optional<Seen>> seen;
    ui::View body(ui::Context& ctx) const {
        // Overwrites the previous record at each build, so the test reads the environment of the
        // latest one.
        seen->emplace(Seen{ctx.environment<TWHorizontalSizeClassKey>(), ctx.environment<TWVerticalSizeClassKey>(),
                           ctx.environment<ui::MenuOrderKey>()});
        return ui::Text("editor");
    }
};

struct ContainerViewFixture : ::testing::Test {
    std::shared_ptr<TWContainerViewModelV2> viewModel = TWContainerViewModelV2::make();
    std::shared_ptr<std::optional<Seen>> seen = std::make_shared<std::optional<Seen>>();
    // Builds a new view on each call, but all of them follow the fixture's one view model and
    // write to its one record.
    ui::View container() const {
        return TWContainerViewV2{viewModel, ui::Text("prompt"), EnvironmentProbe{seen}};
    }
};

TEST_F(ContainerViewFixture, ShowsThePromptOrTheEditorByContent) {
    ui::ViewHost host(container(), {600, 300});
    EXPECT_NE(ui::testing::findByText(host, "prompt"), nullptr);
    EXPECT_EQ(ui::testing::findByText(host, "editor"), nullptr);

    viewModel->contentType.set(TWContainerContentType::editor);
    host.update();
    EXPECT_EQ(ui::testing::findByText(host, "prompt"), nullptr);
    EXPECT_NE(ui::testing::findByText(host, "editor"), nullptr);

    viewModel->contentType.set(TWContainerContentType::empty);
    host.update();
    EXPECT_NE(ui::testing::findByText(host, "prompt"), nullptr);
}

TEST_F(ContainerViewFixture, FollowsTheHostsPlayerKindThroughItsInteractor) {
    auto host = std::make_shared<SampleDatasource>();
    auto interactor = TWContainerViewInteractorV2::make(host, viewModel);
    ui::ViewHost window(container(), {600, 300});
    const struct {
        int kind;
        const char* shown;
    } cases[] = {{4, "editor"}, {0, "prompt"}, {2, "editor"}, {0, "prompt"}, {200, "editor"}};
    for (const auto& c : cases) {
        host->setCharacterType(kind(c.kind));
        // The whole path runs here: the event makes the interactor write the content type, and the
        // window then rebuilds from it.
        host->sendRegionSelectionDidChange();
        window.update();
        EXPECT_NE(ui::testing::findByText(window, c.shown), nullptr) << c.kind;
        // Exactly one text in the window means that the other branch was removed, not merely
        // covered.
        EXPECT_EQ(ui::testing::findAllByType<ui::Text>(window).size(), 1u) << c.kind;
    }
}

TEST_F(ContainerViewFixture, WritesTheSizeClassesOfItsSizeAndAFixedMenuOrderForItsContent) {
    viewModel->contentType.set(TWContainerContentType::editor);
    // Several rows sit right at a boundary. A width of 1015 is large and 1016 is xlarge; a height
    // of 227 is compact and 228 is regular. Neighbouring rows differ in their horizontal class, so
    // a record left over from the row before would fail the comparison.
    const struct {
        ui::Size size;
        TWHorizontalSizeClass horizontal;
        TWVerticalSizeClass vertical;
    } cases[] = {
        {{500, 300}, TWHorizontalSizeClass::medium, TWVerticalSizeClass::regular},
        {{300, 300}, TWHorizontalSizeClass::xsmall, TWVerticalSizeClass::regular},
        {{444, 227}, TWHorizontalSizeClass::small, TWVerticalSizeClass::compact},
        {{1015, 172}, TWHorizontalSizeClass::large, TWVerticalSizeClass::minimal},
        {{1016, 228}, TWHorizontalSizeClass::xlarge, TWVerticalSizeClass::regular},
    };
    ui::ViewHost host(container(), cases[0].size);
    for (const auto& c : cases) {
        // Resizes the same window instead of making a new one, which also shows that the size
        // classes follow a change of size.
        host.setWindowSize(c.size);
        host.update();
        ASSERT_TRUE(seen->has_value());
        EXPECT_EQ((*seen)->horizontal, c.horizontal) << c.size.width;
        EXPECT_EQ((*seen)->vertical, c.vertical) << c.size.height;
        EXPECT_EQ((*seen)->menuOrder, ui::MenuOrder::fixed);
    }
}

TEST_F(ContainerViewFixture, FillsAllItsSpaceOnTheContainerBackground) {
    ui::ViewHost host(container(), {640, 260});
    const auto prompt = ui::testing::findByText(host, "prompt");
    ASSERT_NE(prompt, nullptr);
    const auto frame = prompt->frame();
    // The prompt keeps its own size and is centred: half of 640 is 320 and half of 260 is 130,
    // with half a point allowed for rounding.
    EXPECT_NEAR(frame.origin.x + frame.size.width / 2, 320, 0.5);
    EXPECT_NEAR(frame.origin.y + frame.size.height / 2, 130, 0.5);

    ui::NodePtr filled;
    // The predicate accepts every node, and the loop keeps the last one found with a background
    // modifier.
    for (const auto& node : ui::testing::findAll(host.root(), [](const ui::Node&) { return true; })) {
        if (ui::testing::modifier<ui::Background>(node)) filled = node;
    }
    ASSERT_NE(filled, nullptr);
    const auto* background = ui::testing::modifier<ui::Background>(filled);
    ASSERT_NE(background->view.as<ui::Color>(), nullptr);
    EXPECT_EQ(*background->view.as<ui::Color>(), TWColors::editorContainerBackground());
    EXPECT_EQ(background->ignoresSafeAreaEdges, ui::Edges::all);
    // The background must cover the whole window, although the prompt itself takes up just the
    // middle.
    EXPECT_EQ(ui::testing::child(filled, ui::ChildRole::background)->frame(), (ui::Rect{{0, 0}, {640, 260}}));
}

} // namespace

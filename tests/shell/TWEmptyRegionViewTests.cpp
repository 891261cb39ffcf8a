/*
 * Drives the empty-region view inside a hosted view tree and checks its texts, spacing, colour and
 * button action. One view model is shared between the interactor, which fills it from the sample
 * host, and the view, which renders it. A test therefore changes the host, runs the interactor
 * directly or through the host's focus event, and calls view.update() before it inspects the tree.
 */
#include <gtest/gtest.h>

#include "controls/style/TWColors.hpp"
#include "shell/ShellTestSupport.hpp"
#include "shell/TWEmptyRegionInteractor.hpp"
#include "shell/TWEmptyRegionView.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace shell_test;
namespace t = ui::testing;

struct EmptyRegionViewFixture : ::testing::Test {
    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    std::shared_ptr<TWEmptyRegionViewModel> viewModel = TWEmptyRegionViewModel::make();
    // Members are initialised in declaration order, so the host and the view model must stay above
    // the interactor and the view that take them.
    std::shared_ptr<TWEmptyRegionInteractor> interactor = TWEmptyRegionInteractor::make(host, viewModel);
    ui::ViewHost view{TWEmptyRegionView{viewModel}, {600, 300}};
};

TEST_F(EmptyRegionViewFixture, ShowsTheTextsOfTheEditingContext) {
    const struct {
        bool tessera;
        const char* label;
        const char* button;
    } cases[] = {
        {false, "Select a Bandling region to use the editor.", "Create Region"},
        {true, "Select a Bandling cell to use the editor.", "Create Cell"},
    };
    interactor->update();
    for (const auto& c : cases) {
        // The flag is set before the event goes out, because the handler reads the host's state at
        // that moment.
        host->setTesseraFocus(c.tessera);
        host->sendEditorFocusDidChange();
        view.update();
        const auto label = t::findByText(view, c.label);
        ASSERT_NE(label, nullptr) << c.label;
        const auto button = t::findByType<ui::Button>(view);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(t::texts(button), std::vector<std::string>{c.button});
        // The button stands 19 points below the explanation.
        EXPECT_NEAR(button->frame().origin.y - (label->frame().origin.y + label->frame().size.height), 19, 0.5);
    }
}

TEST_F(EmptyRegionViewFixture, TheExplanationIsInThePromptColour) {
    interactor->update();
    view.update();
    const auto label = t::findByText(view, "Select a Bandling region to use the editor.");
    ASSERT_NE(label, nullptr);
    const auto* style = t::modifier<ui::ForegroundStyle>(label);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->paint, ui::Paint(TWColors::EmptyEditor::buttonExplanationText()));
}

TEST_F(EmptyRegionViewFixture, PressingCreateRegionCallsTheHostOnceAndNothingBeforeTheFirstUpdate) {
    // The button already exists and accepts a tap before the first update, yet no call reaches the
    // host.
    ASSERT_TRUE(t::tap(view, t::findByType<ui::Button>(view)));
    EXPECT_EQ(host->calls(), Calls{});

    interactor->update();
    view.update();
    ASSERT_TRUE(t::tap(view, t::findByText(view, "Create Region")));
    EXPECT_EQ(host->calls(), Calls{"createRegion"});
}

} // namespace

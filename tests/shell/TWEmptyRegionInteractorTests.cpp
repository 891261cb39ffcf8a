/*
 * Checks the texts and the button of the view shown without a region. The interactor fills the
 * view model at the first update and again when the editor focus changes, choosing the texts by
 * the host's focus, and it connects the button to the host's createRegion. Releasing the
 * interactor cuts both directions.
 */
#include <gtest/gtest.h>

#include "shell/ShellTestSupport.hpp"
#include "shell/TWEmptyRegionInteractor.hpp"

namespace {

using namespace shell_test;

const std::string arrangeLabel = "Select a Bandling region to use the editor.";
const std::string tesseraLabel = "Select a Bandling cell to use the editor.";

struct EmptyRegionFixture : ::testing::Test {
    // The order of these members matters: the interactor is made from the two above it, and
    // members are initialised in the order of declaration.
    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    std::shared_ptr<TWEmptyRegionViewModel> viewModel = TWEmptyRegionViewModel::make();
    std::shared_ptr<TWEmptyRegionInteractor> interactor = TWEmptyRegionInteractor::make(host, viewModel);
};

TEST_F(EmptyRegionFixture, UntilTheFirstUpdateTheTextsAreEmptyAndTheButtonDoesNothing) {
    host->setTesseraFocus(true);
    EXPECT_EQ(viewModel->label.get(), "");
    EXPECT_EQ(viewModel->buttonLabel.get(), "");
    viewModel->action();
    EXPECT_EQ(host->calls(), Calls{});
}

TEST_F(EmptyRegionFixture, TheTextsFollowTheEditingContext) {
    // The last row returns to the first state, so the texts must be chosen anew at each event and
    // not just changed once.
    const struct {
        bool tessera;
        std::string label;
        std::string buttonLabel;
    } cases[] = {
        {false, arrangeLabel, "Create Region"},
        {true, tesseraLabel, "Create Cell"},
        {false, arrangeLabel, "Create Region"},
    };
    interactor->update();
    for (const auto& c : cases) {
        host->setTesseraFocus(c.tessera);
        host->sendEditorFocusDidChange();
        EXPECT_EQ(viewModel->label.get(), c.label);
        EXPECT_EQ(viewModel->buttonLabel.get(), c.buttonLabel);
    }
}

TEST_F(EmptyRegionFixture, ARegionSelectionChangeLeavesTheTexts) {
    interactor->update();
    // The focus has changed but no focus event is sent, so the old texts must stay. The counter
    // also rules out that the same texts were simply set again.
    host->setTesseraFocus(true);
    ChangeCounter notices(*viewModel);
    host->sendRegionSelectionDidChange();
    EXPECT_EQ(viewModel->label.get(), arrangeLabel);
    EXPECT_EQ(notices.count(), 0);
}

TEST_F(EmptyRegionFixture, TheActionAsksTheHostToCreateARegionOnceAPress) {
    interactor->update();
    viewModel->action();
    EXPECT_EQ(host->calls(), Calls{"createRegion"});
}

TEST_F(EmptyRegionFixture, OnceTheInteractorIsReleasedNeitherEventsNorTheButtonReachTheHost) {
    interactor->update();
    // This copy is taken while the interactor is alive. Both it and the model's own action must do
    // nothing later, so the action may not keep the interactor alive.
    auto action = viewModel->action;
    interactor.reset();
    host->setTesseraFocus(true);
    host->sendEditorFocusDidChange();
    action();
    viewModel->action();
    EXPECT_EQ(viewModel->label.get(), arrangeLabel);
    EXPECT_EQ(host->calls(), Calls{});
}

} // namespace

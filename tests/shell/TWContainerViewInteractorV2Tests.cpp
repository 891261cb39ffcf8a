/*
 * Checks how the container's interactor turns the host's character type into a choice between
 * empty and editor content. It reads the host on update(), on a region selection and on an editor
 * focus event, and writes the result to the view model. The view model sends a notice only when
 * that result differs from the one before.
 */
#include <gtest/gtest.h>

#include "shell/ShellTestSupport.hpp"
#include "shell/TWContainerViewInteractorV2.hpp"

namespace {

using namespace shell_test;

struct ContainerFixture : ::testing::Test {
    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    std::shared_ptr<TWContainerViewModelV2> viewModel = TWContainerViewModelV2::make();
    std::shared_ptr<TWContainerViewInteractorV2> interactor = TWContainerViewInteractorV2::make(host, viewModel);
};

TEST_F(ContainerFixture, EveryPlayerKindButNoneShowsTheEditor) {
    // The rows share one interactor and one view model, so the closing 0 checks the way back from
    // editor to empty and not just the starting value.
    const struct {
        int kind;
        TWContainerContentType content;
    } cases[] = {
        {0, TWContainerContentType::empty},  {1, TWContainerContentType::editor},  {3, TWContainerContentType::editor},
        {4, TWContainerContentType::editor}, {13, TWContainerContentType::editor}, {255, TWContainerContentType::editor},
        {0, TWContainerContentType::empty},
    };
    for (const auto& c : cases) {
        host->setCharacterType(kind(c.kind));
        interactor->update();
        EXPECT_EQ(viewModel->contentType.get(), c.content) << c.kind;
    }
}

TEST_F(ContainerFixture, RegionSelectionAndEditorFocusEventsBothUpdate) {
    host->setCharacterType(kind(4));
    host->sendRegionSelectionDidChange();
    EXPECT_EQ(viewModel->contentType.get(), TWContainerContentType::editor);
    // Back to kind 0 before the second event, so that the focus event has a visible change to
    // make; a repeated editor would prove nothing.
    host->setCharacterType(kind(0));
    host->sendEditorFocusDidChange();
    EXPECT_EQ(viewModel->contentType.get(), TWContainerContentType::empty);
}

TEST_F(ContainerFixture, CreatingItReadsNothingAndAnUnchangedContentSendsNoNotice) {
    auto fresh = TWContainerViewModelV2::make();
    host->setCharacterType(kind(5));
    auto made = TWContainerViewInteractorV2::make(host, fresh);
    EXPECT_EQ(fresh->contentType.get(), TWContainerContentType::empty);

    ChangeCounter notices(*fresh);
    made->update();
    made->update();
    host->sendRegionSelectionDidChange();
    // Two updates and one event all give the editor. Only the first differs from the initial empty
    // content, hence a single notice.
    EXPECT_EQ(notices.count(), 1);
    host->setCharacterType(kind(9)); // another player: still the editor
    made->update();
    EXPECT_EQ(notices.count(), 1);
}

TEST_F(ContainerFixture, EventsAfterTheInteractorIsReleasedDoNothing) {
    // The host and the view model live on, so a subscription that outlasted the interactor would
    // turn the content to editor here.
    interactor.reset();
    host->setCharacterType(kind(4));
    host->sendRegionSelectionDidChange();
    host->sendEditorFocusDidChange();
    EXPECT_EQ(viewModel->contentType.get(), TWContainerContentType::empty);
}

} // namespace

/*
 * Checks how the composition root builds and wires the shell's objects around one sample host.
 * Members are made on first request, and madeMembers() records their names in order of making, so
 * the tests can tell what a request pulled in. The root also has two separate dispatchers, each
 * with its own observer, and a regenerate button whose visibility follows region selection events.
 * Style picker objects are the exception: they are built anew per call and not recorded.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "host/SampleHost.hpp"
#include "shell/TWProductionEditorFactoryV2.hpp"

namespace {

using namespace ZRTonewrightUI;
using sample_host::SampleConfigurationProvider;
using sample_host::SampleDatasource;
using sample_host::SampleUIStateDataSource;
using ZRTonewrightCore::Character;
using ZRTonewrightCore::CharacterType;
using Names = std::vector<std::string_view>;

struct CompositionRoot : ::testing::Test {
    void select(std::optional<CharacterType> type) {
        // No character and a character of kind none are different states here. Both set the host's
        // type to none, but only the first clears the current character, and the visibility table
        // expects false for one and true for the other.
        host->setCharacterType(type.value_or(CharacterType::none));
        if (type) host->setCurrentCharacter(Character{"id", "Kyle", *type, "Songwriter"});
        else host->setCurrentCharacter(std::nullopt);
    }

    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    std::shared_ptr<SampleUIStateDataSource> uiState = std::make_shared<SampleUIStateDataSource>();
    std::shared_ptr<SampleConfigurationProvider> pages = std::make_shared<SampleConfigurationProvider>();
    // The root takes the three sources above, so they have to be declared, and thus constructed,
    // before it.
    std::shared_ptr<TWProductionEditorFactoryV2> root = TWProductionEditorFactoryV2::make(host, uiState, pages);
};

TEST_F(CompositionRoot, StartsWithTheDispatchersObserversAndTheRegenerateVisibilityOnly) {
    // These two exist from the start because selection events must be handled before any view asks
    // for the visibility.
    EXPECT_EQ(root->madeMembers(), (Names{"regenerateVisibilityViewModel", "regenerateVisibilityInteractor"}));
    EXPECT_TRUE(root->regenerateVisibilityViewModel()->isOn.get());
    EXPECT_NE(root->regionSelectionDispatcher(), root->factoryFactoryDispatcher());
    EXPECT_EQ(root->regionSelectionObserver()->dispatcher(), root->regionSelectionDispatcher());
    EXPECT_EQ(root->factoryFactoryObserver()->dispatcher(), root->factoryFactoryDispatcher());
    EXPECT_EQ(host->calls(), std::vector<std::string>{}) << "making the root asks the host nothing";
}

TEST_F(CompositionRoot, EachRegionSelectionDecidesWhetherRegenerateShowsBeforeAnyViewIsRead) {
    struct Row {
        std::optional<CharacterType> character;
        bool shown;
    };
    // Visibility starts as true, so the first row, which expects false, also proves that the event
    // was handled. The third row then switches it back to true within the same root.
    const Row rows[] = {
        {std::nullopt, false},
        {CharacterType::padPlayer, false},
        {CharacterType::acousticDrummer, true},
        {CharacterType::none, true},
        {CharacterType::v1Drummer, true},
        {CharacterType::v1Keys, true},
        {CharacterType::synthModulatedPad, true},
        {CharacterType::synthChordStabs, true},
    };
    for (const auto& row : rows) {
        select(row.character);
        host->sendRegionSelectionDidChange();
        EXPECT_EQ(root->regenerateVisibilityViewModel()->isOn.get(), row.shown)
            << (row.character ? int(*row.character) : -1);
    }
    // Handling eight events made no further members; the count is still that of a fresh root.
    EXPECT_EQ(root->madeMembers().size(), 2u);
}

TEST_F(CompositionRoot, AMemberIsMadeOnceWithWhatItNeedsAndAReplacementIsKept) {
    // Asking for the interactor first makes its view model as well, which is why the view model's
    // name comes before the interactor's in the list below.
    const auto interactor = root->editorAreaPickerViewInteractor();
    EXPECT_EQ(root->editorAreaPickerViewInteractor(), interactor);
    EXPECT_EQ(interactor->viewModel(), root->editorAreaPickerViewModel());
    EXPECT_EQ(root->containerViewInteractor()->viewModel(), root->containerViewModel());
    EXPECT_EQ(root->characterPickerInteractor()->viewModel(), root->characterPickerViewModel());
    // The result is dropped on purpose: the call is made for its effect on madeMembers().
    root->emptyRegionInteractor();
    EXPECT_EQ(root->madeMembers(),
              (Names{"regenerateVisibilityViewModel", "regenerateVisibilityInteractor", "editorAreaPickerViewModel",
                     "editorAreaPickerViewInteractor", "containerViewModel", "containerViewInteractor",
                     "characterPickerViewModel", "characterPickerInteractor", "emptyRegionViewModel",
                     "emptyRegionInteractor"}));

    auto rootEditor = root->rootEditorInteractor();
    EXPECT_EQ(rootEditor->viewModel(), root->rootEditorViewModel());
    EXPECT_EQ(rootEditor->factoryFactory(), root->factoryFactory());
    EXPECT_EQ(root->factoryFactory()->dispatcher(), root->factoryFactoryDispatcher());
    EXPECT_EQ(root->factoryFactory()->editorAreaPickerViewModel(), root->editorAreaPickerViewModel());
    // Only the newest three names are compared. The page picker view model that the factory
    // factory uses was made earlier, so it is reused and does not appear a second time.
    const Names made(root->madeMembers().end() - 3, root->madeMembers().end());
    EXPECT_EQ(made, (Names{"rootEditorViewModel", "factoryFactory", "rootEditorInteractor"}));

    // A view model was already made and handed to the container interactor above. The setter
    // replaces what the root returns from now on; the test does not claim that the interactor
    // follows.
    auto replacement = TWContainerViewModelV2::make();
    root->setContainerViewModel(replacement);
    EXPECT_EQ(root->containerViewModel(), replacement);
}

TEST_F(CompositionRoot, EachStylePickerBuildGetsItsOwnObjectsLoadedFromTheHostAtThatMoment) {
    select(CharacterType::acousticDrummer);
    host->setKeepsKitOnCharacterChange(true);
    const auto first = root->makeCharacterPickerPopoverObjects();
    // The setting changes between the two builds. The first set of objects must still say true at
    // the end, which shows that the value is loaded at build time and not shared.
    host->setKeepsKitOnCharacterChange(false);
    const auto second = root->makeCharacterPickerPopoverObjects();

    EXPECT_NE(first.viewModel, second.viewModel);
    EXPECT_NE(first.database, second.database);
    EXPECT_NE(first.interactor, second.interactor);
    EXPECT_NE(first.keepPatchViewModel, second.keepPatchViewModel);
    EXPECT_NE(first.keepPatchController, second.keepPatchController);
    EXPECT_EQ(first.interactor->viewModel(), first.viewModel);
    EXPECT_TRUE(first.keepPatchViewModel->isOn.get());
    EXPECT_FALSE(second.keepPatchViewModel->isOn.get());
    EXPECT_EQ(root->madeMembers().size(), 2u) << "the root keeps none of them";
}

TEST_F(CompositionRoot, TheRegenerateActionReachesTheHostOnlyWhileTheRootLives) {
    // Both callables are copied out of the root's objects, so they can still be called after the
    // root is gone.
    auto action = root->regenerateViewModel()->action;
    auto available = root->regenerateIsAvailable();
    select(CharacterType::acousticDrummer);
    action();
    EXPECT_EQ(host->calls(), std::vector<std::string>{"regenerate"});
    EXPECT_TRUE(available());

    // Releasing the root must turn both callables into harmless no-ops: the log still holds the
    // single "regenerate" from before, and availability, true a moment ago, reads false.
    root.reset();
    action();
    EXPECT_EQ(host->calls(), std::vector<std::string>{"regenerate"});
    EXPECT_FALSE(available());
    host->sendRegionSelectionDidChange(); // the observers went with the root
}

} // namespace

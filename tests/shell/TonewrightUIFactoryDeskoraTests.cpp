/*
 * Starts the whole editor from its factory the way a host does and follows how it is put together,
 * refreshed and taken down. The factory makes its parts in stages: some at construction, the view
 * models when the view is read, and the interactors when the tree is first displayed. From then on
 * a test changes the sample host, sends an announcement and updates the view host, in that order,
 * before it reads the tree. Later tests cover repeated views and appearances, released factories
 * and a drag cut off by a new selection.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "host/SampleCatalogue.hpp"
#include "host/SampleHost.hpp"
#include "shell/TWCharacterPickerButtonView.hpp"
#include "shell/TWEditorAreaView.hpp"
#include "shell/TWStylePickerPopover.hpp"
#include "shell/TonewrightUIFactoryDeskora.hpp"
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/Hintcard.hpp"

namespace {

using namespace ZRTonewrightUI;
using sample_host::SampleDatasource;
using sample_host::SampleUIStateDataSource;
using ZRTonewrightCore::Character;
using ZRTonewrightCore::CharacterType;
using Names = std::vector<std::string_view>;
namespace testing = ui::testing;

// One size for all view hosts, so frames and drag points are measured in the same layout.
constexpr ui::Size window{1100, 420};

// A host as it starts the editor: its three objects, the library's page table, a help handle.
struct StartedEditor : ::testing::Test {
    // Changes the host's state without announcing it. A tree already on display stays as it was
    // until a region selection is sent, while a tree displayed afterwards starts with this state.
    // Without a type both values are reset: the type to none and the current character to empty.
    void select(std::optional<CharacterType> type, const std::string& title = "Songwriter", const std::string& name = "Kyle") {
        host->setCharacterType(type.value_or(CharacterType::none));
        if (type) host->setCurrentCharacter(Character{"id-" + name, name, *type, title});
        else host->setCurrentCharacter(std::nullopt);
    }
    // The host's view, shown while `shown` holds.
    ui::View shownWhile(const std::shared_ptr<bool>& shown) {
        // The factory's view is read on every call, also when it ends up hidden, so a test that
        // counts made members covers repeated reads as well.
        auto tree = factory->view();
        return ui::If(*shown, tree, ui::EmptyView());
    }
    // A reference to the factory's own growing list, so each call sees the members made so far.
    const std::vector<std::string_view>& made() const { return factory->factory()->madeMembers(); }
    // Copies the tail that starts at the given count, which must not exceed the current size. With
    // 8 members made, a count of 2 returns the last six.
    Names madeSince(std::size_t count) const { return Names(made().begin() + static_cast<std::ptrdiff_t>(count), made().end()); }

    // These initialisers run in declaration order. The factory is built from the four objects
    // before it and therefore has to stay last.
    std::shared_ptr<SampleDatasource> host = [] {
        auto made = std::make_shared<SampleDatasource>();
        sample_host::SampleCatalogue::install(*made);
        return made;
    }();
    std::shared_ptr<SampleUIStateDataSource> uiState = std::make_shared<SampleUIStateDataSource>();
    std::shared_ptr<TWUIStateConfigurationProvider> pages = TonewrightUIStateConfigurationProviderFactory(true).makeProvider();
    // The number itself is of no interest; the help test checks that this same handle arrives in
    // the tree.
    std::shared_ptr<const int> help = std::make_shared<const int>(7);
    std::shared_ptr<TonewrightUIFactoryDeskora> factory =
        TonewrightUIFactoryDeskora::make(host, uiState, pages, ZRVistaformControls::HintcardAccess(help));
};

TEST_F(StartedEditor, ReadingTheViewMakesTheViewModelsAndTheFirstDisplayTheInteractorsInOrder) {
    // Two members exist as soon as the factory is made, six more follow with the view, and the
    // display adds another six. That is why the later checks start at 2 and at 8.
    EXPECT_EQ(made(), (Names{"regenerateVisibilityViewModel", "regenerateVisibilityInteractor"}));
    const auto view = factory->view();
    EXPECT_EQ(madeSince(2), (Names{"containerViewModel", "emptyRegionViewModel", "rootEditorViewModel",
                                   "editorAreaPickerViewModel", "characterPickerViewModel", "regenerateViewModel"}));
    // Nothing beyond reading the view has happened up to here, so the members checked next come
    // from the first display alone.
    ui::ViewHost shown(view, window);
    EXPECT_EQ(madeSince(8), (Names{"characterPickerInteractor", "containerViewInteractor", "emptyRegionInteractor",
                                   "factoryFactory", "rootEditorInteractor", "editorAreaPickerViewInteractor"}))
        << "the first display refreshes the player picker, container, prompt, root editor and page picker, in order";
}

TEST_F(StartedEditor, WithNoRegionTheFirstDisplayShowsThePromptWithItsTexts) {
    // No test step has selected a region yet, so this is the state the host starts with: prompt
    // visible, editor absent and regenerate switched off.
    ui::ViewHost shown(factory->view(), window);
    EXPECT_FALSE(testing::findByIdentifier(shown, "bandlingEditor"));
    EXPECT_TRUE(testing::findByText(shown, "Create Region")) << testing::dumpTree(shown);
    EXPECT_FALSE(factory->factory()->regenerateVisibilityViewModel()->isOn.get());

    // Changing the focus takes two steps, the value and its announcement; after the update the
    // prompt has to be gone.
    host->setTesseraFocus(true);
    host->sendEditorFocusDidChange();
    shown.update();
    EXPECT_FALSE(testing::findByText(shown, "Create Region"));
}

TEST_F(StartedEditor, ARegionSelectionShowsThePlayersEditorWithItsHeaderAndPages) {
    // Displayed before the selection, so the editor has to appear in a tree that is already
    // showing the prompt.
    ui::ViewHost shown(factory->view(), window);
    select(CharacterType::acousticDrummer);
    host->sendRegionSelectionDidChange();
    shown.update();

    const auto editor = testing::findByIdentifier(shown, "bandlingEditor");
    ASSERT_TRUE(editor) << testing::dumpTree(shown);
    const auto* identifier = testing::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(editor);
    ASSERT_TRUE(identifier);
    EXPECT_TRUE(identifier->isRoot);
    EXPECT_EQ(identifier->scope, ZRAccessibility::IdentifierScope::area);

    // The player menu is searched for inside the node with the help identifier, which proves that
    // the identifier sits on or around the player picker and not somewhere else in the editor.
    const auto helped = testing::findByHelpIdentifier(shown.root(), "BDE_004_BandlingPicker");
    ASSERT_TRUE(helped);
    EXPECT_TRUE(testing::findByIdentifier(helped, "playerMenu")) << "the help identifier is the player picker's";
    // The button's accessible value is the character's title, while the name is shown as a text of
    // its own.
    EXPECT_EQ(testing::accessibility(testing::findByIdentifier(shown, "playerButton")).value, "Songwriter");
    EXPECT_TRUE(testing::findByText(shown, "Kyle"));
    EXPECT_TRUE(testing::findByIdentifier(shown, "TWMode"));
    EXPECT_TRUE(testing::findByIdentifier(shown, "complexitySlider"));
    EXPECT_TRUE(testing::findByIdentifier(shown, "performAgain"));
    EXPECT_TRUE(factory->factory()->regenerateVisibilityViewModel()->isOn.get());
}

TEST_F(StartedEditor, EachRegionSelectionReplacesTheHeaderSlidersAndTheirHeadline) {
    ui::ViewHost shown(factory->view(), window);
    struct Row {
        CharacterType type;
        bool complexity;
        bool intensity;
        bool headline;
        bool regenerate;
    };
    // All rows run through the same display, so each one also has to remove what the one before it
    // left. The pad player, for instance, must lose the complexity slider and regenerate button of
    // the drummer, and the electric bass must bring them back.
    const Row rows[] = {
        {CharacterType::acousticDrummer, true, true, false, true},
        {CharacterType::padPlayer, false, true, false, false},
        {CharacterType::electricBass, true, true, false, true},
        {CharacterType::synthModulatedPad, true, true, true, true},
    };
    for (const auto& row : rows) {
        select(row.type);
        host->sendRegionSelectionDidChange();
        shown.update();
        // A hidden control keeps its node but is not announced.
        const std::string announced = testing::dumpAccessibilityTree(shown);
        // Searching the announced tree instead of the nodes tells a visible slider from one that
        // is merely kept in place.
        EXPECT_EQ(announced.find("complexitySlider") != std::string::npos, row.complexity) << int(row.type);
        EXPECT_EQ(announced.find("intensitySlider") != std::string::npos, row.intensity) << int(row.type);
        EXPECT_EQ(bool(testing::findByText(shown, "Envelope")), row.headline) << int(row.type);
        // The regenerate button is found for every type, so its hidden flag is read instead of its
        // presence.
        EXPECT_EQ(testing::accessibility(testing::findByIdentifier(shown, "performAgain")).hidden, !row.regenerate);
    }
}

TEST_F(StartedEditor, AFirstGenerationPlayerShowsTheFrameAndPagePickerWithEmptyPlayerSlots) {
    ui::ViewHost shown(factory->view(), window);
    // This type gets the frame, the page picker and the player button, but no sliders and no
    // editor area, so those two are checked for absence.
    select(CharacterType::v1Drummer);
    host->sendRegionSelectionDidChange();
    shown.update();
    EXPECT_TRUE(testing::findByIdentifier(shown, "bandlingEditor"));
    EXPECT_TRUE(testing::findByIdentifier(shown, "TWMode"));
    EXPECT_TRUE(testing::findByIdentifier(shown, "playerButton"));
    EXPECT_FALSE(testing::findByIdentifier(shown, "complexitySlider"));
    EXPECT_FALSE(testing::findByType<TWEditorAreaView>(shown));
}

TEST_F(StartedEditor, TwoReadsOfTheViewShowTheSameStateThroughTheSameModels) {
    select(CharacterType::acousticDrummer);
    // Both trees are read and displayed before the change. One announcement then has to reach the
    // two of them, which works because they share the factory's view models.
    ui::ViewHost first(factory->view(), window);
    ui::ViewHost second(factory->view(), window);
    select(CharacterType::electricBass, "Funk", "Darnell");
    host->sendRegionSelectionDidChange();
    first.update();
    second.update();
    for (auto* shown : {&first, &second}) {
        EXPECT_EQ(testing::accessibility(testing::findByIdentifier(*shown, "playerButton")).value, "Funk");
    }
}

TEST_F(StartedEditor, ASecondAppearanceMakesNothingNewAndRefreshesAgain) {
    auto shown = std::make_shared<bool>(true);
    select(CharacterType::acousticDrummer);
    // The character is selected before this first display, so no announcement is needed for
    // "Songwriter" to appear.
    ui::ViewHost hosting(shownWhile(shown), window);
    // Taken after the first display, when view models and interactors exist; from here on the list
    // must not grow.
    const auto count = made().size();
    EXPECT_EQ(testing::accessibility(testing::findByIdentifier(hosting, "playerButton")).value, "Songwriter");

    *shown = false;
    // Takes the tree off the display, so that putting it back counts as a new appearance.
    hosting.setRoot(shownWhile(shown));
    select(CharacterType::acousticDrummer, "Producer", "Maya"); // not announced
    *shown = true;
    hosting.setRoot(shownWhile(shown));
    EXPECT_EQ(made().size(), count);
    // The host sent no announcement for the new title, so "Producer" can only have been read by
    // the refresh on reappearing.
    EXPECT_EQ(testing::accessibility(testing::findByIdentifier(hosting, "playerButton")).value, "Producer");
}

TEST_F(StartedEditor, TheHostsHelpAccessReachesTheWholeEditorUnchanged) {
    select(CharacterType::acousticDrummer);
    ui::ViewHost shown(factory->view(), window);
    // The identifiers come from different parts of the editor: its frame, the player picker, the
    // regenerate button and a slider. Each has to find the handle in its own environment.
    for (const char* identifier : {"bandlingEditor", "playerButton", "performAgain", "complexitySlider"}) {
        const auto node = testing::findByIdentifier(shown, identifier);
        ASSERT_TRUE(node) << identifier;
        EXPECT_EQ(node->environment().get<ZRVistaformControls::HintcardAccessKey>().hostContext(), help) << identifier;
    }
}

TEST_F(StartedEditor, OpeningTheStylePickerTwiceMakesTwoSetsThatFollowTheKeepKitFlag) {
    select(CharacterType::acousticDrummer);
    ui::ViewHost shown(factory->view(), window);
    // Looked up again for each tap, because the tree may have been rebuilt since the last one.
    const auto button = [&] { return testing::findByIdentifier(shown, "playerButton"); };
    // The flag is set before the popover opens, and the view model made for that opening starts
    // with it: true the first time, false the second.
    host->setKeepsKitOnCharacterChange(true);
    ASSERT_TRUE(testing::tap(shown, button()));
    auto content = testing::popoverContent(testing::findByIdentifier(shown, "playerMenu"));
    ASSERT_TRUE(content);
    const auto first = testing::findByType<TWStylePickerPopover>(content)->as<TWStylePickerPopover>()->keepPatchViewModel;
    EXPECT_TRUE(first->isOn.get());
    // The first popover has to be closed, so that the next tap opens a new one.
    ASSERT_TRUE(testing::dismissPopover(shown, testing::findByIdentifier(shown, "playerMenu")));

    host->setKeepsKitOnCharacterChange(false);
    ASSERT_TRUE(testing::tap(shown, button()));
    content = testing::popoverContent(testing::findByIdentifier(shown, "playerMenu"));
    const auto second = testing::findByType<TWStylePickerPopover>(content)->as<TWStylePickerPopover>()->keepPatchViewModel;
    // Different view models show that the second opening doesn't reuse the first set with its old
    // flag.
    EXPECT_NE(first, second);
    EXPECT_FALSE(second->isOn.get());
}

TEST_F(StartedEditor, AFactoryReleasedBeforeTheFirstDisplayLeavesTheInitialState) {
    auto view = factory->view();
    const std::weak_ptr<TonewrightUIFactoryDeskora> gone = factory;
    factory.reset();
    // The view is still held here, so an expired pointer proves that it doesn't keep the factory
    // alive. With the factory gone, the first display can't fill the models, and the editor and
    // the prompt texts stay out.
    ASSERT_TRUE(gone.expired());
    ui::ViewHost shown(view, window);
    EXPECT_FALSE(testing::findByIdentifier(shown, "bandlingEditor"));
    EXPECT_FALSE(testing::findByText(shown, "Create Region")) << "the prompt keeps its empty texts";
}

TEST_F(StartedEditor, OnceTheHostLetsGoOfFactoryAndTreeTheRegenerateActionReachesNothing) {
    select(CharacterType::acousticDrummer);
    auto shown = std::make_unique<ui::ViewHost>(factory->view(), window);
    // A copy of the action that outlives the tree, so it can still be called after everything else
    // has been let go.
    const auto action = factory->factory()->regenerateViewModel()->action;
    ASSERT_TRUE(testing::tap(*shown, testing::findByIdentifier(*shown, "performAgain")));
    factory.reset();
    // The factory pointer is already released, yet the button keeps working as long as the tree is
    // displayed.
    ASSERT_TRUE(testing::tap(*shown, testing::findByIdentifier(*shown, "performAgain")))
        << "the tree keeps the composition root while it is shown";
    shown.reset();
    host->clearCalls();
    // The fixture still owns the host, so its call list can be read. Neither the copied action nor
    // a new selection may add an entry to it.
    action();
    host->sendRegionSelectionDidChange();
    EXPECT_EQ(host->calls(), std::vector<std::string>{});
}

TEST_F(StartedEditor, ARegionSelectionDuringADragInTheOldEditorEndsThatEditOnceAndBuildsTheNewOne) {
    select(CharacterType::acousticDrummer);
    ui::ViewHost shown(factory->view(), window);
    const auto slider = testing::findByIdentifier(shown, "complexitySlider");
    ASSERT_TRUE(slider);
    // Copied before the selection replaces the editor; the drag goes on using these coordinates
    // after the old slider is gone.
    const ui::Rect frame = slider->frame();
    {
        // Starts 4 inside the left edge at half height and moves to the middle of the slider,
        // which opens one edit on the host.
        testing::Drag drag(shown, slider, {frame.origin.x + 4, frame.origin.y + frame.size.height / 2});
        drag.moveTo({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
        ASSERT_EQ(host->editDepth(), 1) << "the drag opened an edit";

        select(CharacterType::electricBass, "Funk", "Darnell");
        host->sendRegionSelectionDidChange();
        shown.update();
        // The depth is back at 0 before the drag has been ended by the user, so the edit was
        // closed by the change of editor.
        EXPECT_EQ(host->editDepth(), 0) << "the cut-off drag ended its edit";
        // Clears the calls of the edit just closed, so that anything the leftover movement causes
        // stands alone in the list.
        host->clearCalls();
        drag.moveTo({frame.origin.x + 10, frame.origin.y});
        drag.end();
        EXPECT_EQ(host->calls(), std::vector<std::string>{}) << "the rest of the old drag reaches neither editor";
    }
    // Checked after the drag has ended, so a second end for the same edit would have been recorded
    // by now.
    EXPECT_EQ(host->editFaults(), std::vector<std::string>{});
    EXPECT_TRUE(testing::findByText(shown, "Darnell"));
    EXPECT_TRUE(testing::findByIdentifier(shown, "complexitySlider"));
}

} // namespace

/*
 * Follows a page choice through the interactor, the host's UI state and the picker's view model. A
 * choice goes from the model's action to the host as a write, and the model's selected page
 * changes when the host publishes a page. Region changes and update() refresh the offered pages
 * and ask the host for the main page when the selected one is not among them. The tests read the
 * recorded writes apart from the model's state, and can hold back the host's answer to see the
 * time in between.
 */
#include "shell/TWEditorAreaInteractor.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "host/SampleHost.hpp"
#include "shell/TWEditorAreaSegmentedPickerControl.hpp"
#include "shell/TWEditorAreaView.hpp"
#include "shell/TWProductionUIStateConfigurationProvider.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/SegmentedControl.hpp"

namespace {

using namespace ZRTonewrightUI;
using enum TWEditorPage;
using Pages = std::vector<TWEditorPage>;
using sample_host::SampleDatasource;
using sample_host::SampleUIStateDataSource;
namespace t = ui::testing;

// The order matters, since the model's action receives a position in this list: 2 means manual for
// the drummer but slides for the step bass.
const Pages drummerPages{main, details, manual, generic};
const Pages stepBassPages{main, details, slides, lfo, manual, generic};

// The picker's objects as the composition root makes them, over the sample host.
struct PagePicker {
    // The kind and the stored page are set before make, because creation already reads both.
    // Publishing does not count as a write, so writes() starts empty unless the interactor itself
    // asked for a page.
    explicit PagePicker(CharacterType kind = CharacterType::acousticDrummer, TWEditorPage stored = main) {
        host->setCharacterType(kind);
        uiState->publish(stored);
        interactor = TWEditorAreaInteractor::make(host, uiState, model, provider);
    }
    // The kind is changed before the event goes out, so that the interactor finds the new one when
    // the event makes it refresh.
    void selectRegionOf(CharacterType kind) {
        host->setCharacterType(kind);
        host->sendRegionSelectionDidChange();
    }

    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    std::shared_ptr<SampleUIStateDataSource> uiState = std::make_shared<SampleUIStateDataSource>();
    std::shared_ptr<TWProductionUIStateConfigurationProvider> provider =
        std::make_shared<TWProductionUIStateConfigurationProvider>(true);
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> model = TWEditorAreaSegmentedControlViewModel::make();
    // Empty until the constructor's body runs. This pointer keeps the interactor alive: the host
    // and the model hold on to it so loosely that resetting it ends its work.
    std::shared_ptr<TWEditorAreaInteractor> interactor;
};

TEST(TWEditorAreaInteractor, OffersTheKindsPagesAndTakesTheHostsPageWhenCreated) {
    PagePicker picker(CharacterType::synthStepBass, lfo);
    EXPECT_EQ(picker.model->items.get(), stepBassPages);
    EXPECT_EQ(picker.model->selectedPage.get(), lfo);
    EXPECT_EQ(picker.model->selectedIndex(), 3);
    EXPECT_EQ(picker.uiState->writes(), Pages{}) << "the main page the model starts on is offered";
}

TEST(TWEditorAreaInteractor, AStoredPageTheKindLacksIsReplacedByTheRefreshThatFollowsCreation) {
    // Creation checks the model's own page (main) before it reads the host's.
    PagePicker picker(CharacterType::acousticDrummer, slides);
    EXPECT_EQ(picker.uiState->writes(), Pages{});
    EXPECT_EQ(picker.model->selectedPage.get(), slides);
    // The slides page is not in the drummer's list, so the index falls back to 0 although the
    // selected page is still slides.
    EXPECT_EQ(picker.model->selectedIndex(), 0);
    // The check now runs against the host's page. The sample host publishes writes by default, so
    // main is back in the model as soon as it is written.
    picker.interactor->update();
    EXPECT_EQ(picker.uiState->writes(), Pages{main});
    EXPECT_EQ(picker.model->selectedPage.get(), main);
}

TEST(TWEditorAreaInteractor, AChoiceIsWrittenToTheHostAndShowsOnlyWhenPublishedBack) {
    PagePicker picker;
    // With publishing off, the request and its effect can be seen separately; otherwise the write
    // would reach the model at once and hide whether the model had been changed directly.
    picker.uiState->setPublishesWrites(false);
    picker.model->action(2);
    EXPECT_EQ(picker.uiState->writes(), Pages{manual});
    EXPECT_EQ(picker.model->selectedPage.get(), main) << "the host has not answered";

    picker.uiState->publish(manual);
    EXPECT_EQ(picker.model->selectedPage.get(), manual);
    // The selected segment again: written again.
    picker.model->action(2);
    EXPECT_EQ(picker.uiState->writes(), (Pages{manual, manual}));
}

TEST(TWEditorAreaInteractor, APositionOutsideTheOfferedPagesWritesTheMainPage) {
    // The drummer has four pages, so 3 is the last valid position and 4 the first one past the
    // end. The two extreme values would show up a bounds check that narrows or overflows. The
    // picker starts on details, so the main page written is not simply the current one.
    const struct {
        std::int64_t position;
        TWEditorPage written;
    } cases[] = {
        {0, main},
        {1, details},
        {3, generic},
        {4, main},
        {-1, main},
        {100, main},
        {std::numeric_limits<std::int64_t>::min(), main},
        {std::numeric_limits<std::int64_t>::max(), main},
    };
    for (const auto& c : cases) {
        PagePicker picker(CharacterType::acousticDrummer, details);
        picker.model->action(c.position);
        EXPECT_EQ(picker.uiState->writes(), Pages{c.written}) << c.position;
    }
}

TEST(TWEditorAreaInteractor, APlayerChangeKeepsAnOfferedPageAndAsksTheHostForMainOtherwise) {
    PagePicker picker(CharacterType::synthStepBass, slides);
    picker.selectRegionOf(CharacterType::synthSubBass);
    EXPECT_EQ(picker.model->items.get(), stepBassPages);
    EXPECT_EQ(picker.uiState->writes(), Pages{}) << "the sub bass has a slides page too";
    EXPECT_EQ(picker.model->selectedPage.get(), slides);

    // Holding the answer back keeps the model between two states: the drummer's pages are already
    // offered while slides, which they lack, is still selected.
    picker.uiState->setPublishesWrites(false);
    picker.selectRegionOf(CharacterType::acousticDrummer);
    EXPECT_EQ(picker.model->items.get(), drummerPages);
    EXPECT_EQ(picker.uiState->writes(), Pages{main});
    EXPECT_EQ(picker.model->selectedPage.get(), slides) << "until the host publishes main";
    // During the wait the picker already marks the first segment, because a page that is not
    // offered has index 0.
    EXPECT_EQ(picker.model->selectedIndex(), 0);

    picker.uiState->publish(main);
    EXPECT_EQ(picker.model->selectedPage.get(), main);
}

TEST(TWEditorAreaInteractor, WithoutAPlayerNothingIsOfferedAndEveryUpdateAsksForMain) {
    PagePicker picker(CharacterType::none);
    EXPECT_EQ(picker.model->items.get(), Pages{});
    // An empty list does not even contain main, so the check at creation fails and writes it. The
    // event and the update below repeat the check, which makes three writes in all.
    EXPECT_EQ(picker.uiState->writes(), Pages{main});
    picker.host->sendRegionSelectionDidChange();
    picker.interactor->update();
    EXPECT_EQ(picker.uiState->writes(), (Pages{main, main, main}));
}

TEST(TWEditorAreaInteractor, OnceReleasedItsActionAndSubscriptionsReachNothing) {
    PagePicker picker(CharacterType::synthStepBass, lfo);
    // The model still holds its action and the host still sends events afterwards. Had any of them
    // got through, position 1 would have written details, the event would have brought the
    // drummer's pages, and the publication would have selected details.
    picker.interactor.reset();
    picker.model->action(1);
    picker.selectRegionOf(CharacterType::acousticDrummer);
    picker.uiState->publish(details);
    EXPECT_EQ(picker.uiState->writes(), Pages{});
    EXPECT_EQ(picker.model->items.get(), stepBassPages);
    EXPECT_EQ(picker.model->selectedPage.get(), lfo);
}

TEST(TWEditorAreaInteractor, AClickOnASegmentMovesThePickerAndThePageAreaThroughTheHost) {
    PagePicker picker;
    const auto slot = [](const std::string& id) { return [id] { return ui::Color::red().frame(120, 40).accessibilityIdentifier(id); }; };
    // The picker and the page area have nothing in common but the model, so the area can follow a
    // click just by way of the host's answer. The drummer offers four pages, hence no builders for
    // the last two slots.
    ui::ViewHost host(ui::VStack({TWEditorAreaSegmentedPickerControl{picker.model, "TWMode", "Editor"},
                                  TWEditorAreaView(picker.model, slot("mainPage"), slot("detailsPage"), slot("manualPage"),
                                                   slot("genericPage"), nullptr, nullptr)}),
                      {600, 200});
    // The texts are looked up again for each click, because update() may have replaced the nodes.
    // A failing ASSERT leaves this lambda alone and not the test.
    const auto click = [&](std::size_t segment) {
        const auto texts = t::findAllByType<ui::Text>(t::findByType<ZRVistaformControls::SegmentedControl>(host));
        ASSERT_GT(texts.size(), segment);
        ASSERT_TRUE(t::click(host, t::centre(texts[segment])));
        host.update();
    };
    const auto marked = [&] { return t::identifierParameter(t::findByIdentifier(host, "TWMode"), "value"); };

    // The first click stops at the host: details is written, but both the marked segment and the
    // page stay on main. The second is published and moves the two together.
    picker.uiState->setPublishesWrites(false);
    click(1);
    EXPECT_EQ(picker.uiState->writes(), Pages{details});
    EXPECT_EQ(marked(), "Main");
    EXPECT_TRUE(t::findByIdentifier(host, "mainPage"));

    picker.uiState->setPublishesWrites(true);
    click(3);
    EXPECT_EQ(picker.uiState->writes(), (Pages{details, generic}));
    EXPECT_EQ(marked(), "Generic");
    EXPECT_TRUE(t::findByIdentifier(host, "genericPage"));
    EXPECT_FALSE(t::findByIdentifier(host, "mainPage"));
}

} // namespace

/*
 * Drives the manual pattern menu from three sides: the presenter's commands against the sample
 * host, the interactor's paste flags, and the view's entries against a spy. A page command takes
 * the selected page from the page overview's model and turns it into a first step and a step
 * count, which the host logs as a call. The answer comes back by another path: a copy fills the
 * host's clipboard, the host announces it, and the interactor sets the view model flags that
 * enable or dim the paste entries.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ManualPatternTestSupport.hpp"
#include "manual_pattern/TWManualModeDisplayConfiguration.hpp"
#include "manual_pattern/TWManualModeMoreMenu.hpp"
#include "manual_pattern/TWManualModeMoreMenuView.hpp"
#include "ui/testing/Inspector.hpp"

namespace manual_pattern_test {
namespace {

namespace t = ui::testing;

// The presenter and interactor over the sample host, as one build of the page wires them.
struct MenuFixture : ManualHost {
    // The base ManualHost is constructed first, so the host, manual and signatures it supplies
    // exist before they are used here. The interactor comes last because it is built on the
    // presenter.
    MenuFixture() {
        host->setManualPatternLanes({"Lane.kick", "Lane.snare"});
        presenter = std::make_shared<TWManualModeMoreMenuPresenter>(
            viewModel, pageOverview, std::make_shared<TWManualModeProductionDisplayConfigurationProvider>(manual, signatures),
            manual);
        interactor = TWManualModeMoreMenuInteractor::make(presenter, manual);
    }

    // Both models have initializers, so they are ready when the constructor body hands them to the
    // presenter. The tests write selectedPage and read the paste flags through these same objects.
    std::shared_ptr<TWManualModeMoreMenuViewModel> viewModel = TWManualModeMoreMenuViewModel::make();
    std::shared_ptr<TWManualModePageOverviewViewModel> pageOverview = TWManualModePageOverviewViewModel::make();
    std::shared_ptr<TWManualModeMoreMenuPresenter> presenter;
    std::shared_ptr<TWManualModeMoreMenuInteractor> interactor;
};

// selectedPage counts from 0. The expected list holds the copy call and then the paste call, or is
// empty when neither may reach the host.
struct PageCommandCase {
    const char* name;
    bool isBars;
    std::int64_t steps;
    std::int64_t bars;
    std::int64_t selectedPage;
    Calls expected;
};

// Pages hold 16 steps here, so the first argument is selectedPage * 16 and the second is what is
// left of the length, at most 16. With 20 steps, page 1 starts at step 16 and has 20 - 16 = 4
// steps. Page 2 would start at 32, past the end, so no call is made.
const PageCommandCase pageCommandCases[] = {
    {"2 bars of 4/4, second page", true, 32, 2, 1, {"copyManualPatternPage(16, 16)", "pasteManualPatternPage(16, 16)"}},
    {"20 steps, second page", false, 20, 1, 1, {"copyManualPatternPage(16, 4)", "pasteManualPatternPage(16, 4)"}},
    {"one page only", true, 16, 1, 0, {"copyManualPatternPage(0, 16)", "pasteManualPatternPage(0, 16)"}},
    {"a selected page past the pages", false, 20, 1, 2, {}},
    {"a negative selected page", false, 20, 1, -1, {}},
};

TEST(TWManualModeMoreMenuPresenter, pageCommandsNameTheSelectedPagesSteps) {
    for (const auto& c : pageCommandCases) {
        // A new fixture for each case keeps the call log of one case out of the next.
        MenuFixture fixture;
        fixture.storeUsed(true, c.isBars, c.steps, c.bars);
        fixture.pageOverview->selectedPage.set(c.selectedPage);
        fixture.presenter->copyPage();
        fixture.presenter->pastePage();
        EXPECT_EQ(fixture.host->calls(), c.expected) << c.name;
    }
}

// Page 7 does not exist in 20 steps, and a page command would send nothing for it. The
// whole-pattern commands carry no page and must still arrive, in the order they were given.
TEST(TWManualModeMoreMenuPresenter, patternCommandsWorkWhateverPageIsSelected) {
    MenuFixture fixture;
    fixture.storeUsed(true, false, 20, 1);
    fixture.pageOverview->selectedPage.set(7);
    fixture.presenter->copyPattern();
    fixture.presenter->pastePattern();
    fixture.presenter->reset();
    EXPECT_EQ(fixture.host->calls(), (Calls{"copyManualPattern", "pasteManualPattern", "resetManualPattern"}));
}

TEST(TWManualModeMoreMenuPresenter, pageCommandsReadTheLengthAfresh) {
    MenuFixture fixture;
    fixture.storeUsed(true, false, 20, 1);
    fixture.pageOverview->selectedPage.set(1);
    // Only the stored count changes, and the test triggers no refresh afterwards. The second page
    // grows from 4 steps to 30 - 16 = 14, so the presenter has to work out the page when the
    // command runs instead of keeping an earlier result.
    fixture.host->store(id(Common::manualModeStepsCount), 30);
    fixture.presenter->copyPage();
    EXPECT_EQ(fixture.host->calls(), Calls{"copyManualPatternPage(16, 14)"});
}

TEST(TWManualModeMoreMenuInteractor, pasteFlagsFollowTheHostsClipboardWithoutARebuild) {
    MenuFixture fixture;
    fixture.storeUsed(true, true, 32, 2);
    // This one update takes the starting flags from the host. The test calls no other, so later
    // changes can only come in through the host's announcement.
    fixture.interactor->update();
    EXPECT_FALSE(fixture.viewModel->canPastePattern.get());
    EXPECT_FALSE(fixture.viewModel->canPastePage.get());

    // Copying the whole pattern enables only its own paste; the page flag stays off until a page
    // is copied.
    fixture.presenter->copyPattern();
    EXPECT_TRUE(fixture.viewModel->canPastePattern.get()) << "the host announced its clipboard";
    EXPECT_FALSE(fixture.viewModel->canPastePage.get());
    fixture.presenter->copyPage();
    EXPECT_TRUE(fixture.viewModel->canPastePage.get());

    // The host can no longer paste, but the view model still holds true. The last check can
    // therefore tell whether anyone handled the announcement.
    fixture.host->setCanPaste(false, false);
    // The weak pointer shows that reset() drops the last owner. If the host's registration or a
    // callback held the interactor strongly, it would live on and turn the flag off below.
    std::weak_ptr<TWManualModeMoreMenuInteractor> gone = fixture.interactor;
    fixture.interactor.reset();
    EXPECT_TRUE(gone.expired());
    fixture.host->sendManualPatternPasteboardDidChange();
    EXPECT_TRUE(fixture.viewModel->canPastePattern.get()) << "an interactor that is gone updates nothing";
}

TEST(TWManualModeMoreMenuPresenter, copyAndPasteAPageThroughTheHostsClipboard) {
    MenuFixture fixture;
    fixture.storeUsed(true, true, 32, 2);
    // The kick is stored with all 64 characters and the snare with only its first 16, so the paste
    // also meets a lane that ends before the target page.
    fixture.host->store("Lane.kick", std::string("x...x...x...x...") + std::string(48, '.'));
    fixture.host->store("Lane.snare", std::string("....x.......x..."));
    fixture.presenter->copyPage();
    // The copy used the initial page 0; selecting page 1 makes the paste land at step 16. Clearing
    // the log leaves only the paste to compare.
    fixture.pageOverview->selectedPage.set(1);
    fixture.host->clearCalls();
    fixture.presenter->pastePage();
    EXPECT_EQ(fixture.host->calls(), Calls{"pasteManualPatternPage(16, 16)"});
    // Steps 0 to 15 appear again at 16 to 31 and the rest stays off. The snare becomes 16 + 16 +
    // 32 = 64 characters, its missing end filled with dots.
    EXPECT_EQ(fixture.manual->pattern("Lane.kick"), std::string("x...x...x...x...x...x...x...x...") + std::string(32, '.'));
    EXPECT_EQ(fixture.manual->pattern("Lane.snare"), std::string("....x.......x.......x.......x...") + std::string(32, '.'));

    // The reset between copy and paste shows that the clipboard keeps its own content: the lane
    // reads 64 dots before the paste brings its steps back.
    fixture.presenter->copyPattern();
    fixture.presenter->reset();
    EXPECT_EQ(fixture.manual->pattern("Lane.kick"), std::string(64, '.'));
    fixture.presenter->pastePattern();
    EXPECT_EQ(fixture.manual->pattern("Lane.kick"), std::string("x...x...x...x...x...x...x...x...") + std::string(32, '.'));
}

// Takes the presenter's place so that the view can be tested without a host. The names are kept in
// call order.
struct ActionSpy final : TWManualModeMoreMenuActions {
    std::vector<std::string> log;
    void copyPattern() override { log.push_back("copyPattern"); }
    void pastePattern() override { log.push_back("pastePattern"); }
    void copyPage() override { log.push_back("copyPage"); }
    void pastePage() override { log.push_back("pastePage"); }
    void reset() override { log.push_back("reset"); }
};

// The enabled list is in menu order, so canPastePattern decides index 1 and canPastePage index 3.
// The copies and the reset stay enabled in all three cases.
struct EntryCase {
    bool canPastePattern;
    bool canPastePage;
    std::vector<bool> enabled;
};

TEST(TWManualModeMoreMenuView, listsTheFiveCommandsWithPasteDimmedWhileNothingCanBePasted) {
    const std::vector<std::string> titles{"Copy Pattern", "Paste Pattern", "Copy Page", "Paste Page", "Reset"};
    const std::vector<std::string> help{"BDE_101_ManualPatternCopy", "BDE_102_ManualPatternPaste", "BDE_108_ManualPageCopy",
                                        "BDE_109_ManualPagePaste", "BDE_103_ManualPatternReset"};
    for (const auto& c : {EntryCase{false, false, {true, false, true, false, true}},
                          EntryCase{true, false, {true, true, true, false, true}},
                          EntryCase{false, true, {true, false, true, true, true}}}) {
        auto spy = std::make_shared<ActionSpy>();
        auto viewModel = TWManualModeMoreMenuViewModel::make();
        viewModel->canPastePattern.set(c.canPastePattern);
        viewModel->canPastePage.set(c.canPastePage);
        ui::ViewHost host(TWManualModeMoreMenuView{viewModel, spy}, {400, 400});
        const auto menu = t::findByType<ui::Menu>(host);
        ASSERT_TRUE(t::openMenu(host, menu));
        const auto entries = t::menuEntries(host, menu);
        // A wrong count has to stop the test here, because the loop uses the same index for titles
        // and help.
        ASSERT_EQ(entries.size(), titles.size());
        std::vector<bool> enabled;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(t::text(entries[i]), titles[i]);
            EXPECT_EQ(t::helpIdentifier(entries[i]), help[i]) << titles[i];
            enabled.push_back(t::isEnabled(entries[i]));
        }
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(entries.back()->as<ui::Button>()->role, ui::ButtonRole::destructive);
        EXPECT_EQ(t::findAllByType<ui::Divider>(host).size(), 2u);
    }
}

TEST(TWManualModeMoreMenuView, eachEntryCallsItsCommandAndAPasteFollowsTheModel) {
    auto spy = std::make_shared<ActionSpy>();
    auto viewModel = TWManualModeMoreMenuViewModel::make();
    ui::ViewHost host(TWManualModeMoreMenuView{viewModel, spy}, {400, 400});
    const auto menu = t::findByType<ui::Menu>(host);
    // The menu is opened and its entries are fetched again for each tap, so no tap relies on nodes
    // from before host.update(). Both paste flags are still false, which is why indexes 1 and 3
    // leave nothing in the log.
    for (std::size_t index : {0u, 1u, 2u, 3u, 4u}) {
        ASSERT_TRUE(t::openMenu(host, menu));
        t::tap(host, t::menuEntries(host, menu)[index]);
        host.update();
    }
    EXPECT_EQ(spy->log, (std::vector<std::string>{"copyPattern", "copyPage", "reset"})) << "dimmed pastes do nothing";

    // The same entry that did nothing above now reaches the spy. The host is updated between
    // setting the flag and opening the menu, so that the entry is built from the new value.
    viewModel->canPastePattern.set(true);
    host.update();
    ASSERT_TRUE(t::openMenu(host, menu));
    t::tap(host, t::menuEntries(host, menu)[1]);
    EXPECT_EQ(spy->log.back(), "pastePattern");
}

} // namespace
} // namespace manual_pattern_test

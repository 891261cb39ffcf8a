/*
 * Checks both directions of the picker popover's interactor. From host to view model, update() or
 * an announced region selection copies the current character and its category into the two
 * selections. From user to host, selectCharacter() first asks the host to prepare, and the change
 * itself runs in a completion that the host may call at once, later, repeatedly or from several
 * threads. The sample host logs the calls it receives, so most expectations compare that log with
 * an exact sequence. The selections move on the host's announcement, not on the choice.
 */
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "host/SampleCatalogue.hpp"
#include "shell/TWCharacterPickerPopoverInteractor.hpp"

namespace {

using namespace ZRTonewrightUI;
using sample_host::SampleDatasource;
namespace catalogue = sample_host::SampleCatalogue;
using Calls = std::vector<std::string>;
using Selection = std::optional<std::string>;

// Starts with the big room kit selected and its category, the drummers, shown. The members are
// built in declaration order, host and view model before the interactor that takes them, and the
// constructor body runs after all three.
struct PickerFixture {
    PickerFixture() {
        catalogue::install(*host);
        host->setCurrentCharacter(catalogue::character(catalogue::bigRoomKit));
        interactor->update();
        // Empties the log last, so that a test sees just the calls its own steps cause.
        host->clearCalls();
    }
    Selection character() const { return viewModel->selectedCharacterIdentifier.get(); }
    Selection category() const { return viewModel->selectedCategoryIdentifier.get(); }

    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    std::shared_ptr<TWCharacterPickerPopoverViewModel> viewModel = TWCharacterPickerPopoverViewModel::make();
    std::shared_ptr<TWCharacterPickerPopoverInteractor> interactor = TWCharacterPickerPopoverInteractor::make(host, viewModel);
};

TEST(TWCharacterPickerPopoverInteractor, ReadsNothingUntilUpdated) {
    auto host = std::make_shared<SampleDatasource>();
    catalogue::install(*host);
    host->setCurrentCharacter(catalogue::character(catalogue::brooklyn));
    auto viewModel = TWCharacterPickerPopoverViewModel::make();
    auto interactor = TWCharacterPickerPopoverInteractor::make(host, viewModel);
    // The host already has a current character here, so an empty selection shows that creating the
    // interactor does not read it.
    EXPECT_EQ(viewModel->selectedCharacterIdentifier.get(), std::nullopt);
    EXPECT_EQ(viewModel->selectedCategoryIdentifier.get(), std::nullopt);
    interactor->update();
    EXPECT_EQ(viewModel->selectedCharacterIdentifier.get(), Selection(catalogue::brooklyn));
    EXPECT_EQ(viewModel->selectedCategoryIdentifier.get(), Selection(catalogue::drummerCategory));
}

TEST(TWCharacterPickerPopoverInteractor, SelectsTheCurrentCharacterAndItsCategory) {
    // Without a current character the interactor still looks up a category, using the empty
    // identifier. The selected character is then "" and not nullopt, and the category is whatever
    // the host answers for "": nothing in the third row, the keyboards in the fourth.
    const struct {
        const char* name;
        std::optional<Character> current;
        std::optional<std::string> categoryOfEmpty; // what the host answers for the empty identifier
        Selection character;
        Selection category;
    } rows[] = {
        {"InTheCatalogue", catalogue::character(catalogue::motown), std::nullopt, catalogue::motown, catalogue::bassCategory},
        {"NotInTheCatalogue", Character{"Unknown", "Unknown", CharacterType::electricBass, ""}, std::nullopt, "Unknown", std::nullopt},
        {"NoCharacterIsTheEmptyIdentifier", std::nullopt, std::nullopt, "", std::nullopt},
        {"NoCharacterTakesTheHostsAnswer", std::nullopt, catalogue::keyboardCategory, "", catalogue::keyboardCategory},
    };
    for (const auto& r : rows) {
        // A new fixture for each row keeps the category registered for "" in the last row from
        // reaching any other.
        PickerFixture f;
        if (r.categoryOfEmpty) f.host->setCategoryOfCharacter("", *r.categoryOfEmpty);
        f.host->setCurrentCharacter(r.current);
        f.host->sendRegionSelectionDidChange();
        EXPECT_EQ(f.character(), r.character) << r.name;
        EXPECT_EQ(f.category(), r.category) << r.name;
    }
}

TEST(TWCharacterPickerPopoverInteractor, EveryRegionSelectionResetsTheChosenCategory) {
    PickerFixture f;
    // Stands in for the user browsing to another category. The current character is unchanged, yet
    // the next announcement brings its own category back.
    f.viewModel->selectedCategoryIdentifier.set(std::string(catalogue::keyboardCategory));
    f.host->sendRegionSelectionDidChange();
    EXPECT_EQ(f.category(), Selection(catalogue::drummerCategory));
}

TEST(TWCharacterPickerPopoverInteractor, ChangesThroughTheHostsThreeSteps) {
    // The order of the questions is the point. The kit flag is looked at first, and when it is set
    // the host is never asked whether it handles the change, whatever it would answer. Otherwise
    // the host is asked, and changeCharacter follows only if it declines.
    const struct {
        const char* name;
        bool keepsKit;
        bool hostHandles;
        Calls calls;
    } rows[] = {
        {"KeepingTheKit", true, false, {"prepareCharacterChange", "changeCharacterKeepingKit(Motown Bass)"}},
        {"KeepingTheKitAsksNothingElse", true, true, {"prepareCharacterChange", "changeCharacterKeepingKit(Motown Bass)"}},
        {"HostTakesItOver", false, true, {"prepareCharacterChange", "handlesCharacterChange(Motown Bass)"}},
        {"Otherwise", false, false,
         {"prepareCharacterChange", "handlesCharacterChange(Motown Bass)", "changeCharacter(Motown Bass)"}},
    };
    for (const auto& r : rows) {
        PickerFixture f;
        f.host->setKeepsKitOnCharacterChange(r.keepsKit);
        f.host->setHandlesCharacterChange(r.hostHandles);
        f.host->clearCalls();
        f.interactor->selectCharacter(catalogue::motown);
        EXPECT_EQ(f.host->calls(), r.calls) << r.name;
    }
}

TEST(TWCharacterPickerPopoverInteractor, WaitsForTheHostAndReadsTheKitFlagWhenItMayGoOn) {
    PickerFixture f;
    f.host->setCompletesCharacterChangeAtOnce(false);
    f.interactor->selectCharacter(catalogue::motown);
    // The host holds the completion back, so the log stops after the preparation.
    EXPECT_EQ(f.host->calls(), Calls{"prepareCharacterChange"});
    f.host->setKeepsKitOnCharacterChange(true); // flipped after the choice
    f.host->clearCalls();
    f.host->runPendingCharacterChange();
    // Had the flag been read at the time of the choice, when it was still off, the log would show
    // handlesCharacterChange here instead.
    EXPECT_EQ(f.host->calls(), Calls{"changeCharacterKeepingKit(Motown Bass)"});
}

TEST(TWCharacterPickerPopoverInteractor, ACompletionAfterThePopoverClosedDoesNothing) {
    PickerFixture f;
    f.host->setCompletesCharacterChangeAtOnce(false);
    f.interactor->selectCharacter(catalogue::motown);
    // The host still holds the completion when its interactor goes away, so running it must cope
    // with an owner that no longer exists.
    f.interactor.reset();
    f.host->clearCalls();
    f.host->runPendingCharacterChange();
    EXPECT_EQ(f.host->calls(), Calls{});
}

TEST(TWCharacterPickerPopoverInteractor, ACompletionRunAgainChangesNoMore) {
    PickerFixture f;
    f.host->setCompletesCharacterChangeAtOnce(false);
    f.interactor->selectCharacter(catalogue::motown);
    f.interactor->selectCharacter(catalogue::brooklyn);
    // Two choices are pending together, and the second does not replace the first: both
    // completions remain and run in the order of the choices.
    auto completions = f.host->takePendingCharacterChanges();
    ASSERT_EQ(completions.size(), 2u);
    f.host->clearCalls();
    // Four runs in all, but four log entries instead of eight: the first round makes two calls per
    // choice and the second round makes none. The limit belongs to each choice, since running
    // Motown's completion does not use up Brooklyn's.
    for (int round = 0; round < 2; ++round) {
        for (const auto& completion : completions) completion();
    }
    EXPECT_EQ(f.host->calls(), (Calls{"handlesCharacterChange(Motown Bass)", "changeCharacter(Motown Bass)",
                                      "handlesCharacterChange(Brooklyn)", "changeCharacter(Brooklyn)"}))
        << "each choice changes once";
}

TEST(TWCharacterPickerPopoverInteractor, ACompletionRunFromTwoThreadsAtOnceChangesOnce) {
    // A race shows up on some interleavings only, so the case is repeated 50 times with fresh
    // objects.
    for (int attempt = 0; attempt < 50; ++attempt) {
        PickerFixture f;
        f.host->setCompletesCharacterChangeAtOnce(false);
        f.host->setAnnouncementMode(sample_host::AnnouncementMode::dropped);
        f.interactor->selectCharacter(catalogue::motown);
        auto completions = f.host->takePendingCharacterChanges();
        // Has to come before the threads start: a failed ASSERT returns from the test, and leaving
        // with a joinable std::thread would end the whole program.
        ASSERT_EQ(completions.size(), 1u);
        f.host->clearCalls();
        // std::thread copies the callable it is given, so the two threads run separate copies. A
        // once-only mark stored inside the copy would not stop the other; it has to be shared and
        // tested atomically.
        std::thread first(completions[0]);
        std::thread second(completions[0]);
        first.join();
        second.join();
        ASSERT_EQ(f.host->calls(), (Calls{"handlesCharacterChange(Motown Bass)", "changeCharacter(Motown Bass)"}));
    }
}

TEST(TWCharacterPickerPopoverInteractor, TheSelectionFollowsTheHostNotTheChoice) {
    PickerFixture f;
    // Deferring the announcement opens a gap between the change in the host and the news of it, in
    // which the old selection can be observed.
    f.host->setAnnouncementMode(sample_host::AnnouncementMode::deferred);
    f.interactor->selectCharacter(catalogue::motown);
    EXPECT_EQ(f.character(), Selection(catalogue::bigRoomKit)) << "nothing moves before the host announces";
    EXPECT_EQ(f.category(), Selection(catalogue::drummerCategory));
    f.host->flushAnnouncements();
    EXPECT_EQ(f.character(), Selection(catalogue::motown));
    EXPECT_EQ(f.category(), Selection(catalogue::bassCategory));
}

TEST(TWCharacterPickerPopoverInteractor, ReleasingItEndsItsSubscription) {
    PickerFixture f;
    // A weak pointer watches without owning. If the host's subscription held the interactor
    // strongly, resetting the fixture's pointer would not expire it.
    const std::weak_ptr<TWCharacterPickerPopoverInteractor> weak = f.interactor;
    f.interactor.reset();
    EXPECT_TRUE(weak.expired()) << "nothing but its owner holds it";
    f.host->setCurrentCharacter(catalogue::character(catalogue::motown));
    f.host->sendRegionSelectionDidChange();
    EXPECT_EQ(f.character(), Selection(catalogue::bigRoomKit));
}

} // namespace

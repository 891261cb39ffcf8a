/*
 * Checks how the root editor interactor turns the host's character type into the published pair of
 * factories. An update, called directly or set off by a region selection event, makes a pair for
 * the current kind, refreshes all values while the old pair is still published, and then publishes
 * the new one. Kinds without an editor publish no pair. The tests tell pairs apart by the identity
 * of their editor factory, and the dispatcher's log shows when a refresh ran.
 */
#include <gtest/gtest.h>

#include "shell/CharacterFactoriesTestSupport.hpp"
#include "shell/TWRootEditorViewInteractor.hpp"

namespace {

using namespace shell_test;
using F = TWCurrentCharacterFactories;

// SwitchFixture comes first in the base list and supplies the host, the factory factory and the
// dispatcher. Bases are constructed before members, so these are ready when the interactor below
// is made.
struct RootEditorFixture : SwitchFixture, ::testing::Test {
    std::shared_ptr<TWRootEditorViewModel> viewModel = TWRootEditorViewModel::make();
    std::shared_ptr<TWRootEditorViewInteractor> interactor =
        TWRootEditorViewInteractor::make(viewModel, host, factoryFactory);

    const std::optional<F>& current() const { return viewModel->currentCharacterFactories.get(); }
    // Gives a type-free handle for comparing pairs of any kind, or null when there is none. The
    // handle shares ownership, so holding on to it keeps the editor factory alive.
    std::shared_ptr<void> currentEditor() const { return current() ? editorFactoryOf(*current()) : nullptr; }
};

template <class Case>
bool holds(const std::optional<F>& value) {
    // The presence check has to come first, because is<Case>() may only be asked of a pair that
    // exists.
    return value && value->is<Case>();
}

TEST_F(RootEditorFixture, EachKindPublishesItsCase) {
    const struct {
        int kind;
        std::function<bool(const std::optional<F>&)> expected;
    } cases[] = {
        {0, [](const auto& v) { return !v.has_value(); }},  {1, [](const auto& v) { return !v.has_value(); }},
        {2, [](const auto& v) { return !v.has_value(); }},  {3, [](const auto& v) { return !v.has_value(); }},
        {4, holds<F::acousticDrummer>},                     {5, holds<F::electronicDrummer>},
        {6, holds<F::electricBass>},                        {7, holds<F::acousticPiano>},
        {8, holds<F::padPlayer>},                           {9, holds<F::percussion>},
        {10, holds<F::synthStepBass>},                      {11, holds<F::synthSubBass>},
        {12, holds<F::synthChordStabs>},                    {13, holds<F::synthModulatedPad>},
        {14, holds<F::synthModulatedPad>},                  {255, holds<F::synthModulatedPad>},
        {0, [](const auto& v) { return !v.has_value(); }},
    };
    // One interactor goes through all rows. The closing row repeats kind 0 to show that a pair
    // already published is cleared again, not merely absent at the start.
    for (const auto& c : cases) {
        host->setCharacterType(kind(c.kind));
        host->sendRegionSelectionDidChange();
        EXPECT_TRUE(c.expected(current())) << c.kind;
    }
}

TEST_F(RootEditorFixture, HoldsNoPairUntilTheFirstUpdate) {
    host->setCharacterType(kind(4));
    auto fresh = TWRootEditorViewModel::make();
    auto made = TWRootEditorViewInteractor::make(fresh, host, factoryFactory);
    EXPECT_FALSE(fresh->currentCharacterFactories.get().has_value());
    // Making the interactor neither publishes a pair nor starts a refresh; both wait for update().
    EXPECT_EQ(dispatcher->log, Calls{});
    made->update();
    EXPECT_TRUE(holds<F::acousticDrummer>(fresh->currentCharacterFactories.get()));
}

TEST_F(RootEditorFixture, EveryUpdatePublishesAlsoNoneOverNoneAndTheSameKindRebuilt) {
    ChangeCounter notices(*viewModel);
    host->setCharacterType(kind(2));
    interactor->update();
    interactor->update();
    // Two updates with no pair before or after still count as two notices, so observers cannot
    // take a notice as proof of a change.
    EXPECT_EQ(notices.count(), 2);

    // The same kind again: a new pair.
    host->setCharacterType(kind(10));
    host->sendRegionSelectionDidChange();
    // Both handles are kept until the comparison. Were the first released early, the second
    // factory could land at the same address and look equal.
    const auto first = currentEditor();
    host->sendRegionSelectionDidChange();
    const auto second = currentEditor();
    // The two events add one notice each to the two from above.
    EXPECT_EQ(notices.count(), 4);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
}

TEST_F(RootEditorFixture, TheNewPairIsRefreshedBeforeItIsPublishedAndThePreviousOneOnceMore) {
    host->setCharacterType(kind(8));
    interactor->update();
    // Must be weak: a shared handle would keep the previous pair alive and defeat the expiry check
    // at the end.
    const std::weak_ptr<void> previous = currentEditor();
    const auto& intensity = TWCharacterCommonParameterIDs::padPlayer().intensity;
    // Held on its own, so the old slider's value can still be read after its pair has been let go.
    const auto previousIntensity = commonFactoryOf(*current())->intensitySliderViewModel();

    // What the view model holds while the request's refresh runs.
    std::vector<std::shared_ptr<void>> heldAtRefresh;
    // Runs when the refresh reaches the dispatcher's registered observers and notes which pair is
    // published at that instant.
    auto spy = std::make_shared<AllValuesSpy>(
        [this, &heldAtRefresh] { heldAtRefresh.push_back(currentEditor()); });
    dispatcher->register_(spy);
    // Drops what the first update logged, so the later check on the log sees only this switch.
    dispatcher->log.clear();

    host->store(intensity, 0.5); // no announcement: only the refresh carries it
    host->setCharacterType(kind(6));
    host->sendRegionSelectionDidChange();

    ASSERT_EQ(heldAtRefresh.size(), 1u);
    // The old pair was still in place during the refresh, so publishing comes after it.
    EXPECT_EQ(heldAtRefresh[0], previous.lock());
    // The recorded handle owns the previous editor factory and has to go before the expiry check.
    heldAtRefresh.clear();
    // The value was stored without an announcement, so the old slider can show 0.5 only because it
    // took part in the refresh.
    EXPECT_EQ(previousIntensity->value.get(), 0.5);
    EXPECT_EQ(dispatcher->log.back(), "allValues");
    EXPECT_TRUE(holds<F::electricBass>(current()));
    // The new pair already reads 0.5 as well, without any further event after it was published.
    EXPECT_EQ(commonFactoryOf(*current())->intensitySliderViewModel()->value.get(), 0.5);
    // Published, the previous pair is let go.
    EXPECT_TRUE(previous.expired());
}

TEST_F(RootEditorFixture, AnEventAfterTheInteractorIsReleasedDoesNothing) {
    host->setCharacterType(kind(10));
    interactor->update();
    const auto before = currentEditor();
    dispatcher->log.clear();
    // Drops the fixture's reference before the next event. Kind 4 would otherwise replace the step
    // bass pair and log a refresh.
    interactor.reset();
    host->setCharacterType(kind(4));
    host->sendRegionSelectionDidChange();
    EXPECT_EQ(currentEditor(), before);
    EXPECT_TRUE(holds<F::synthStepBass>(current()));
    EXPECT_EQ(dispatcher->log, Calls{});
}

} // namespace

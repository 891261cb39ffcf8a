/*
 * Checks the whole manual page as the factory builds it: its page objects, lanes and view models,
 * and when they are replaced. PageFixture owns the sample host and the factory, and counts the
 * pages installed after the first one. Host events reach the coordinator, which for some of them
 * builds a new set of objects and hands it to the view model that stays in place. Tests on
 * rebuilding therefore copy pointers into the old page first and read the new page through
 * objects() afterwards.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ManualPatternTestSupport.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"

namespace manual_pattern_test {
namespace {

namespace t = ui::testing;
using State = TWManualModeDatasourceState;

const std::vector<std::string> kitLanes{"Lane.kick", "Lane.snare"};

struct MuteSpy final : TWGenericToggleInteractorActions {
    int toggles = 0;
    void switchOn() override {}
    void switchOff() override {}
    void toggle() override { ++toggles; }
};

// The name serves twice: "kick" gives the switch parameter "Lane.kickOn" and the second part of
// the glyph. The spy is shared, so several lanes can report to the same one.
TWManualModeLaneObject laneObject(const std::string& name, const std::shared_ptr<MuteSpy>& spy) {
    return TWManualModeLaneObject{"Lane." + name + "On", TWGlyphToggleViewModel::make({"speaker", name}, true), spy};
}

// The sample host, a manual page over it, and a count of the pages it installed.
struct PageFixture {
    explicit PageFixture(std::vector<std::string> lanes = kitLanes, std::vector<TWManualModeLaneObject> laneObjects = {})
        : lanes(std::move(lanes)), laneObjects(std::move(laneObjects)) {}
    // Makes every test with this fixture also check for edit faults, including tests that never
    // mention them. The destructor's body runs before the members are destroyed, so the host can
    // still be asked.
    ~PageFixture() { EXPECT_EQ(host->editFaults(), Calls{}); }
    // The subscription made in make() captures this, so a copy would leave the counter tied to the
    // original object.
    PageFixture(const PageFixture&) = delete;
    PageFixture& operator=(const PageFixture&) = delete;

    // Storing the signature is what turns the region from first use into a used one; the other
    // four values alone would not.
    void storeUsed(bool enabled, bool isBars, std::int64_t steps, std::int64_t bars,
                   TWTimeSignature stored = TWTimeSignature{4, 4}) {
        host->store(id(Common::manualModeEnabled), enabled);
        host->store(id(Common::manualModeIsBars), isBars);
        host->store(id(Common::manualModeStepsCount), steps);
        host->store(id(Common::manualModeBarsCount), bars);
        host->store(id(Common::manualModeNominator), stored.numerator);
        host->store(id(Common::manualModeDenominator), stored.denominator);
    }

    TWManualModeFactory& make() {
        factory.emplace(host, lanes, laneObjects);
        // Subscribed after the factory has built its first page, so builds counts replacements
        // only and starts at 0.
        pageChanges = factory->manualModeViewModel()->objectDidChange().sink([this] { ++builds; });
        return *factory;
    }
    // Looks the objects up anew on each call. A rebuild replaces them, so a reference taken
    // earlier must not be used afterwards.
    const TWManualModeObjects& objects() { return *factory->manualModeCoordinator()->objects(); }

    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    std::vector<std::string> lanes;
    std::vector<TWManualModeLaneObject> laneObjects;
    std::optional<TWManualModeFactory> factory;
    // Declared after the factory and the host, and so destroyed before them: the counter stops
    // listening while the graph is taken down.
    rx::AnyCancellable pageChanges;
    int builds = 0;
};

struct PagesCase {
    const char* name;
    std::optional<TWTimeSignature> signature;
    bool used;
    bool isBars;
    std::int64_t steps;
    std::int64_t bars;
    // Lanes on each page object.
    std::vector<std::size_t> lanesPerPage;
    // The page count the overview shows buttons for (while manual mode is on).
    std::int64_t pageButtons;
};

// With a length in bars, the page objects cover the longest pattern and those past the current
// length have no lanes: two bars of 4/4 give {2, 2, 0, 0}. With a length in steps there is one
// object per shown page, so 20 steps give two. Bars without a host signature are read as their 40
// steps, which makes pages of 16, 16 and 8.
const PagesCase pagesCases[] = {
    {"first use under 4/4", TWTimeSignature{4, 4}, false, false, 0, 0, {2, 2, 2, 2}, 4},
    {"two bars of 4/4: the longest pattern's pages, two with lanes", TWTimeSignature{4, 4}, true, true, 32, 2,
     {2, 2, 0, 0}, 2},
    {"three bars of 3/4", TWTimeSignature{3, 4}, true, true, 36, 3, {2, 2, 2, 0}, 3},
    {"20 steps: one page per display page", TWTimeSignature{4, 4}, true, false, 20, 1, {2, 2}, 2},
    {"64 steps", TWTimeSignature{4, 4}, true, false, 64, 4, {2, 2, 2, 2}, 4},
    {"a step count past the pattern stops at its end", TWTimeSignature{4, 4}, true, false, 90, 4, {2, 2, 2, 2}, 4},
    {"no steps", TWTimeSignature{4, 4}, true, false, 0, 1, {}, 0},
    {"20 steps without a host signature still have their lanes", std::nullopt, true, false, 20, 1, {2, 2}, 2},
    {"bars without a host signature fall back to the steps", std::nullopt, true, true, 40, 3, {2, 2, 2}, 3},
};

TEST(TWManualModeFactory, buildsThePagesOfTheHostsLengthAtOnce) {
    for (const auto& c : pagesCases) {
        PageFixture fixture;
        fixture.host->setTimeSignature(c.signature);
        if (c.used) fixture.storeUsed(true, c.isBars, c.steps, c.bars, c.signature.value_or(TWTimeSignature{4, 4}));
        fixture.make();
        std::vector<std::size_t> lanes;
        for (const auto& page : fixture.objects().pageObjects) lanes.push_back(page.lanes.size());
        EXPECT_EQ(lanes, c.lanesPerPage) << c.name;
        EXPECT_EQ(fixture.objects().pageOverview.pageOverviewViewModel->numberOfPages.get(), c.pageButtons) << c.name;
        EXPECT_EQ(fixture.builds, 0) << "the page is there before anyone observes it: " << c.name;
        EXPECT_TRUE(fixture.factory->manualModeViewModel()->view.get()) << c.name;
        EXPECT_EQ(fixture.host->calls(), Calls{}) << "building reads only: " << c.name;
    }
}

// No event is sent after make(), so each value below must have been read while the page was being
// built.
TEST(TWManualModeFactory, fillsEveryModelFromTheHostWithinTheBuild) {
    PageFixture fixture;
    fixture.storeUsed(true, false, 20, 1);
    // Twenty characters for twenty steps. Positions 16 to 19 are "x..x" and land on the second
    // page as its steps 0 to 3.
    fixture.host->store("Lane.kick", std::string("x...............x..x"));
    fixture.host->store("Lane.snare", std::string("....x"));
    fixture.host->setCanPaste(true, false);
    fixture.make();
    const auto& objects = fixture.objects();
    const auto steps = [&](std::size_t page, std::size_t lane) { return objects.pageObjects[page].lanes[lane].first.laneViewModel->steps.get(); };
    EXPECT_EQ(steps(0, 0), (std::vector<bool>{true, false, false, false, false, false, false, false, false, false, false, false,
                                              false, false, false, false}));
    EXPECT_EQ(steps(1, 0), (std::vector<bool>{true, false, false, true}));
    // The stored snare text has only five characters, fewer than the page has steps, and its last
    // one still has to be found at index 4.
    EXPECT_EQ(steps(0, 1)[4], true);
    EXPECT_EQ(objects.editorViewModel->manualModeState.get(), TWManualModeState::enabled);
    EXPECT_EQ(objects.pageOverview.patternLengthMenuPickerViewModel->selectedTag.get(), TWManualModeMenuPickerTag::stepCount(20));
    EXPECT_TRUE(objects.moreMenuViewModel->canPastePattern.get());
    EXPECT_FALSE(objects.moreMenuViewModel->canPastePage.get());
}

TEST(TWManualModeFactory, pairsLanesWithLaneObjectsByPosition) {
    auto spy = std::make_shared<MuteSpy>();
    // Three lane parameters meet two lane objects, so the hat is left without a partner. Pairing
    // goes by position, and the names are not compared.
    PageFixture fixture({"Lane.kick", "Lane.snare", "Lane.hat"}, {laneObject("kick", spy), laneObject("snare", spy)});
    fixture.storeUsed(true, true, 16, 1);
    fixture.host->store("Lane.snareOn", false);
    fixture.make();
    const auto& lanes = fixture.objects().pageObjects[0].lanes;
    ASSERT_EQ(lanes.size(), 3u);
    EXPECT_EQ(lanes[0].second->isEnabledParameterID, "Lane.kickOn");
    EXPECT_EQ(lanes[1].second->isEnabledParameterID, "Lane.snareOn");
    EXPECT_FALSE(lanes[2].second);
    EXPECT_FALSE(lanes[1].first.laneViewModel->isEnabled.get()) << "the lane reads its voice's switch";
    // Without a lane object there is no switch to read, and the lane counts as enabled.
    EXPECT_TRUE(lanes[2].first.laneViewModel->isEnabled.get());

    ui::ViewHost view(TWManualModeContainerView{fixture.factory->manualModeViewModel()}, {1100, 424});
    EXPECT_EQ(t::findAllByIdentifier(view.root(), "row_3").size(), 1u);
    EXPECT_EQ(t::findAllByIdentifier(view.root(), "icon").size(), 2u) << "the mute buttons, not the extra lane";
    const auto hatLane = t::find(t::findByIdentifier(view, "row_3"), [](const ui::Node& node) {
        return node.modifier<ui::AccessibilityLabel>() != nullptr;
    });
    EXPECT_EQ(t::accessibility(hatLane).label, " Steps") << "the lane without object shows the empty glyph";
}

TEST(TWManualModeFactory, aPageWithoutLaneParametersHasNoLanes) {
    PageFixture fixture({}, {});
    fixture.storeUsed(true, true, 32, 2);
    fixture.make();
    // The number of page objects follows from the length and not from the lanes, so all four are
    // there even with nothing to put on them.
    ASSERT_EQ(fixture.objects().pageObjects.size(), 4u);
    for (const auto& page : fixture.objects().pageObjects) EXPECT_TRUE(page.lanes.empty());
}

struct TriggerCase {
    const char* name;
    std::function<void(SampleDatasource&)> event;
    int builds;
};

// Rebuilds are counted per announced parameter and not per call, so a batch with the length mode
// and the step count gives 2. The bar count causes none by itself; when a length in bars is chosen
// through the data source, the same batch carries the step count and the mode. Selecting the same
// region again does rebuild, since its contents may differ even if its length does not.
TEST(TWManualModeFactory, rebuildsOnlyForRegionContextLengthModeAndStepCount) {
    const TriggerCase cases[] = {
        {"enabled flag", [](SampleDatasource& host) { host.change(id(Common::manualModeEnabled), false); }, 0},
        {"bar count alone", [](SampleDatasource& host) { host.change(id(Common::manualModeBarsCount), 3); }, 0},
        {"lane pattern", [](SampleDatasource& host) { host.change("Lane.kick", std::string("x")); }, 0},
        {"some other parameter", [](SampleDatasource& host) { host.change("Common.swing", 0.5); }, 0},
        {"length mode", [](SampleDatasource& host) { host.change(id(Common::manualModeIsBars), false); }, 1},
        {"step count", [](SampleDatasource& host) { host.change(id(Common::manualModeStepsCount), 20); }, 1},
        {"the same region again", [](SampleDatasource& host) { host.sendRegionSelectionDidChange(); }, 1},
        {"manual-mode context", [](SampleDatasource& host) { host.sendManualModeContextDidChange(); }, 1},
        {"one batch with mode and steps", [](SampleDatasource& host) {
             host.setValues({{id(Common::manualModeIsBars), false}, {id(Common::manualModeStepsCount), 24}});
         }, 2},
    };
    for (const auto& c : cases) {
        PageFixture fixture;
        fixture.storeUsed(true, true, 32, 2);
        fixture.make();
        // Holding the old model keeps its address taken, so a new model cannot end up at the same
        // place and pass for the old one.
        const auto before = fixture.objects().editorViewModel;
        c.event(*fixture.host);
        EXPECT_EQ(fixture.builds, c.builds) << c.name;
        EXPECT_EQ(fixture.objects().editorViewModel == before, c.builds == 0) << c.name;
    }
}

TEST(TWManualModeFactory, aRebuiltPageStartsOnItsFirstPageAndTheOldOneGoesQuiet) {
    PageFixture fixture;
    fixture.storeUsed(true, false, 48, 3);
    fixture.make();
    const auto oldOverview = fixture.objects().pageOverview.pageOverviewViewModel;
    const auto oldLane = fixture.objects().pageObjects[0].lanes[0].first.laneViewModel;
    // Held weakly, in contrast to the two view models above, because the test wants to see it
    // released.
    std::weak_ptr<TWManualModeLaneInteractor> oldInteractor = fixture.objects().pageObjects[0].lanes[0].first.laneInteractor;
    // Moves away from the first page so that the 0 expected after the rebuild is not just the
    // value it had all along.
    oldOverview->selectedPage.set(2);

    fixture.host->change(id(Common::manualModeStepsCount), 40);
    const auto& objects = fixture.objects();
    EXPECT_EQ(objects.pageOverview.pageOverviewViewModel->selectedPage.get(), 0);
    EXPECT_EQ(objects.pageObjects.size(), 3u);
    // 40 steps are split into 16, 16 and 8, so the third page is the short one.
    EXPECT_EQ(objects.pageObjects[2].lanes[0].first.laneViewModel->steps.get().size(), 8u);
    EXPECT_TRUE(oldInteractor.expired()) << "the previous graph is released";

    fixture.host->change("Lane.kick", std::string("x"));
    EXPECT_TRUE(objects.pageObjects[0].lanes[0].first.laneViewModel->steps.get()[0]);
    // The old model is still alive through the pointer taken above, so it could have changed if
    // something had kept updating it.
    EXPECT_FALSE(oldLane->steps.get()[0]) << "the old page's receivers are no longer told";
}

// The enabling batch makes the host rebuild the page twice while the tap still runs on the old one.
TEST(TWManualModeFactory, aStepTapOnFirstUseEnablesThenWritesThroughTheRebuilds) {
    PageFixture fixture;
    fixture.make();
    ui::ViewHost view(TWManualModeContainerView{fixture.factory->manualModeViewModel()}, {1100, 424});
    EXPECT_TRUE(t::findByText(view, "Click a step to create a manual pattern."));
    // Lanes count from 0 here and rows from 1 in the view, so lanes[1] is "row_2", the snare.
    std::weak_ptr<TWManualModeLaneInteractor> tapped = fixture.objects().pageObjects[0].lanes[1].first.laneInteractor;

    // By point, as the pointer reaches it through the whole page.
    ASSERT_TRUE(t::click(view, t::centre(t::findByIdentifier(t::findByIdentifier(view, "row_2"), "step_3"))));
    EXPECT_EQ(fixture.host->calls(),
              (Calls{"setValues({Common.manualModeBarsCount: 1, Common.manualModeDenominator: 4, Common.manualModeEnabled: true, "
                     "Common.manualModeIsBars: true, Common.manualModeNominator: 4, Common.manualModeStepsCount: 16})",
                     "setValue(Lane.snare, \"..x" + std::string(61, '.') + "\")"}));
    // The first-use batch has six parameters, but only the length mode and the step count among
    // them cause a rebuild.
    EXPECT_EQ(fixture.builds, 2);

    // The view may hold on to the old page until it is updated, so the check that the tapped lane
    // is gone has to come after this.
    view.update();
    EXPECT_TRUE(tapped.expired()) << "the old page is gone once the view shows the new one";
    EXPECT_FALSE(t::findByText(view, "Click a step to create a manual pattern."));
    EXPECT_TRUE(t::findByIdentifier(view, "moreMenu")) << "the rebuilt page shows its pages bar";
    EXPECT_TRUE(fixture.objects().pageObjects[0].lanes[1].first.laneViewModel->steps.get()[2]);
    EXPECT_EQ(fixture.objects().editorViewModel->manualModeState.get(), TWManualModeState::enabled);
}

TEST(TWManualModeFactory, aLengthChoiceFromThePageRebuildsItToTheNewLength) {
    PageFixture fixture;
    fixture.storeUsed(true, true, 16, 1);
    fixture.make();
    ui::ViewHost view(TWManualModeContainerView{fixture.factory->manualModeViewModel()}, {1100, 424});
    // Takes its own hold on the picker's interactor, because the choice below replaces the page it
    // belongs to while select is still running.
    const auto menu = fixture.objects().pageOverview.patternLengthMenuPickerInteractor;
    menu->select(TWManualModeMenuPickerTag::stepCount(20));
    EXPECT_EQ(fixture.host->calls(), Calls{"setValues({Common.manualModeIsBars: false, Common.manualModeStepsCount: 20})"});
    // The length mode and the step count both change in this one batch, and each of them rebuilds
    // the page.
    EXPECT_EQ(fixture.builds, 2);
    const auto& objects = fixture.objects();
    EXPECT_EQ(objects.pageObjects.size(), 2u);
    EXPECT_EQ(objects.pageOverview.patternLengthMenuPickerViewModel->selectedTag.get(), TWManualModeMenuPickerTag::stepCount(20));
    view.update();
    EXPECT_TRUE(t::findByIdentifier(view, "patternPage_2"));
    EXPECT_FALSE(t::findByIdentifier(view, "patternPage_3"));
}

TEST(TWManualModeFactory, aCoordinatorThatIsGoneIgnoresTheHost) {
    PageFixture fixture;
    fixture.storeUsed(true, true, 32, 2);
    fixture.make();
    // Keeping the view model alive keeps the build counter connected, so the final 0 means that no
    // page was installed. It also shows that the view model does not hold the coordinator.
    const auto viewModel = fixture.factory->manualModeViewModel();
    std::weak_ptr<TWManualModeCoordinator> coordinator = fixture.factory->manualModeCoordinator();
    fixture.factory.reset();
    EXPECT_TRUE(coordinator.expired()) << "nothing else keeps the page's graph";
    // These three events each rebuild a living page, as the trigger table above shows, so they are
    // the ones a leftover subscription would react to.
    fixture.host->sendRegionSelectionDidChange();
    fixture.host->sendManualModeContextDidChange();
    fixture.host->change(id(Common::manualModeStepsCount), 16);
    EXPECT_EQ(fixture.builds, 0);
}

} // namespace
} // namespace manual_pattern_test

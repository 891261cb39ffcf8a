/*
 * Tests the lanes of a manual pattern page: the slice of the stored string each one shows, its
 * mute state, and the text a tap writes back. Values are stored in a sample host, the factory
 * builds the lanes, and the tests read their view models. Host changes travel through the observer
 * and the dispatcher to the registered interactors, which update the view models. Taps run the
 * other way, from interactor to host, so the recorded host calls are compared too.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ManualPatternTestSupport.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "manual_pattern/TWManualModeDisplayConfiguration.hpp"
#include "manual_pattern/TWManualModeLane.hpp"

namespace manual_pattern_test {
namespace {

using Steps = std::vector<bool>;

std::string dots(std::size_t n) { return std::string(n, '.'); }

// The lanes of every page registered with a dispatcher of their own, as the manual page does.
struct LaneFixture : ManualHost {
    // Members are initialised in the order they are declared below, whatever this list says. The
    // dispatcher must therefore stay declared before the observer, and the display before the
    // factory that takes it.
    explicit LaneFixture(std::vector<std::string> lanes = {"Lane.kick"}, std::vector<std::string> mutes = {})
        : dispatcher(std::make_shared<TWProductionMessageDispatcher>()),
          observer(TWDatasourceValueDidChangeObserver::make(host, dispatcher)),
          display(std::make_shared<TWManualModeProductionDisplayConfigurationProvider>(manual, signatures)),
          factory(host, manual, std::move(lanes), std::move(mutes), display) {}

    std::vector<TWManualModeLane> build(std::int64_t page) {
        auto lanes = factory.makeLanes(page);
        for (const auto& lane : lanes) {
            dispatcher->register_(lane.laneInteractor);
            dispatcher->register_(lane.laneEnabledInteractor);
        }
        // Fresh lanes start with every step off and enabled, whatever the host holds, so stored
        // values show up only after this dispatch. It has to follow the registrations to reach the
        // new interactors.
        dispatcher->dispatchAllValuesDidChange();
        return lanes;
    }

    std::shared_ptr<TWProductionMessageDispatcher> dispatcher;
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer;
    std::shared_ptr<TWManualModeProductionDisplayConfigurationProvider> display;
    TWProductionManualModeLaneFactory factory;
};

struct ReadCase {
    const char* name;
    std::int64_t steps;
    // Counts from 0, with 16 steps to a full page.
    std::int64_t page;
    // With nullopt the parameter is never stored, which differs from storing a value that is not
    // text.
    std::optional<base::AnyValue> pattern;
    Steps expected;
};

Steps offs(std::size_t n) { return Steps(n, false); }
Steps with(Steps steps, std::initializer_list<std::size_t> on) {
    // Works on its own copy of the steps; every index must be below the size of that copy.
    for (auto i : on) steps[i] = true;
    return steps;
}

// A page starts at character page * 16, and any character other than a dot is on, so "a" and "Z"
// count like "x". On the second page the marks at characters 16 and 31 become steps 0 and 15. Of
// 20 steps, page 1 keeps only 4, so the last four x's are ignored. The last case has five
// user-visible characters in many more bytes, with marks at 0, 2 and 4.
const ReadCase readCases[] = {
    {"absent", 16, 0, std::nullopt, offs(16)},
    {"not text", 16, 0, 7, offs(16)},
    {"first page", 32, 0, "x...a...Z" + dots(23), with(offs(16), {0, 4, 8})},
    {"second page", 32, 1, dots(16) + "x" + dots(14) + "x", with(offs(16), {0, 15})},
    {"a short pattern on the last page", 64, 3, dots(48) + "xx", with(offs(16), {0, 1})},
    {"a page past the end of the string", 64, 2, "xxxx", offs(16)},
    {"a short page", 20, 1, dots(16) + "x.xx" + "xxxx", with(offs(4), {0, 2, 3})},
    {"multi-byte characters count as one step each", 16, 0, "\xC3\xA9.\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD.e\xCC\x81",
     with(offs(16), {0, 2, 4})},
};

TEST(TWManualModeLaneInteractor, showsItsPagesSliceOfThePattern) {
    for (const auto& c : readCases) {
        LaneFixture fixture;
        // The arguments are enabled, whether the length is in bars, the step count and the bar
        // count. They are stored before build, whose dispatch reads them.
        fixture.storeUsed(true, false, c.steps, 1);
        if (c.pattern) fixture.host->store("Lane.kick", *c.pattern);
        const auto lanes = fixture.build(c.page);
        ASSERT_EQ(lanes.size(), 1u) << c.name;
        EXPECT_EQ(lanes[0].laneViewModel->steps(), c.expected) << c.name;
        EXPECT_EQ(lanes[0].laneViewModel->stepsCount(), static_cast<std::int64_t>(c.expected.size())) << c.name;
    }
}

TEST(TWManualModeLaneFactory, buildsLanesOfThePageWithItsStride) {
    LaneFixture fixture({"Lane.kick", "Lane.snare", "Lane.hat"}, {"Mute.kick", "Mute.snare"});
    fixture.storeUsed(true, true, 48, 3);
    fixture.host->store("Mute.kick", true);
    fixture.host->store("Mute.snare", false);
    // Calls the factory without build, so no dispatch happens and the lanes show their initial
    // state. 48 steps make pages 0 to 2, which is why pages 3 and -1 give no lanes below.
    auto lanes = fixture.factory.makeLanes(2);
    ASSERT_EQ(lanes.size(), 3u);
    EXPECT_EQ(lanes[0].laneInteractor->supportedValueDidChangeParameterIDs(), TWParameterIDSet{"Lane.kick"});
    EXPECT_EQ(lanes[2].laneInteractor->supportedValueDidChangeParameterIDs(), TWParameterIDSet{"Lane.hat"});
    for (const auto& lane : lanes) {
        EXPECT_EQ(lane.laneViewModel->stride(), 4);
        EXPECT_EQ(lane.laneViewModel->steps(), offs(16));
        EXPECT_TRUE(lane.laneViewModel->isEnabled());
        // The count stays unset until a value change is dispatched.
        EXPECT_EQ(lane.laneViewModel->stepsCount(), std::nullopt);
    }
    EXPECT_EQ(lanes[1].laneEnabledInteractor->supportedValueDidChangeParameterIDs(), TWParameterIDSet{"Mute.snare"});
    // Mutes pair with lanes by position. The third lane has none, yet still gets an interactor,
    // one that listens to no parameter.
    EXPECT_EQ(lanes[2].laneEnabledInteractor->supportedValueDidChangeParameterIDs(), TWParameterIDSet{});
    EXPECT_TRUE(fixture.factory.makeLanes(3).empty());
    EXPECT_TRUE(fixture.factory.makeLanes(-1).empty());

    fixture.storeUsed(true, false, 20, 1);
    // A length in steps has no grouping, hence stride 0, while the bar length above gave 4. Page 1
    // of 20 steps holds 20 - 16 = 4.
    EXPECT_EQ(fixture.factory.makeLanes(1)[0].laneViewModel->stride(), 0);
    EXPECT_EQ(fixture.factory.makeLanes(1)[0].laneViewModel->steps(), offs(4));
}

TEST(TWManualModeLaneFactory, lanesFollowTheirMuteParameters) {
    LaneFixture fixture({"Lane.kick", "Lane.snare", "Lane.hat"}, {"Mute.kick", "Mute.snare"});
    fixture.storeUsed(true, true, 16, 1);
    fixture.host->store("Mute.kick", true);
    // A number counts as a switch value here, so 1.0 leaves the lane enabled just as true does.
    fixture.host->store("Mute.snare", 1.0);
    const auto lanes = fixture.build(0);
    EXPECT_TRUE(lanes[0].laneViewModel->isEnabled());
    EXPECT_TRUE(lanes[1].laneViewModel->isEnabled());
    EXPECT_TRUE(lanes[2].laneViewModel->isEnabled());
    fixture.host->change("Mute.kick", false);
    // Text is not read as on, so "on" disables the lane.
    fixture.host->change("Mute.snare", "on");
    EXPECT_FALSE(lanes[0].laneViewModel->isEnabled());
    EXPECT_FALSE(lanes[1].laneViewModel->isEnabled());
    EXPECT_TRUE(lanes[2].laneViewModel->isEnabled());
}

TEST(TWManualModeLaneInteractor, aTapWritesTheToggledPatternAndTheHostShowsIt) {
    LaneFixture fixture({"Lane.kick", "Lane.snare"});
    fixture.storeUsed(true, true, 32, 2);
    fixture.host->store("Lane.kick", "x");
    const auto secondPage = fixture.build(1);
    secondPage[0].laneInteractor->toggleStep(2);
    // Step 2 of page 1 is character 16 + 2 = 18. The one-character pattern is padded with dots to
    // 64 before the write: 1 + 17 + 1 + 45.
    EXPECT_EQ(fixture.host->calls(), Calls{"setValue(Lane.kick, \"x" + dots(17) + "x" + dots(45) + "\")"});
    EXPECT_EQ(secondPage[0].laneViewModel->steps(), with(offs(16), {2}));
    EXPECT_EQ(secondPage[1].laneViewModel->steps(), offs(16));
}

TEST(TWManualModeLaneInteractor, theViewWaitsForTheHost) {
    LaneFixture fixture;
    fixture.storeUsed(true, false, 16, 1);
    const auto lanes = fixture.build(0);
    // Deferred only after build, so that just the tap's announcement is held back.
    fixture.host->setAnnouncementMode(sample_host::AnnouncementMode::deferred);
    lanes[0].laneInteractor->toggleStep(0);
    EXPECT_EQ(lanes[0].laneViewModel->steps(), offs(16));
    fixture.host->flushAnnouncements();
    EXPECT_EQ(lanes[0].laneViewModel->steps(), with(offs(16), {0}));
}

TEST(TWManualModeLaneInteractor, aStepOutsideThePatternWritesNothing) {
    LaneFixture fixture;
    fixture.storeUsed(true, false, 64, 1);
    // Six characters longer than the 64 steps in use, to show what happens to the surplus.
    fixture.host->store("Lane.kick", dots(70));
    const auto lanes = fixture.build(3);
    testing::internal::CaptureStdout();
    // Page 3 starts at 48, so index 16 means character 64, one past the end, and -49 below means
    // -1.
    lanes[0].laneInteractor->toggleStep(16);
    lanes[0].laneInteractor->toggleStep(-49);
    const auto printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "Check patternLength, offset and index\nCheck patternLength, offset and index\n");
    EXPECT_EQ(fixture.host->calls(), Calls{});
    lanes[0].laneInteractor->toggleStep(15);
    // Index 15 is character 63, the last valid one. The six surplus characters are kept in the
    // written text.
    EXPECT_EQ(fixture.host->calls(), Calls{"setValue(Lane.kick, \"" + dots(63) + "x" + dots(6) + "\")"});
}

// On first use the tap enables manual mode; the host's announcement of that batch rebuilds the
// page, releasing every object of the old one while the tap still has its pattern to write.
TEST(TWManualModeLaneInteractor, aFirstUseTapSurvivesTheRebuildItCauses) {
    auto fixture = std::make_unique<LaneFixture>();
    // A reference of the test's own, because the fixture is destroyed during the tap and the host
    // is still needed afterwards.
    auto host = fixture->host;
    auto lanes = std::make_unique<std::vector<TWManualModeLane>>(fixture->build(0));
    std::weak_ptr<TWManualModeLaneInteractor> weakLane = lanes->front().laneInteractor;
    // A raw pointer, so that the test does not itself keep the interactor alive during the tap.
    auto* tapped = lanes->front().laneInteractor.get();
    bool rebuilt = false;
    auto rebuild = host->valueDidChange().sink([&](const TWValueDidChangeEvent&) {
        // One tap can cause several announcements; the old page is released on the first.
        if (rebuilt) return;
        rebuilt = true;
        lanes.reset();
        fixture.reset();
    });
    tapped->toggleStep(0);
    EXPECT_TRUE(rebuilt);
    ASSERT_EQ(host->calls().size(), 2u);
    EXPECT_EQ(host->calls()[0],
              "setValues({Common.manualModeBarsCount: 1, Common.manualModeDenominator: 4, Common.manualModeEnabled: true, "
              "Common.manualModeIsBars: true, Common.manualModeNominator: 4, Common.manualModeStepsCount: 16})");
    // The text is 64 characters long although the step count just written is 16.
    EXPECT_EQ(host->calls()[1], "setValue(Lane.kick, \"x" + dots(63) + "\")");
    // Whatever kept the interactor alive during the tap must let go of it afterwards.
    EXPECT_TRUE(weakLane.expired());
}

} // namespace
} // namespace manual_pattern_test

/*
 * Checks how the data source turns separately stored host parameters into one manual mode state,
 * and which writes it sends back to the host. Values go into the sample host through store, which
 * leaves no entry in the call list, so calls() shows what the data source itself sent. Each table
 * case gets a fresh ManualHost, because stored values, time signature and recorded calls all live
 * there. Where one test runs several actions, clearCalls() separates the writes of one from those
 * of the next.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ManualPatternTestSupport.hpp"

namespace manual_pattern_test {
namespace {

using State = TWManualModeDatasourceState;
using StepsOrBars = State::StepsOrBars;

// One set of stored parameters and the state it must read as. An empty optional leaves the
// parameter out of the host altogether, which is a different case from storing a value of the
// wrong type, such as the text "4" or the number 2.
struct StateCase {
    const char* name;
    std::optional<base::AnyValue> enabled;
    std::optional<base::AnyValue> isBars;
    std::optional<base::AnyValue> numerator;
    std::optional<base::AnyValue> denominator;
    std::optional<TWTimeSignature> hostSignature;
    // For a used region this also tells which stored count wins: 24 can only come from the step
    // count and 2 only from the bar count.
    State expected;
};

// Steps 24 and bars 2 are stored in every case.
const StateCase stateCases[] = {
    {"nothing stored", std::nullopt, std::nullopt, std::nullopt, std::nullopt, TWTimeSignature{4, 4}, State::firstUsage()},
    {"enabled without a stored signature", true, true, std::nullopt, std::nullopt, TWTimeSignature{4, 4}, State::firstUsage()},
    {"only a numerator", true, true, 4, std::nullopt, TWTimeSignature{4, 4}, State::firstUsage()},
    {"signature 0/0", true, true, 0, 0, TWTimeSignature{4, 4}, State::firstUsage()},
    {"signature 0/4 is used", true, false, 0, 4, TWTimeSignature{4, 4}, State::enabled(StepsOrBars::stepsMode(24))},
    {"a numerator that is text", true, true, "4", 4, TWTimeSignature{4, 4}, State::firstUsage()},
    {"bars under the stored signature", true, true, 4, 4, TWTimeSignature{4, 4}, State::enabled(StepsOrBars::barsMode(2))},
    {"bars, off", false, true, 4, 4, TWTimeSignature{4, 4}, State::disabled(StepsOrBars::barsMode(2))},
    {"bars after the host changed to 3/4", true, true, 4, 4, TWTimeSignature{3, 4}, State::enabled(StepsOrBars::stepsMode(24))},
    {"bars without a host signature", false, true, 4, 4, std::nullopt, State::disabled(StepsOrBars::stepsMode(24))},
    {"steps", true, false, 4, 4, TWTimeSignature{4, 4}, State::enabled(StepsOrBars::stepsMode(24))},
    {"an enabled flag that is a number 2", 2, false, 4, 4, TWTimeSignature{4, 4}, State::disabled(StepsOrBars::stepsMode(24))},
    {"no enabled flag", std::nullopt, false, 4, 4, TWTimeSignature{4, 4}, State::disabled(StepsOrBars::stepsMode(24))},
};

// Bars count only while the stored signature equals the host's. With 4/4 stored and a host at 3/4,
// the two stored bars are passed over and the state falls back to 24 steps; the enabled flag is
// kept either way.
TEST(TWProductionManualModeDatasource, foldsTheHostParametersIntoOneState) {
    for (const auto& c : stateCases) {
        ManualHost fixture;
        fixture.host->store(id(Common::manualModeStepsCount), 24);
        fixture.host->store(id(Common::manualModeBarsCount), 2);
        // Pointers to the optionals let one loop handle all four parameters without copying the
        // values. They stay valid because c refers to an element of the static table.
        const std::pair<std::string_view, const std::optional<base::AnyValue>*> parts[] = {
            {Common::manualModeEnabled, &c.enabled},
            {Common::manualModeIsBars, &c.isBars},
            {Common::manualModeNominator, &c.numerator},
            {Common::manualModeDenominator, &c.denominator},
        };
        for (const auto& [parameterID, value] : parts) {
            // The first star follows the pointer, the second opens the optional, so an empty one
            // must be skipped before it is opened.
            if (*value) fixture.host->store(id(parameterID), **value);
        }
        fixture.host->setTimeSignature(c.hostSignature);
        EXPECT_EQ(fixture.manual->state(), c.expected) << c.name;
        // Reading the state must not write anything back, not even when stored values are missing
        // or have the wrong type.
        EXPECT_EQ(fixture.host->calls(), Calls{}) << c.name;
    }
}

// The text "16" reads as 0 although it looks like a number, 12.0 reads as 12 because it is whole,
// and 1.5 reads as 0 instead of being rounded or cut to 1.
TEST(TWProductionManualModeDatasource, countsThatAreNotIntegersReadAsZero) {
    ManualHost fixture;
    // Storing the region as used matters here: without a stored signature the state would be first
    // use and would carry no step count to compare.
    fixture.storeUsed(true, false, 0, 0);
    fixture.host->store(id(Common::manualModeStepsCount), "16");
    EXPECT_EQ(fixture.manual->state(), State::enabled(StepsOrBars::stepsMode(0)));
    fixture.host->store(id(Common::manualModeStepsCount), 12.0);
    EXPECT_EQ(fixture.manual->stepsCount(), 12);
    fixture.host->store(id(Common::manualModeBarsCount), 1.5);
    EXPECT_EQ(fixture.manual->barsCount(), 0);
}

// The recorded call is compared as text, so the parameters in expectedCall have to be listed in
// alphabetical order, as the host prints them.
struct EnableCase {
    const char* name;
    std::optional<TWTimeSignature> hostSignature;
    std::string expectedCall;
};

// A bar holds numerator * 16 / denominator steps: 7/8 gives 7 * 16 / 8 = 14 and 3/4 gives 12. The
// same product for 3/3 would be 16, yet 0 is expected, since that signature has no step grid.
// Without a host signature there is nothing to measure a bar by, and the flag is stored alone.
const EnableCase firstEnablingCases[] = {
    {"4/4", TWTimeSignature{4, 4},
     "setValues({Common.manualModeBarsCount: 1, Common.manualModeDenominator: 4, Common.manualModeEnabled: true, "
     "Common.manualModeIsBars: true, Common.manualModeNominator: 4, Common.manualModeStepsCount: 16})"},
    {"7/8 has 14 steps to a bar", TWTimeSignature{7, 8},
     "setValues({Common.manualModeBarsCount: 1, Common.manualModeDenominator: 8, Common.manualModeEnabled: true, "
     "Common.manualModeIsBars: true, Common.manualModeNominator: 7, Common.manualModeStepsCount: 14})"},
    {"3/4", TWTimeSignature{3, 4},
     "setValues({Common.manualModeBarsCount: 1, Common.manualModeDenominator: 4, Common.manualModeEnabled: true, "
     "Common.manualModeIsBars: true, Common.manualModeNominator: 3, Common.manualModeStepsCount: 12})"},
    {"a signature without a grid", TWTimeSignature{3, 3},
     "setValues({Common.manualModeBarsCount: 1, Common.manualModeDenominator: 3, Common.manualModeEnabled: true, "
     "Common.manualModeIsBars: true, Common.manualModeNominator: 3, Common.manualModeStepsCount: 0})"},
    {"no host signature", std::nullopt, "setValues({Common.manualModeEnabled: true})"},
};

TEST(TWProductionManualModeDatasource, firstEnablingStoresOneBarUnderTheHostSignature) {
    for (const auto& c : firstEnablingCases) {
        ManualHost fixture;
        // A stored flag does not make the region used. The missing signature does the deciding, so
        // this still counts as the first enabling.
        fixture.host->store(id(Common::manualModeEnabled), false);
        fixture.host->setTimeSignature(c.hostSignature);
        fixture.manual->enableManualMode();
        EXPECT_EQ(fixture.host->calls(), Calls{c.expectedCall}) << c.name;
    }
}

// Enabling without a signature turns the flag on but leaves no signature behind, and a region
// without one reads as first use whatever its flag says.
TEST(TWProductionManualModeDatasource, firstEnablingWithoutSignatureStaysFirstUse) {
    ManualHost fixture;
    fixture.host->setTimeSignature(std::nullopt);
    fixture.manual->enableManualMode();
    EXPECT_EQ(fixture.manual->state(), State::firstUsage());
    fixture.host->setTimeSignature(TWTimeSignature{4, 4});
    // Puts the flag back to off so that the second call is an ordinary first enabling. A flag that
    // is still on is the subject of the next test.
    fixture.host->store(id(Common::manualModeEnabled), false);
    fixture.manual->enableManualMode();
    EXPECT_EQ(fixture.manual->state(), State::enabled(StepsOrBars::barsMode(1)));
}

// Without the batch the region would read as first use for good: the page would prompt for a
// first step and the switch would do nothing, since the flag already reads on.
TEST(TWProductionManualModeDatasource, aFlagLeftOnWithoutSignatureGetsTheFirstBarOnceASignatureIsThere) {
    ManualHost fixture;
    fixture.host->setTimeSignature(std::nullopt);
    fixture.manual->enableManualMode();
    ASSERT_EQ(fixture.manual->state(), State::firstUsage());
    // Drops the flag-only batch of the first enabling, so that the empty list below speaks for the
    // second call alone.
    fixture.host->clearCalls();
    fixture.manual->enableManualMode();
    EXPECT_EQ(fixture.host->calls(), Calls{}) << "still no signature: nothing to store";
    fixture.host->setTimeSignature(TWTimeSignature{3, 4});
    // A pattern write goes through enabling first. The flag is already on, but the region still
    // reads as first use and a signature is now there, so the whole first bar is stored (3/4 gives
    // 12 steps) before the lane's text.
    fixture.manual->setPattern("x", "Lane.kick");
    EXPECT_EQ(fixture.host->calls(),
              (Calls{"setValues({Common.manualModeBarsCount: 1, Common.manualModeDenominator: 4, Common.manualModeEnabled: true, "
                     "Common.manualModeIsBars: true, Common.manualModeNominator: 3, Common.manualModeStepsCount: 12})",
                     "setValue(Lane.kick, \"x\")"}));
    EXPECT_EQ(fixture.manual->state(), State::enabled(StepsOrBars::barsMode(1)));
}

// Once a signature is stored, enabling must leave the chosen length alone, here 24 steps and 2
// bars. Enabling sends a batch even for the single flag, while disabling sends one plain value,
// and the recorded texts differ accordingly.
TEST(TWProductionManualModeDatasource, laterEnablingWritesOnlyTheFlagAndEnabledWritesNothing) {
    ManualHost fixture;
    fixture.storeUsed(false, false, 24, 2);
    fixture.manual->enableManualMode();
    EXPECT_EQ(fixture.host->calls(), Calls{"setValues({Common.manualModeEnabled: true})"});
    fixture.host->clearCalls();
    fixture.manual->enableManualMode();
    EXPECT_EQ(fixture.host->calls(), Calls{});
    fixture.manual->disableManualMode();
    EXPECT_EQ(fixture.host->calls(), Calls{"setValue(Common.manualModeEnabled, false)"});
}

// One length choice and the calls it must cause. An empty list means that the choice is dropped
// without any write.
struct LengthCase {
    const char* name;
    bool bars;
    std::int64_t count;
    std::optional<TWTimeSignature> hostSignature;
    Calls expected;
};

// A choice of bars also stores the host signature and the matching step count: 2 bars of 5/4 are 2
// * 20 = 40 steps. Nine bars of 4/4 would be 144, so the step count stops at 64 while the bar
// count stays 9. A choice of steps touches neither signature nor bar count, which is why it works
// without a host signature and a choice of bars does not.
const LengthCase lengthCases[] = {
    {"3 bars of 4/4", true, 3, TWTimeSignature{4, 4},
     {"setValues({Common.manualModeBarsCount: 3, Common.manualModeDenominator: 4, Common.manualModeIsBars: true, "
      "Common.manualModeNominator: 4, Common.manualModeStepsCount: 48})"}},
    {"9 bars of 4/4 store at most 64 steps", true, 9, TWTimeSignature{4, 4},
     {"setValues({Common.manualModeBarsCount: 9, Common.manualModeDenominator: 4, Common.manualModeIsBars: true, "
      "Common.manualModeNominator: 4, Common.manualModeStepsCount: 64})"}},
    {"2 bars of 5/4", true, 2, TWTimeSignature{5, 4},
     {"setValues({Common.manualModeBarsCount: 2, Common.manualModeDenominator: 4, Common.manualModeIsBars: true, "
      "Common.manualModeNominator: 5, Common.manualModeStepsCount: 40})"}},
    {"bars without a host signature", true, 2, std::nullopt, {}},
    {"24 steps", false, 24, TWTimeSignature{4, 4},
     {"setValues({Common.manualModeIsBars: false, Common.manualModeStepsCount: 24})"}},
    {"steps without a host signature", false, 5, std::nullopt,
     {"setValues({Common.manualModeIsBars: false, Common.manualModeStepsCount: 5})"}},
};

TEST(TWProductionManualModeDatasource, lengthChoicesAreOneBatch) {
    for (const auto& c : lengthCases) {
        ManualHost fixture;
        fixture.host->setTimeSignature(c.hostSignature);
        if (c.bars) fixture.manual->setBarsCount(c.count);
        else fixture.manual->setStepsCount(c.count);
        // The whole choice has to arrive as a single call. The enabled flag is not part of it, so
        // choosing a length does not switch manual mode on.
        EXPECT_EQ(fixture.host->calls(), c.expected) << c.name;
    }
}

TEST(TWProductionManualModeDatasource, patternWriteEnablesFirst) {
    ManualHost fixture;
    fixture.storeUsed(false, false, 16, 1);
    // The enabling batch must come before the lane's value. The second write finds the mode
    // already on and sends the text alone.
    fixture.manual->setPattern("x...", "Lane.kick");
    EXPECT_EQ(fixture.host->calls(),
              (Calls{"setValues({Common.manualModeEnabled: true})", "setValue(Lane.kick, \"x...\")"}));
    fixture.host->clearCalls();
    fixture.manual->setPattern("....", "Lane.kick");
    EXPECT_EQ(fixture.host->calls(), Calls{"setValue(Lane.kick, \"....\")"});
}

// The host's announcement of the enabling batch rebuilds the page, which drops the data source.
TEST(TWProductionManualModeDatasource, patternWriteSurvivesTheRebuildItCauses) {
    // The objects are put together by hand so that the local pointer named manual is the owner the
    // subscription can drop while a call is running.
    auto host = std::make_shared<SampleDatasource>();
    auto signatures = std::make_shared<TWManualModeProductionCurrentSignatureConfigurationProvider>(
        host, std::make_shared<TWProductionManualModeSignatureConfigurationProvider>());
    auto manual = TWProductionManualModeDatasource::make(host, signatures);
    std::weak_ptr<TWProductionManualModeDatasource> weakManual = manual;
    // The first announcement already comes from the enabling batch, so the caller's pointer is
    // gone before the lane's text has been written. The capture is by reference because the sink
    // has to reset that very pointer.
    auto rebuild = host->valueDidChange().sink([&](const TWValueDidChangeEvent&) { manual.reset(); });
    manual->setPattern("x", "Lane.kick");
    EXPECT_EQ(host->calls().size(), 2u);
    // The pattern still reaches the host, so the data source has to stay alive until its own call
    // is finished.
    EXPECT_EQ(host->calls().back(), "setValue(Lane.kick, \"x\")");
    // It must not live any longer than that: once setPattern returns, nothing may hold it.
    EXPECT_TRUE(weakManual.expired());
}

// A number stored under a lane and a lane that was never stored both read as empty text, so
// callers need no separate check for a missing pattern.
TEST(TWProductionManualModeDatasource, patternReadsOnlyText) {
    ManualHost fixture;
    fixture.host->store("Lane.kick", "x.x");
    fixture.host->store("Lane.snare", 3);
    EXPECT_EQ(fixture.manual->pattern("Lane.kick"), "x.x");
    EXPECT_EQ(fixture.manual->pattern("Lane.snare"), "");
    EXPECT_EQ(fixture.manual->pattern("Lane.absent"), "");
}

// The region is in first use here, yet none of these commands brings an enabling batch with it,
// unlike a pattern write. Both page commands hand over their two numbers in the order given.
TEST(TWProductionManualModeDatasource, moreMenuCommandsGoStraightToTheHost) {
    ManualHost fixture;
    fixture.manual->resetPattern();
    fixture.manual->copyPattern();
    fixture.manual->pastePattern();
    fixture.manual->copyPage(16, 12);
    fixture.manual->pastePage(32, 8);
    EXPECT_EQ(fixture.host->calls(), (Calls{"resetManualPattern", "copyManualPattern", "pasteManualPattern",
                                            "copyManualPatternPage(16, 12)", "pasteManualPatternPage(32, 8)"}));
    // The first argument is about the whole pattern, the second about a page. Both mixed settings
    // are tried, so swapped getters would be noticed.
    fixture.host->setCanPaste(true, false);
    EXPECT_TRUE(fixture.manual->canPastePattern());
    EXPECT_FALSE(fixture.manual->canPastePage());
    fixture.host->setCanPaste(false, true);
    EXPECT_FALSE(fixture.manual->canPastePattern());
    EXPECT_TRUE(fixture.manual->canPastePage());
}

TEST(TWProductionManualModeDatasource, forwardsEachPasteboardEventWhileAlive) {
    ManualHost fixture;
    // Sent before anyone subscribes and not replayed later, which is why the count below is 2 and
    // not 3.
    fixture.host->sendManualPatternPasteboardDidChange();
    int events = 0;
    auto subscription = fixture.manual->canPasteDidChangePublisher().sink([&] { ++events; });
    fixture.host->sendManualPatternPasteboardDidChange();
    fixture.host->sendManualPatternPasteboardDidChange();
    EXPECT_EQ(events, 2);
    // The subscription is still held at this point, so the silence afterwards comes from the data
    // source being gone and not from a cancelled subscriber.
    fixture.manual.reset();
    fixture.host->sendManualPatternPasteboardDidChange();
    EXPECT_EQ(events, 2);
}

} // namespace
} // namespace manual_pattern_test

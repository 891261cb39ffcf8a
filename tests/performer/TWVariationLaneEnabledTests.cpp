/*
 * Checks how lane-enabled configurations turn host parameters into a list of booleans, and how the
 * interactor hands that list to a presenter. The builders are compared on both the states they
 * compute and the parameter IDs they depend on. Those IDs matter to the interactor, which reports
 * them as the ones whose changes it handles and computes the states again when such a change
 * arrives.
 */
#include "performer/TWVariationLaneEnabled.hpp"

#include <gtest/gtest.h>

#include "PerformerTestSupport.hpp"
#include "binding/BindingTestSupport.hpp"
#include "core/TWCharacterIDs.hpp"

namespace {

using namespace ZRTonewrightUI;
using Configuration = TWVariation::PickerPatternLaneEnabledConfiguration;
using States = std::vector<bool>;

struct Fixture : binding_test::HostedBinding {
    Fixture() {
        host->store("Lane.one", false);
        host->store("Lane.two", true);
        // A string, not a boolean, so it must read as false even though its text says "true".
        host->store("Lane.text", "true");
    }
};

TEST(PickerPatternLaneEnabledConfiguration, BuildersReadBoolParametersAndMissingOrMistypedReadFalse) {
    Fixture f;
    struct Case {
        const char* name;
        Configuration configuration;
        States expected;
        TWParameterIDSet dependencies;
    };
    // perLane gives one state per ID, while anyLane folds its IDs into a single state: false and
    // true become {true}. With no IDs at all anyLane still gives one false, not an empty list. IDs
    // that are missing or of the wrong type stay in the dependencies, since a later change could
    // make them readable.
    const std::vector<Case> cases{
        {"perLane", Configuration::perLane({"Lane.one", "Lane.two"}, f.host), {false, true}, {"Lane.one", "Lane.two"}},
        {"anyLane", Configuration::anyLane({"Lane.one", "Lane.two"}, f.host), {true}, {"Lane.one", "Lane.two"}},
        {"perLaneMissingAndMistyped", Configuration::perLane({"Lane.missing", "Lane.text"}, f.host), {false, false},
         {"Lane.missing", "Lane.text"}},
        {"anyLaneAllFalse", Configuration::anyLane({"Lane.one", "Lane.text"}, f.host), {false}, {"Lane.one", "Lane.text"}},
        {"anyLaneOfNone", Configuration::anyLane({}, f.host), {false}, {}},
        {"constant", Configuration::constant({true, false}), {true, false}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.configuration.laneEnabledState(), c.expected) << c.name;
        EXPECT_EQ(c.configuration.dependencyParameterIDs, c.dependencies) << c.name;
    }
}

TEST(PickerPatternLaneEnabledConfiguration, InstrumentsKeepOnlyThoseTheKitListsInListOrder) {
    Fixture f;
    const std::vector<TWVariationInstrument> instruments{
        {"kick", "Kick.enabled", "Kick.min", "Kick.max"},
        {"snare", "Snare.enabled", "Snare.min", "Snare.max"},
        {"clap", "Clap.enabled", "Clap.min", "Clap.max"},
    };
    const auto configuration = Configuration::instruments(instruments, f.host);
    // The dependencies cover all the instruments passed in, before the kit has listed any, so they
    // do not vary with the character values.
    EXPECT_EQ(configuration.dependencyParameterIDs, (TWParameterIDSet{"Kick.enabled", "Snare.enabled", "Clap.enabled"}));

    EXPECT_EQ(configuration.laneEnabledState(), States{}) << "no mute-button setup: no instruments";
    // Snare gets no value and is not in the setup below, so it must be dropped from the result,
    // not reported as false.
    f.host->store("Kick.enabled", true);
    f.host->store("Clap.enabled", false);
    f.host->setCharacterValues(base::AnyValue::Dictionary{
        {std::string(TWCharacterIDs::Common::muteButtonSetup),
         base::AnyValue(base::AnyValue::Dictionary{{"clap", "glyph.clap"}, {"kick", "glyph.kick"}})}});
    // The order is that of the instruments vector, kick before clap. The setup names clap first,
    // and following that order would give {false, true}.
    EXPECT_EQ(configuration.laneEnabledState(), (States{true, false}));

    // The list does name "kick", but the setup has to be a dictionary keyed by instrument, so no
    // lane is produced.
    f.host->setCharacterValues(base::AnyValue::Dictionary{
        {std::string(TWCharacterIDs::Common::muteButtonSetup), base::AnyValue(base::AnyValue::List{"kick"})}});
    EXPECT_EQ(configuration.laneEnabledState(), States{}) << "a setup of another shape lists nothing";
}

TEST(PickerPatternLaneEnabledInteractor, PassesFreshStatesOnEveryMessageAndWritesNothing) {
    Fixture f;
    auto presenter = std::make_shared<performer_test::RecordingLanePresenter>();
    auto interactor = f.registered(
        TWVariation::PickerPatternLaneEnabledInteractor::make(f.host, presenter, Configuration::perLane({"Lane.one"}, f.host)));
    EXPECT_EQ(interactor->supportedValueDidChangeParameterIDs(), TWParameterIDSet{"Lane.one"});
    // Setup delivers the first states, {false}, from the stored value, before any parameter has
    // changed.
    f.setUp();
    f.host->change("Lane.one", true);
    // Lane.two is not a dependency of this configuration, so this change must not reach the
    // presenter; a third entry below would mean it did.
    f.host->change("Lane.two", false);
    EXPECT_EQ(presenter->received, (std::vector<States>{{false}, {true}}));
    EXPECT_TRUE(f.host->calls().empty());
}

} // namespace

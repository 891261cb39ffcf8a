/*
 * Checks what the electric bass strategy derives from a host's character values: menu items, the
 * muting flag, a toggle title and the configurations of two extra controls. The fixture stores at
 * most one value under a prefixed key and returns a factory over the same host, so a test sets a
 * value and reads the answer straight back. Table-driven tests build a fresh fixture for each
 * case, which keeps one case's values out of the next. The last test keeps one factory while the
 * host's values change, because answers must reflect the host at the time of the call.
 */
#include "editors/bass_keys_pads/electric_bass/TWElectricBassStrategyFactory.hpp"

#include <gtest/gtest.h>

#include "binding/BindingTestSupport.hpp"

namespace {

using namespace binding_test;
using Labels = std::vector<std::string>;
using Configuration = TWElectricBassStrategyFactory::AdditionalControlConfiguration;
using base::AnyValue;

struct Strategy : HostedBinding {
    // The character's values: one entry, or none at all.
    TWElectricBassStrategyFactory with(const char* key, std::optional<AnyValue> value) {
        base::AnyValue::Dictionary values;
        // Callers pass the key without its prefix: "melodyOptions" is stored as
        // "ElectricBassV2.melodyOptions". An absent value still stores a dictionary, only an empty
        // one, which is a different state from a host with no character values.
        if (value) values.emplace(std::string("ElectricBassV2.") + key, *value);
        host->setCharacterValues(values);
        return TWElectricBassStrategyFactory{host};
    }
};

// Order and duplicates survive, since the melody menu is expected to show both as given.
AnyValue texts(std::initializer_list<const char*> options) {
    AnyValue::List list;
    for (const auto* option : options) list.emplace_back(option);
    return AnyValue(std::move(list));
}

Labels labels(const std::vector<TWMenuPickerItem>& items) {
    Labels made;
    for (const auto& item : items) made.push_back(item.label);
    return made;
}

// An unknown text drops only itself, while a value that is not purely a list of texts empties the
// whole menu: Groove1 beside the number 2 shows nothing, although Groove1 alone in a list is a
// known option. "Groove 2" is dropped because it is the label, not the stored text "Groove2".
TEST(TWElectricBassStrategyFactory, TheMelodyMenuShowsTheCharactersKnownOptionsInItsOrder) {
    struct Case {
        const char* name;
        std::optional<AnyValue> options;
        Labels shown;
    };
    const Case cases[] = {
        {"unknown texts left out", texts({"Groove2", "Groove 2", "RootOnly"}), {"Groove 2", "Root Only"}},
        {"all eight, reversed, one twice",
         texts({"Groove4", "Groove3", "Groove2", "Groove1", "MostNotes", "MoreNotes", "SomeNotes", "RootOnly", "Groove4"}),
         {"Groove 4", "Groove 3", "Groove 2", "Groove 1", "Most Notes", "More Notes", "Some Notes", "Root Only", "Groove 4"}},
        {"exact texts only", texts({"rootonly", "RootOnly "}), {}},
        {"a single text", AnyValue("Groove1"), {}},
        {"a list with a number", AnyValue(AnyValue::List{AnyValue("Groove1"), AnyValue(2)}), {}},
        {"no value", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Strategy f;
        const auto items = f.with("melodyOptions", c.options).melodyItems();
        EXPECT_EQ(labels(items), c.shown);
        // Cases that expect an empty menu skip this loop; their check is the label comparison
        // above.
        for (const auto& item : items) {
            EXPECT_FALSE(item.shortLabel);
            EXPECT_EQ(item.hintcardIdentifier, "");
        }
    }
}

TEST(TWElectricBassStrategyFactory, OctavesAndPhrasingAreFixedListsWithTheirHelp) {
    Strategy f;
    const auto strategy = f.with("melodyOptions", std::nullopt);
    // Whole items are compared, so a changed label, short label, help identifier or order fails.
    // No character value is stored here, which shows that these lists do not need one.
    EXPECT_EQ(strategy.octavesItems(), (std::vector<TWMenuPickerItem>{{"None", std::nullopt, "BDE_039_OctavesNone"},
                                                                      {"Some", std::nullopt, "BDE_040_OctavesSome"},
                                                                      {"More", std::nullopt, "BDE_041_OctavesMany"}}));
    EXPECT_EQ(strategy.phrasingItems(), (std::vector<TWMenuPickerItem>{{"Short", std::nullopt, "BDE_029_PhrasingShort"},
                                                                       {"Medium", std::nullopt, "BDE_030_PhrasingMedium"},
                                                                       {"Long", std::nullopt, "BDE_031_PhrasingLong"}}));
}

// Muting is on by default, and a value of the wrong type counts as no value: the text "true"
// leaves it enabled.
TEST(TWElectricBassStrategyFactory, OnlyATrueMutingDisabledValueTakesMutingAway) {
    struct Case {
        const char* name;
        std::optional<AnyValue> disabled;
        bool enabled;
    };
    const Case cases[] = {
        {"true", AnyValue(true), false}, {"false", AnyValue(false), true}, {"no value", std::nullopt, true},
        {"a text", AnyValue("true"), true}, {"a number other than 0 or 1", AnyValue(2), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Strategy f;
        EXPECT_EQ(f.with("mutingDisabled", c.disabled).isMutingEnabled(), c.enabled);
    }
    // Here the host has no dictionary at all, whereas the "no value" case above has an empty one;
    // both must leave muting on.
    Strategy none;
    none.host->setCharacterValues(std::nullopt);
    EXPECT_TRUE(TWElectricBassStrategyFactory{none.host}.isMutingEnabled()) << "no character values at all";
}

TEST(TWElectricBassStrategyFactory, OnlyTheExactSlapsTypeRetitlesThePickupHitsToggle) {
    struct Case {
        std::optional<AnyValue> type;
        const char* title;
    };
    const Case cases[] = {{AnyValue("Slaps"), "Slaps"},
                          {AnyValue("slaps"), "Pickup Hits"},
                          {AnyValue("Pickup"), "Pickup Hits"},
                          {AnyValue(1), "Pickup Hits"},
                          {std::nullopt, "Pickup Hits"}};
    for (const auto& c : cases) {
        // The trace needs a name for values that are not text too, so the number 1 is reported as
        // "(not text)".
        SCOPED_TRACE(c.type ? c.type->asString().value_or("(not text)") : "(none)");
        Strategy f;
        EXPECT_EQ(f.with("pickupHitsType", c.type).pickupHitsLabel(), c.title);
    }
}

// Parameter and identifier are separate fields because one cannot be derived from the other:
// LayBackSyncopes pairs "layBackSyncopes" with "layBackSync". Matching is case-sensitive, so
// "doubleStops" gives no configuration even though it is a parameter's name.
TEST(TWElectricBassStrategyFactory, EachAdditionalControlNamesItsTitleParameterAndIdentifiers) {
    struct Case {
        const char* raw;
        std::optional<Configuration> configuration;
    };
    const Case cases[] = {
        {"DoubleStops", Configuration{"Double Stops", "doubleStops", "doubleStops", "BDE_046_DoubleStopsKnob"}},
        {"BuzzTrills", Configuration{"Buzz Trills", "buzzTrills", "buzzTrills", "BDE_106_BuzzTrills"}},
        {"Bluesyness", Configuration{"Blue Notes", "bluesyness", "bluesyness", "BDE_105_BlueNotes"}},
        {"LayBackSyncopes", Configuration{"Laid Back", "layBackSyncopes", "layBackSync", "BDE_047_LayBackSyncKnob"}},
        {"doubleStops", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        for (const char* key : {"additionalControl1", "additionalControl2"}) {
            Strategy f;
            const auto strategy = f.with(key, AnyValue(c.raw));
            // The lookup takes the full key, so the prefix that with() adds by itself must be
            // added by hand here.
            EXPECT_EQ(strategy.additionalControlConfiguration(std::string("ElectricBassV2.") + key), c.configuration);
        }
    }
}

TEST(TWElectricBassStrategyFactory, TheTwoSlotsAreReadIndependently) {
    Strategy f;
    f.host->setCharacterValues(base::AnyValue::Dictionary{{"ElectricBassV2.additionalControl2", AnyValue("BuzzTrills")}});
    const TWElectricBassStrategyFactory strategy{f.host};
    EXPECT_EQ(strategy.additionalControl1Configuration(), std::nullopt);
    // Stops the test before the next line dereferences an empty optional.
    ASSERT_TRUE(strategy.additionalControl2Configuration());
    EXPECT_EQ(strategy.additionalControl2Configuration()->parameterID, "buzzTrills");

    // The factory was built before this change, so the answers below can only be right if it asks
    // the host again.
    f.host->setCharacterValues(base::AnyValue::Dictionary{{"ElectricBassV2.additionalControl1", AnyValue("Bluesyness")},
                                                          {"ElectricBassV2.additionalControl2", AnyValue("Bluesyness")}});
    EXPECT_EQ(strategy.additionalControl1Configuration(), strategy.additionalControl2Configuration()) << "the same control twice";
    EXPECT_EQ(strategy.additionalControl1Configuration()->title, "Blue Notes") << "read afresh, nothing kept";
    EXPECT_EQ(f.host->calls(), Calls{}) << "reading writes nothing";
}

} // namespace

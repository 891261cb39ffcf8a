/*
 * Checks how a variation slider configuration derives its current parameter ID, minimum value and
 * variation count from a sample host. Each test puts ranges, stored values or character values
 * into the host, then calls the strategies and compares their results. The first half covers the
 * generic configuration, which is tied to one parameter and one pattern key. The second half
 * covers the acoustic drummer configuration, where the stored focus value picks one of three
 * systems, and a pattern provider built on the same configuration must agree with that choice.
 */
#include "performer/TWVariationInteractorConfiguration.hpp"
#include "performer/TWVariationPatternProvider.hpp"
#include "core/TWCharacterIDs.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "PerformerTestSupport.hpp"
#include "host/SampleHost.hpp"

namespace {

using namespace ZRTonewrightUI;
using performer_test::patternListValue;

constexpr const char* parameter = "Test.variation";
constexpr const char* patternsKey = "Test.variationPatterns";

struct Fixture {
    // Must stay declared before configuration: members are initialised in declaration order, and
    // the next initialiser passes this pointer on.
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    TWVariation::InteractorConfiguration configuration =
        TWVariation::InteractorConfiguration::generic(host, parameter, patternsKey);
};

TEST(TWVariationInteractorConfiguration, GenericReadsItsOneParameterAndTriggersOnItsValueOnly) {
    Fixture f;
    EXPECT_EQ(f.configuration.currentParameterIDStrategy(), std::optional<std::string>(parameter));
    // The parameter belongs to the value set alone, so a change to it refreshes the slider's value
    // and not the slider itself. The combined set below therefore holds just that one ID.
    EXPECT_TRUE(f.configuration.parameterIDsThatTriggerUpdateSlider.empty());
    EXPECT_EQ(f.configuration.parameterIDsThatTriggerUpdateSliderValue, TWParameterIDSet{parameter});
    EXPECT_EQ(f.configuration.allTriggerParameterIDs(), TWParameterIDSet{parameter});
}

struct MinimumCase {
    const char* name;
    std::optional<double> minimum;
    // An empty optional means the strategy reports no usable minimum, which differs from a minimum
    // of 0.
    std::optional<std::int64_t> expected;
};

class GenericMinimum : public ::testing::TestWithParam<MinimumCase> {};

TEST_P(GenericMinimum, IsTheRangeMinimumTruncatedOrNoneWhenUnusable) {
    Fixture f;
    // Only the first field, the minimum, is filled in, so the result cannot depend on the rest of
    // the range.
    f.host->setRange(parameter, TWValueRange{GetParam().minimum, std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(f.configuration.minVariationValueStrategy(), GetParam().expected);
}

// An absent minimum gives 0, while NaN, infinity and 2^63 give no value. Fractions are cut toward
// zero: -2.9 becomes -2, where rounding down would give -3. The int64 limits are not symmetric:
// 2^63 is one more than the largest int64, and converting it would be undefined behaviour, whereas
// -2^63 is exactly the smallest int64 and must come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Ranges, GenericMinimum,
    ::testing::Values(MinimumCase{"Absent", std::nullopt, 0}, MinimumCase{"One", 1.0, 1},
                      MinimumCase{"FractionTowardZero", 2.9, 2}, MinimumCase{"NegativeFractionTowardZero", -2.9, -2},
                      MinimumCase{"NaN", std::nan(""), std::nullopt},
                      MinimumCase{"Infinite", std::numeric_limits<double>::infinity(), std::nullopt},
                      MinimumCase{"TwoTo63IsOutOfRange", 9223372036854775808.0, std::nullopt},
                      MinimumCase{"LowestInt64", -9223372036854775808.0, std::numeric_limits<std::int64_t>::min()}),
    [](const auto& info) { return std::string(info.param.name); });

struct CountCase {
    const char* name;
    // An empty optional stands for a host with no character dictionary at all, as opposed to a
    // dictionary that lacks the key.
    std::optional<base::AnyValue::Dictionary> characterValues;
    std::int64_t expected;
};

class GenericCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(GenericCount, CountsOnlyAListOfListsOfStrings) {
    Fixture f;
    f.host->setCharacterValues(GetParam().characterValues);
    EXPECT_EQ(f.configuration.maxVariationCountStrategy(), GetParam().expected);
}

// The count is the length of the outer list, so the empty third variation still counts and the
// result is 3. The shape is checked down to the innermost element: a flat list of strings, a bare
// string, or a lane holding the number 3 each make the whole entry count as 0, not as a partial
// list.
INSTANTIATE_TEST_SUITE_P(
    CharacterValues, GenericCount,
    ::testing::Values(
        CountCase{"NoDictionary", std::nullopt, 0}, CountCase{"NoEntry", base::AnyValue::Dictionary{}, 0},
        CountCase{"ThreeVariations", base::AnyValue::Dictionary{{patternsKey, patternListValue({{"x"}, {"x."}, {}})}}, 3},
        CountCase{"ListOfStringsIsNotAPatternList",
                  base::AnyValue::Dictionary{{patternsKey, base::AnyValue(base::AnyValue::List{"x...", "..x."})}}, 0},
        CountCase{"AStringEntry", base::AnyValue::Dictionary{{patternsKey, "x..."}}, 0},
        CountCase{"ALaneThatIsNotAString",
                  base::AnyValue::Dictionary{
                      {patternsKey, base::AnyValue(base::AnyValue::List{base::AnyValue(base::AnyValue::List{"x", 3})})}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One configuration object is used throughout while the host changes beneath it. A strategy that
// kept its first answer would still return 1 and 1 after the second pair of host updates, where 5
// and 2 are expected.
TEST(TWVariationInteractorConfiguration, StrategiesAreAskedAfreshAtEveryUse) {
    Fixture f;
    f.host->setRange(parameter, TWValueRange{1.0, std::nullopt, std::nullopt, std::nullopt});
    f.host->setCharacterValues(base::AnyValue::Dictionary{{patternsKey, patternListValue({{"x"}})}});
    EXPECT_EQ(f.configuration.minVariationValueStrategy(), 1);
    EXPECT_EQ(f.configuration.maxVariationCountStrategy(), 1);
    f.host->setRange(parameter, TWValueRange{5.0, std::nullopt, std::nullopt, std::nullopt});
    f.host->setCharacterValues(base::AnyValue::Dictionary{{patternsKey, patternListValue({{"x"}, {"x"}})}});
    EXPECT_EQ(f.configuration.minVariationValueStrategy(), 5);
    EXPECT_EQ(f.configuration.maxVariationCountStrategy(), 2);
}

} // namespace

namespace {

struct SystemsCase {
    const char* name;
    // An empty optional leaves the focus value out of the host, which is the "Missing" case.
    std::optional<base::AnyValue> focus;
    // Empty when the focus selects no system; the expected count is then 0 and the pattern list is
    // empty.
    std::optional<std::string> parameterID;
    std::int64_t count;
    std::vector<std::vector<std::string>> patterns;
};

class AcousticDrummerSystems : public ::testing::TestWithParam<SystemsCase> {};

TEST_P(AcousticDrummerSystems, FollowTheKitPieceInFocus) {
    const auto& c = GetParam();
    auto host = std::make_shared<sample_host::SampleDatasource>();
    if (c.focus) host->store("kitpieceFocus", *c.focus);
    // The three lists have lengths 1, 2 and 3, so the count alone shows which system was read. The
    // contents of the second list also differ from the others.
    host->setCharacterValues(base::AnyValue::Dictionary{
        {std::string(TWCharacterIDs::AcousticDrummerV2::systemVariationPatterns1), patternListValue({{"x"}})},
        {std::string(TWCharacterIDs::AcousticDrummerV2::systemVariationPatterns2), patternListValue({{"a"}, {"z"}})},
        {std::string(TWCharacterIDs::AcousticDrummerV2::systemVariationPatterns3), patternListValue({{"x"}, {"x"}, {"x"}})}});
    const auto configuration = TWVariation::InteractorConfiguration::acousticDrummerSystems(host);
    EXPECT_EQ(configuration.currentParameterIDStrategy(), c.parameterID);
    EXPECT_EQ(configuration.maxVariationCountStrategy(), c.count);
    // No range is stored here, yet the minimum is 1 for every focus, including those that select
    // no system. The generic configuration gives 0 when the minimum is absent.
    EXPECT_EQ(configuration.minVariationValueStrategy(), 1);
    // A focus change swaps the system and so affects the slider itself. The three variation
    // parameters affect only its value, and all three are listed whichever system is in focus.
    EXPECT_EQ(configuration.parameterIDsThatTriggerUpdateSlider, TWParameterIDSet{"kitpieceFocus"});
    EXPECT_EQ(configuration.parameterIDsThatTriggerUpdateSliderValue,
              (TWParameterIDSet{"systemVariation1", "systemVariation2", "systemVariation3"}));
    // The provider takes the same host and configuration, so its patterns have to follow the same
    // focus as the parameter ID and the count above.
    const TWAcousticDrummerSystemVariationPatternProvider provider(host, configuration);
    EXPECT_EQ(provider.variationPatterns(), c.patterns);
}

// A focus counts when it is a number with a whole value from 1 to 3, so the real 2.0 selects the
// second system. The neighbours 0 and 4, the fraction 2.5, the text "2" and a missing value each
// select nothing; 2.5 is not rounded or cut to 2.
INSTANTIATE_TEST_SUITE_P(
    Focus, AcousticDrummerSystems,
    ::testing::Values(SystemsCase{"One", base::AnyValue(1), "systemVariation1", 1, {{"x"}}},
                      SystemsCase{"TwoAsReal", base::AnyValue(2.0), "systemVariation2", 2, {{"a"}, {"z"}}},
                      SystemsCase{"Three", base::AnyValue(3), "systemVariation3", 3, {{"x"}, {"x"}, {"x"}}},
                      SystemsCase{"Zero", base::AnyValue(0), std::nullopt, 0, {}},
                      SystemsCase{"Four", base::AnyValue(4), std::nullopt, 0, {}},
                      SystemsCase{"Fraction", base::AnyValue(2.5), std::nullopt, 0, {}},
                      SystemsCase{"Text", base::AnyValue("2"), std::nullopt, 0, {}},
                      SystemsCase{"Missing", std::nullopt, std::nullopt, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

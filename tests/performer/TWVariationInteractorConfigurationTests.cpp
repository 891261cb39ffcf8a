#include "performer/TWVariationInteractorConfiguration.hpp"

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
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    TWVariation::InteractorConfiguration configuration =
        TWVariation::InteractorConfiguration::generic(host, parameter, patternsKey);
};

TEST(TWVariationInteractorConfiguration, GenericReadsItsOneParameterAndTriggersOnItsValueOnly) {
    Fixture f;
    EXPECT_EQ(f.configuration.currentParameterIDStrategy(), std::optional<std::string>(parameter));
    EXPECT_TRUE(f.configuration.parameterIDsThatTriggerUpdateSlider.empty());
    EXPECT_EQ(f.configuration.parameterIDsThatTriggerUpdateSliderValue, TWParameterIDSet{parameter});
    EXPECT_EQ(f.configuration.allTriggerParameterIDs(), TWParameterIDSet{parameter});
}

struct MinimumCase {
    const char* name;
    std::optional<double> minimum;
    std::optional<std::int64_t> expected;
};

class GenericMinimum : public ::testing::TestWithParam<MinimumCase> {};

TEST_P(GenericMinimum, IsTheRangeMinimumTruncatedOrNoneWhenUnusable) {
    Fixture f;
    f.host->setRange(parameter, TWValueRange{GetParam().minimum, std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(f.configuration.minVariationValueStrategy(), GetParam().expected);
}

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
    std::optional<base::AnyValue::Dictionary> characterValues;
    std::int64_t expected;
};

class GenericCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(GenericCount, CountsOnlyAListOfListsOfStrings) {
    Fixture f;
    f.host->setCharacterValues(GetParam().characterValues);
    EXPECT_EQ(f.configuration.maxVariationCountStrategy(), GetParam().expected);
}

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

/*
 * Checks number formatting, number parsing and the boxing of integers and reals. Two tables supply
 * options and an input, and their test bodies build a new formatter for each row and compare its
 * answer with an optional, where an empty optional means that no text or no number comes back.
 * Separate tests then cover the style and locale a formatter reports and the conversions of a
 * boxed number. The rows name their locales outright; the one test that changes the process-wide
 * current locale resets it before making its checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "base/Locale.hpp"
#include "base/NumberFormatter.hpp"

namespace {

using base::Number;
using base::NumberFormatter;
using base::NumberFormatterOptions;
using base::NumberFormatterStyle;

struct FormatCase {
    const char* name;
    NumberFormatterOptions options;
    Number number;
    // Empty when the formatter must give no text at all, which differs from giving an empty
    // string.
    std::optional<std::string> expected;
};

class NumberFormatterFormatting : public ::testing::TestWithParam<FormatCase> {};

// A whole optional is compared, so a row expecting no text fails if any text appears, and a row
// expecting text fails cleanly when none is returned.
TEST_P(NumberFormatterFormatting, GivesTheLocalesText) {
    const auto& c = GetParam();
    NumberFormatter formatter(c.options);
    EXPECT_EQ(formatter.string(c.number), c.expected);
}

const NumberFormatterOptions plainEnglish(NumberFormatterStyle::none, "en_US");
// Zero fraction digits make the percent rows round to whole percents, so 0.505 shows how a half is
// treated.
const NumberFormatterOptions percentEnglish =
    NumberFormatterOptions(NumberFormatterStyle::percent, "en_US").withMaximumFractionDigits(0);
NumberFormatterOptions twoDigits(const char* locale) {
    return NumberFormatterOptions(NumberFormatterStyle::decimal, locale).withMinimumIntegerDigits(1).withFractionDigits(2, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormatterFormatting,
    ::testing::Values(
        FormatCase{"PlainRoundsHalfToEvenDown", plainEnglish, 2.5, "2"},
        FormatCase{"PlainRoundsHalfToEvenUp", plainEnglish, 3.5, "4"},
        FormatCase{"PlainRoundsNearest", plainEnglish, 12.9, "13"},
        FormatCase{"PlainHasNoGrouping", plainEnglish, std::int64_t{1234567}, "1234567"},
        FormatCase{"PlainNegative", plainEnglish, -3.7, "-4"},
        FormatCase{"PlainLargestInteger", plainEnglish, std::numeric_limits<std::int64_t>::max(),
                   "9223372036854775807"},
        FormatCase{"PercentMultipliesBy100", percentEnglish, 0.25, "25%"},
        FormatCase{"PercentHasNoFraction", percentEnglish, 0.505, "50%"},
        FormatCase{"PercentOfAnInteger", percentEnglish, 1, "100%"},
        FormatCase{"PercentGerman", NumberFormatterOptions(NumberFormatterStyle::percent, "de_DE"), 0.5,
                   "50\u00a0%"},
        FormatCase{"DecimalTwoDigits", twoDigits("en_US"), 0.5, "0.50"},
        FormatCase{"DecimalGroups", twoDigits("en_US"), 1234.5, "1,234.50"},
        FormatCase{"DecimalGermanGroups", twoDigits("de_DE"), 1234.5, "1.234,50"},
        FormatCase{"DecimalRoundsToTwoDigits", twoDigits("en_US"), 0.125, "0.12"},
        FormatCase{"NaNHasNoText", plainEnglish, std::nan(""), std::nullopt},
        FormatCase{"InfinityHasNoText", percentEnglish, std::numeric_limits<double>::infinity(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    NumberFormatterOptions options;
    const char* text;
    // Empty when the text must be refused as a whole.
    std::optional<double> expected;
};

class NumberFormatterParsing : public ::testing::TestWithParam<ParseCase> {};

// The entire text has to be a number: "42abc" is refused rather than read as 42. The expected
// values (42, 1.5, -0.25, 0.25) are exact in binary, so comparing doubles for equality is sound
// here.
TEST_P(NumberFormatterParsing, ReadsOnlyAWholeNumber) {
    const auto& c = GetParam();
    NumberFormatter formatter(c.options);
    EXPECT_EQ(formatter.number(c.text), c.expected);
}

// The decimal separator follows the locale, so "1,5" is 1.5 in German. Leading blanks are refused
// just like trailing letters. "NaN" and the infinity sign U+221E are refused although a formatter
// might know them as symbols, so callers get a finite value or nothing. The byte 0xFF cannot occur
// in UTF-8, which makes "4\xff" invalid despite its leading digit. Percent parsing reverses the
// scaling: "25%" gives 0.25.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormatterParsing,
    ::testing::Values(ParseCase{"Integer", plainEnglish, "42", 42.0},
                      ParseCase{"Fraction", plainEnglish, "1.5", 1.5},
                      ParseCase{"Negative", plainEnglish, "-0.25", -0.25},
                      ParseCase{"GermanDecimalComma", NumberFormatterOptions(NumberFormatterStyle::none, "de_DE"), "1,5", 1.5},
                      ParseCase{"TrailingText", plainEnglish, "42abc", std::nullopt},
                      ParseCase{"LeadingSpace", plainEnglish, " 42", std::nullopt},
                      ParseCase{"Letters", plainEnglish, "abc", std::nullopt},
                      ParseCase{"Empty", plainEnglish, "", std::nullopt},
                      ParseCase{"NaNIsNoNumber", plainEnglish, "NaN", std::nullopt},
                      ParseCase{"InfinityIsNoNumber", plainEnglish, "\u221e", std::nullopt},
                      ParseCase{"InvalidUtf8", plainEnglish, "4\xff", std::nullopt},
                      ParseCase{"PercentText", percentEnglish, "25%", 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberFormatter, ReportsItsStyleAndLocale) {
    auto percent = NumberFormatter::make(NumberFormatterOptions(NumberFormatterStyle::percent, "fr_FR"));
    EXPECT_EQ(percent->numberStyle(), NumberFormatterStyle::percent);
    EXPECT_EQ(percent->localeIdentifier(), "fr_FR");
    EXPECT_EQ(NumberFormatter().numberStyle(), NumberFormatterStyle::none);
}

// A formatter without a locale of its own takes the current one at construction and keeps it,
// whatever the current locale becomes later.
TEST(NumberFormatter, TakesTheCurrentLocaleWhenMade) {
    base::setCurrentLocaleIdentifier("de_DE");
    NumberFormatter german(NumberFormatterOptions(NumberFormatterStyle::decimal).withFractionDigits(2, 2));
    // Resetting before the checks matters: "1.234,50" can then come only from the locale held by
    // the formatter. It also keeps the German setting from leaking into tests that run later in
    // the same process.
    base::setCurrentLocaleIdentifier({});
    EXPECT_EQ(german.localeIdentifier(), "de_DE");
    EXPECT_EQ(german.string(1234.5), "1.234,50");
    // Compared with the function's answer rather than a fixed name, because the current locale
    // depends on the environment the tests run in.
    EXPECT_EQ(NumberFormatter().localeIdentifier(), base::currentLocaleIdentifier());
}

// The kind follows the type passed in, not the value: 3.0 stays a real although it is whole.
// Converting a real to an integer cuts toward zero, so -2.9 gives -2. Reals outside the 64-bit
// range stop at its nearest end and NaN gives 0; a bare C++ cast would be undefined for these.
TEST(Number, BoxesIntegersAndReals) {
    EXPECT_TRUE(Number(std::int64_t{3}).isInteger());
    EXPECT_FALSE(Number(3.0).isInteger());
    EXPECT_EQ(Number(7).doubleValue(), 7.0);
    EXPECT_EQ(Number(-2.9).integerValue(), -2);
    EXPECT_EQ(Number(1e300).integerValue(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Number(-1e300).integerValue(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Number(std::nan("")).integerValue(), 0);
}

} // namespace

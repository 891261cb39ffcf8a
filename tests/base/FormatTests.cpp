/*
 * Checks formatting that holds each placeholder against a typed argument, so that a format that
 * does not fit gives nullopt and never a partial text. formatChecked reports that outcome, while
 * formatLocalized falls back from the localized format to the English one and at last to the
 * English format unfilled. Integers take the digits and grouping of the locale passed in.
 */
#include <gtest/gtest.h>

#include "base/Format.hpp"

namespace {

using base::FormatArgument;
using Args = std::vector<FormatArgument>;

struct FormatCase {
    const char* format;
    Args arguments;
    std::optional<std::string> result; // nothing: the format does not fit
};

TEST(Format, FillsOnlyFormatsThatFitTheirArguments) {
    const std::string name = "Snare";
    // %@ takes a text and %d, with its length variants, an integer. The count must match exactly,
    // so a spare argument is refused like a missing one. Positions start at 1 and must use up the
    // arguments: "%2$d of %1$d" turns 2 and 4 into "4 of 2", while "%2$@" alone leaves the first
    // unused and is refused. A text filled in is not scanned again, so placeholders inside it stay
    // as they are.
    const FormatCase cases[] = {
        {"%@ Steps", {name}, "Snare Steps"},
        {"Step %d", {std::int64_t{7}}, "Step 7"},
        {"Step %ld / %lld / %i / %qd / %zd", {std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, std::int64_t{4},
                                              std::int64_t{5}}, "Step 1 / 2 / 3 / 4 / 5"},
        {"Pattern bar %d of %d", {std::int64_t{2}, std::int64_t{4}}, "Pattern bar 2 of 4"},
        {"%2$d of %1$d", {std::int64_t{2}, std::int64_t{4}}, "4 of 2"},
        {"%1$@ and %1$@", {name}, "Snare and Snare"},
        {"100%% %@", {name}, "100% Snare"},
        {"%%d", {}, "%d"},
        {"no placeholders", {}, "no placeholders"},
        {"", {}, ""},
        {"-%d", {std::int64_t{-42}}, "--42"},
        {"%@", {std::string("%d %@ %%")}, "%d %@ %%"},
        // Refused: kinds, counts, unknown conversions, mixed or bad positions.
        {"%@", {std::int64_t{1}}, std::nullopt},
        {"%d", {name}, std::nullopt},
        {"%@ %@", {name}, std::nullopt},
        {"%@", {name, name}, std::nullopt},
        {"no placeholder", {name}, std::nullopt},
        {"%2$@", {name, name}, std::nullopt},
        {"%1$@ %@", {name, name}, std::nullopt},
        {"%3$@", {name, name}, std::nullopt},
        {"%0$@", {name}, std::nullopt},
        {"%s", {name}, std::nullopt},
        {"%n", {std::int64_t{1}}, std::nullopt},
        {"%x", {std::int64_t{1}}, std::nullopt},
        {"%5d", {std::int64_t{1}}, std::nullopt},
        {"%", {}, std::nullopt},
        {"trailing %", {}, std::nullopt},
        {"%l", {std::int64_t{1}}, std::nullopt},
        {"%1234$d", {std::int64_t{1}}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base::formatChecked(c.format, c.arguments, "en_US"), c.result) << c.format;
    }
}

TEST(Format, WritesIntegersAsTheLocaleDoes) {
    const Args big = {std::int64_t{1234567}};
    EXPECT_EQ(base::formatChecked("%d", big, "en_US"), "1,234,567");
    EXPECT_EQ(base::formatChecked("%d", big, "de_DE"), "1.234.567");
    EXPECT_EQ(base::formatChecked("%d", Args{std::int64_t{-5}}, "de_DE"), "-5");
    // The smallest 64-bit integer has no positive counterpart, so writing a minus and then the
    // negated value would overflow.
    EXPECT_EQ(base::formatChecked("%d", Args{std::numeric_limits<std::int64_t>::min()}, "en_US"),
              "-9,223,372,036,854,775,808");
    EXPECT_EQ(base::formatInteger(1234, "ar_EG"), "\xd9\xa1\xd9\xac\xd9\xa2\xd9\xa3\xd9\xa4"); // Arabic-Indic digits
}

TEST(Format, LocalizedFormatsFallBackToTheEnglishFormatThenToItsText) {
    const Args args = {std::int64_t{3}};
    EXPECT_EQ(base::formatLocalized("Muster %d", "Pattern %d", args, "de_DE"), "Muster 3");
    // The argument is an integer, which %@ does not take, so the English "Pattern %d" is filled in
    // its place.
    EXPECT_EQ(base::formatLocalized("Muster %@", "Pattern %d", args, "de_DE"), "Pattern 3");
    EXPECT_EQ(base::formatLocalized("%n%n%n", "Pattern %d", args, "de_DE"), "Pattern 3");
    // Neither format takes an integer, so the caller gets the English format with its placeholder
    // still in it.
    EXPECT_EQ(base::formatLocalized("Muster %@", "Pattern %@", args, "de_DE"), "Pattern %@");
}

} // namespace

/*
 * Pins what a dynamically typed value gives when it is read as another kind. Bools and numbers
 * convert to each other where the value is kept exactly, while texts and containers read only as
 * themselves. A refused reading is nullopt, or a null pointer for containers. Equality is stricter
 * than the readings, since it also compares the stored kind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/AnyValue.hpp"

namespace {

using base::AnyValue;

// A value with the result expected from each scalar reading; nullopt means that the reading must
// refuse.
struct ConversionCase {
    const char* name;
    AnyValue value;
    std::optional<bool> asBool;
    std::optional<std::int64_t> asInt;
    std::optional<double> asDouble;
    std::optional<std::string> asString;
};

// Non-finite values are refused by asDouble as well, so their rows expect nullopt throughout. This
// also keeps NaN out of the comparisons, where it would not equal even itself.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(AnyValue, ConversionsAreCheckedAndNeverGiveAWrongValue) {
    // An integer reading needs a whole number in range: 4.0 gives 4, 0.5 gives nothing. The range
    // is uneven, from -2^63 to 2^63 - 1, so the double -2^63 gives the smallest integer while 2^63
    // is one too large. A bool reading needs exactly 0 or 1, so 2 is refused and not taken as
    // true.
    const ConversionCase cases[] = {
        {"true", AnyValue(true), true, 1, 1.0, std::nullopt},
        {"false", AnyValue(false), false, 0, 0.0, std::nullopt},
        {"int 0", AnyValue(0), false, 0, 0.0, std::nullopt},
        {"int 1", AnyValue(1), true, 1, 1.0, std::nullopt},
        {"int 2", AnyValue(2), std::nullopt, 2, 2.0, std::nullopt},
        {"int -5", AnyValue(std::int64_t{-5}), std::nullopt, -5, -5.0, std::nullopt},
        {"whole real", AnyValue(4.0), std::nullopt, 4, 4.0, std::nullopt},
        {"real 1", AnyValue(1.0), true, 1, 1.0, std::nullopt},
        {"fraction", AnyValue(0.5), std::nullopt, std::nullopt, 0.5, std::nullopt},
        {"NaN", AnyValue(kNaN), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"+inf", AnyValue(kInf), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"-inf", AnyValue(-kInf), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"2^63", AnyValue(9223372036854775808.0), std::nullopt, std::nullopt, 9223372036854775808.0, std::nullopt},
        {"-2^63", AnyValue(-9223372036854775808.0), std::nullopt, std::numeric_limits<std::int64_t>::min(),
         -9223372036854775808.0, std::nullopt},
        {"1e300", AnyValue(1e300), std::nullopt, std::nullopt, 1e300, std::nullopt},
        {"numeric string", AnyValue("12"), std::nullopt, std::nullopt, std::nullopt, "12"},
        {"empty string", AnyValue(""), std::nullopt, std::nullopt, std::nullopt, ""},
        {"list", AnyValue(AnyValue::List{1, 2}), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"dictionary", AnyValue(AnyValue::Dictionary{{"a", 1}}), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(AnyValue, ContainersReadOnlyAsTheirOwnKind) {
    AnyValue list(AnyValue::List{AnyValue::List{"x.x", "..x"}, AnyValue("a")});
    // Container readings give a pointer that is null for another kind, so this has to stop the
    // test before the dereference below.
    ASSERT_NE(list.asList(), nullptr);
    EXPECT_EQ(list.asDictionary(), nullptr);
    EXPECT_EQ((*list.asList())[0].asList()->at(1).asString(), "..x");

    AnyValue dictionary(AnyValue::Dictionary{{"kick", "Icon_e_kick"}});
    ASSERT_NE(dictionary.asDictionary(), nullptr);
    EXPECT_EQ(dictionary.asList(), nullptr);
    EXPECT_EQ(dictionary.asDictionary()->at("kick").asString(), "Icon_e_kick");
    EXPECT_EQ(AnyValue(3).asList(), nullptr);
}

TEST(AnyValue, EqualityComparesKindAndContent) {
    EXPECT_EQ(AnyValue(1), AnyValue(std::int64_t{1}));
    // 1 and 1.0 differ here although asInt gives 1 for both, and true differs from 1 in the same
    // way.
    EXPECT_NE(AnyValue(1), AnyValue(1.0));
    EXPECT_NE(AnyValue(true), AnyValue(1));
    EXPECT_EQ(AnyValue(AnyValue::List{1, "a"}), AnyValue(AnyValue::List{1, "a"}));
    EXPECT_NE(AnyValue(AnyValue::List{1}), AnyValue(AnyValue::List{2}));
    EXPECT_EQ(AnyValue(AnyValue::Dictionary{{"k", 1}}), AnyValue(AnyValue::Dictionary{{"k", 1}}));
}

TEST(AnyValue, DescribeIsReadableAndExact) {
    EXPECT_EQ(base::describe(true), "true");
    EXPECT_EQ(base::describe(42), "42");
    // Seventeen significant digits are enough to read back the very same double, which a shortened
    // form need not be.
    EXPECT_EQ(base::describe(0.1), "0.10000000000000001");
    EXPECT_EQ(base::describe(AnyValue(kNaN)), "nan");
    EXPECT_EQ(base::describe("x"), "\"x\"");
    EXPECT_EQ(base::describe(AnyValue(AnyValue::List{1, "a"})), "[1, \"a\"]");
    // b was given first and a is written first: the keys come out sorted.
    EXPECT_EQ(base::describe(AnyValue(AnyValue::Dictionary{{"b", 2}, {"a", 1}})), "{a: 1, b: 2}");
}

} // namespace

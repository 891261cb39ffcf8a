/*
 * Checks the two scanning functions that read a number from the start of a text and ignore what
 * follows it. Each has a table of texts with the expected value, and an empty optional stands for
 * a text that does not begin with a number. Numbers too large for the result type are held at its
 * limits instead of being refused. The functions are called directly and no state passes from one
 * row to another.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "base/Scanner.hpp"

namespace {

struct IntCase {
    const char* text;
    std::optional<std::int64_t> expected;
};

class ScanInt64 : public ::testing::TestWithParam<IntCase> {};

// Unlike a parse of the whole text, a scan stops at the first character that cannot continue the
// number, so "42abc" is 42.
TEST_P(ScanInt64, ReadsTheLeadingInteger) { EXPECT_EQ(base::scanInt64(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanInt64,
    ::testing::Values(IntCase{"42abc", 42}, IntCase{" 7", 7}, IntCase{"\t\n 7", 7}, IntCase{"\u00a0\u20037", 7},
                      IntCase{"-5", -5}, IntCase{"+5", 5}, IntCase{"12.9", 12}, IntCase{"abc", std::nullopt},
                      IntCase{"", std::nullopt}, IntCase{"-", std::nullopt}, IntCase{"- 5", std::nullopt},
                      IntCase{"0x1F", 0}, IntCase{"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
                      IntCase{"99999999999999999999", std::numeric_limits<std::int64_t>::max()},
                      IntCase{"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
                      IntCase{"-99999999999999999999", std::numeric_limits<std::int64_t>::min()},
                      IntCase{"\xff" "5", std::nullopt}));

struct DoubleCase {
    const char* text;
    std::optional<double> expected;
};

class ScanDouble : public ::testing::TestWithParam<DoubleCase> {};

// Equality is exact, so a text such as "2E-2x" must give the same double as the literal 0.02.
TEST_P(ScanDouble, ReadsTheLeadingDecimalNumber) { EXPECT_EQ(base::scanDouble(GetParam().text), GetParam().expected); }

constexpr double largest = std::numeric_limits<double>::max();

// An exponent without digits is left unread: "1e" and "1e+" both give 1.0. A digit on one side of
// the point is enough, but "." alone is no number. The point is the separator here, so "1,5" stops
// at 1.0. Overflow gives the largest finite double with the sign kept, underflow gives 0. The last
// row has an exponent that does not fit in 32 bits, so it also guards against overflow while the
// exponent is being read.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScanDouble,
    ::testing::Values(DoubleCase{"1.5 Hz", 1.5}, DoubleCase{"  -0.25", -0.25}, DoubleCase{"+3", 3.0},
                      DoubleCase{".5", 0.5}, DoubleCase{"5.", 5.0}, DoubleCase{"1e3", 1000.0},
                      DoubleCase{"2E-2x", 0.02}, DoubleCase{"1e", 1.0}, DoubleCase{"1e+", 1.0},
                      DoubleCase{"1,5", 1.0}, DoubleCase{".", std::nullopt}, DoubleCase{"-.", std::nullopt},
                      DoubleCase{"abc", std::nullopt}, DoubleCase{"", std::nullopt},
                      DoubleCase{"inf", std::nullopt}, DoubleCase{"-infinity", std::nullopt},
                      DoubleCase{"nan", std::nullopt}, DoubleCase{"0x1p3", 0.0}, DoubleCase{"1e999", largest},
                      DoubleCase{"-1e999", -largest}, DoubleCase{"1e-999", 0.0}, DoubleCase{"0.0001e-400", 0.0},
                      DoubleCase{"123456789e999999999999", largest}));

} // namespace

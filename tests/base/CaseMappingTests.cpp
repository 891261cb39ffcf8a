#include "base/CaseMapping.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

struct CaseCase {
    const char* name;
    std::string text;
    std::string whole;
    std::string firstOnly;
};

class CaseMappingTest : public ::testing::TestWithParam<CaseCase> {};

TEST_P(CaseMappingTest, LowerCasesByUnicodeRulesAndKeepsMalformedBytes) {
    const auto& c = GetParam();
    EXPECT_EQ(base::lowercased(c.text), c.whole);
    EXPECT_EQ(base::lowercasedFirstCharacter(c.text), c.firstOnly);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CaseMappingTest,
    ::testing::Values(
        CaseCase{"Empty", "", "", ""},
        CaseCase{"Ascii", "RockPop", "rockpop", "rockPop"},
        CaseCase{"AlreadyLower", "drummer", "drummer", "drummer"},
        CaseCase{"TwoByteLetter", "\xC3\x89lectro", "\xC3\xA9lectro", "\xC3\xA9lectro"},
        // Capital I with a dot: the root rules give i and a combining dot, whatever the locale.
        CaseCase{"DottedCapitalI", "\xC4\xB0X", "i\xCC\x87x", "i\xCC\x87X"},
        // The first user-perceived character is the letter with its combining accent.
        CaseCase{"CombiningMarkStaysWithItsLetter", "E\xCC\x81TE", "e\xCC\x81te", "e\xCC\x81TE"},
        // A word-final capital sigma becomes the final form only when the word is mapped whole.
        CaseCase{"FinalSigma", "\xCE\x9F\xCE\xA3", "\xCE\xBF\xCF\x82", "\xCE\xBF\xCE\xA3"},
        CaseCase{"MalformedBytesCopied", "A\xFF" "B\xE2\x82", "a\xFF" "b\xE2\x82", "a\xFF" "B\xE2\x82"},
        CaseCase{"MalformedFirstByte", "\xFFQ", "\xFFq", "\xFFQ"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

/*
 * Checks the splitting of UTF-8 text into user-perceived characters, with one parameterised test
 * run over a table of texts. Malformed bytes are neither dropped nor replaced but come out one by
 * one, so joining the pieces gives back the input.
 */
#include "base/Graphemes.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct GraphemeCase {
    const char* name;
    std::string text;
    std::vector<std::string> expected;
};

class GraphemesTest : public ::testing::TestWithParam<GraphemeCase> {};

TEST_P(GraphemesTest, SplitsIntoUserPerceivedCharacters) {
    const auto& c = GetParam();
    std::vector<std::string> found;
    std::string joined;
    for (auto g : base::graphemes(c.text)) {
        found.emplace_back(g);
        joined += g;
    }
    EXPECT_EQ(found, c.expected);
    EXPECT_EQ(joined, c.text) << "every byte belongs to one character";
}

// A combining mark joins the letter before it, but not an invalid byte: that pair gives two
// pieces.
INSTANTIATE_TEST_SUITE_P(
    Texts, GraphemesTest,
    ::testing::Values(
        GraphemeCase{"Empty", "", {}},
        GraphemeCase{"Ascii", "x.A", {"x", ".", "A"}},
        GraphemeCase{"TwoByteLetter", "\xC3\xA9x", {"\xC3\xA9", "x"}},
        GraphemeCase{"CombiningMark", "e\xCC\x81x", {"e\xCC\x81", "x"}},
        GraphemeCase{"FlagIsOneCharacter", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAAx", {"\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", "x"}},
        GraphemeCase{"EmojiWithVariationSelector", "\xF0\x9F\x85\xBE\xEF\xB8\x8F.", {"\xF0\x9F\x85\xBE\xEF\xB8\x8F", "."}},
        GraphemeCase{"InvalidByteStandsAlone", "x\xFFz", {"x", "\xFF", "z"}},
        GraphemeCase{"TruncatedSequenceBytesStandAlone", "\xE2\x82", {"\xE2", "\x82"}},
        GraphemeCase{"InvalidByteBeforeCombiningMark", "\xFF\xCC\x81", {"\xFF", "\xCC\x81"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

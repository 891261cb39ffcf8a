/*
 * Checks how numbers become text: notes and note ranges, plain values, and the names of musical
 * durations. The formatters for notes and plain values return a display text and an accessibility
 * text, which differ here only where a sharp is spoken. The cases concentrate on the edges, where
 * division, truncation or a table lookup could go wrong.
 */
#include <gtest/gtest.h>

#include <limits>

#include "binding/TWMusicalDurationMap.hpp"
#include "binding/TWValueFormatters.hpp"

namespace {

using namespace ZRTonewrightUI;

struct NoteCase {
    std::int64_t note;
    const char* display;
    const char* spoken;
};

class NoteNames : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NoteNames, ShowAndSpeakTheNoteAndOctave) {
    const auto& c = GetParam();
    EXPECT_EQ(TWMIDINoteValueFormatter().format(c.note), (TWFormattedValue{c.display, c.spoken}));
}

// The octave is note / 12 - 2 and the name is looked up by the remainder. For 61 that is 5 - 2 = 3
// and remainder 1, giving "C#3". For -13 the quotient is -1 and the remainder -1, which has no
// name, giving "?-3".
INSTANTIATE_TEST_SUITE_P(Cases, NoteNames,
                         ::testing::Values(NoteCase{0, "C-2", "C-2"}, NoteCase{59, "B2", "B2"},
                                           NoteCase{60, "C3", "C3"}, NoteCase{61, "C#3", "C sharp3"},
                                           NoteCase{70, "A#3", "A sharp3"}, NoteCase{127, "G8", "G8"},
                                           // Beyond the note range the same arithmetic goes on.
                                           NoteCase{128, "G#8", "G sharp8"}, NoteCase{1000, "E81", "E81"},
                                           NoteCase{std::numeric_limits<std::int64_t>::max(), "G768614336404564648",
                                                    "G768614336404564648"},
                                           // Below zero the octave is still the quotient toward zero, so
                                           // only whole octaves below C-2 have a name.
                                           NoteCase{-13, "?-3", "?-3"}, NoteCase{-24, "C-4", "C-4"},
                                           NoteCase{-12, "C-3", "C-3"}, NoteCase{-1, "?-2", "?-2"},
                                           NoteCase{std::numeric_limits<std::int64_t>::min(), "?-768614336404564652",
                                                    "?-768614336404564652"}));

// The sharp is spoken only when a name has exactly two characters and ends in '#': "##" becomes "#
// sharp", while the three characters of "C##" stay. Note 15 leaves remainder 3, which this table
// lacks, so it shows "?".
TEST(TWMIDINoteValueFormatter, AnOwnTableSpeaksOnlyTwoCharacterSharps) {
    TWMIDINoteValueFormatter formatter({{0, "Do"}, {1, "C##"}, {2, "##"}});
    EXPECT_EQ(formatter.format(12).accessibility, "Do-1");
    EXPECT_EQ(formatter.format(13).accessibility, "C##-1");
    EXPECT_EQ(formatter.format(14).accessibility, "# sharp-1");
    EXPECT_EQ(formatter.format(15).display, "?-1");
}

struct PlainCase {
    double value;
    const char* text;
};

class PlainValues : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainValues, TruncateTowardZero) {
    const auto result = TWPlainValueFormatter().format(GetParam().value);
    EXPECT_EQ(result.display, GetParam().text);
    EXPECT_EQ(result.accessibility, GetParam().text);
}

// A finite value too large for 64 bits stops at the largest integer, while NaN and negative
// infinity give an empty text. Thousands are grouped with commas.
INSTANTIATE_TEST_SUITE_P(Cases, PlainValues,
                         ::testing::Values(PlainCase{12.9, "12"}, PlainCase{-3.7, "-3"}, PlainCase{0.0, "0"},
                                           PlainCase{2048.0, "2,048"}, PlainCase{1e300, "9,223,372,036,854,775,807"},
                                           PlainCase{std::numeric_limits<double>::quiet_NaN(), ""},
                                           PlainCase{-std::numeric_limits<double>::infinity(), ""}));

// Each end is named like a single note: 49 is 4 - 2 = 2 with remainder 1, hence "C#2". The spoken
// text joins the spoken names.
TEST(TWNoteRangeSliderFormatter, JoinsTheTwoNotes) {
    EXPECT_EQ(TWNoteRangeSliderFormatter().format(36, 48), (TWFormattedValue{"C1 - C2", "C1 - C2"}));
    EXPECT_EQ(TWNoteRangeSliderFormatter().format(49, 61), (TWFormattedValue{"C#2 - C#3", "C sharp2 - C sharp3"}));
}

// The values 0 and 30 lie just outside the table on either side and, like a negative value, give
// no name instead of the nearest one.
TEST(TWMusicalDurationMap, NamesValuesOneToTwentyNine) {
    struct Case {
        std::int64_t value;
        std::optional<std::string> name;
    };
    for (const Case& c : {Case{1, "16 Bars"}, Case{10, "1.5 Bars"}, Case{11, "1 Bar"}, Case{12, "1/2d"},
                          Case{15, "1/2t"}, Case{29, "1/64t"}, Case{0, std::nullopt}, Case{30, std::nullopt},
                          Case{-5, std::nullopt}}) {
        EXPECT_EQ(TWMusicalDurationMap::name(c.value), c.name) << c.value;
    }
}

} // namespace

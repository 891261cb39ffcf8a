/*
 * Holds the pages' fixed properties in one table and checks the conversions against it in both
 * directions. Raw values and identifiers stay the same in any language, while titles come from the
 * fixture's texts, except for the generic page. Unknown numbers give no page in makeEditorPage,
 * whereas decoding throws.
 */
#include <gtest/gtest.h>

#include "shell/TWEditorPage.hpp"
#include "texts/TextsTestSupport.hpp"

namespace {

using ZRTonewrightUI::TWEditorPage;
using texts_test::FixtureTexts;

// The raw value is the form in which a page is coded, so a changed number would make stored values
// name another page.
struct PageRow {
    TWEditorPage page;
    std::int64_t raw;
    const char* englishTitle;
    const char* accessibilityIdentifier;
    const char* lowerCased;
    const char* hintcardID;
};

// The table below keeps a pointer into this string, so the string must be defined before the table
// and must not be changed afterwards.
const std::string genericTitle = "\xF0\x9F\x8E\x9B\xEF\xB8\x8F";

const PageRow pages[] = {
    {TWEditorPage::main, 0, "Main", "Main", "main", "BDE_001_MainView"},
    {TWEditorPage::details, 1, "Details", "Details", "details", "BDE_002_DetailsView"},
    {TWEditorPage::manual, 2, "Manual", "Manual", "manual", "BDE_003_ManualView"},
    {TWEditorPage::generic, 3, genericTitle.c_str(), "Generic", "generic", ""},
    {TWEditorPage::envelope, 4, "Envelope", "Envelope", "envelope", "BDE_112_EnvButton"},
    {TWEditorPage::slides, 5, "Slides", "Slides", "slides", "BDE_110_SlidesButton"},
    {TWEditorPage::lfo, 6, "LFO", "LFO", "lfo", "BDE_111_LFOButton"},
};

class TWEditorPageTexts : public FixtureTexts {};

TEST_F(TWEditorPageTexts, EachPageHasItsTitleAndIdentifiers) {
    // Selects English for the table's titles; without this call the fixture answers in German,
    // which the next test relies on.
    useLanguages({"en"}, "en_US");
    for (const auto& row : pages) {
        EXPECT_EQ(rawValue(row.page), row.raw);
        EXPECT_EQ(title(row.page), row.englishTitle) << row.raw;
        EXPECT_EQ(accessibilityIdentifier(row.page), row.accessibilityIdentifier);
        EXPECT_EQ(accessibilityIdentifierLowerCased(row.page), row.lowerCased);
        EXPECT_EQ(hintcardID(row.page), row.hintcardID);
    }
}

TEST_F(TWEditorPageTexts, TitlesAreLocalizedButTheGenericPagesIsTheSameInEveryLanguage) {
    EXPECT_EQ(title(TWEditorPage::main), "Haupt"); // from the German fixture table
    EXPECT_EQ(title(TWEditorPage::generic), genericTitle);
    // Checked while the title is "Haupt": the identifier must not follow the language, or lookups
    // by identifier would break.
    EXPECT_EQ(accessibilityIdentifier(TWEditorPage::main), "Main");
}

TEST(TWEditorPage, RawValuesOutsideTheCasesMakeNoPage) {
    for (const auto& row : pages) EXPECT_EQ(ZRTonewrightUI::makeEditorPage(row.raw), row.page);
    // 7 is the first number past the last page. 256 would turn into 0, the main page, if the value
    // were cut to eight bits before the check.
    for (std::int64_t raw : {std::int64_t{7}, std::int64_t{-1}, std::int64_t{255}, std::int64_t{256},
                             std::numeric_limits<std::int64_t>::min()})
        EXPECT_EQ(ZRTonewrightUI::makeEditorPage(raw), std::nullopt) << raw;
}

TEST(TWEditorPage, IsCodedAsItsRawValueAndDecodingRejectsWhatNamesNoPage) {
    using ZRTonewrightUI::decodeEditorPage;
    using ZRTonewrightUI::TWEditorPageDecodingError;
    for (const auto& row : pages) {
        auto coded = ZRTonewrightUI::encode(row.page);
        EXPECT_EQ(coded.asInt(), row.raw);
        EXPECT_EQ(decodeEditorPage(coded), row.page);
    }
    // A floating-point number is accepted when it is whole, so 5.0 gives slides, while 2.5 below
    // is refused and not rounded.
    EXPECT_EQ(decodeEditorPage(base::AnyValue(5.0)), TWEditorPage::slides);
    // Nothing is converted to fit: true does not count as 1, the text "1" is not parsed, a page's
    // name is no substitute for its number, and a list holding a valid number is not unwrapped.
    const base::AnyValue rejected[] = {base::AnyValue(7), base::AnyValue(-1), base::AnyValue(2.5),
                                       base::AnyValue(true), base::AnyValue("main"), base::AnyValue("1"),
                                       base::AnyValue(base::AnyValue::List{base::AnyValue(1)})};
    for (const auto& value : rejected) EXPECT_THROW(decodeEditorPage(value), TWEditorPageDecodingError) << base::describe(value);
}

} // namespace

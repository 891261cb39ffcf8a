#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "base/Format.hpp"
#include "base/LocalizedStringTable.hpp"
#include "texts/TWFrameworkBundle.hpp"
#include "texts/TWTextCatalogue.hpp"

namespace {

using ZRTonewrightUI::twTextCatalogue;
using ZRTonewrightUI::TWTextBundle;
using ZRTonewrightUI::TWTextEntry;

bool inLibraryTable(const TWTextEntry& entry) { return !entry.isAlias() && entry.bundle == TWTextBundle::library; }

std::string quoted(std::string_view text) {
    std::string result = "\"";
    for (char c : text) {
        switch (c) {
        case '\\': result += "\\\\"; break;
        case '"': result += "\\\""; break;
        case '\n': result += "\\n"; break;
        case '\t': result += "\\t"; break;
        default: result += c;
        }
    }
    return result + "\"";
}

// The English template: one entry per key of the library's table, the English text as its value.
std::string englishTemplate() {
    std::ostringstream out;
    out << "# English template of the ZRTonewrightUI localization table.\n"
           "# Generated from src/texts/TWTextCatalogue.hpp by tests_texts "
           "(TW_WRITE_TEMPLATE=1); do not edit.\n"
           "msgid \"\"\n"
           "msgstr \"\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Language: en\\n\"\n";
    for (const auto& entry : twTextCatalogue) {
        if (!inLibraryTable(entry)) continue;
        out << "\n#. " << entry.comment << "\n"
            << "msgid " << quoted(entry.key) << "\n"
            << "msgstr " << quoted(entry.defaultValue) << "\n";
    }
    return out.str();
}

// The template is written into, and read from, the sources; the library reads the copy beside it.
std::filesystem::path templatePath() { return std::filesystem::path(TW_SOURCE_RESOURCES_DIR) / "Localizable.pot"; }

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TWTextCatalogue, ShippedTemplateIsTheCatalogue) {
    if (std::getenv("TW_WRITE_TEMPLATE")) {
        std::ofstream(templatePath(), std::ios::binary) << englishTemplate();
    }
    auto shipped = readFile(templatePath());
    ASSERT_FALSE(shipped.empty()) << templatePath();
    EXPECT_EQ(shipped, englishTemplate()) << "regenerate with TW_WRITE_TEMPLATE=1";

    // Read back as a table: every key, English text and comment, in catalogue order.
    auto table = base::LocalizedStringTable::parsePO(shipped);
    std::vector<const TWTextEntry*> expected;
    for (const auto& entry : twTextCatalogue)
        if (inLibraryTable(entry)) expected.push_back(&entry);
    const auto& entries = table.entries();
    ASSERT_EQ(entries.size(), expected.size() + 1); // and the header
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& read = entries[i + 1];
        EXPECT_EQ(read.key, expected[i]->key);
        EXPECT_EQ(read.value, expected[i]->defaultValue) << read.key;
        EXPECT_EQ(read.comment, expected[i]->comment) << read.key;
    }
}

// The build lays the resources out beside the built library, where the library looks for them,
// and keeps them up to date.
TEST(TWTextCatalogue, LibraryReadsTheTemplateBesideTheLibrary) {
    auto bundle = ZRTonewrightUI::local();
    EXPECT_EQ(bundle.resourcePath(), std::filesystem::path(TW_LIBRARY_DIR) / "ZRTonewrightUI.resources");
    auto beside = readFile(bundle.resourcePath() / "Localizable.pot");
    ASSERT_FALSE(beside.empty()) << bundle.resourcePath();
    EXPECT_EQ(beside, readFile(templatePath()));
}

TEST(TWTextCatalogue, KeysAreUniqueAndEachTableHasTheTextsItShould) {
    std::set<std::string_view> keys;
    std::map<std::string_view, int> libraryByPrefix;
    int library = 0, host = 0, aliases = 0;
    for (const auto& entry : twTextCatalogue) {
        if (entry.isAlias()) {
            ++aliases;
            continue;
        }
        EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
        (entry.bundle == TWTextBundle::library ? library : host)++;
        if (entry.key.starts_with("TWMusicalDuration_")) ++libraryByPrefix["duration"];
        if (entry.key.starts_with("Drummer_Editor_Variation_Icon_")) {
            EXPECT_EQ(entry.bundle, TWTextBundle::hostApplication) << entry.key;
        }
    }
    EXPECT_EQ(library, 421 + 29);
    EXPECT_EQ(libraryByPrefix["duration"], 29);
    EXPECT_EQ(host, 37 + 1); // the glyph names and the note-range format
    EXPECT_EQ(aliases, 4);
}

TEST(TWTextCatalogue, OnlyTheLockPopoverHasEnglishKeysWithEmptyDefaults) {
    for (const auto& entry : twTextCatalogue) {
        if (entry.isAlias()) continue;
        bool lock = entry.group == "LocStrings.LockSettings";
        EXPECT_EQ(entry.defaultValue.empty(), lock) << entry.key;
        EXPECT_FALSE(entry.comment.empty()) << entry.key;
    }
}

// Every English format fits the arguments its function passes, so the fallback always formats.
TEST(TWTextCatalogue, EnglishFormatsFitTheirArguments) {
    using Args = std::vector<base::FormatArgument>;
    const std::map<std::string_view, Args> formats = {
        {"Twr_Editor_Follow_Chords_Key", {std::string("a")}},
        {"Twr_Editor_Follow_ChordsAndTrack_Key", {std::string("a"), std::string("b")}},
        {"Twr_Editor_Follow_Track_Key", {std::string("a"), std::string("b")}},
        {"Twr_Editor_VariationPicker_Button_PatternValue", {std::int64_t{1}}},
        {"Twr_Editor_VariationPicker_Button_PatternBarValue", {std::int64_t{1}, std::int64_t{2}}},
        {"Twr_Editor_FollowingPrompt", {std::string("a")}},
        {"Twr_StepWithNumber_Label", {std::int64_t{1}}},
        {"Twr_StepsGroupTitled_Label", {std::string("a")}},
        {"Twr_Editor_LockToggle_Label", {std::string("a")}},
        {"Twr_Editor_ManualPattern_Pattern_Length_Bars_Label", {std::int64_t{1}}},
        {"Twr_Editor_ManualPattern_Pattern_Length_Steps_Label", {std::int64_t{1}}},
        {"Switching_a_drummer_patch_alert_Body", {std::string("a")}},
        {"%@ - %@", {std::string("a"), std::string("b")}},
    };
    std::size_t seen = 0;
    for (const auto& entry : twTextCatalogue) {
        if (entry.isAlias() || entry.defaultValue.find('%') == std::string_view::npos) continue;
        auto found = formats.find(entry.key);
        ASSERT_NE(found, formats.end()) << "a format without a known reader: " << entry.key;
        EXPECT_TRUE(base::formatChecked(entry.defaultValue, found->second, "en")) << entry.key;
        ++seen;
    }
    EXPECT_EQ(seen, formats.size());
}

} // namespace

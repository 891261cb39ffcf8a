/*
 * Checks a reader of gettext PO files that keeps the entries it can use and passes over the rest.
 * The tests parse a text with parsePO, ask find for a key, which gives a pointer or null, and look
 * at entries() for what was read, comments included. One sample serves three of them: read whole,
 * cut at every length and damaged at random. Bad input is expected to show as missing keys or an
 * empty table, not as an exception.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "base/LocalizedStringTable.hpp"

namespace {

using base::LocalizedStringTable;

// The blanks before and after the text of the two-line comment are part of the test, so an editor
// that strips trailing blanks would break it. Main_Key stands here three times: plain, in a
// context and as a later duplicate.
const char* const wellFormed = R"po(# A translator's file
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#. Option for the main page
#: somewhere.cpp:12
msgid "Main_Key"
msgstr "Haupt"

#.   two comment lines,   
#. blanks kept 
msgid "Multi_Key"
msgstr ""
"first line\n"
"second \"quoted\" \\ line\t"
msgid "Adjacent_Key"
msgstr "no blank line before"

msgctxt "menu"
msgid "Main_Key"
msgstr "in a context"

#, fuzzy
msgid "Fuzzy_Key"
msgstr "unsure"

msgid "Untranslated_Key"
msgstr ""

msgid "Plural_Key"
msgid_plural "Plural_Keys"
msgstr[0] "one"
msgstr[1] "many"

msgid "Main_Key"
msgstr "a second entry of a key"

#~ msgid "Obsolete_Key"
#~ msgstr "gone"

msgid "Umlaut_Key"
msgstr "Notenlänge"
)po";

TEST(LocalizedStringTable, ReadsKeysValuesAndCommentsOfAWellFormedFile) {
    auto table = LocalizedStringTable::parsePO(wellFormed);
    auto value = [&](const char* key) -> std::optional<std::string> {
        const auto* found = table.find(key);
        return found ? std::optional<std::string>(*found) : std::nullopt;
    };
    // The first plain entry wins over the one in a context and the later duplicate.
    EXPECT_EQ(value("Main_Key"), "Haupt");
    EXPECT_EQ(value("Multi_Key"), "first line\nsecond \"quoted\" \\ line\t");
    EXPECT_EQ(value("Adjacent_Key"), "no blank line before");
    EXPECT_EQ(value("Umlaut_Key"), "Notenlänge");
    // These keys stand in the file but give no translation: fuzzy, untranslated, plural and
    // obsolete entries, and the empty key of the header. main_key shows that case matters.
    for (const char* absent : {"Fuzzy_Key", "Untranslated_Key", "Plural_Key", "Obsolete_Key", "", "main_key"})
        EXPECT_EQ(value(absent), std::nullopt) << absent;

    ASSERT_GE(table.entries().size(), 3u);
    // Index 0 is the header, which is listed although find gives nothing for its empty key.
    EXPECT_EQ(table.entries()[1].comment, "Option for the main page");
    // One blank after "#." belongs to the marker and the others to the comment: three blanks in
    // the file leave two here.
    EXPECT_EQ(table.entries()[2].comment, "  two comment lines,   \nblanks kept ");
}

TEST(LocalizedStringTable, LeavesOutMalformedEntriesAndKeepsTheRest) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Damage must stay within its own entry, and the reader has to recover at the next msgid even
    // without a blank line before it, as after the key without value. The last case holds no
    // damage and shows that a BOM and CRLF line ends are accepted.
    const Case cases[] = {
        {"unterminated string", "msgid \"Bad\"\nmsgstr \"oops\n\nmsgid \"Good\"\nmsgstr \"fine\"\n"},
        {"unknown escape", "msgid \"Bad\"\nmsgstr \"\\q\"\n\nmsgid \"Good\"\nmsgstr \"fine\"\n"},
        {"text after the string", "msgid \"Bad\"\nmsgstr \"x\" y\n\nmsgid \"Good\"\nmsgstr \"fine\"\n"},
        {"value without key", "msgstr \"orphan\"\n\nmsgid \"Good\"\nmsgstr \"fine\"\n"},
        {"key without value", "msgid \"Bad\"\nmsgid \"Good\"\nmsgstr \"fine\"\n"},
        {"stray continuation", "\"floating\"\nmsgid \"Good\"\nmsgstr \"fine\"\n"},
        {"unknown keyword", "msgid \"Bad\"\nmsgtxt \"x\"\nmsgstr \"y\"\n\nmsgid \"Good\"\nmsgstr \"fine\"\n"},
        {"invalid UTF-8", "msgid \"Bad\"\nmsgstr \"\xC3\x28\"\n\nmsgid \"Good\"\nmsgstr \"fine\"\n"},
        {"overlong UTF-8", "msgid \"Bad\"\nmsgstr \"\xC0\xAF\"\n\nmsgid \"Good\"\nmsgstr \"fine\"\n"},
        {"surrogate in UTF-8", "msgid \"Bad\"\nmsgstr \"\xED\xA0\x80\"\n\nmsgid \"Good\"\nmsgstr \"fine\"\n"},
        {"CRLF line ends and a BOM", "\xEF\xBB\xBFmsgid \"Good\"\r\nmsgstr \"fine\"\r\n"},
    };
    for (const auto& c : cases) {
        auto table = LocalizedStringTable::parsePO(c.text);
        EXPECT_EQ(table.find("Bad"), nullptr) << c.name;
        const auto* good = table.find("Good");
        ASSERT_NE(good, nullptr) << c.name;
        EXPECT_EQ(*good, "fine") << c.name;
    }
}

TEST(LocalizedStringTable, AFileInAnotherCharsetIsNotRead) {
    auto table = LocalizedStringTable::parsePO(
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n\nmsgid \"K\"\nmsgstr \"v\"\n");
    // K and its value are plain ASCII and would read the same in either charset, yet the header's
    // charset rules out the whole file.
    EXPECT_EQ(table.find("K"), nullptr);
}

TEST(LocalizedStringTable, AMissingOrUnreadableFileIsAnEmptyTable) {
    auto directory = std::filesystem::temp_directory_path();
    EXPECT_TRUE(LocalizedStringTable::load(directory / "no-such-table.po").entries().empty());
    // The path exists but is a directory, so there is no text to read.
    EXPECT_TRUE(LocalizedStringTable::load(directory).entries().empty());
    EXPECT_TRUE(LocalizedStringTable::parsePO("").entries().empty());
}

// A file cut off anywhere never gives a text the whole file does not have: at most the beginning
// of a value whose continuation lines were cut.
TEST(LocalizedStringTable, ATruncatedFileGivesNoWrongText) {
    std::string text = wellFormed;
    auto whole = LocalizedStringTable::parsePO(text);
    // Runs up to and including the full size, so the uncut file is checked too, and some cuts fall
    // inside the two-byte letter of the last value.
    for (std::size_t length = 0; length <= text.size(); ++length) {
        auto cut = LocalizedStringTable::parsePO(std::string_view(text).substr(0, length));
        for (const auto& entry : cut.entries()) {
            const auto* found = cut.find(entry.key);
            // An entry can be listed without having a usable text, as the header is.
            if (!found) continue;
            const auto* full = whole.find(entry.key);
            ASSERT_NE(full, nullptr) << length;
            // Equality would be too strict: cut after its first continuation line, Multi_Key reads
            // "first line\n", which is only the beginning of the whole value.
            EXPECT_TRUE(full->starts_with(*found)) << length << ": " << *found;
        }
    }
}

TEST(LocalizedStringTable, RandomDamageNeverBreaksTheReader) {
    // The seed is fixed and the engine's sequence is laid down by the C++ standard, so a failing
    // round can be repeated.
    std::mt19937 random(7);
    const std::string text = wellFormed;
    // Characters that steer the reader, such as quotes, backslashes and line ends, along with a
    // NUL and bytes that break UTF-8.
    const char alphabet[] = {'"', '\\', '\n', '#', ' ', 'm', '\xC3', '\xFF', '\0', '\r', '['};
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = text;
        int edits = 1 + static_cast<int>(random() % 8);
        for (int e = 0; e < edits; ++e) {
            auto at = random() % damaged.size();
            switch (random() % 3) {
            case 0: damaged[at] = alphabet[random() % sizeof alphabet]; break;
            case 1: damaged.erase(at, 1 + random() % 5); break;
            default: damaged.insert(at, 1, alphabet[random() % sizeof alphabet]); break;
            }
            // The next edit takes a remainder by the size, which must not be zero.
            if (damaged.empty()) damaged = "x";
        }
        // What damaged text should yield is left open; parsing has to come to an end, and the keys
        // and values it gives must be valid UTF-8.
        auto table = LocalizedStringTable::parsePO(damaged);
        for (const auto& entry : table.entries()) {
            EXPECT_TRUE(base::isValidUTF8(entry.key));
            if (const auto* value = table.find(entry.key)) {
                EXPECT_TRUE(base::isValidUTF8(*value));
            }
        }
    }
}

} // namespace

/*
 * Checks the colour table's text format: one name, a tab and a hex colour on each line, parsed
 * into components from 0 to 1. Lines that do not parse are skipped and their numbers kept, so one
 * bad line does not cost the rest of the table. Loading from a file gives the same table, or none
 * when the file is missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "controls/style/TWColorAssetTable.hpp"

namespace {

using ZRTonewrightUI::TWColorAssetTable;
using ZRTonewrightUI::TWColorAssetValue;

TEST(TWColorAssetTable, ReadsNamesWithSixOrEightHexDigits) {
    const auto table = TWColorAssetTable::parse(
        "# comment\n"
        "\n"
        "Opaque\t#FF8000\n"
        "Translucent\t#0000ff80\r\n"
        "  Padded \t  #102030FF  \n");
    // Comments, blank lines, a carriage return and padding around either field are not malformed.
    // Hex 80 is 128, so it reads as 128 / 255, and six digits mean an alpha of 1.
    EXPECT_TRUE(table.malformedLines().empty());
    EXPECT_EQ(table.color("Opaque"), (TWColorAssetValue{1, 128 / 255.0, 0, 1}));
    EXPECT_EQ(table.color("Translucent"), (TWColorAssetValue{0, 0, 1, 128 / 255.0}));
    EXPECT_EQ(table.color("Padded"), (TWColorAssetValue{16 / 255.0, 32 / 255.0, 48 / 255.0, 1}));
    EXPECT_EQ(table.color("Missing"), std::nullopt);
    // The names come back sorted and not in the order of the lines.
    EXPECT_EQ(table.names(), (std::vector<std::string>{"Opaque", "Padded", "Translucent"}));
}

TEST(TWColorAssetTable, SkipsAndListsLinesThatDoNotParse) {
    const auto table = TWColorAssetTable::parse(
        "Good\t#000000\n"      // 1
        "NoValue\n"            // 2
        "NoHash\tFFFFFF\n"     // 3
        "Short\t#FFF\n"        // 4
        "NotHex\t#GG0000\n"    // 5
        "\t#FFFFFF\n"          // 6: no name
        "Good\t#FFFFFF\n"      // 7: a repeat keeps the first
        "Seven\t#1234567");    // 8
    // Line numbers count from 1, and the last line counts although no newline ends it.
    EXPECT_EQ(table.malformedLines(), (std::vector<std::size_t>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(table.names(), std::vector<std::string>{"Good"});
    EXPECT_EQ(table.color("Good"), (TWColorAssetValue{0, 0, 0, 1}));
}

TEST(TWColorAssetTable, LoadsFromAFileAndGivesNoneForAMissingOne) {
    const auto path = std::filesystem::temp_directory_path() / "tw-color-asset-table-test.tsv";
    {
        // The inner scope closes the stream, so the text is written out before the table is
        // loaded.
        std::ofstream file(path);
        file << "FromFile\t#00FF00\n";
    }
    const auto table = TWColorAssetTable::load(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->color("FromFile"), (TWColorAssetValue{0, 1, 0, 1}));
    EXPECT_EQ(TWColorAssetTable::load(path), std::nullopt);
}

} // namespace

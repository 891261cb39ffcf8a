/*
 * Tests resource bundles against real files. String tables named after a table and a language are
 * written to a temporary directory, a base::Bundle is opened on it, and the tests check which
 * language is chosen, which text is found and when a parsed table is reused. The preferred
 * languages and the main bundle are shared by the whole process, so whatever a test sets has to be
 * put back: the fixture clears the languages, and the main bundle's test clears its own choice.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "base/Bundle.hpp"
#include "base/Locale.hpp"
#include "base/LocalizedString.hpp"

namespace {

namespace fs = std::filesystem;

// A bundle directory of its own for each test.
class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep runs that go on side by side out of each other's
        // files.
        directory_ = fs::temp_directory_path() /
                     ("tw-bundle-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an aborted run would change the result, since a stray .po file adds a
        // language to choose from.
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    void TearDown() override {
        base::setPreferredLanguages({});
        fs::remove_all(directory_);
    }
    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before a bundle reads it.
        std::ofstream(directory_ / name, std::ios::binary) << text;
    }
    fs::path directory_;
};

TEST_F(BundleTest, PicksTheBestMatchForThePreferredLanguages) {
    for (const char* language : {"de", "fr-CA", "pt-BR", "zh-Hant"}) write(std::string("Localizable.") + language + ".po", "");
    // Neither file may count for Localizable: the first has no valid tag, the second belongs to
    // another table. So "it" finds nothing in the cases below, but does match for Other.
    write("Localizable.not a tag.po", "");
    write("Other.it.po", "");
    base::Bundle bundle(directory_);

    struct Case {
        std::vector<std::string> preferred;
        std::optional<std::string> match;
    };
    // The order of preference decides first, then the closest file: de-CH settles for de, and
    // pt_PT for pt-BR in spite of the other region. English matches without a file of its own, so
    // en-GB before de gives en and not de.
    const Case cases[] = {
        {{"de"}, "de"},
        {{"de-CH"}, "de"},
        {{"fr"}, "fr-CA"},
        {{"pt_PT"}, "pt-BR"},
        {{"zh-Hant-TW"}, "zh-Hant"},
        {{"it", "de"}, "de"},
        {{"en-GB", "de"}, "en"},
        {{"it"}, std::nullopt},
        {{}, std::nullopt},
        {{"not a tag", "fr-ca"}, "fr-CA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bundle.preferredLocalization("Localizable", c.preferred), c.match)
            << (c.preferred.empty() ? "none" : c.preferred.front());
    EXPECT_EQ(bundle.preferredLocalization("Other", {"it"}), "it");
    // Even a directory that does not exist offers English, so de is passed over without an error.
    EXPECT_EQ(base::Bundle(directory_ / "missing").preferredLocalization("Localizable", {"de", "en"}), "en");
}

TEST_F(BundleTest, LookupGivesTheTableValueElseTheDefaultElseTheKey) {
    write("Localizable.de.po", "msgid \"Key\"\nmsgstr \"Wert\"\n\nmsgid \"Title\"\nmsgstr \"Titel\"\n");
    write("Named.de.po", "msgid \"Key\"\nmsgstr \"Benannt\"\n");
    base::Bundle bundle(directory_);
    base::setPreferredLanguages({"de"});
    // Without a table name the text comes from Localizable, hence "Wert" here and "Benannt" from
    // Named below.
    EXPECT_EQ(base::localizedString("Key", std::nullopt, bundle, "Value", "comment"), "Wert");
    EXPECT_EQ(base::localizedString("Key", "Named", bundle, "Value", ""), "Benannt");
    EXPECT_EQ(base::localizedString("Missing", std::nullopt, bundle, "Default", ""), "Default");
    EXPECT_EQ(base::localizedString("Missing", std::nullopt, bundle, "", ""), "Missing");
    EXPECT_EQ(base::localizedString("Title", std::nullopt, bundle, "", ""), "Titel");

    // There is no English table, so the German values are out of reach and the default, or the key
    // where the default is empty, comes back.
    base::setPreferredLanguages({"en"});
    EXPECT_EQ(base::localizedString("Key", std::nullopt, bundle, "Value", ""), "Value");
    EXPECT_EQ(base::localizedString("Title", std::nullopt, bundle, "", ""), "Title");
}

TEST_F(BundleTest, ATableIsReadAgainOnlyWhenItsFileChanges) {
    write("Localizable.de.po", "msgid \"Key\"\nmsgstr \"eins\"\n");
    base::Bundle bundle(directory_);
    auto first = bundle.table("Localizable", "de");
    // A second bundle on the same directory gets the very same table object, so parsed tables are
    // shared between bundles.
    EXPECT_EQ(base::Bundle(directory_).table("Localizable", "de"), first);
    EXPECT_EQ(*first->find("Key"), "eins");

    // The new text differs in length as well, so the change shows in the file's size even if both
    // writes fall within one tick of its timestamp.
    write("Localizable.de.po", "msgid \"Key\"\nmsgstr \"zwei, longer\"\n");
    auto second = bundle.table("Localizable", "de");
    ASSERT_NE(second->find("Key"), nullptr);
    EXPECT_EQ(*second->find("Key"), "zwei, longer");
    EXPECT_EQ(*first->find("Key"), "eins"); // a table in use stays as it was

    EXPECT_TRUE(bundle.table("Localizable", "fr")->entries().empty());
}

TEST_F(BundleTest, TheMainBundleIsTheHostsChoiceElseBesideTheExecutable) {
    base::Bundle::setMain(base::Bundle(directory_));
    EXPECT_EQ(base::Bundle::main().resourcePath(), directory_);
    // Brings back the default and keeps the choice from reaching later tests, as TearDown does not
    // reset it.
    base::Bundle::setMain(std::nullopt);
    auto executable = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(base::Bundle::main().resourcePath(), executable.parent_path() / "resources");
}

// Lives in the test executable, so its address must lead to the executable's own directory.
int anchor = 0;

TEST_F(BundleTest, FindsTheDirectoryOfTheModuleThatHoldsAnAddress) {
    auto executable = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(base::Bundle::moduleDirectory(&anchor), executable.parent_path());
    EXPECT_EQ(base::Bundle::moduleDirectory(nullptr), std::nullopt);
}

} // namespace

#pragma once
// Points the texts at the fixture tables and starts every test with nothing resolved.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Bundle.hpp"
#include "base/Locale.hpp"
#include "texts/TWTextsTesting.hpp"

namespace texts_test {

#ifdef TW_TEXTS_FIXTURES_DIR
inline std::filesystem::path fixtures() { return std::filesystem::path(TW_TEXTS_FIXTURES_DIR); }
#else
inline std::filesystem::path fixtures() { return std::filesystem::path(__FILE__).parent_path() / "fixtures"; }
#endif

// Texts read in the given languages from the fixture tables: the library's German table and a
// host application's German table.
class FixtureTexts : public ::testing::Test {
protected:
    void useLanguages(std::vector<std::string> languages, std::string locale) {
        base::setPreferredLanguages(std::move(languages));
        base::setCurrentLocaleIdentifier(std::move(locale));
        ZRTonewrightUI::TWTextsTesting::forgetResolvedTexts();
    }

    void SetUp() override {
        ZRTonewrightUI::TWTextsTesting::setLibraryBundle(base::Bundle(fixtures() / "library"));
        base::Bundle::setMain(base::Bundle(fixtures() / "host"));
        useLanguages({"de-DE"}, "de_DE");
    }

    void TearDown() override {
        ZRTonewrightUI::TWTextsTesting::setLookupObserver({});
        ZRTonewrightUI::TWTextsTesting::setLibraryBundle(std::nullopt);
        base::Bundle::setMain(std::nullopt);
        base::setPreferredLanguages({});
        base::setCurrentLocaleIdentifier({});
        ZRTonewrightUI::TWTextsTesting::forgetResolvedTexts();
    }
};

} // namespace texts_test

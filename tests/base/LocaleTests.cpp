/*
 * Checks where language preferences come from and how they are normalised. Names in POSIX or BCP
 * 47 form become tags, the environment supplies a list of them, and the host can override
 * languages and locale for the whole process. Variables are read through a callback, so the tests
 * supply maps and leave the real environment alone.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/Locale.hpp"

namespace {

TEST(Locale, LanguageTagsAreNormalisedFromPosixAndBcp47Forms) {
    // An empty tag means that the text names no language. Encoding and modifier are dropped, so
    // C.UTF-8 counts as C, but a malformed part spoils the whole: "de-DE-" is not cut back to
    // de-DE.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8@euro", "de-DE"}, {"de-de", "de-DE"},   {"EN", "en"},
        {"zh_hant_tw", "zh-Hant-TW"},  {"es-419", "es-419"}, {"pt_BR.ISO-8859-1", "pt-BR"},
        {"C", ""},                     {"POSIX", ""},        {"C.UTF-8", ""},
        {"", ""},                      {"d", ""},            {"deutsch", ""},
        {"de__DE", ""},                {"de-DE-", ""},       {"de DE", ""},
        {"12-DE", ""},                 {"de-abcdefghi", ""},
    };
    for (const auto& [text, tag] : cases) EXPECT_EQ(base::languageTag(text), tag) << text;
}

TEST(Locale, TheEnvironmentIsReadAsDataInTheUsualOrder) {
    using Environment = std::map<std::string, std::string>;
    struct Case {
        const char* name;
        Environment environment;
        std::vector<std::string> languages;
    };
    // LANGUAGE is a list whose unusable items are skipped: "fr:de_DE::xx-" leaves fr and de-DE. If
    // nothing is left, LC_ALL is asked next. C in LC_ALL ends the search with no language, whereas
    // an empty value passes it on.
    const Case cases[] = {
        {"nothing set", {}, {}},
        {"LANGUAGE list first", {{"LANGUAGE", "fr:de_DE::xx-"}, {"LANG", "it_IT.UTF-8"}}, {"fr", "de-DE"}},
        {"LANGUAGE with nothing usable", {{"LANGUAGE", ":"}, {"LC_ALL", "es_ES"}}, {"es-ES"}},
        {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "nl_NL"}, {"LC_MESSAGES", "sv_SE"}, {"LANG", "it"}}, {"nl-NL"}},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "sv_SE.UTF-8"}, {"LANG", "it"}}, {"sv-SE"}},
        {"LANG", {{"LANG", "ja_JP.UTF-8"}}, {"ja-JP"}},
        {"the first set one decides, C states none", {{"LC_ALL", "C"}, {"LANG", "de_DE"}}, {}},
        {"empty values are unset", {{"LC_ALL", ""}, {"LANG", "de_DE"}}, {"de-DE"}},
    };
    for (const auto& c : cases) {
        // Takes the place of getenv, with null for an unset name. The pointer refers to the string
        // in the map and lasts as long as the case.
        auto read = [&](const char* name) -> const char* {
            auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(base::environmentLanguages(read), c.languages) << c.name;
    }
}

TEST(Locale, TheHostsPreferencesWinUntilCleared) {
    base::setPreferredLanguages({"de_AT", "bogus tag", "en"});
    EXPECT_EQ(base::preferredLanguages(), (std::vector<std::string>{"de-AT", "en"}));
    // Unlike the languages, the locale identifier comes back as it was given, underscore included.
    base::setCurrentLocaleIdentifier("de_AT");
    EXPECT_EQ(base::currentLocaleIdentifier(), "de_AT");

    base::setPreferredLanguages({});
    base::setCurrentLocaleIdentifier({});
    // The locale now depends on the machine, so no exact value can be expected.
    EXPECT_FALSE(base::currentLocaleIdentifier().empty());
    EXPECT_NE(base::currentLocaleIdentifier(), "en_US_POSIX");
}

} // namespace

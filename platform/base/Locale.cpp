/*
 * Holds the host's language and locale choices and falls back to the environment or to ICU where
 * none is set. Languages from either source pass through languageTag, so callers get one spelling
 * and malformed entries drop out. Both settings share one mutex; the getters copy under it and
 * release it before they ask the environment or ICU.
 */
#include "base/Locale.hpp"

#include <cstdlib>
#include <mutex>
#include <optional>

#include <unicode/locid.h>

namespace base {

namespace {

// An empty field means that the host has stated nothing, and the getters test for that.
struct Preferences {
    std::mutex mutex;
    std::vector<std::string> languages;
    std::string localeIdentifier;
};

Preferences& preferences() {
    static Preferences shared;
    return shared;
}

// Written out for ASCII, because the standard character functions follow the process locale.
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Keeps the order and skips whatever gives no tag: "de_DE:C:fr" yields "de-DE" and "fr".
std::vector<std::string> splitTags(std::string_view list, char separator) {
    std::vector<std::string> tags;
    while (!list.empty()) {
        auto end = list.find(separator);
        auto tag = languageTag(list.substr(0, end));
        if (!tag.empty()) tags.push_back(std::move(tag));
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return tags;
}

} // namespace

std::string languageTag(std::string_view text) {
    // Drop the POSIX codeset and modifier.
    text = text.substr(0, text.find_first_of(".@"));
    if (text.empty() || text == "C" || text == "POSIX") return {};
    std::string tag;
    std::size_t index = 0;
    while (true) {
        auto end = text.find_first_of("-_");
        auto subtag = text.substr(0, end);
        // A doubled or trailing separator leaves an empty subtag, so "de-" is refused as a whole.
        if (subtag.empty() || subtag.size() > 8) return {};
        for (char c : subtag)
            if (!isAlpha(c) && !isDigit(c)) return {};
        if (index == 0) {
            if (subtag.size() < 2 || subtag.size() > 3) return {};
            for (char c : subtag) {
                if (!isAlpha(c)) return {};
                tag += lower(c);
            }
        } else {
            tag += '-';
            // Length and letters decide the case of later subtags: "zh_hant_tw" becomes
            // "zh-Hant-TW", while "es-419" has digits and gets no upper case.
            bool alphabetic = true;
            for (char c : subtag) alphabetic = alphabetic && isAlpha(c);
            for (std::size_t i = 0; i < subtag.size(); ++i) {
                char c = subtag[i];
                if (alphabetic && subtag.size() == 2) tag += upper(c);                   // region
                else if (alphabetic && subtag.size() == 4) tag += i == 0 ? upper(c) : lower(c); // script
                else tag += lower(c);
            }
        }
        ++index;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return tag;
}

// Without a '-' the search gives npos, and the whole tag is returned.
std::string_view languageSubtag(std::string_view tag) { return tag.substr(0, tag.find('-')); }

std::vector<std::string> environmentLanguages(const EnvironmentReader& getenv) {
    // An unset variable and an empty one read alike, and an empty reader makes them all unset.
    auto read = [&](const char* name) -> std::string_view {
        const char* value = getenv ? getenv(name) : nullptr;
        return value ? std::string_view(value) : std::string_view();
    };
    if (auto list = splitTags(read("LANGUAGE"), ':'); !list.empty()) return list;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto value = read(name);
        if (value.empty()) continue;
        auto tag = languageTag(value);
        // The first set variable decides even when it states no language: LC_ALL=C hides
        // LANG=de_DE.
        if (tag.empty()) return {};
        return {tag};
    }
    return {};
}

std::vector<std::string> preferredLanguages() {
    {
        auto& shared = preferences();
        std::lock_guard lock(shared.mutex);
        if (!shared.languages.empty()) return shared.languages;
    }
    return environmentLanguages([](const char* name) { return std::getenv(name); });
}

void setPreferredLanguages(std::vector<std::string> languages) {
    std::vector<std::string> tags;
    for (const auto& language : languages) {
        auto tag = languageTag(language);
        if (!tag.empty()) tags.push_back(std::move(tag));
    }
    auto& shared = preferences();
    std::lock_guard lock(shared.mutex);
    // A list without a single valid tag ends up empty here and so hands the choice back to the
    // environment.
    shared.languages = std::move(tags);
}

std::string currentLocaleIdentifier() {
    {
        auto& shared = preferences();
        std::lock_guard lock(shared.mutex);
        if (!shared.localeIdentifier.empty()) return shared.localeIdentifier;
    }
    // The POSIX pseudo-locale (a C or unset environment) says nothing of the user's conventions.
    std::string name = icu::Locale::getDefault().getName();
    if (name.empty() || name == "en_US_POSIX" || name == "root") return "en";
    return name;
}

void setCurrentLocaleIdentifier(std::string identifier) {
    auto& shared = preferences();
    std::lock_guard lock(shared.mutex);
    // Stored as given, without the normalising that language tags get.
    shared.localeIdentifier = std::move(identifier);
}

} // namespace base

#pragma once
// The user's language and formatting preferences. The host may state them; otherwise they are read
// from the environment as data. Nothing here reads or changes the process locale.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Language tags in order of preference ("de-DE", "fr"); empty when nothing is stated.
std::vector<std::string> preferredLanguages();
// The host's explicit list, normalised; an empty list returns to the environment.
void setPreferredLanguages(std::vector<std::string> languages);

// The languages an environment states: LANGUAGE (colon-separated) when it names any, else the
// first set one of LC_ALL, LC_MESSAGES and LANG. "C" and "POSIX" state none.
using EnvironmentReader = std::function<const char*(const char* name)>;
std::vector<std::string> environmentLanguages(const EnvironmentReader& getenv);

// The locale whose conventions numbers are written in, as an ICU identifier ("de_DE"): the host's
// choice, else ICU's default locale, with English in place of the POSIX pseudo-locale.
std::string currentLocaleIdentifier();
// An empty identifier returns to ICU's default.
void setCurrentLocaleIdentifier(std::string identifier);

// "de_DE.UTF-8@euro" and "de-de" both give "de-DE"; empty for "C", "POSIX" and malformed text.
std::string languageTag(std::string_view posixOrBcp47);

// The language subtag of a tag ("pt" of "pt-BR").
std::string_view languageSubtag(std::string_view tag);

} // namespace base

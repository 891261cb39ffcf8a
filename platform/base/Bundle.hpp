#pragma once
// A resource bundle: a directory of resources, among them localization tables named
// "<table>.<language>.po" ("Localizable.de.po"). Bundles are values; the tables they read are
// parsed once per file and shared by every bundle of the same directory, and read again only when
// the file changes.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/LocalizedStringTable.hpp"

namespace base {

class Bundle {
public:
    // The language of the texts written in the code; it needs no table of its own.
    static constexpr std::string_view developmentLanguage = "en";

    // A directory that does not exist makes a bundle without tables.
    explicit Bundle(std::filesystem::path resourceDirectory);

    const std::filesystem::path& resourcePath() const { return resourcePath_; }

    // The languages that have a table of this name, as language tags, in no particular order.
    std::vector<std::string> localizations(std::string_view table) const;

    // The best match for the preferred languages among the table's languages and the development
    // language: for each preferred language in turn, the same tag, then its language alone, then
    // any regional variant of that language. Nothing when none matches.
    std::optional<std::string> preferredLocalization(std::string_view table,
                                                     const std::vector<std::string>& preferredLanguages) const;

    // The table for one language; an empty table when the bundle has none.
    std::shared_ptr<const LocalizedStringTable> table(std::string_view table, std::string_view language) const;

    // The running application's bundle: the one the host set, else "resources" beside the
    // executable.
    static Bundle main();
    // Nothing returns to the default.
    static void setMain(std::optional<Bundle> bundle);

    // The directory of the executable or shared library that holds the code or data at an address.
    static std::optional<std::filesystem::path> moduleDirectory(const void* address);

    friend bool operator==(const Bundle&, const Bundle&) = default;

private:
    std::filesystem::path tableFile(std::string_view table, std::string_view language) const;

    std::filesystem::path resourcePath_;
};

} // namespace base

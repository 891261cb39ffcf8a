/*
 * Finds the translation files in a resource directory, picks a language and hands out parsed
 * tables. A lookup takes two steps: preferredLocalization scans the directory and chooses a tag,
 * then table turns that tag back into a file name and loads it through a process-wide cache. The
 * cache and the main bundle are the shared state, each behind its own mutex, and no method holds
 * both.
 */
#include "base/Bundle.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "base/Locale.hpp"

namespace base {

namespace {

constexpr std::string_view tableSuffix = ".po";

// The time and size seen before parsing are the table's stamp; comparing both catches a rewrite
// that leaves one of them the same.
struct CachedTable {
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    std::shared_ptr<const LocalizedStringTable> table;
};

struct TableCache {
    std::mutex mutex;
    std::map<std::filesystem::path, CachedTable> tables;
};

TableCache& tableCache() {
    static TableCache cache;
    return cache;
}

struct MainBundle {
    std::mutex mutex;
    std::optional<Bundle> bundle;
};

MainBundle& mainBundle() {
    static MainBundle shared;
    return shared;
}

// Folds ASCII letters only, whatever the process locale: "de-DE" equals "de-de", but "de_DE"
// differs by its separator.
bool sameTag(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return fold(x) == fold(y);
           });
}

// On Linux the link names the running program whatever the working directory. If it cannot be
// read, the working directory stands in, or an empty path when that fails too.
std::filesystem::path executableDirectory() {
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error);
    return executable.parent_path();
}

} // namespace

Bundle::Bundle(std::filesystem::path resourceDirectory) : resourcePath_(std::move(resourceDirectory)) {}

std::filesystem::path Bundle::tableFile(std::string_view table, std::string_view language) const {
    std::string name(table);
    name += '.';
    name += language;
    name += tableSuffix;
    return resourcePath_ / name;
}

std::vector<std::string> Bundle::localizations(std::string_view table) const {
    std::vector<std::string> languages;
    std::error_code error;
    std::filesystem::directory_iterator entries(resourcePath_, error);
    if (error) return languages;
    std::string prefix(table);
    prefix += '.';
    for (const auto& entry : entries) {
        auto name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(tableSuffix)) continue;
        auto language = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - tableSuffix.size());
        // The file's own spelling is kept: "de-de" passes and later names the same file, while
        // "de_DE" turns into "de-DE" and is left out.
        auto tag = languageTag(language);
        // Only files whose name already is the tag, so that the tag leads back to the file.
        if (!tag.empty() && sameTag(tag, language)) languages.push_back(std::string(language));
    }
    return languages;
}

std::optional<std::string> Bundle::preferredLocalization(std::string_view table,
                                                         const std::vector<std::string>& preferredLanguages) const {
    auto available = localizations(table);
    bool hasDevelopment = std::any_of(available.begin(), available.end(),
                                      [](const std::string& tag) { return sameTag(tag, developmentLanguage); });
    // Lets a reader of "en-GB" stop at "en" even when the only table is German, instead of falling
    // through to a later preference.
    if (!hasDevelopment) available.emplace_back(developmentLanguage);

    auto findTag = [&](std::string_view wanted) -> std::optional<std::string> {
        for (const auto& tag : available)
            if (sameTag(tag, wanted)) return tag;
        return std::nullopt;
    };
    for (const auto& preferred : preferredLanguages) {
        auto tag = languageTag(preferred);
        if (tag.empty()) continue;
        if (auto found = findTag(tag)) return found;
        auto language = languageSubtag(tag);
        if (auto found = findTag(language)) return found;
        // With "pt-BR" wanted and "pt-PT" present, both reduce to "pt", and the first such entry
        // in directory order is taken.
        for (const auto& candidate : available)
            if (sameTag(languageSubtag(candidate), language)) return candidate;
    }
    return std::nullopt;
}

std::shared_ptr<const LocalizedStringTable> Bundle::table(std::string_view table, std::string_view language) const {
    static const auto empty = std::make_shared<const LocalizedStringTable>();
    auto file = tableFile(table, language);
    std::error_code error;
    // The stamp is taken before the file is read. If the file changes in between, the newer text
    // sits under the older stamp, and the next call sees the mismatch and reads again.
    auto modified = std::filesystem::last_write_time(file, error);
    if (error) return empty;
    auto size = std::filesystem::file_size(file, error);
    if (error) return empty;

    auto& cache = tableCache();
    {
        std::lock_guard lock(cache.mutex);
        auto found = cache.tables.find(file);
        if (found != cache.tables.end() && found->second.modified == modified && found->second.size == size)
            return found->second.table;
    }
    // Parsed outside the lock, so a slow file does not hold up other lookups. Two threads may
    // parse the same file; the later store wins, and tables already handed out live on through
    // their shared pointers.
    auto loaded = std::make_shared<const LocalizedStringTable>(LocalizedStringTable::load(file));
    std::lock_guard lock(cache.mutex);
    cache.tables[file] = CachedTable{modified, size, loaded};
    return loaded;
}

Bundle Bundle::main() {
    auto& shared = mainBundle();
    {
        std::lock_guard lock(shared.mutex);
        if (shared.bundle) return *shared.bundle;
    }
    // The default is made anew on each call and not stored, so shared.bundle stays empty until
    // setMain fills it.
    return Bundle(executableDirectory() / "resources");
}

void Bundle::setMain(std::optional<Bundle> bundle) {
    auto& shared = mainBundle();
    std::lock_guard lock(shared.mutex);
    shared.bundle = std::move(bundle);
}

std::optional<std::filesystem::path> Bundle::moduleDirectory(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == '\0')
        return std::nullopt;
    std::filesystem::path module(info.dli_fname);
    // The main program may be named as it was started, relative to a directory since left.
    if (!module.is_absolute()) return executableDirectory();
    return module.parent_path();
}

} // namespace base

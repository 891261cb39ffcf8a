#pragma once
// One localization table read from a gettext PO file: msgid is the key, msgstr the text, "#." the
// translator comment. Reading never fails: an entry that is malformed, cut off, marked fuzzy,
// untranslated or not valid UTF-8 is left out of the lookups, and a file that is missing,
// unreadable or declares another charset gives an empty table.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace base {

struct LocalizedStringTableEntry {
    std::string context; // msgctxt; entries with a context are not found by key alone
    std::string key;
    std::string value;
    std::string comment; // the "#." lines, joined by newlines
    bool fuzzy = false;
};

class LocalizedStringTable {
public:
    LocalizedStringTable() = default;

    static LocalizedStringTable parsePO(std::string_view text);
    static LocalizedStringTable load(const std::filesystem::path& file);

    // The translated text of a key, or null when the table has none.
    const std::string* find(std::string_view key) const;

    // Every well-formed entry in file order, the header and untranslated entries included.
    const std::vector<LocalizedStringTableEntry>& entries() const { return entries_; }

private:
    std::vector<LocalizedStringTableEntry> entries_;
    std::unordered_map<std::string, std::size_t> translated_;
};

// True when the text is well-formed UTF-8.
bool isValidUTF8(std::string_view text);

} // namespace base

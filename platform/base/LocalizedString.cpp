/*
 * Joins the language choice and the table read; both happen on each call, so changed preferences
 * apply from the next lookup.
 */
#include "base/LocalizedString.hpp"

#include "base/Locale.hpp"

namespace base {

std::string localizedString(std::string_view key, std::optional<std::string_view> table, const Bundle& bundle,
                            std::string_view defaultValue, std::string_view /*comment*/) {
    auto tableName = table.value_or(defaultTableName);
    if (auto language = bundle.preferredLocalization(tableName, preferredLanguages())) {
        auto localized = bundle.table(tableName, *language);
        // Copied out, because the pointer leads into the table that localized keeps alive.
        if (const auto* value = localized->find(key)) return *value;
    }
    return std::string(defaultValue.empty() ? key : defaultValue);
}

} // namespace base

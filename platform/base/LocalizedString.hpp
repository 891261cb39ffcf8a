#pragma once
// The localized-string lookup: the value of a key in a bundle's table for the best-matching
// preferred language (Bundle::preferredLocalization); for a key that table lacks, the default
// value; where the default value is empty, the key itself. It never fails.

#include <optional>
#include <string>
#include <string_view>

#include "base/Bundle.hpp"

namespace base {

// The table a lookup without a table name reads.
inline constexpr std::string_view defaultTableName = "Localizable";

// The comment serves translators only and does not change the result.
std::string localizedString(std::string_view key, std::optional<std::string_view> table, const Bundle& bundle,
                            std::string_view defaultValue, std::string_view comment);

} // namespace base

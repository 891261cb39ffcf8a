#pragma once
// Our own formatter for the format texts of the localization tables. A format read from a table is
// data, never handed to printf: only the placeholders below are understood, and a format whose
// placeholders do not fit its arguments is refused as a whole.
//
//   %@            a string argument, inserted as it stands
//   %d %i         a signed integer argument (also with the length modifiers l, ll, q, z, t, j),
//                 written as the locale writes integers
//   %%            a percent sign
//   %n$@ %n$d     the same, naming argument n (from 1); a format uses positions throughout or
//                 nowhere
//
// A format fits its arguments when every placeholder names an argument of its kind and every
// argument is named at least once.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace base {

using FormatArgument = std::variant<std::int64_t, std::string>;

// The filled format, or nothing when it does not fit the arguments. An empty locale identifier
// means the current locale.
std::optional<std::string> formatChecked(std::string_view format, std::span<const FormatArgument> arguments,
                                         std::string_view localeIdentifier = {});

// The localized format filled in when it fits; else the fallback format (the English text) filled
// in; else the fallback text as it stands.
std::string formatLocalized(std::string_view localizedFormat, std::string_view fallbackFormat,
                            std::span<const FormatArgument> arguments, std::string_view localeIdentifier = {});

// An integer as the locale writes it ("1.234" in German).
std::string formatInteger(std::int64_t value, std::string_view localeIdentifier = {});

} // namespace base

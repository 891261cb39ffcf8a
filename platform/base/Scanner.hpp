#pragma once
// Reading a number from the start of a text: leading white space is skipped, an optional sign is
// allowed and whatever follows the number is ignored. Only plain decimal text is read ("." as the
// decimal point, an optional exponent); hex, "inf" and "nan" are not numbers here.

#include <cstdint>
#include <optional>
#include <string_view>

namespace base {

// Digits beyond the integer range give the nearest representable integer.
std::optional<std::int64_t> scanInt64(std::string_view text);

// A magnitude beyond the real range gives the largest finite real of that sign.
std::optional<double> scanDouble(std::string_view text);

} // namespace base

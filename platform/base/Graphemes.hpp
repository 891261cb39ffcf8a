#pragma once
// User-perceived characters of a UTF-8 text, found with ICU's break iterator. Lenient: a byte that
// is not part of well-formed UTF-8 is a character of its own, so no input is refused and every byte
// belongs to exactly one character.

#include <cstddef>
#include <string_view>
#include <vector>

namespace base {

// The characters of text, in order, as views into it. Their concatenation is text.
std::vector<std::string_view> graphemes(std::string_view text);

// The length of the well-formed UTF-8 run at the start of text.
std::size_t wellFormedUtf8Prefix(std::string_view text);

} // namespace base

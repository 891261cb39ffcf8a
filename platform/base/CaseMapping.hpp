#pragma once
// Lower-casing by Unicode's own rules, the same for every user and machine (ICU's root locale, never
// the process locale). Bytes that are not well-formed UTF-8 are copied unchanged, so no text is
// refused and nothing of it is lost.

#include <string>
#include <string_view>

namespace base {

// The whole text lower-cased.
std::string lowercased(std::string_view text);

// The text with its first user-perceived character lower-cased and the rest unchanged.
std::string lowercasedFirstCharacter(std::string_view text);

} // namespace base

#pragma once
// What an accessibility identifier names: a whole area (an editor root, a row of a grid), a
// single control, or whatever the view is (the modifier's default).

#include <cstdint>
#include <string_view>

namespace ZRAccessibility {

enum class IdentifierScope : std::uint8_t {
    area = 0,
    automatic = 1,
    element = 2,
};

std::string_view nameOf(IdentifierScope scope);

} // namespace ZRAccessibility

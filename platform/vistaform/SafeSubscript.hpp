#pragma once
// The element at a position, or none outside the collection (negative positions included); it
// never traps.

#include <concepts>
#include <iterator>
#include <optional>
#include <ranges>

namespace ZRVistaformControls {

template <std::ranges::random_access_range Collection, std::integral Index>
    requires std::ranges::sized_range<Collection>
auto safe(const Collection& collection, Index index)
    -> std::optional<std::ranges::range_value_t<Collection>> {
    if constexpr (std::signed_integral<Index>) {
        if (index < 0) return std::nullopt;
    }
    const auto size = std::ranges::size(collection);
    if (static_cast<std::make_unsigned_t<Index>>(index) >= size) return std::nullopt;
    return *(std::ranges::begin(collection) + static_cast<std::ranges::range_difference_t<Collection>>(index));
}

} // namespace ZRVistaformControls

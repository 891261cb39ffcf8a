/*
 * Bounds-checked element access is exercised with signed and unsigned indices, on filled and empty
 * containers, where a position outside gives an empty optional.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "vistaform/SafeSubscript.hpp"

namespace {

using ZRVistaformControls::safe;

TEST(SafeSubscript, GivesTheElementInsideAndNoneOutside) {
    const std::vector<std::string> pages{"a", "b", "c"};
    // Read from a table, so that no position is a constant the optimiser follows into the
    // branch that the bounds check rules out.
    struct Case {
        std::int64_t index;
        std::optional<std::string> expected;
    };
    // A check that only compared against the size would let -1 through; the smallest 64-bit value
    // also catches code that negates the index.
    const Case cases[] = {
        {0, "a"},
        {2, "c"},
        {3, std::nullopt},
        {-1, std::nullopt},
        {std::numeric_limits<std::int64_t>::min(), std::nullopt},
    };
    for (const auto& [index, expected] : cases) EXPECT_EQ(safe(pages, index), expected) << "index " << index;

    struct UnsignedCase {
        std::size_t index;
        std::optional<std::string> expected;
    };
    // The largest unsigned value turns into -1 if it is converted to a signed type, so it must be
    // rejected as well.
    const UnsignedCase unsignedCases[] = {
        {1, "b"},
        {3, std::nullopt},
        {std::numeric_limits<std::size_t>::max(), std::nullopt},
    };
    for (const auto& [index, expected] : unsignedCases) EXPECT_EQ(safe(pages, index), expected) << "index " << index;
}

TEST(SafeSubscript, AnEmptyCollectionHasNoElements) {
    const std::vector<int> none;
    EXPECT_EQ(safe(none, 0), std::nullopt);
    const std::array<int, 2> two{7, 8};
    // A fixed-size array works like a vector.
    EXPECT_EQ(safe(two, 1u), 8);
}

} // namespace

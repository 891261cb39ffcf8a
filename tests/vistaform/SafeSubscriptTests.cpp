#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "vistaform/SafeSubscript.hpp"

namespace {

using ZRVistaformControls::safe;

TEST(SafeSubscript, GivesTheElementInsideAndNoneOutside) {
    const std::vector<std::string> pages{"a", "b", "c"};
    EXPECT_EQ(safe(pages, 0), "a");
    EXPECT_EQ(safe(pages, 2), "c");
    EXPECT_EQ(safe(pages, 3), std::nullopt);
    EXPECT_EQ(safe(pages, -1), std::nullopt);
    EXPECT_EQ(safe(pages, std::numeric_limits<std::int64_t>::min()), std::nullopt);
    EXPECT_EQ(safe(pages, std::numeric_limits<std::size_t>::max()), std::nullopt);
}

TEST(SafeSubscript, AnEmptyCollectionHasNoElements) {
    const std::vector<int> none;
    EXPECT_EQ(safe(none, 0), std::nullopt);
    const std::array<int, 2> two{7, 8};
    EXPECT_EQ(safe(two, 1u), 8);
}

} // namespace

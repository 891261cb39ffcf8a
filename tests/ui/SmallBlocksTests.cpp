#include "ui/SmallBlocks.hpp"

#include <gtest/gtest.h>

#include <cstddef>

#include <sanitizer/asan_interface.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define TW_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_ADDRESS_SANITIZER 1
#endif
#endif

// The pool keeps freed blocks for reuse; the address sanitizer must still see a block used after
// it was freed, or read past the size it was asked for.
TEST(SmallBlocks, TheSanitizerSeesFreedBlocksAndTheEndOfEachBlock) {
#ifndef TW_ADDRESS_SANITIZER
    GTEST_SKIP() << "only the address sanitizer marks blocks";
#else
    auto poisoned = [](const std::byte* address) { return __asan_address_is_poisoned(address) != 0; };
    // A free slot keeps its first bytes for the list's link: each size reaches past them.
    for (const std::size_t size : {std::size_t{16}, std::size_t{40}, std::size_t{64}, std::size_t{100}, std::size_t{1024}}) {
        auto* block = static_cast<std::byte*>(ui::detail::allocateSmallBlock(size));
        EXPECT_FALSE(poisoned(block)) << size;
        EXPECT_FALSE(poisoned(block + size - 1)) << size;
        if (size % 64 != 0) EXPECT_TRUE(poisoned(block + size)) << size;
        ui::detail::freeSmallBlock(block, size);
        EXPECT_TRUE(poisoned(block + size - 1)) << size;
        // Taken again, the same slot is usable to the size now asked.
        auto* again = static_cast<std::byte*>(ui::detail::allocateSmallBlock(size));
        EXPECT_FALSE(poisoned(again + size - 1)) << size;
        ui::detail::freeSmallBlock(again, size);
    }
#endif
}

TEST(SmallBlocks, BlocksAreWritableToTheirSizeAndComeBackAfterFreeing) {
    // Blocks of one class, freed and taken again, are the same slots: no chunk made for them.
    const std::size_t before = ui::detail::smallBlockChunks();
    for (int round = 0; round < 100; ++round) {
        auto* block = static_cast<std::byte*>(ui::detail::allocateSmallBlock(200));
        for (std::size_t index = 0; index < 200; ++index) block[index] = std::byte{0x5a};
        ui::detail::freeSmallBlock(block, 200);
    }
    EXPECT_LE(ui::detail::smallBlockChunks() - before, 1u);
}

} // namespace

#pragma once
// Small blocks for the values a resolve makes by the thousand (environment entries, view values
// with their first modifiers): slots of up to 1 KB come from the calling thread's free
// lists, which keep them (freed on any thread) until the process ends; larger ones come from the
// heap. A slot is cut from a chunk of many, so a first resolve calls malloc once a chunk rather
// than once a value.

#include <cstddef>

namespace ui::detail {

inline constexpr std::size_t smallBlockLimit = 1024;

void* allocateSmallBlock(std::size_t size);
// `size` is the one the block was allocated with.
void freeSmallBlock(void* block, std::size_t size) noexcept;

// Chunks of slots made so far in the process; they are kept until it ends.
std::size_t smallBlockChunks();

} // namespace ui::detail

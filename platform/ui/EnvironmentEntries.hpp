#pragma once
// What the environment's slot lists hold, for tests that check it stays bounded.

#include <cstddef>

namespace ui::detail {

// Chunks of slots made so far in the process; they are kept until it ends.
std::size_t environmentEntryChunks();

} // namespace ui::detail

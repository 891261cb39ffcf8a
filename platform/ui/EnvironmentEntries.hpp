#pragma once
// What the environment's slot lists hold, for tests that check it stays bounded.

#include <cstddef>

#include "ui/SmallBlocks.hpp"

namespace ui::detail {

// Chunks of slots made so far in the process (environment entries share them with view values).
inline std::size_t environmentEntryChunks() { return smallBlockChunks(); }

} // namespace ui::detail

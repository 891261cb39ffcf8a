#include "ui/Environment.hpp"

#include <array>
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace ui::detail {

namespace {

// Entries by size class of 64 bytes, up to 512; larger ones go to the heap.
constexpr std::size_t classSize = 64;
constexpr std::size_t classCount = 8;
constexpr std::size_t slotsPerChunk = 64;

struct Free {
    Free* next;
};

std::size_t classOf(std::size_t size) { return (size + classSize - 1) / classSize - 1; }

// Chunks stay until the process ends, so an entry may be freed on any thread, into that thread's
// lists; they are listed here so that they stay reachable.
void* newChunk(std::size_t bytes) {
    static std::mutex guard;
    static std::vector<void*> chunks;
    void* chunk = ::operator new(bytes);
    std::lock_guard lock(guard);
    chunks.push_back(chunk);
    return chunk;
}

struct FreeLists {
    std::array<Free*, classCount> heads{};

    void* take(std::size_t sizeClass) {
        if (!heads[sizeClass]) refill(sizeClass);
        Free* slot = heads[sizeClass];
        heads[sizeClass] = slot->next;
        return slot;
    }
    void give(void* pointer, std::size_t sizeClass) noexcept {
        auto* slot = static_cast<Free*>(pointer);
        slot->next = heads[sizeClass];
        heads[sizeClass] = slot;
    }
    void refill(std::size_t sizeClass) {
        const std::size_t slotSize = (sizeClass + 1) * classSize;
        auto* chunk = static_cast<std::byte*>(newChunk(slotSize * slotsPerChunk));
        for (std::size_t index = slotsPerChunk; index-- > 0;) give(chunk + index * slotSize, sizeClass);
    }
};

FreeLists& freeLists() {
    thread_local FreeLists lists;
    return lists;
}

} // namespace

void* allocateEnvironmentEntry(std::size_t size) {
    const std::size_t sizeClass = classOf(size);
    if (sizeClass >= classCount) return ::operator new(size);
    return freeLists().take(sizeClass);
}

void freeEnvironmentEntry(void* entry, std::size_t size) noexcept {
    const std::size_t sizeClass = classOf(size);
    if (sizeClass >= classCount) {
        ::operator delete(entry);
        return;
    }
    freeLists().give(entry, sizeClass);
}

} // namespace ui::detail

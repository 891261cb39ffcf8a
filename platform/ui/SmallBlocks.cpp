#include "ui/SmallBlocks.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include <sanitizer/asan_interface.h>

namespace ui::detail {

namespace {

// Blocks by size class of 64 bytes, up to the limit; larger ones go to the heap.
constexpr std::size_t classSize = 64;
constexpr std::size_t classCount = smallBlockLimit / classSize;
constexpr std::size_t slotsPerChunk = 64;
// A thread keeps up to this many free slots of a class; beyond, a chunk's worth goes to the
// shared list, where any thread's next refill takes it. Blocks made on one thread and dropped
// on another would otherwise pile up on the second while the first makes ever more.
constexpr std::size_t keptPerThread = 2 * slotsPerChunk;

struct Free {
    Free* next;
};

std::size_t classOf(std::size_t size) { return (size + classSize - 1) / classSize - 1; }
std::size_t slotSizeOf(std::size_t sizeClass) { return (sizeClass + 1) * classSize; }

// Under the address sanitizer a free slot is poisoned but for its link, and a taken one beyond
// the size asked, so that a block used after it was freed, or past its end, is still reported.
Free* freeSlot(void* block, Free* next, std::size_t sizeClass) {
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Free));
    auto* slot = ::new (block) Free{next};
    ASAN_POISON_MEMORY_REGION(static_cast<std::byte*>(block) + sizeof(Free), slotSizeOf(sizeClass) - sizeof(Free));
    return slot;
}
void* markTaken(Free* slot, std::size_t size, std::size_t sizeClass) {
    auto* bytes = reinterpret_cast<std::byte*>(slot);
    ASAN_UNPOISON_MEMORY_REGION(bytes, size);
    ASAN_POISON_MEMORY_REGION(bytes + size, slotSizeOf(sizeClass) - size);
    return slot;
}

// Up to `wanted` slots cut off the front of a list, which keeps the rest.
struct Run {
    Free* first = nullptr;
    Free* last = nullptr;
    std::size_t count = 0;
};
Run cut(Free*& head, std::size_t wanted) {
    Run run{head, nullptr, 0};
    for (Free* at = head; at && run.count < wanted; at = at->next, ++run.count) run.last = at;
    if (!run.last) return {};
    head = run.last->next;
    run.last->next = nullptr;
    return run;
}

// Free slots no thread holds, and every chunk made. Never destroyed: blocks may be dropped
// while the process exits, and the chunks stay reachable from here.
struct Shared {
    std::mutex guard;
    std::array<Free*, classCount> heads{};
    std::vector<void*> chunks;

    void give(const Run& run, std::size_t sizeClass) {
        if (!run.first) return;
        std::lock_guard lock(guard);
        run.last->next = heads[sizeClass];
        heads[sizeClass] = run.first;
    }
    // Up to a chunk's worth of slots, from the list or from a new chunk.
    Run take(std::size_t sizeClass) {
        {
            std::lock_guard lock(guard);
            if (heads[sizeClass]) return cut(heads[sizeClass], slotsPerChunk);
        }
        const std::size_t slotSize = slotSizeOf(sizeClass);
        auto* chunk = static_cast<std::byte*>(::operator new(slotSize * slotsPerChunk));
        {
            std::lock_guard lock(guard);
            chunks.push_back(chunk);
        }
        Free* slots = nullptr;
        for (std::size_t index = slotsPerChunk; index-- > 0;) {
            slots = freeSlot(chunk + index * slotSize, slots, sizeClass);
        }
        return {slots, reinterpret_cast<Free*>(chunk + (slotsPerChunk - 1) * slotSize), slotsPerChunk};
    }
};

Shared& shared() {
    static Shared* const instance = new Shared;
    return *instance;
}

// Trivially destroyed, so that it may still be read while the thread's other objects go; once
// the thread has handed its slots back, each block goes to the shared list directly.
struct FreeLists {
    enum class State : std::uint8_t { unused, watched, gone };
    std::array<Free*, classCount> heads{};
    std::array<std::size_t, classCount> counts{};
    State state = State::unused;

    void* take(std::size_t size, std::size_t sizeClass) {
        if (!heads[sizeClass]) refill(sizeClass);
        Free* slot = heads[sizeClass];
        heads[sizeClass] = slot->next;
        --counts[sizeClass];
        return markTaken(slot, size, sizeClass);
    }
    void give(void* pointer, std::size_t sizeClass) noexcept {
        heads[sizeClass] = freeSlot(pointer, heads[sizeClass], sizeClass);
        if (++counts[sizeClass] > keptPerThread) handBack(sizeClass, slotsPerChunk);
    }
    void refill(std::size_t sizeClass) {
        const Run run = shared().take(sizeClass);
        heads[sizeClass] = run.first;
        counts[sizeClass] = run.count;
    }
    void handBack(std::size_t sizeClass, std::size_t count) noexcept {
        const Run run = cut(heads[sizeClass], count);
        counts[sizeClass] -= run.count;
        shared().give(run, sizeClass);
    }
    void handBackAll() noexcept {
        for (std::size_t sizeClass = 0; sizeClass < classCount; ++sizeClass) handBack(sizeClass, counts[sizeClass]);
    }
};

// Out of line, so that a call looks the thread's lists up once: inlined, the look-up is made
// again at each use of them.
[[gnu::noinline]] FreeLists& freeLists() {
    thread_local FreeLists lists;
    return lists;
}

// Made on a thread's first block: when the thread ends, its free slots go to the shared list.
struct HandBackAtExit {
    ~HandBackAtExit() {
        FreeLists& lists = freeLists();
        lists.handBackAll();
        lists.state = FreeLists::State::gone;
    }
};

// The calling thread's lists, or none once it has handed its slots back.
FreeLists* listsOfThread() {
    FreeLists& lists = freeLists();
    if (lists.state == FreeLists::State::watched) return &lists;
    if (lists.state == FreeLists::State::gone) return nullptr;
    lists.state = FreeLists::State::watched;
    thread_local HandBackAtExit handBack;
    (void)handBack;
    return &lists;
}

// Apart from the common case below, so that taking a slot off a list the thread holds saves and
// restores nothing the rarer cases need.
[[gnu::noinline]] void* allocateSlowly(std::size_t size) {
    const std::size_t sizeClass = classOf(size);
    if (sizeClass >= classCount) return ::operator new(size);
    if (FreeLists* lists = listsOfThread()) return lists->take(size, sizeClass);
    // A thread that has handed its slots back takes one from the shared list.
    Run run = shared().take(sizeClass);
    Free* slot = run.first;
    if (run.count > 1) shared().give({slot->next, run.last, run.count - 1}, sizeClass);
    return markTaken(slot, size, sizeClass);
}

[[gnu::noinline]] void freeSlowly(void* block, std::size_t size) noexcept {
    const std::size_t sizeClass = classOf(size);
    if (sizeClass >= classCount) {
        ::operator delete(block);
        return;
    }
    if (FreeLists* lists = listsOfThread()) {
        lists->give(block, sizeClass);
        return;
    }
    Free* slot = freeSlot(block, nullptr, sizeClass);
    shared().give({slot, slot, 1}, sizeClass);
}

} // namespace

void* allocateSmallBlock(std::size_t size) {
    const std::size_t sizeClass = classOf(size);
    if (sizeClass < classCount) {
        FreeLists& lists = freeLists();
        if (Free* slot = lists.heads[sizeClass]; slot && lists.state == FreeLists::State::watched) {
            lists.heads[sizeClass] = slot->next;
            --lists.counts[sizeClass];
            return markTaken(slot, size, sizeClass);
        }
    }
    return allocateSlowly(size);
}

void freeSmallBlock(void* block, std::size_t size) noexcept {
    const std::size_t sizeClass = classOf(size);
    if (sizeClass < classCount) {
        FreeLists& lists = freeLists();
        // A slot beyond what a thread keeps goes the long way, which hands a chunk's worth back.
        if (lists.state == FreeLists::State::watched && lists.counts[sizeClass] < keptPerThread) {
            lists.heads[sizeClass] = freeSlot(block, lists.heads[sizeClass], sizeClass);
            ++lists.counts[sizeClass];
            return;
        }
    }
    freeSlowly(block, size);
}

std::size_t smallBlockChunks() {
    Shared& pool = shared();
    std::lock_guard lock(pool.guard);
    return pool.chunks.size();
}

} // namespace ui::detail

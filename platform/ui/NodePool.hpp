#pragma once
// The nodes of one host come from blocks of a few dozen, their slots reused as nodes go: a first
// resolve makes thousands of nodes at once, and a malloc and free for each was a good part of it.
// The pool lives while its host or any slot it handed out does (a test may keep a node past its
// host). Not thread-safe, as the tree it serves.

#include <cstddef>
#include <new>
#include <vector>

namespace ui::detail {

class NodePool {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool() {
        for (void* block : blocks_) ::operator delete(block);
    }

    // Slots are of the first size asked for (one node with its shared count); others go to the heap.
    // Each keeps the pool alive until it is given back, so allocators need not count themselves.
    void* allocate(std::size_t size) {
        if (slotSize_ == 0) slotSize_ = (size + slotAlignment - 1) / slotAlignment * slotAlignment;
        if (size > slotSize_) {
            void* pointer = ::operator new(size);
            ++owners_;
            return pointer;
        }
        if (!free_) grow();
        Free* slot = free_;
        free_ = slot->next;
        ++owners_;
        return slot;
    }
    // May free the pool: the last thing done with it.
    void deallocate(void* pointer, std::size_t size) noexcept {
        if (size > slotSize_) {
            ::operator delete(pointer);
        } else {
            auto* slot = static_cast<Free*>(pointer);
            slot->next = free_;
            free_ = slot;
        }
        releaseOwner();
    }

    // Owners: the host (through a NodePoolOwner) and every slot handed out.
    void retain() noexcept { ++owners_; }
    void releaseOwner() noexcept {
        if (--owners_ == 0) delete this;
    }

    static constexpr std::size_t slotAlignment = alignof(std::max_align_t);

private:
    struct Free {
        Free* next;
    };
    static constexpr std::size_t slotsPerBlock = 64;

    void grow() {
        auto* block = static_cast<std::byte*>(::operator new(slotSize_ * slotsPerBlock));
        blocks_.push_back(block);
        for (std::size_t index = slotsPerBlock; index-- > 0;) {
            auto* slot = ::new (static_cast<void*>(block + index * slotSize_)) Free{free_};
            free_ = slot;
        }
    }

    std::vector<void*> blocks_;
    Free* free_ = nullptr;
    std::size_t slotSize_ = 0;
    std::size_t owners_ = 0;
};

// For std::allocate_shared: the node and its shared count in one pooled slot. A plain pointer,
// copied freely: the slots keep the pool alive, not the allocators that carry it.
template <class T>
class NodePoolAllocator {
public:
    using value_type = T;

    explicit NodePoolAllocator(NodePool* pool) noexcept : pool_(pool) {}
    template <class U>
    NodePoolAllocator(const NodePoolAllocator<U>& other) noexcept : pool_(other.pool()) {} // NOLINT: rebinding converts

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= NodePool::slotAlignment);
        return static_cast<T*>(pool_->allocate(count * sizeof(T)));
    }
    void deallocate(T* pointer, std::size_t count) noexcept { pool_->deallocate(pointer, count * sizeof(T)); }

    NodePool* pool() const { return pool_; }
    template <class U>
    bool operator==(const NodePoolAllocator<U>& other) const {
        return pool_ == other.pool();
    }

private:
    NodePool* pool_;
};

// The host's share of its pool: the pool goes with the host unless nodes outlive it.
class NodePoolOwner {
public:
    NodePoolOwner() : pool_(new NodePool) { pool_->retain(); }
    NodePoolOwner(const NodePoolOwner&) = delete;
    NodePoolOwner& operator=(const NodePoolOwner&) = delete;
    ~NodePoolOwner() { pool_->releaseOwner(); }

    template <class T>
    NodePoolAllocator<T> allocator() const noexcept {
        return NodePoolAllocator<T>(pool_);
    }

private:
    NodePool* pool_;
};

} // namespace ui::detail

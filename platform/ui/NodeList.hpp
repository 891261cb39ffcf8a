#pragma once
// A node's children, read like a vector: kept in the node up to two (a composite's body, a
// button's label, an icon beside a title), on the heap beyond. Most parents have one or two, and a
// list of their own for each was a good part of a first resolve's allocations.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <utility>

namespace ui {

class Node;
using NodePtr = std::shared_ptr<Node>;

class NodeList {
public:
    using value_type = NodePtr;
    using iterator = NodePtr*;
    using const_iterator = const NodePtr*;
    static constexpr std::size_t inlineCapacity = 2;

    NodeList() noexcept = default;
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;
    NodeList(NodeList&& other) noexcept { take(other); }
    NodeList& operator=(NodeList&& other) noexcept {
        if (this != &other) {
            clear();
            freeHeap();
            take(other);
        }
        return *this;
    }
    ~NodeList() {
        clear();
        freeHeap();
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return capacity_; }

    NodePtr* begin() { return data(); }
    NodePtr* end() { return data() + size_; }
    const NodePtr* begin() const { return data(); }
    const NodePtr* end() const { return data() + size_; }
    std::reverse_iterator<NodePtr*> rbegin() { return std::reverse_iterator<NodePtr*>(end()); }
    std::reverse_iterator<NodePtr*> rend() { return std::reverse_iterator<NodePtr*>(begin()); }
    std::reverse_iterator<const NodePtr*> rbegin() const { return std::reverse_iterator<const NodePtr*>(end()); }
    std::reverse_iterator<const NodePtr*> rend() const { return std::reverse_iterator<const NodePtr*>(begin()); }

    NodePtr& operator[](std::size_t index) { return data()[index]; }
    const NodePtr& operator[](std::size_t index) const { return data()[index]; }
    const NodePtr& front() const { return data()[0]; }
    const NodePtr& back() const { return data()[size_ - 1]; }

    // Exactly the room asked for beyond the inline two: a node's children are known before it
    // takes them.
    void reserve(std::size_t wanted) {
        if (wanted <= capacity_) return;
        auto* bigger = static_cast<NodePtr*>(::operator new(wanted * sizeof(NodePtr)));
        NodePtr* old = data();
        for (std::size_t index = 0; index < size_; ++index) {
            ::new (static_cast<void*>(bigger + index)) NodePtr(std::move(old[index]));
            old[index].~NodePtr();
        }
        freeHeap();
        heap_ = bigger;
        capacity_ = static_cast<std::uint32_t>(wanted);
    }
    void push_back(NodePtr node) {
        if (size_ == capacity_) reserve(static_cast<std::size_t>(capacity_) * 2);
        ::new (static_cast<void*>(data() + size_)) NodePtr(std::move(node));
        ++size_;
    }
    // Keeps the room.
    void clear() noexcept {
        NodePtr* entries = data();
        for (std::size_t index = size_; index-- > 0;) entries[index].~NodePtr();
        size_ = 0;
    }

private:
    NodePtr* data() { return heap_ ? heap_ : reinterpret_cast<NodePtr*>(inline_); }
    const NodePtr* data() const { return heap_ ? heap_ : reinterpret_cast<const NodePtr*>(inline_); }
    void freeHeap() noexcept {
        ::operator delete(heap_);
        heap_ = nullptr;
        capacity_ = static_cast<std::uint32_t>(inlineCapacity);
    }
    // `this` is empty with no heap room.
    void take(NodeList& other) noexcept {
        if (other.heap_) {
            heap_ = std::exchange(other.heap_, nullptr);
            capacity_ = std::exchange(other.capacity_, static_cast<std::uint32_t>(inlineCapacity));
            size_ = std::exchange(other.size_, 0);
            return;
        }
        auto* mine = reinterpret_cast<NodePtr*>(inline_);
        for (std::size_t index = 0; index < other.size_; ++index) {
            ::new (static_cast<void*>(mine + index)) NodePtr(std::move(other.data()[index]));
        }
        size_ = other.size_;
        other.clear();
    }

    NodePtr* heap_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = static_cast<std::uint32_t>(inlineCapacity);
    alignas(NodePtr) std::byte inline_[inlineCapacity * sizeof(NodePtr)];
};

} // namespace ui

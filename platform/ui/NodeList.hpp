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

    NodeList() noexcept : data_(inlineData()) {}
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;
    NodeList(NodeList&& other) noexcept : data_(inlineData()) { take(other); }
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

    NodePtr* begin() { return data_; }
    NodePtr* end() { return data_ + size_; }
    const NodePtr* begin() const { return data_; }
    const NodePtr* end() const { return data_ + size_; }
    std::reverse_iterator<NodePtr*> rbegin() { return std::reverse_iterator<NodePtr*>(end()); }
    std::reverse_iterator<NodePtr*> rend() { return std::reverse_iterator<NodePtr*>(begin()); }
    std::reverse_iterator<const NodePtr*> rbegin() const { return std::reverse_iterator<const NodePtr*>(end()); }
    std::reverse_iterator<const NodePtr*> rend() const { return std::reverse_iterator<const NodePtr*>(begin()); }

    NodePtr& operator[](std::size_t index) { return data_[index]; }
    const NodePtr& operator[](std::size_t index) const { return data_[index]; }
    const NodePtr& front() const { return data_[0]; }
    const NodePtr& back() const { return data_[size_ - 1]; }

    // Exactly the room asked for beyond the inline two: a node's children are known before it
    // takes them.
    void reserve(std::size_t wanted) {
        if (wanted <= capacity_) return;
        // The storage operator new returns holds an array of as many entries, made as they are.
        auto* bigger = static_cast<NodePtr*>(::operator new(wanted * sizeof(NodePtr)));
        for (std::size_t index = 0; index < size_; ++index) {
            std::construct_at(bigger + index, std::move(data_[index]));
            std::destroy_at(data_ + index);
        }
        freeHeap();
        data_ = bigger;
        capacity_ = static_cast<std::uint32_t>(wanted);
    }
    void push_back(NodePtr node) {
        if (size_ == capacity_) reserve(static_cast<std::size_t>(capacity_) * 2);
        std::construct_at(data_ + size_, std::move(node));
        ++size_;
    }
    // Keeps the room.
    void clear() noexcept {
        for (std::size_t index = size_; index-- > 0;) std::destroy_at(data_ + index);
        size_ = 0;
    }

private:
    // The entries kept in place are the elements of an array the byte storage holds: the array
    // lives as long as the storage, whichever of its elements are made, so it may be named at any
    // time and its elements reached from its first.
    NodePtr* inlineData() noexcept { return *std::launder(reinterpret_cast<NodePtr(*)[inlineCapacity]>(&inline_)); }
    bool onHeap() const noexcept { return capacity_ > inlineCapacity; }
    void freeHeap() noexcept {
        if (onHeap()) ::operator delete(data_);
        data_ = inlineData();
        capacity_ = static_cast<std::uint32_t>(inlineCapacity);
    }
    // `this` is empty with no heap room.
    void take(NodeList& other) noexcept {
        if (other.onHeap()) {
            data_ = std::exchange(other.data_, other.inlineData());
            capacity_ = std::exchange(other.capacity_, static_cast<std::uint32_t>(inlineCapacity));
            size_ = std::exchange(other.size_, 0);
            return;
        }
        for (std::size_t index = 0; index < other.size_; ++index) std::construct_at(data_ + index, std::move(other.data_[index]));
        size_ = other.size_;
        other.clear();
    }

    // The inline storage or the heap's: one pointer to read, whichever holds the entries.
    NodePtr* data_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = static_cast<std::uint32_t>(inlineCapacity);
    alignas(NodePtr) std::byte inline_[inlineCapacity * sizeof(NodePtr)];
};

} // namespace ui

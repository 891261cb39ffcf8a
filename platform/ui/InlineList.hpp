#pragma once
// A growable list of plain values kept inline up to N entries and on the heap beyond: node parts
// that almost always hold a few entries (measurements, layer frames) cost no allocation.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace ui::detail {

template <class T, std::size_t N>
class InlineList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>);

public:
    InlineList() = default;
    InlineList(const InlineList& other) { assign(other.begin(), other.end()); }
    InlineList& operator=(const InlineList& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { size_ = 0; }

    T& operator[](std::size_t index) { return data()[index]; }
    const T& operator[](std::size_t index) const { return data()[index]; }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }

    void push_back(const T& value) {
        reserve(size_ + 1);
        data()[size_++] = value;
    }
    void assign(std::size_t count, const T& value) {
        size_ = 0;
        reserve(count);
        std::fill_n(data(), count, value);
        size_ = count;
    }
    template <class It>
    void assign(It first, It last) {
        const auto count = static_cast<std::size_t>(last - first);
        size_ = 0;
        reserve(count);
        std::copy(first, last, data());
        size_ = count;
    }

private:
    T* data() { return heap_ ? heap_.get() : reinterpret_cast<T*>(inline_); }
    const T* data() const { return heap_ ? heap_.get() : reinterpret_cast<const T*>(inline_); }
    void reserve(std::size_t wanted) {
        if (wanted <= capacity_) return;
        const std::size_t grown = std::max(wanted, capacity_ * 2);
        auto bigger = std::make_unique<T[]>(grown);
        std::copy(data(), data() + size_, bigger.get());
        heap_ = std::move(bigger);
        capacity_ = grown;
    }

    // Raw room, so that a node does not initialize entries it may never use.
    alignas(T) std::byte inline_[N * sizeof(T)];
    std::unique_ptr<T[]> heap_;
    std::size_t size_ = 0;
    std::size_t capacity_ = N;
};

} // namespace ui::detail

#pragma once
// A fixed-length list for the scratch data of one layout call: kept inline up to N entries (the
// common case of a few children), beyond that in a list taken from the thread's spare ones. Layout
// calls nest, so each call keeps its own.

#include <cstddef>
#include <new>
#include <optional>
#include <type_traits>
#include <vector>

#include "ui/ScratchPool.hpp"

namespace ui::detail {

template <class T, std::size_t N>
class ScratchList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>);

public:
    // Entries left unset, for a list every entry of which is written before it is read.
    struct Unset {};
    ScratchList(std::size_t size, Unset) : size_(size) {
        if (size > N) {
            heap_.emplace();
            (*heap_)->resize(size);
            data_ = (*heap_)->data();
            return;
        }
        data_ = reinterpret_cast<T*>(inline_);
    }
    explicit ScratchList(std::size_t size) : ScratchList(size, Unset{}) {
        // Only the entries in use are made: the inline room is raw. A list of the heap's is made already.
        if (size > N) return;
        for (std::size_t index = 0; index < size; ++index) new (data_ + index) T{};
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::size_t size() const { return size_; }
    T& operator[](std::size_t index) { return data_[index]; }
    const T& operator[](std::size_t index) const { return data_[index]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

private:
    std::size_t size_;
    alignas(T) unsigned char inline_[sizeof(T) * N];
    std::optional<Scratch<std::vector<T>>> heap_;
    T* data_;
};

} // namespace ui::detail

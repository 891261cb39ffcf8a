#pragma once
// The child views of a stack or a group, read like a vector: up to eight are kept in the list
// itself, so a container made from a braced list of views has no list to allocate beside the
// block its value lives in. Most containers hold a few views; longer lists go to the heap.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

#include "ui/ViewCore.hpp"

namespace ui {

class ViewList {
public:
    using value_type = View;
    using iterator = View*;
    using const_iterator = const View*;
    static constexpr std::size_t inlineCapacity = 8;

    // Provided, so that an empty list is not zeroed first: its room is raw until used.
    ViewList() noexcept {} // NOLINT
    ViewList(std::initializer_list<View> views) { append(views.begin(), views.end()); } // NOLINT: a braced list of views is a list
    ViewList(const std::vector<View>& views) { append(views.begin(), views.end()); }    // NOLINT: so is a vector of them
    ViewList(std::vector<View>&& views) {                                                // NOLINT
        reserve(views.size());
        for (auto& view : views) push_back(std::move(view));
    }
    ViewList(const ViewList& other) { append(other.begin(), other.end()); }
    ViewList(ViewList&& other) noexcept { take(other); }
    ViewList& operator=(const ViewList& other) {
        if (this != &other) {
            ViewList copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    ViewList& operator=(ViewList&& other) noexcept {
        if (this != &other) {
            clear();
            freeHeap();
            take(other);
        }
        return *this;
    }
    ~ViewList() {
        clear();
        freeHeap();
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return capacity_; }

    View* begin() { return data(); }
    View* end() { return data() + size_; }
    const View* begin() const { return data(); }
    const View* end() const { return data() + size_; }
    View& operator[](std::size_t index) { return data()[index]; }
    const View& operator[](std::size_t index) const { return data()[index]; }
    View& front() { return data()[0]; }
    const View& front() const { return data()[0]; }
    View& back() { return data()[size_ - 1]; }
    const View& back() const { return data()[size_ - 1]; }

    void reserve(std::size_t wanted) {
        if (wanted <= capacity_) return;
        auto* bigger = static_cast<View*>(::operator new(wanted * sizeof(View)));
        View* old = data();
        for (std::size_t index = 0; index < size_; ++index) {
            ::new (static_cast<void*>(bigger + index)) View(std::move(old[index]));
            old[index].~View();
        }
        freeHeap();
        heap_ = bigger;
        capacity_ = static_cast<std::uint32_t>(wanted);
    }
    void push_back(const View& view) { emplace_back(view); }
    void push_back(View&& view) { emplace_back(std::move(view)); }
    template <class... Args>
    View& emplace_back(Args&&... args) {
        if (size_ < capacity_) {
            View* made = ::new (static_cast<void*>(data() + size_)) View(std::forward<Args>(args)...);
            ++size_;
            return *made;
        }
        // Made before the list grows: the arguments may be one of its own views.
        View made(std::forward<Args>(args)...);
        reserve(static_cast<std::size_t>(capacity_) * 2);
        ::new (static_cast<void*>(data() + size_)) View(std::move(made));
        return data()[size_++];
    }
    // Keeps the room.
    void clear() noexcept {
        View* const first = data();
        for (View* last = first + size_; last != first;) (--last)->~View();
        size_ = 0;
    }

private:
    View* data() { return heap_ ? heap_ : reinterpret_cast<View*>(inline_); }
    const View* data() const { return heap_ ? heap_ : reinterpret_cast<const View*>(inline_); }
    // A view's copy does not throw: the room is reserved once and filled.
    template <class It>
    void append(It first, It last) {
        const auto count = static_cast<std::size_t>(std::distance(first, last));
        reserve(size_ + count);
        View* at = data() + size_;
        for (; first != last; ++first, ++at) ::new (static_cast<void*>(at)) View(*first);
        size_ += static_cast<std::uint32_t>(count);
    }
    void freeHeap() noexcept {
        ::operator delete(heap_);
        heap_ = nullptr;
        capacity_ = static_cast<std::uint32_t>(inlineCapacity);
    }
    // `this` is empty with no heap room.
    void take(ViewList& other) noexcept {
        if (other.heap_) {
            heap_ = std::exchange(other.heap_, nullptr);
            capacity_ = std::exchange(other.capacity_, static_cast<std::uint32_t>(inlineCapacity));
            size_ = std::exchange(other.size_, 0);
            return;
        }
        auto* mine = reinterpret_cast<View*>(inline_);
        for (std::size_t index = 0; index < other.size_; ++index) {
            ::new (static_cast<void*>(mine + index)) View(std::move(other.data()[index]));
        }
        size_ = other.size_;
        other.clear();
    }

    View* heap_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = static_cast<std::uint32_t>(inlineCapacity);
    alignas(View) std::byte inline_[inlineCapacity * sizeof(View)];
};

} // namespace ui

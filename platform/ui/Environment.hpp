#pragma once
// Environment values: an immutable map from key types to values, passed down the view tree. A
// write makes a new map that shares the old one; nothing is global or mutable. Entries come from
// per-thread lists of slots rather than malloc: a resolve writes a few for every row.
//
//   struct AccentKey {
//       using Value = ui::Color;
//       static Value defaultValue() { return ui::Color::yellow(); }
//   };
//   view.environment<AccentKey>(ui::Color::red());     // write for a subtree
//   ctx.environment<AccentKey>();                      // read in a body

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeindex>
#include <utility>

#include "ui/SmallBlocks.hpp"
#include "ui/TypeTag.hpp"

namespace ui {

namespace detail {
template <class T>
struct EnvironmentEntryAllocator {
    using value_type = T;
    EnvironmentEntryAllocator() = default;
    template <class U>
    EnvironmentEntryAllocator(const EnvironmentEntryAllocator<U>&) noexcept {} // NOLINT: rebinding converts
    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(allocateSmallBlock(count * sizeof(T)));
    }
    void deallocate(T* pointer, std::size_t count) noexcept { freeSmallBlock(pointer, count * sizeof(T)); }
    template <class U>
    bool operator==(const EnvironmentEntryAllocator<U>&) const {
        return true;
    }
};
} // namespace detail

template <class K>
concept EnvironmentKey = requires {
    typename K::Value;
    { K::defaultValue() } -> std::convertible_to<typename K::Value>;
};

// A key whose value only colours what is drawn (`static constexpr bool drawingOnly = true;`):
// no size depends on it.
template <class K>
concept DrawingOnlyKey = EnvironmentKey<K> && K::drawingOnly;

class EnvironmentValues {
public:
    template <EnvironmentKey K>
    typename K::Value get() const {
        if (const auto* value = find<K>()) return *value;
        return K::defaultValue();
    }

    template <EnvironmentKey K>
    bool contains() const {
        return find<K>() != nullptr;
    }

    template <EnvironmentKey K>
    EnvironmentValues with(typename K::Value value) const {
        EnvironmentValues copy;
        auto entry = std::allocate_shared<EntryOf<typename K::Value>>(detail::EnvironmentEntryAllocator<EntryOf<typename K::Value>>{},
                                                                       detail::typeTag<K>(), std::move(value), head_);
        entry->drawingOnly = DrawingOnlyKey<K>;
        copy.head_ = std::move(entry);
        return copy;
    }

    template <EnvironmentKey K>
    void set(typename K::Value value) {
        *this = with<K>(std::move(value));
    }

    // The same entries in the same order with equal values; a value that cannot be compared is
    // the same only as itself. Layout keeps what it measured for a view whose content sees the same.
    bool sameValues(const EnvironmentValues& other) const {
        const Entry* a = head_.get();
        const Entry* b = other.head_.get();
        for (; a != b; a = a->next.get(), b = b->next.get()) {
            if (!a || !b || a->key != b->key || !a->equal || !a->equal(a->value, b->value)) return false;
        }
        return true;
    }
    // The same, leaving out the values of drawing-only keys: what layout compares.
    bool sameForLayout(const EnvironmentValues& other) const {
        const Entry* a = head_.get();
        const Entry* b = other.head_.get();
        for (;;) {
            while (a && a->drawingOnly) a = a->next.get();
            while (b && b->drawingOnly) b = b->next.get();
            if (a == b) return true;
            if (!a || !b || a->key != b->key || !a->equal || !a->equal(a->value, b->value)) return false;
            a = a->next.get();
            b = b->next.get();
        }
    }

private:
    struct Entry {
        detail::TypeTag key;
        const void* value;
        std::shared_ptr<const Entry> next;
        // Null where the value type has no equality.
        bool (*equal)(const void*, const void*) = nullptr;
        bool drawingOnly = false;
    };
    // The value lives in its entry, beside its shared count: one slot a write.
    template <class V>
    struct EntryOf final : Entry {
        EntryOf(detail::TypeTag key, V v, std::shared_ptr<const Entry> next) : Entry{key, nullptr, std::move(next)}, stored(std::move(v)) {
            value = &stored;
            if constexpr (std::equality_comparable<V>) {
                equal = [](const void* a, const void* b) { return *static_cast<const V*>(a) == *static_cast<const V*>(b); };
            }
        }
        V stored;
    };

    template <class K>
    const typename K::Value* find() const {
        for (const Entry* entry = head_.get(); entry; entry = entry->next.get()) {
            if (entry->key == detail::typeTag<K>()) return static_cast<const typename K::Value*>(entry->value);
        }
        return nullptr;
    }

    std::shared_ptr<const Entry> head_;
};

} // namespace ui

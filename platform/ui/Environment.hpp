#pragma once
// Environment values: an immutable map from key types to values, passed down the view tree. A
// write makes a new map that shares the old one; nothing is global or mutable.
//
//   struct AccentKey {
//       using Value = ui::Color;
//       static Value defaultValue() { return ui::Color::yellow(); }
//   };
//   view.environment<AccentKey>(ui::Color::red());     // write for a subtree
//   ctx.environment<AccentKey>();                      // read in a body

#include <concepts>
#include <memory>
#include <typeindex>
#include <utility>

#include "ui/TypeTag.hpp"

namespace ui {

template <class K>
concept EnvironmentKey = requires {
    typename K::Value;
    { K::defaultValue() } -> std::convertible_to<typename K::Value>;
};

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
        copy.head_ = std::make_shared<const Entry>(
            Entry{detail::typeTag<K>(), std::make_shared<const typename K::Value>(std::move(value)), head_});
        return copy;
    }

    template <EnvironmentKey K>
    void set(typename K::Value value) {
        *this = with<K>(std::move(value));
    }

private:
    struct Entry {
        detail::TypeTag key;
        std::shared_ptr<const void> value;
        std::shared_ptr<const Entry> next;
    };

    template <class K>
    const typename K::Value* find() const {
        for (const Entry* entry = head_.get(); entry; entry = entry->next.get()) {
            if (entry->key == detail::typeTag<K>()) return static_cast<const typename K::Value*>(entry->value.get());
        }
        return nullptr;
    }

    std::shared_ptr<const Entry> head_;
};

} // namespace ui

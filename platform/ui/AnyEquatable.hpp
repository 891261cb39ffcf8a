#pragma once
// A type-erased value that compares equal only to an equal value of the same type, and describes
// itself as text. Identities (`id`, ForEach keys) and picker tags are such values.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "base/UUID.hpp"
#include "ui/TypeTag.hpp"

namespace ui {

std::string demangle(const char* mangledName);
// Six significant digits; infinities spelled out.
std::string describe(double number);

namespace detail {

template <class T>
concept HasDescription = requires(const T& value) {
    { value.description() } -> std::convertible_to<std::string>;
};

} // namespace detail

// The text a value shows in dumps: strings quoted, numbers and Booleans plain, enumerations by raw
// value, UUIDs upper-case, other types through a `description()` member or their type name.
template <class T>
std::string describeValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        const std::string_view text(value);
        std::string quoted;
        quoted.reserve(text.size() + 2);
        quoted.push_back('"');
        quoted.append(text);
        quoted.push_back('"');
        return quoted;
    } else if constexpr (std::is_floating_point_v<T>) {
        return describe(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                         !std::is_same_v<T, signed char> && !std::is_same_v<T, unsigned char>) {
        // Row ids are mostly integers: no stream for them (bool and characters print as a stream does).
        return std::to_string(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_same_v<T, base::UUID>) {
        return value.uuidString();
    } else if constexpr (detail::HasDescription<T>) {
        return value.description();
    } else {
        return demangle(typeid(T).name());
    }
}

// Small plain values (row indices, enumerations) are kept in the value itself: a ForEach key or an
// id costs no allocation. Others are shared on the heap.
class AnyEquatable {
public:
    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, AnyEquatable> && std::equality_comparable<std::decay_t<T>>)
    AnyEquatable(T value) { // NOLINT: implicit by design, like the values it stands for
        using S = Stored<std::decay_t<T>>;
        if constexpr (storedInline<S>) {
            base_ = ::new (static_cast<void*>(room_)) Holder<S>(S(std::move(value)));
        } else {
            auto* shared = ::new (static_cast<void*>(room_)) Shared(std::make_shared<const Holder<S>>(S(std::move(value))));
            base_ = shared->get();
        }
    }
    AnyEquatable(const AnyEquatable& other) { adopt(other); }
    AnyEquatable& operator=(const AnyEquatable& other) {
        if (this != &other) {
            release();
            adopt(other);
        }
        return *this;
    }
    ~AnyEquatable() { release(); }

    std::type_index type() const { return base_->type(); }
    std::string description() const { return base_->description(); }

    // String-like types read back as std::string.
    template <class T>
    const auto* as() const {
        using S = Stored<T>;
        if (base_->tag != detail::typeTag<S>()) return static_cast<const S*>(nullptr);
        return static_cast<const S*>(&static_cast<const Holder<S>*>(base_)->value);
    }

    // Equal values hash alike: through std::hash where the type has one, else through its
    // description (values that describe alike collide, and are told apart by equals).
    std::size_t hash() const { return base_->hash(); }

    bool equals(const AnyEquatable& other) const {
        return base_ == other.base_ || (base_->tag == other.base_->tag && base_->equals(*other.base_));
    }
    // A template, so comparing other types never tries to convert them to AnyEquatable.
    template <class A>
        requires std::same_as<A, AnyEquatable>
    friend bool operator==(const A& a, const A& b) {
        return a.equals(b);
    }

    // String literals and views are kept as strings, so "a" and std::string("a") are one identity.
    template <class T>
    using Stored = std::conditional_t<std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, std::nullptr_t>,
                                      std::string, T>;

private:
    struct Base {
        explicit Base(detail::TypeTag t) : tag(t) {}
        virtual ~Base() = default;
        virtual std::type_index type() const = 0;
        virtual std::string description() const = 0;
        virtual bool equals(const Base& other) const = 0;
        virtual std::size_t hash() const = 0;
        // For a value kept inline: a copy of it in `room`.
        virtual const Base* copyInto(void* room) const = 0;
        detail::TypeTag tag;
    };
    template <class T>
    struct Holder final : Base {
        explicit Holder(T v) : Base(detail::typeTag<T>()), value(std::move(v)) {}
        std::type_index type() const override { return typeid(T); }
        std::string description() const override { return describeValue(value); }
        bool equals(const Base& other) const override { return value == static_cast<const Holder&>(other).value; }
        std::size_t hash() const override {
            if constexpr (requires { std::hash<T>{}(value); }) {
                return std::hash<T>{}(value);
            } else {
                return std::hash<std::string>{}(describeValue(value));
            }
        }
        const Base* copyInto(void* room) const override {
            if constexpr (storedInline<T>) {
                return ::new (room) Holder(*this);
            } else {
                return nullptr;
            }
        }
        T value;
    };
    using Shared = std::shared_ptr<const Base>;
    // Room for a holder of a word-sized value (its table, its tag and the value); a shared one fits too.
    static constexpr std::size_t roomSize = 3 * sizeof(void*);
    template <class T>
    static constexpr bool storedInline = std::is_trivially_copyable_v<T> && sizeof(Holder<T>) <= roomSize &&
                                         alignof(Holder<T>) <= alignof(Shared);

    bool isInline() const {
        const void* at = base_;
        return !std::less<const void*>()(at, room_) && std::less<const void*>()(at, room_ + roomSize);
    }
    const Shared& shared() const { return *std::launder(reinterpret_cast<const Shared*>(room_)); }
    void adopt(const AnyEquatable& other) {
        if (other.isInline()) {
            base_ = other.base_->copyInto(room_);
        } else {
            base_ = (::new (static_cast<void*>(room_)) Shared(other.shared()))->get();
        }
    }
    void release() noexcept {
        if (isInline()) {
            base_->~Base();
        } else {
            std::launder(reinterpret_cast<Shared*>(room_))->~Shared();
        }
    }

    const Base* base_;
    alignas(Shared) std::byte room_[roomSize];
};

} // namespace ui

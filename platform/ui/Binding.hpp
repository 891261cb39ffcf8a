#pragma once
// A two-way reference to a value: a getter and a setter. The setter is called on every change the
// user makes, whatever the new value; what the getter returns afterwards is up to the owner.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace ui {

template <class T>
class Binding {
public:
    // What a binding reads and writes. Its copies share it, so copying one allocates nothing.
    struct Source {
        virtual ~Source() = default;
        virtual T get() const = 0;
        virtual void set(T value) = 0;
    };

    Binding(std::function<T()> get, std::function<void(T)> set)
        : source_(std::make_shared<Functions>(std::move(get), std::move(set))) {}
    explicit Binding(std::shared_ptr<Source> source) : source_(std::move(source)) {}

    // Always reads `value`; writes are dropped.
    static Binding constant(T value) {
        if constexpr (keepsConstantInline) {
            Binding binding;
            binding.constant_ = value;
            return binding;
        } else {
            return Binding(std::make_shared<Constant>(std::move(value)));
        }
    }

    T get() const {
        if constexpr (keepsConstantInline) {
            if (!source_) return constant_;
        }
        return source_->get();
    }
    T operator()() const { return get(); }
    void set(T value) const {
        if constexpr (keepsConstantInline) {
            if (!source_) return;
        }
        source_->set(std::move(value));
    }

private:
    // A constant flag or number is kept in the binding itself, with no source to allocate: views
    // make such constants on every resolve.
    static constexpr bool keepsConstantInline = std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(void*);
    struct NoConstant {};
    Binding() = default;

    struct Functions final : Source {
        Functions(std::function<T()> g, std::function<void(T)> s) : getter(std::move(g)), setter(std::move(s)) {}
        T get() const override { return getter(); }
        void set(T value) override { setter(std::move(value)); }
        std::function<T()> getter;
        std::function<void(T)> setter;
    };
    struct Constant final : Source {
        explicit Constant(T v) : value(std::move(v)) {}
        T get() const override { return value; }
        void set(T) override {}
        const T value;
    };

    std::shared_ptr<Source> source_;
    [[no_unique_address]] std::conditional_t<keepsConstantInline, T, NoConstant> constant_ = {};
};

} // namespace ui

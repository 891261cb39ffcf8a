// The built-in modifiers of View, instantiated here once rather than in every file that uses them.
#include "ui/ui.hpp"

namespace ui {

template class Modifiable<View>;

Modifier::Modifier(const Modifier& other) : tag_(other.tag_) { adopt(other); }

Modifier::Modifier(Modifier&& other) noexcept : tag_(other.tag_) { take(std::move(other)); }

Modifier& Modifier::operator=(const Modifier& other) {
    if (this != &other) {
        // Copied first, so that a record whose copy throws leaves this one as it was.
        Modifier copy(other);
        release();
        tag_ = copy.tag_;
        take(std::move(copy));
    }
    return *this;
}

Modifier& Modifier::operator=(Modifier&& other) noexcept {
    if (this != &other) {
        release();
        tag_ = other.tag_;
        take(std::move(other));
    }
    return *this;
}

Modifier::~Modifier() { release(); }

void Modifier::adopt(const Modifier& other) {
    if (other.isInline()) {
        impl_ = other.impl_->copyInto(room_);
    } else {
        impl_ = (::new (static_cast<void*>(room_)) Shared(other.shared()))->get();
    }
}

// A moved-from modifier is only destroyed or assigned to.
void Modifier::take(Modifier&& other) noexcept {
    if (other.isInline()) {
        // The record was made in place, not as a const object: it may be moved from.
        impl_ = const_cast<Impl*>(other.impl_)->moveInto(room_);
    } else {
        auto* from = std::launder(reinterpret_cast<Shared*>(other.room_));
        impl_ = (::new (static_cast<void*>(room_)) Shared(std::move(*from)))->get();
    }
}

void Modifier::release() noexcept {
    if (isInline()) {
        impl_->~Impl();
    } else {
        std::launder(reinterpret_cast<Shared*>(room_))->~Shared();
    }
}

} // namespace ui

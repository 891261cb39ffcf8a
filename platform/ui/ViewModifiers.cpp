// The built-in modifiers of View, instantiated here once rather than in every file that uses them.
#include "ui/ui.hpp"

namespace ui {

template class Modifiable<View>;

// The tag is copied here, while adopt() fills room_ and points impl_ at the record. adopt()
// expects raw room, which a modifier under construction has.
Modifier::Modifier(const Modifier& other) : tag_(other.tag_) { adopt(other); }

Modifier::Modifier(Modifier&& other) noexcept : tag_(other.tag_) { take(std::move(other)); }

Modifier& Modifier::operator=(const Modifier& other) {
    if (this != &other) {
        // Copied first, so that a record whose copy throws leaves this one as it was.
        Modifier copy(other);
        // The old record goes while tag_ and impl_ still belong to it, since release() asks
        // isInline() of this object to pick the destructor. Only then is room_ free for the copy.
        release();
        tag_ = copy.tag_;
        take(std::move(copy));
    }
    return *this;
}

Modifier& Modifier::operator=(Modifier&& other) noexcept {
    // Without this test a self-move would destroy the record in release() and then move from what
    // is left of it.
    if (this != &other) {
        release();
        tag_ = other.tag_;
        take(std::move(other));
    }
    return *this;
}

Modifier::~Modifier() { release(); }

// room_ holds one of two things: the record itself, or a Shared handle to a record elsewhere.
// Either way impl_ ends up pointing at the record, so code that only reads it need not know which.
// Whatever lived in room_ must already be gone.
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
        // The handle was made by placement new in raw bytes, so std::launder is needed to reach it
        // through the cast address. It is moved from but not destroyed here; other's own release()
        // still does that.
        auto* from = std::launder(reinterpret_cast<Shared*>(other.room_));
        impl_ = (::new (static_cast<void*>(room_)) Shared(std::move(*from)))->get();
    }
}

// Leaves impl_ and tag_ stale, so a caller must refill the modifier at once or be ending its life.
void Modifier::release() noexcept {
    if (isInline()) {
        impl_->~Impl();
    } else {
        std::launder(reinterpret_cast<Shared*>(room_))->~Shared();
    }
}

// A pass-through record reports that it leaves layout alone, yet still answers each layout call by
// handing it unchanged to the content it wraps, through the static helpers below.
bool Modifier::PassThroughImpl::affectsLayout() const { return false; }

Size Modifier::PassThroughImpl::sizeThatFits(ProposedSize proposal, const ModifierContent& content) const {
    return passThroughSize(proposal, content);
}

void Modifier::PassThroughImpl::placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const {
    passThroughPlace(bounds, proposal, content);
}

std::optional<double> Modifier::PassThroughImpl::explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                                                   const ModifierContent& content) const {
    return passThroughAlignment(axis, guide, size, content);
}

Size Modifier::passThroughSize(ProposedSize proposal, const ModifierContent& content) { return content.content.sizeThatFits(proposal); }

void Modifier::passThroughPlace(Rect bounds, ProposedSize proposal, const ModifierContent& content) {
    content.content.place(bounds, proposal);
}

std::optional<double> Modifier::passThroughAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                                     const ModifierContent& content) {
    // The axis decides which alignment type wraps the bare descriptor before the content is asked.
    return axis == Axis::horizontal ? content.content.explicitValue(HorizontalAlignment(guide), size)
                                    : content.content.explicitValue(VerticalAlignment(guide), size);
}

void detail::emitBody(Expansion& expansion, View body) { expansion.child(std::move(body)); }

bool detail::LayeredViewImpl::isComposite() const { return true; }

Size detail::LayeredViewImpl::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    return layeredSize(proposal, content);
}

void detail::LayeredViewImpl::placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const {
    placeLayered(bounds, proposal, content);
}

std::optional<double> detail::LayeredViewImpl::explicitAlignment(Axis axis, const AlignmentDescriptor* guide, Size size,
                                                                 const LayoutContent& content) const {
    return layeredAlignment(axis, guide, size, content);
}

// Compares the tag, then the dynamic type; the values the two views hold play no part.
bool detail::LayeredViewImpl::sameLayout(const ViewImpl& other) const {
    return other.tag() == tag() && typeid(other) == typeid(*this);
}

// Built on the first call and shared by all callers, so the reference stays good until static
// objects are destroyed at exit.
const detail::ViewImpl& detail::emptyViewImpl() {
    static const ViewModel<EmptyViewValue> empty{EmptyViewValue{}};
    return empty;
}

// Header and slots share one block. It starts with one owner, no modifiers and no view, and its
// slots are raw until filled. The byte count is kept in the header because freeing the block needs
// it.
ModifierList::Chain* ModifierList::allocate(std::size_t capacity) {
    const std::size_t bytes = sizeof(Chain) + capacity * sizeof(Modifier);
    void* block = detail::allocateSmallBlock(bytes);
    return ::new (block) Chain{1, 0, static_cast<std::uint32_t>(capacity), nullptr, nullptr, false, static_cast<std::uint32_t>(bytes)};
}

// Only the first size slots are destroyed, so a partly filled block can be passed too. The view
// dies with the block that holds it; a block that merely points at it gives up its share in the
// holder, and destroys that as well if it was the last owner.
void ModifierList::destroy(Chain* chain) noexcept {
    for (std::size_t index = chain->size; index-- > 0;) chain->items()[index].~Modifier();
    if (chain->holdsView) chain->view->~ViewImpl();
    if (Chain* holder = chain->viewHolder; holder && --holder->owners == 0) destroy(holder);
    // Read out first, as the header is gone by the time the block is freed.
    const std::size_t bytes = chain->bytes;
    chain->~Chain();
    detail::freeSmallBlock(chain, bytes);
}

void ModifierList::append(Modifier modifier) {
    // Writing in place is allowed only for a sole owner: another list sharing the block would
    // otherwise see its size change.
    if (chain_ && chain_->owners == 1 && chain_->size < chain_->capacity) {
        ::new (chain_->slot(chain_->size)) Modifier(std::move(modifier));
        ++chain_->size;
        return;
    }
    // Chains are mostly a few modifiers long: room for them at once, not one growth each.
    constexpr std::size_t chainRoom = 4;
    const std::size_t count = size();
    // The first append makes room for 4. With 4 in a full block, the fifth gets max(4, 8) = 8
    // slots; a shared block of 1 is copied into max(4, 2) = 4.
    Chain* grown = allocate(std::max(chainRoom, count * 2));
    const bool alone = chain_ && chain_->owners == 1;
    try {
        for (std::size_t index = 0; index < count; ++index) {
            Modifier& from = chain_->items()[index];
            // A block held by this list alone gives its records up; a shared one keeps them.
            if (alone) {
                ::new (grown->slot(index)) Modifier(std::move(from));
            } else {
                ::new (grown->slot(index)) Modifier(std::as_const(from));
            }
            // Raised after each record, so that destroy() in the handler below meets exactly those
            // that were made.
            grown->size = static_cast<std::uint32_t>(index + 1);
        }
        ::new (grown->slot(count)) Modifier(std::move(modifier));
        grown->size = static_cast<std::uint32_t>(count + 1);
    } catch (...) {
        destroy(grown);
        // Moving a modifier is noexcept, so only copies from a shared block can throw here, and
        // those leave the old block and this list as they were.
        throw;
    }
    // The new block shares the view value with the old one, which stays while either holds it.
    if (chain_) {
        grown->view = chain_->view;
        grown->viewHolder = chain_->holdsView ? chain_ : chain_->viewHolder;
        // Counted before release(): a block held by this list alone that holds the view goes from
        // 1 owner to 2 and back to 1. Released first, it would take the view with it.
        if (grown->viewHolder) ++grown->viewHolder->owners;
    }
    release();
    chain_ = grown;
}

} // namespace ui

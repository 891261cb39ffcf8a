/*
 * Turns values into views and adds modifiers to them, through templates whose definitions callers
 * have to see. A value is stored in a model behind ViewImpl: ModelOf picks CompositeModel for a
 * composite without layout hooks and ViewModel otherwise. A modifier call on another type first
 * makes a View, then appends a record to that view's list or, for a modifier with a body, wraps
 * the view in a ModifiedContent node. Optional members are looked for at compile time, and a
 * missing one falls back to layered layout, passing through or an empty answer. Action and content
 * closures are stored in the records, not called while the chain is built.
 */
#pragma once
// Views, their modifiers and the runtime hooks behind them. Include this (or ui/ui.hpp).

#include "ui/Expansion.hpp"
#include "ui/Modifiers.hpp"
#include "ui/ViewCore.hpp"

namespace ui {

namespace detail {

// The text comes from the first source the type offers: attributes(), then describe(), then an
// empty string. The choice is made at compile time, so a type with neither still compiles, and one
// with both shows attributes() alone.
template <class T>
std::string attributesOf(const T& value) {
    // The result must convert to std::string; an attributes() that returns something else counts
    // as absent and the next branch is tried, with no compile error to tell of it.
    if constexpr (requires { { value.attributes() } -> std::convertible_to<std::string>; }) {
        return value.attributes();
    } else if constexpr (HasDescribe<T>) {
        return value.describe();
    } else {
        return {};
    }
}

// Hands a body to the runtime as the view's one child; out of line, so that each composite type
// does not compile a copy of its own.
void emitBody(Expansion& expansion, View body);

// A value made from `args`, braced where it has no constructor taking them (an aggregate); the
// value returned is made where the caller puts it.
template <class V, class... Args>
V madeValue(Args&&... args) {
    // Parentheses come first because braces would prefer an initializer_list constructor: a
    // std::vector<int> made from 3 and 1 holds three ones with parentheses but the two elements 3
    // and 1 with braces.
    if constexpr (std::is_constructible_v<V, Args...>) {
        return V(std::forward<Args>(args)...);
    } else {
        // Braces refuse narrowing, so an aggregate with an int member can't be made here from a
        // double argument; the caller has to pass the member's own type or one that widens to it.
        return V{std::forward<Args>(args)...};
    }
}

// What every composite laid out from its body alone has in common, compiled once in the library
// rather than for each composite type in each file.
class LayeredViewImpl : public ViewImpl {
public:
    using ViewImpl::ViewImpl;
    bool isComposite() const override;
    // The layout methods take no part of their answer from the composite's value: the derived
    // models below override none of them, so a type that needs a say in its own layout must be
    // held by ViewModel instead.
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const override;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const override;
    std::optional<double> explicitAlignment(Axis axis, const AlignmentDescriptor* guide, Size size,
                                            const LayoutContent& content) const override;
    // The same type is laid out from its body alike.
    bool sameLayout(const ViewImpl& other) const override;
};

// A composite with no layout of its own: its body is its one child.
template <class V>
concept LayeredComposite =
    CompositeView<V> && !PrimitiveView<V> &&
    !requires(const V& v, ProposedSize p, const LayoutContent& c) { v.sizeThatFits(p, c); } &&
    !requires(const V& v, Rect r, ProposedSize p, const LayoutContent& c) { v.placeContent(r, p, c); } &&
    !requires(const V& v, Axis a, const AlignmentDescriptor* g, Size s, const LayoutContent& c) { v.explicitAlignment(a, g, s, c); } &&
    !requires(const V& v) { v.sameLayout(v); };

// Holds a composite whose layout comes wholly from LayeredViewImpl; what remains here is what
// depends on V: its tag, type, name, text, body and equality. Adding sizeThatFits, placeContent,
// explicitAlignment or sameLayout to V with the matching signature moves it to ViewModel, without
// any change where the view is made.
template <class V>
class CompositeModel final : public LayeredViewImpl {
public:
    // Takes a ready value, copied from an lvalue or moved from an rvalue. The constraint leaves
    // std::in_place to the constructor below; without it a call with std::in_place and no further
    // arguments would fit both.
    template <class U>
        requires(!std::is_same_v<std::decay_t<U>, std::in_place_t>)
    explicit CompositeModel(U&& value) : LayeredViewImpl(typeTag<V>()), value_(std::forward<U>(value)) {}
    // Builds the value from the arguments directly in value_: madeValue returns a prvalue, which
    // C++17 and later construct in the member itself, so this route needs neither a copy nor a
    // move of V.
    template <class... Args>
    explicit CompositeModel(std::in_place_t, Args&&... args)
        : LayeredViewImpl(typeTag<V>()), value_(madeValue<V>(std::forward<Args>(args)...)) {}

    std::type_index type() const override { return typeid(V); }
    std::string_view typeName() const override { return typeNameOf<V>(); }
    // Points into this model and carries no type, so a caller has to check type() or the tag
    // before casting it back to V. The pointer is good only while the model lives.
    const void* value() const override { return &value_; }
    // The body is made anew on each call and handed over as the one child. The model keeps no copy
    // of it, and since the value is const here, V's body must be callable on a const object.
    void expand(Expansion& expansion) const override { emitBody(expansion, value_.body(expansion.context())); }
    std::string attributes() const override { return attributesOf(value_); }
    // Answers whether two models hold equal values, as far as V can tell. A type without ==
    // answers false even when compared with itself, so false means "not known to be equal" rather
    // than "different".
    bool sameValue(const ViewImpl& other) const override {
        if constexpr (std::equality_comparable<V>) {
            // The tag is a pointer compare and settles most mismatches cheaply. The typeid check
            // is still needed before the cast: ModifiedContent tags itself with its modifier type,
            // so an equal tag alone doesn't prove that the other object is this model class.
            if (other.tag() != tag() || typeid(other) != typeid(*this)) return false;
            return value_ == static_cast<const CompositeModel*>(&other)->value_;
        } else {
            return false;
        }
    }

private:
    V value_;
};

// Holds primitives and those composites that bring a layout member or sameLayout of their own.
// Each layout method asks at compile time whether V has the matching member and otherwise uses the
// layered helpers of ViewImpl, so V may supply one of them and leave the rest.
template <class V>
class ViewModel final : public ViewImpl {
public:
    // Excludes std::in_place for the same reason as in CompositeModel: the tag must reach the
    // constructor below even when no arguments follow it.
    template <class U>
        requires(!std::is_same_v<std::decay_t<U>, std::in_place_t>)
    explicit ViewModel(U&& value) : ViewImpl(typeTag<V>()), value_(std::forward<U>(value)) {}
    template <class... Args>
    explicit ViewModel(std::in_place_t, Args&&... args) : ViewImpl(typeTag<V>()), value_(madeValue<V>(std::forward<Args>(args)...)) {}

    std::type_index type() const override { return typeid(V); }
    std::string_view typeName() const override { return typeNameOf<V>(); }
    const void* value() const override { return &value_; }
    // A type that satisfies both concepts counts as primitive. expand below makes the same choice,
    // and the two must agree, or the runtime would be told of a body that is never used.
    bool isComposite() const override { return CompositeView<V> && !PrimitiveView<V>; }
    void expand(Expansion& expansion) const override {
        // A primitive gets the Expansion itself and decides what to emit, which may be nothing, as
        // with EmptyViewValue. The other branch emits exactly one child, the body.
        if constexpr (PrimitiveView<V>) {
            value_.expand(expansion);
        } else {
            emitBody(expansion, value_.body(expansion.context()));
        }
    }
    std::string attributes() const override { return attributesOf(value_); }
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const override {
        // Both the argument types and a result convertible to Size are tested. If V's member is
        // changed so that it no longer matches, the code still compiles and quietly measures by
        // the children, so keep the signature in step with this call.
        if constexpr (requires { { value_.sizeThatFits(proposal, content) } -> std::convertible_to<Size>; }) {
            return value_.sizeThatFits(proposal, content);
        } else {
            return layeredSize(proposal, content);
        }
    }
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const override {
        // Looked for apart from sizeThatFits: a view may measure itself and leave placing to
        // placeLayered, or the reverse. The result type isn't tested here, since nothing is
        // returned.
        if constexpr (requires { value_.placeContent(bounds, proposal, content); }) {
            value_.placeContent(bounds, proposal, content);
        } else {
            placeLayered(bounds, proposal, content);
        }
    }
    // Answers in three steps: V's own guide if it has one, no guide if V measures itself, and
    // otherwise the guide found through the layered children. An empty result means that the view
    // sets no explicit guide.
    std::optional<double> explicitAlignment(Axis axis, const AlignmentDescriptor* guide, Size size,
                                            const LayoutContent& content) const override {
        if constexpr (requires { { value_.explicitAlignment(axis, guide, size, content) } -> std::convertible_to<std::optional<double>>; }) {
            return value_.explicitAlignment(axis, guide, size, content);
        } else if constexpr (requires { { value_.sizeThatFits(ProposedSize{}, content) } -> std::convertible_to<Size>; }) {
            // A view with its own size isn't simply the box of its children, so their guides
            // aren't passed up as its own. One that has only placeContent doesn't stop here and
            // still takes the layered guide.
            return std::nullopt;
        } else {
            return layeredAlignment(axis, guide, size, content);
        }
    }

    // Tells whether swapping the other value in would leave layout as it is. V's own sameLayout
    // has the first word, as it can ignore fields that don't bear on layout, such as a color; ==
    // is the stricter substitute.
    bool sameLayout(const ViewImpl& other) const override {
        // Must come before the cast below: it proves that the other object is a ViewModel of the
        // same V. The pointer compare runs first, so typeid is reached only for equal tags.
        if (other.tag() != tag() || typeid(other) != typeid(*this)) return false;
        const auto* same = static_cast<const ViewModel*>(&other);
        if constexpr (requires { { value_.sameLayout(same->value_) } -> std::convertible_to<bool>; }) {
            return value_.sameLayout(same->value_);
        } else if constexpr (ownsLayout) {
            if constexpr (std::equality_comparable<V>) {
                // Equality of the whole value stands in for a narrower test, so a change in a
                // field without any effect on layout also counts as a layout change. Give V a
                // sameLayout to avoid that.
                return value_ == same->value_;
            } else {
                // With neither sameLayout nor ==, nothing shows that the two would measure alike,
                // so the answer is the cautious one and they count as different.
                return false;
            }
        } else {
            // Laid out from its children alone (a composite's body, a button's label).
            return true;
        }
    }
    // Unlike sameLayout, this asks for equality of the whole value and has no way for V to narrow
    // it; a V without == is never reported as equal.
    bool sameValue(const ViewImpl& other) const override {
        if constexpr (std::equality_comparable<V>) {
            if (other.tag() != tag() || typeid(other) != typeid(*this)) return false;
            return value_ == static_cast<const ViewModel*>(&other)->value_;
        } else {
            return false;
        }
    }

private:
    // For a primitive view this is true as soon as one of the three layout members can be called
    // on a const V; having all of them isn't needed. It is evaluated at compile time, so
    // sameLayout carries no test of it at run time.
    static constexpr bool ownsLayout = !(CompositeView<V> && !PrimitiveView<V>) &&
                                       (requires(const V& v, ProposedSize p, const LayoutContent& c) { v.sizeThatFits(p, c); } ||
                                        requires(const V& v, Rect r, ProposedSize p, const LayoutContent& c) { v.placeContent(r, p, c); } ||
                                        requires(const V& v, Axis a, const AlignmentDescriptor* g, Size s, const LayoutContent& c) {
                                            v.explicitAlignment(a, g, s, c);
                                        });
    V value_;
};

// A view wrapped by a modifier with a body: a node of type M whose one child is that body.
template <class M>
class ModifiedContent final : public LayeredViewImpl {
public:
    // The tag given to the base is that of M, not of the content, so the node is known by its
    // modifier. Two nodes with the same modifier type and different content therefore have equal
    // tags.
    ModifiedContent(View content, M modifier)
        : LayeredViewImpl(typeTag<M>()), content_(std::move(content)), modifier_(std::move(modifier)) {}

    std::type_index type() const override { return typeid(M); }
    std::string_view typeName() const override { return typeNameOf<M>(); }
    const void* value() const override { return &modifier_; }
    // The modifier's body receives the stored content and decides where it goes, or whether it
    // appears at all. The content isn't emitted from here as a child of its own; it is reached
    // through the body alone.
    void expand(Expansion& expansion) const override { emitBody(expansion, modifier_.body(content_, expansion.context())); }
    std::string attributes() const override { return attributesOf(modifier_); }
    // Its content is a view, which has no equality.
    bool sameValue(const ViewImpl&) const override { return false; }

private:
    // The whole view as it stood before the modifier, its earlier records included. It is kept
    // rather than moved out on use, because expand is const and may run more than once.
    View content_;
    M modifier_;
};

// What holds a value of type V in a view's block.
template <class V>
using ModelOf = std::conditional_t<LayeredComposite<V>, CompositeModel<V>, ViewModel<V>>;

// Emits no children and is zero by zero whatever is proposed. Because it has sizeThatFits,
// ViewModel takes that size instead of layering, and answers with no alignment guide.
struct EmptyViewValue {
    static constexpr std::string_view name = "EmptyView";
    void expand(Expansion&) const {}
    Size sizeThatFits(ProposedSize, const LayoutContent&) const { return {}; }
};

} // namespace detail

// What every record type has, whether or not it takes part in layout; Final is the type made.
template <class R, class Base, class Final>
struct Modifier::RecordModel : Base {
    // Takes the record by copy or by move. copyInto and moveInto below rely on both uses of this
    // one constructor, reached through Final.
    template <class U>
    explicit RecordModel(U&& r) : record(std::forward<U>(r)) {}
    // This is the record's type, not the model's, so it is the same whether the record sits in a
    // Model or a PlainModel.
    std::type_index type() const override { return typeid(R); }
    std::string_view name() const override { return detail::typeNameOf<R>(); }
    // Only describe() is looked for here; an attributes() member, which attributesOf would prefer
    // for a view, isn't considered for a record.
    std::string describe() const override {
        if constexpr (detail::HasDescribe<R>) {
            return record.describe();
        } else {
            return {};
        }
    }
    // Points at the record inside this model. A record stored inline lies at another address after
    // its Modifier is copied or moved, so the pointer mustn't be kept across either.
    const void* recordPointer() const override { return &record; }
    void applyEnvironment(EnvironmentValues& environment) const override {
        // A record without the member leaves the environment as it came. The test asks for a call
        // on a const record, so an applyEnvironment that isn't const would be taken as absent and
        // have no effect.
        if constexpr (requires(EnvironmentValues& e) { this->record.applyEnvironment(e); }) record.applyEnvironment(environment);
    }
    // Follows the same rule as applyEnvironment: the record writes into the properties passed in,
    // and one without the member changes nothing.
    void applyAccessibility(AccessibilityProperties& properties) const override {
        if constexpr (requires(AccessibilityProperties& p) { this->record.applyAccessibility(p); }) {
            record.applyAccessibility(properties);
        }
    }
    // `other` is of the same record type (Modifier::sameLayout and sameValue compare the tags).
    bool sameValue(const Impl& other) const override {
        if constexpr (std::equality_comparable<R>) {
            // The cast to Final has no check of its own and rests on the caller having compared
            // the tags. Equal tags are enough, since takesPartInLayout gives each record type one
            // model class.
            return record == static_cast<const Final&>(other).record;
        } else {
            return false;
        }
    }
    // Tries the record's own sameLayout, then ==, then what is known of the type. The order
    // matters: a record with both can call two unequal values alike for layout.
    bool sameLayout(const Impl& other) const override {
        // Reads the other record before any test, so this must not be called for another record
        // type, not even to get false.
        const R& same = static_cast<const Final&>(other).record;
        if constexpr (requires { { record.sameLayout(same) } -> std::convertible_to<bool>; }) {
            return record.sameLayout(same);
        } else if constexpr (std::equality_comparable<R>) {
            return record == same;
        } else {
            // What it writes for its content is compared in the environment; a record that
            // neither measures nor places leaves layout alone.
            return !takesPartInLayout<R>;
        }
    }
    // Returns where the model of the copy lives, which is the address the copying Modifier has to
    // use from then on. An inline model is built again in the given room; a shared one returns
    // itself and leaves the room untouched.
    const Impl* copyInto(void* room) const override {
        if constexpr (fitsInline<Final>) {
            // The room must be raw storage, large and aligned enough for Final, with no live
            // object in it, since placement new destroys nothing. The result belongs to whoever
            // owns the room.
            return ::new (room) Final(record);
        } else {
            // Returns a plain pointer, which keeps nothing alive: the new Modifier needs its own
            // share of the owning shared_ptr for as long as it uses this address.
            return this; // shared, never copied
        }
    }
    // Works as copyInto does but takes the record's contents. The old model stays constructed in
    // its room with a moved-from record, and its owner still has to destroy it. Being noexcept, it
    // would end the program if the record's move threw.
    const Impl* moveInto(void* room) noexcept override {
        if constexpr (fitsInline<Final>) {
            return ::new (room) Final(std::move(record));
        } else {
            return this;
        }
    }
    // Stored by value, so a Modifier's size limit applies to this field plus the model's own
    // overhead. Shared models are held as const, so a record must not count on being changed after
    // it is added.
    R record;
};

// The model of a record that takes part in layout. Each layout method goes to the record if it has
// that part and otherwise to the pass-through helper, so a record that only sets a guide still
// lets its content measure and place itself.
template <class R>
struct Modifier::Model final : Modifier::RecordModel<R, Modifier::Impl, Modifier::Model<R>> {
    using Modifier::RecordModel<R, Modifier::Impl, Modifier::Model<R>>::RecordModel;
    // Placing alone doesn't count: a record with placeContent but neither a size nor a guide of
    // its own answers false, while placeContent below still goes to it.
    bool affectsLayout() const override { return measures<R> || aligns<R>; }
    Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const override {
        // The record gets the proposal as it came and asks the content for sizes as it sees fit,
        // so it can change both what the content is offered and what is reported back.
        if constexpr (measures<R>) {
            return this->record.sizeThatFits(proposal, content);
        } else {
            return passThroughSize(proposal, content);
        }
    }
    void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const override {
        // Tested apart from measures, so a record may report a size of its own and leave the
        // placing to the pass-through, or shift its content without changing the size.
        if constexpr (places<R>) {
            this->record.placeContent(bounds, proposal, content);
        } else {
            passThroughPlace(bounds, proposal, content);
        }
    }
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const ModifierContent& content) const override {
        // Without its own guide the record is transparent to alignment: the content's answer is
        // passed on, even if the record changed the size. This differs from a ViewModel that
        // measures itself, which reports none.
        if constexpr (aligns<R>) {
            return this->record.explicitAlignment(axis, guide, size, content);
        } else {
            return passThroughAlignment(axis, guide, size, content);
        }
    }
};

// A record outside layout: its layout members are the shared pass-through ones.
template <class R>
struct Modifier::PlainModel final : Modifier::RecordModel<R, Modifier::PassThroughImpl, Modifier::PlainModel<R>> {
    using Modifier::RecordModel<R, Modifier::PassThroughImpl, Modifier::PlainModel<R>>::RecordModel;
};

// Erases the record's type. The constraint keeps a Modifier out of this constructor; otherwise
// copying a non-const Modifier would match it better than the copy constructor and wrap one
// Modifier in another. The tag is taken from the decayed type, so an lvalue and an rvalue of one
// record type get the same tag.
template <class R>
    requires(!std::is_same_v<std::decay_t<R>, Modifier>)
Modifier::Modifier(R&& record) : tag_(detail::typeTag<std::decay_t<R>>()) {
    using D = std::decay_t<R>;
    using M = std::conditional_t<takesPartInLayout<D>, Model<D>, PlainModel<D>>;
    // The test is made on the model, not on the bare record, and is the same one that copyInto and
    // moveInto apply to Final. They must agree, since those functions infer from it what the room
    // holds.
    if constexpr (fitsInline<M>) {
        // The model itself is the object in room_, so impl_ points into this Modifier. Copying the
        // bytes would leave impl_ pointing at the old one, which is why copies and moves have to
        // go through copyInto and moveInto.
        impl_ = ::new (static_cast<void*>(room_)) M(std::forward<R>(record));
    } else {
        // Here room_ holds a shared_ptr, and impl_ points at the heap object it owns. Copies can
        // share that object because it is const. When the Modifier ends, the shared_ptr is what
        // has to be destroyed in the room, not a model.
        impl_ = (::new (static_cast<void*>(room_)) Shared(std::make_shared<const M>(std::forward<R>(record))))->get();
    }
}

// EmptyView() below returns exactly this, so a default-made View has to remain a valid view that
// can take modifiers.
inline View::View() = default;

// Lets a view value be used where a View is expected. Without the first constraint, copying a
// non-const View would choose this template over the copy constructor. The value is forwarded into
// its model, so a temporary is moved rather than copied.
template <class V>
    requires(!std::is_same_v<std::decay_t<V>, View> && ViewValue<std::decay_t<V>>)
View::View(V&& value) : modifiers_(ModifierList::holding<detail::ModelOf<std::decay_t<V>>>(std::forward<V>(value))) {}

// Builds V inside its model from the arguments, with no V made outside first. The in_place tag
// picks the models' variadic constructor; without it a single argument would be taken for the
// finished value.
template <class V, class... Args>
    requires ViewValue<V>
View View::inPlace(Args&&... args) {
    return View(ModifierList::holding<detail::ModelOf<V>>(std::in_place, std::forward<Args>(args)...));
}

// An empty view, as a value.
inline View EmptyView() { return View(); }

// ---- Modifier member functions

// A copying modifier call copies the view once; a moving one (on a temporary) appends in place,
// so a chain of modifiers builds one list.
template <class Self>
View Modifiable<Self>::asView() const& {
    // For a View the return makes a plain copy. For another type the cast down to Self copies the
    // derived value into a new View; it is valid only if Self derives from Modifiable<Self>, as
    // class Modifiable is meant to be used.
    if constexpr (std::is_same_v<Self, View>) {
        return static_cast<const View&>(*this);
    } else {
        return View(static_cast<const Self&>(*this));
    }
}
template <class Self>
View Modifiable<Self>::takeView() && {
    // Gives up the object's contents: the caller is left with a moved-from value. For a View the
    // modifier list is moved along, while another type moves its value into a fresh model.
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(static_cast<View&>(*this));
    } else {
        return View(std::move(static_cast<Self&>(*this)));
    }
}

template <class Self>
template <class R>
View Modifiable<Self>::modifier(R record) const& {
    // asView() returns a temporary, so this call goes to the rvalue overload below and not back to
    // itself. The object it was called on stays as it was.
    return asView().modifier(std::move(record));
}
template <class Self>
template <class R>
View Modifiable<Self>::modifier(R record) && {
    // A modifier with a body becomes a new node around the view so far; a plain record is added to
    // the view itself. So padding followed by opacity gives one view with two records, while a
    // bodied modifier in between puts the first record inside its content and the second on the
    // outer node.
    if constexpr (ViewModifier<R>) {
        // The view is moved in as content before the record is added, so records added later apply
        // to the ModifiedContent node and not directly to this inner view.
        return View(ModifierList::holding<detail::ModifiedContent<R>>(std::move(*this).takeView(), std::move(record)));
    } else {
        // The record goes after those already in the list, so the order of calls in a chain is the
        // order of its records.
        return std::move(*this).takeView().recording(std::move(record));
    }
}

// Shows the pattern of the pairs below: the const overload makes a View and calls the same
// function on that temporary, which selects the rvalue overload. A new modifier needs both, or it
// would fail on named views or copy on chained ones.
template <class Self>
View Modifiable<Self>::padding() const& { return asView().padding(); }
template <class Self>
View Modifiable<Self>::padding() && {
    // Only the View case builds the record; another type becomes a View and calls the same
    // function again, which then takes the first branch. Thus a Text or any other Self compiles
    // just the forwarding, and the record code stays in the one instantiation for View named at
    // the end.
    if constexpr (std::is_same_v<Self, View>) {
        // No length is given, and that is recorded as std::nullopt rather than as a number, so the
        // amount is left to whoever reads the record. padding(0) differs: it records a length of
        // 0.
        return std::move(*this).modifier(Padding{Edges::all, std::nullopt});
    } else {
        return std::move(*this).takeView().padding();
    }
}
template <class Self>
View Modifiable<Self>::padding(double length) const& { return asView().padding(std::move(length)); }
template <class Self>
View Modifiable<Self>::padding(double length) && {
    if constexpr (std::is_same_v<Self, View>) {
        // A call with one number covers all four edges: padding(8) records the same value as
        // padding(Edges::all, 8).
        return std::move(*this).modifier(Padding{Edges::all, length});
    } else {
        return std::move(*this).takeView().padding(std::move(length));
    }
}
template <class Self>
View Modifiable<Self>::padding(Edges edges, std::optional<double> length) const& { return asView().padding(std::move(edges), std::move(length)); }
template <class Self>
View Modifiable<Self>::padding(Edges edges, std::optional<double> length) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Edges and length are stored together, so padding one edge by 4 and another by 8 takes
        // two calls and leaves two records.
        return std::move(*this).modifier(Padding{edges, length});
    } else {
        return std::move(*this).takeView().padding(std::move(edges), std::move(length));
    }
}
template <class Self>
View Modifiable<Self>::padding(EdgeInsets insets) const& { return asView().padding(std::move(insets)); }
template <class Self>
View Modifiable<Self>::padding(EdgeInsets insets) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Uses a record type of its own, with an inset for each edge, and so has a different tag
        // from Padding; code that looks for padding records has to consider both.
        return std::move(*this).modifier(PaddingInsets{insets});
    } else {
        return std::move(*this).takeView().padding(std::move(insets));
    }
}
template <class Self>
View Modifiable<Self>::frame(std::optional<double> width, std::optional<double> height, Alignment alignment) const& { return asView().frame(std::move(width), std::move(height), std::move(alignment)); }
template <class Self>
View Modifiable<Self>::frame(std::optional<double> width, std::optional<double> height, Alignment alignment) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Each dimension is optional, and a missing one is recorded as missing. The alignment is
        // kept even if neither is given, and nothing here checks for a negative or infinite value.
        return std::move(*this).modifier(FixedFrame{width, height, alignment});
    } else {
        return std::move(*this).takeView().frame(std::move(width), std::move(height), std::move(alignment));
    }
}
template <class Self>
View Modifiable<Self>::frame(const FixedFrame& frame) const& { return asView().frame(frame); }
template <class Self>
View Modifiable<Self>::frame(const FixedFrame& frame) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The FixedFrame is itself the record. It arrives by const reference and is copied into
        // modifier(), so the caller's object isn't tied to the view.
        return std::move(*this).modifier(frame);
    } else {
        return std::move(*this).takeView().frame(frame);
    }
}
template <class Self>
View Modifiable<Self>::frame(const FlexibleFrame& frame) const& { return asView().frame(frame); }
template <class Self>
View Modifiable<Self>::frame(const FlexibleFrame& frame) && {
    if constexpr (std::is_same_v<Self, View>) {
        // FlexibleFrame is another record type, and so another tag, though both are reached as
        // frame(). Which overload runs is settled by the argument's type.
        return std::move(*this).modifier(frame);
    } else {
        return std::move(*this).takeView().frame(frame);
    }
}
template <class Self>
View Modifiable<Self>::offset(double x, double y) const& { return asView().offset(std::move(x), std::move(y)); }
template <class Self>
View Modifiable<Self>::offset(double x, double y) && {
    if constexpr (std::is_same_v<Self, View>) {
        // A zero offset is recorded too. Modifier functions don't drop values that have no effect,
        // so the number of records follows the calls and not their values.
        return std::move(*this).modifier(Offset{x, y});
    } else {
        return std::move(*this).takeView().offset(std::move(x), std::move(y));
    }
}
template <class Self>
View Modifiable<Self>::layoutPriority(double priority) const& { return asView().layoutPriority(std::move(priority)); }
template <class Self>
View Modifiable<Self>::layoutPriority(double priority) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(LayoutPriority{priority});
    } else {
        return std::move(*this).takeView().layoutPriority(std::move(priority));
    }
}
template <class Self>
View Modifiable<Self>::fixedSize(bool horizontal, bool vertical) const& { return asView().fixedSize(std::move(horizontal), std::move(vertical)); }
template <class Self>
View Modifiable<Self>::fixedSize(bool horizontal, bool vertical) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(FixedSize{horizontal, vertical});
    } else {
        return std::move(*this).takeView().fixedSize(std::move(horizontal), std::move(vertical));
    }
}
template <class Self>
View Modifiable<Self>::aspectRatio(std::optional<double> ratio, ContentMode mode) const& { return asView().aspectRatio(std::move(ratio), std::move(mode)); }
template <class Self>
View Modifiable<Self>::aspectRatio(std::optional<double> ratio, ContentMode mode) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Without a ratio the record holds std::nullopt, which leaves the proportions to be found
        // at layout. A ratio of 0 or less isn't refused here.
        return std::move(*this).modifier(AspectRatio{ratio, mode});
    } else {
        return std::move(*this).takeView().aspectRatio(std::move(ratio), std::move(mode));
    }
}
template <class Self>
View Modifiable<Self>::scaledToFit() const& { return asView().scaledToFit(); }
template <class Self>
View Modifiable<Self>::scaledToFit() && {
    if constexpr (std::is_same_v<Self, View>) {
        // Records the same value as aspectRatio(std::nullopt, ContentMode::fit), so the two calls
        // can't be told apart later.
        return std::move(*this).modifier(AspectRatio{std::nullopt, ContentMode::fit});
    } else {
        return std::move(*this).takeView().scaledToFit();
    }
}
template <class Self>
View Modifiable<Self>::alignmentGuide(HorizontalAlignment guide, std::function<double(const ViewDimensions&)> value) const& { return asView().alignmentGuide(std::move(guide), value); }
template <class Self>
View Modifiable<Self>::alignmentGuide(HorizontalAlignment guide, std::function<double(const ViewDimensions&)> value) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The closure is stored, not called, as it needs the view's dimensions. Anything it
        // captures by reference has to outlive the view and its copies.
        return std::move(*this).modifier(HorizontalAlignmentGuide{guide, std::move(value)});
    } else {
        return std::move(*this).takeView().alignmentGuide(std::move(guide), value);
    }
}
template <class Self>
View Modifiable<Self>::alignmentGuide(VerticalAlignment guide, std::function<double(const ViewDimensions&)> value) const& { return asView().alignmentGuide(std::move(guide), value); }
template <class Self>
View Modifiable<Self>::alignmentGuide(VerticalAlignment guide, std::function<double(const ViewDimensions&)> value) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Has a record type apart from the horizontal one, so guides for the two axes on one view
        // don't meet in a single record.
        return std::move(*this).modifier(VerticalAlignmentGuide{guide, std::move(value)});
    } else {
        return std::move(*this).takeView().alignmentGuide(std::move(guide), value);
    }
}
template <class Self>
View Modifiable<Self>::gridCellColumns(int count) const& { return asView().gridCellColumns(std::move(count)); }
template <class Self>
View Modifiable<Self>::gridCellColumns(int count) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The count is stored as given; zero and negative numbers pass through and are left to
        // whoever lays out the grid.
        return std::move(*this).modifier(GridCellColumns{count});
    } else {
        return std::move(*this).takeView().gridCellColumns(std::move(count));
    }
}
template <class Self>
View Modifiable<Self>::gridCellUnsizedAxes(Axes axes) const& { return asView().gridCellUnsizedAxes(std::move(axes)); }
template <class Self>
View Modifiable<Self>::gridCellUnsizedAxes(Axes axes) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(GridCellUnsizedAxes{axes});
    } else {
        return std::move(*this).takeView().gridCellUnsizedAxes(std::move(axes));
    }
}
template <class Self>
View Modifiable<Self>::gridColumnAlignment(HorizontalAlignment guide) const& { return asView().gridColumnAlignment(std::move(guide)); }
template <class Self>
View Modifiable<Self>::gridColumnAlignment(HorizontalAlignment guide) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(GridColumnAlignment{guide});
    } else {
        return std::move(*this).takeView().gridColumnAlignment(std::move(guide));
    }
}
template <class Self>
View Modifiable<Self>::hidden() const& { return asView().hidden(); }
template <class Self>
View Modifiable<Self>::hidden() && {
    if constexpr (std::is_same_v<Self, View>) {
        // The record has no fields, so its presence is the whole message; there is no argument to
        // turn it off again.
        return std::move(*this).modifier(Hidden{});
    } else {
        return std::move(*this).takeView().hidden();
    }
}

template <class Self>
View Modifiable<Self>::foregroundColor(const Color& color) const& { return asView().foregroundColor(color); }
template <class Self>
View Modifiable<Self>::foregroundColor(const Color& color) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(ForegroundColor{color});
    } else {
        return std::move(*this).takeView().foregroundColor(color);
    }
}
template <class Self>
View Modifiable<Self>::foregroundStyle(const Paint& paint) const& { return asView().foregroundStyle(paint); }
template <class Self>
View Modifiable<Self>::foregroundStyle(const Paint& paint) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(ForegroundStyle{paint});
    } else {
        return std::move(*this).takeView().foregroundStyle(paint);
    }
}
template <class Self>
View Modifiable<Self>::tint(const Color& color) const& { return asView().tint(color); }
template <class Self>
View Modifiable<Self>::tint(const Color& color) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(Tint{color});
    } else {
        return std::move(*this).takeView().tint(color);
    }
}
template <class Self>
View Modifiable<Self>::background(const View& view, Alignment alignment, Edges ignoresSafeAreaEdges) const& { return asView().background(view, std::move(alignment), std::move(ignoresSafeAreaEdges)); }
template <class Self>
View Modifiable<Self>::background(const View& view, Alignment alignment, Edges ignoresSafeAreaEdges) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The background is a View inside the record, copied from the reference even when the
        // modified view itself is moved. The order of the braces must follow the fields of
        // Background: view, alignment, then edges.
        return std::move(*this).modifier(Background{view, alignment, ignoresSafeAreaEdges});
    } else {
        return std::move(*this).takeView().background(view, std::move(alignment), std::move(ignoresSafeAreaEdges));
    }
}
template <class Self>
View Modifiable<Self>::overlay(const View& view, Alignment alignment) const& { return asView().overlay(view, std::move(alignment)); }
template <class Self>
View Modifiable<Self>::overlay(const View& view, Alignment alignment) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Overlay keeps its own copy of the view too, so later changes to the caller's variable
        // don't reach it.
        return std::move(*this).modifier(Overlay{view, alignment});
    } else {
        return std::move(*this).takeView().overlay(view, std::move(alignment));
    }
}
template <class Self>
View Modifiable<Self>::opacity(double value) const& { return asView().opacity(std::move(value)); }
template <class Self>
View Modifiable<Self>::opacity(double value) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Stored without clamping, so values under 0 or over 1 stay in the record. Two calls leave
        // two records and aren't multiplied together here.
        return std::move(*this).modifier(Opacity{value});
    } else {
        return std::move(*this).takeView().opacity(std::move(value));
    }
}
template <class Self>
View Modifiable<Self>::cornerRadius(double radius, bool antialiased) const& { return asView().cornerRadius(std::move(radius), std::move(antialiased)); }
template <class Self>
View Modifiable<Self>::cornerRadius(double radius, bool antialiased) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(CornerRadius{radius, antialiased});
    } else {
        return std::move(*this).takeView().cornerRadius(std::move(radius), std::move(antialiased));
    }
}
template <class Self>
View Modifiable<Self>::clipShape(const Shape& shape, bool antialiased) const& { return asView().clipShape(shape, std::move(antialiased)); }
template <class Self>
View Modifiable<Self>::clipShape(const Shape& shape, bool antialiased) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The shape is copied into the record, so a temporary shape may be passed.
        return std::move(*this).modifier(ClipShape{shape, antialiased});
    } else {
        return std::move(*this).takeView().clipShape(shape, std::move(antialiased));
    }
}
template <class Self>
View Modifiable<Self>::contentShape(const Shape& shape) const& { return asView().contentShape(shape); }
template <class Self>
View Modifiable<Self>::contentShape(const Shape& shape) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(ContentShape{shape});
    } else {
        return std::move(*this).takeView().contentShape(shape);
    }
}
template <class Self>
View Modifiable<Self>::shadow(const Color& color, double radius, double x, double y) const& { return asView().shadow(color, std::move(radius), std::move(x), std::move(y)); }
template <class Self>
View Modifiable<Self>::shadow(const Color& color, double radius, double x, double y) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Radius, x and y are all doubles, so swapping two of them would compile without a word;
        // their order here has to match the fields of Shadow.
        return std::move(*this).modifier(Shadow{color, radius, x, y});
    } else {
        return std::move(*this).takeView().shadow(color, std::move(radius), std::move(x), std::move(y));
    }
}
template <class Self>
View Modifiable<Self>::blendMode(BlendMode mode) const& { return asView().blendMode(std::move(mode)); }
template <class Self>
View Modifiable<Self>::blendMode(BlendMode mode) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(BlendModeModifier{mode});
    } else {
        return std::move(*this).takeView().blendMode(std::move(mode));
    }
}
template <class Self>
View Modifiable<Self>::allowsHitTesting(bool enabled) const& { return asView().allowsHitTesting(std::move(enabled)); }
template <class Self>
View Modifiable<Self>::allowsHitTesting(bool enabled) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(AllowsHitTesting{enabled});
    } else {
        return std::move(*this).takeView().allowsHitTesting(std::move(enabled));
    }
}
template <class Self>
View Modifiable<Self>::scaleEffect(double x, double y, UnitPoint anchor) const& { return asView().scaleEffect(std::move(x), std::move(y), std::move(anchor)); }
template <class Self>
View Modifiable<Self>::scaleEffect(double x, double y, UnitPoint anchor) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The two factors are stored one for each axis, so a uniform scale has to be passed twice
        // to this overload. The anchor is a UnitPoint, and nothing is turned into points here.
        return std::move(*this).modifier(ScaleEffect{x, y, anchor});
    } else {
        return std::move(*this).takeView().scaleEffect(std::move(x), std::move(y), std::move(anchor));
    }
}

template <class Self>
View Modifiable<Self>::font(const Font& font) const& { return asView().font(font); }
template <class Self>
View Modifiable<Self>::font(const Font& font) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(FontModifier{font});
    } else {
        return std::move(*this).takeView().font(font);
    }
}
template <class Self>
View Modifiable<Self>::fontWeight(FontWeight weight) const& { return asView().fontWeight(std::move(weight)); }
template <class Self>
View Modifiable<Self>::fontWeight(FontWeight weight) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(FontWeightModifier{weight});
    } else {
        return std::move(*this).takeView().fontWeight(std::move(weight));
    }
}
template <class Self>
View Modifiable<Self>::lineLimit(std::optional<int> lines) const& { return asView().lineLimit(std::move(lines)); }
template <class Self>
View Modifiable<Self>::lineLimit(std::optional<int> lines) && {
    if constexpr (std::is_same_v<Self, View>) {
        // std::nullopt is recorded like any other value, so a call with it isn't the same as no
        // call. Numbers under 1 aren't refused here; layoutText counts a lineLimit of 0 as 1.
        return std::move(*this).modifier(LineLimit{lines});
    } else {
        return std::move(*this).takeView().lineLimit(std::move(lines));
    }
}
template <class Self>
View Modifiable<Self>::truncationMode(TruncationMode mode) const& { return asView().truncationMode(std::move(mode)); }
template <class Self>
View Modifiable<Self>::truncationMode(TruncationMode mode) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(TruncationModeModifier{mode});
    } else {
        return std::move(*this).takeView().truncationMode(std::move(mode));
    }
}
template <class Self>
View Modifiable<Self>::multilineTextAlignment(TextAlignment alignment) const& { return asView().multilineTextAlignment(std::move(alignment)); }
template <class Self>
View Modifiable<Self>::multilineTextAlignment(TextAlignment alignment) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(MultilineTextAlignmentModifier{alignment});
    } else {
        return std::move(*this).takeView().multilineTextAlignment(std::move(alignment));
    }
}

// The word template before environment<Key> is required: the object's type depends on Self, and
// without it the compiler would read the angle bracket as a less-than sign.
template <class Self>
template <class Key>
View Modifiable<Self>::environment(typename Key::Value value) const& { return asView().template environment<Key>(std::move(value)); }
template <class Self>
template <class Key>
View Modifiable<Self>::environment(typename Key::Value value) && {
    if constexpr (std::is_same_v<Self, View>) {
        // EnvironmentWrite<Key> is a separate record type for each key, so writes of different
        // keys have different tags even if their values are of one type. Key can't be deduced from
        // the value and has to be named by the caller.
        return std::move(*this).modifier(EnvironmentWrite<Key>{std::move(value)});
    } else {
        return std::move(*this).takeView().template environment<Key>(std::move(value));
    }
}
template <class Self>
View Modifiable<Self>::disabled(bool isDisabled) const& { return asView().disabled(std::move(isDisabled)); }
template <class Self>
View Modifiable<Self>::disabled(bool isDisabled) && {
    if constexpr (std::is_same_v<Self, View>) {
        // disabled(false) adds a record as well, so "explicitly enabled" can be told from "never
        // set" by looking at the list.
        return std::move(*this).modifier(Disabled{isDisabled});
    } else {
        return std::move(*this).takeView().disabled(std::move(isDisabled));
    }
}
template <class Self>
View Modifiable<Self>::dynamicTypeSize(DynamicTypeSize smallest, DynamicTypeSize largest) const& { return asView().dynamicTypeSize(std::move(smallest), std::move(largest)); }
template <class Self>
View Modifiable<Self>::dynamicTypeSize(DynamicTypeSize smallest, DynamicTypeSize largest) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Both bounds are DynamicTypeSize, so the compiler won't catch a swap. They are neither
        // compared nor sorted here; the smallest has to come first.
        return std::move(*this).modifier(DynamicTypeSizeRange{smallest, largest});
    } else {
        return std::move(*this).takeView().dynamicTypeSize(std::move(smallest), std::move(largest));
    }
}
template <class Self>
View Modifiable<Self>::buttonStyle(std::shared_ptr<const ButtonStyle> style) const& { return asView().buttonStyle(std::move(style)); }
template <class Self>
View Modifiable<Self>::buttonStyle(std::shared_ptr<const ButtonStyle> style) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The style is held through a shared pointer to const, so copies of the view share one
        // style object and none can change it. A null pointer isn't turned away here.
        return std::move(*this).modifier(ButtonStyleModifier{std::move(style)});
    } else {
        return std::move(*this).takeView().buttonStyle(std::move(style));
    }
}
template <class Self>
View Modifiable<Self>::toggleStyle(std::shared_ptr<const ToggleStyle> style) const& { return asView().toggleStyle(std::move(style)); }
template <class Self>
View Modifiable<Self>::toggleStyle(std::shared_ptr<const ToggleStyle> style) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(ToggleStyleModifier{std::move(style)});
    } else {
        return std::move(*this).takeView().toggleStyle(std::move(style));
    }
}
template <class Self>
View Modifiable<Self>::labelStyle(std::shared_ptr<const LabelStyle> style) const& { return asView().labelStyle(std::move(style)); }
template <class Self>
View Modifiable<Self>::labelStyle(std::shared_ptr<const LabelStyle> style) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(LabelStyleModifier{std::move(style)});
    } else {
        return std::move(*this).takeView().labelStyle(std::move(style));
    }
}
template <class Self>
View Modifiable<Self>::labeledContentStyle(std::shared_ptr<const LabeledContentStyle> style) const& { return asView().labeledContentStyle(std::move(style)); }
template <class Self>
View Modifiable<Self>::labeledContentStyle(std::shared_ptr<const LabeledContentStyle> style) && {
    if constexpr (std::is_same_v<Self, View>) {
        // As with the button, toggle and label styles, the record shares ownership, so the caller
        // may let go of its pointer once the call returns.
        return std::move(*this).modifier(LabeledContentStyleModifier{std::move(style)});
    } else {
        return std::move(*this).takeView().labeledContentStyle(std::move(style));
    }
}
template <class Self>
View Modifiable<Self>::pickerStyle(PickerStyle style) const& { return asView().pickerStyle(std::move(style)); }
template <class Self>
View Modifiable<Self>::pickerStyle(PickerStyle style) && {
    if constexpr (std::is_same_v<Self, View>) {
        // This style is a plain value copied into the record, unlike the shared style objects
        // above, and so has no lifetime or null case to care for.
        return std::move(*this).modifier(PickerStyleModifier{style});
    } else {
        return std::move(*this).takeView().pickerStyle(std::move(style));
    }
}
template <class Self>
View Modifiable<Self>::formStyle(FormStyle style) const& { return asView().formStyle(std::move(style)); }
template <class Self>
View Modifiable<Self>::formStyle(FormStyle style) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(FormStyleModifier{style});
    } else {
        return std::move(*this).takeView().formStyle(std::move(style));
    }
}
template <class Self>
View Modifiable<Self>::textFieldStyle(TextFieldStyle style) const& { return asView().textFieldStyle(std::move(style)); }
template <class Self>
View Modifiable<Self>::textFieldStyle(TextFieldStyle style) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(TextFieldStyleModifier{style});
    } else {
        return std::move(*this).takeView().textFieldStyle(std::move(style));
    }
}
template <class Self>
View Modifiable<Self>::menuIndicator(Visibility visibility) const& { return asView().menuIndicator(std::move(visibility)); }
template <class Self>
View Modifiable<Self>::menuIndicator(Visibility visibility) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(MenuIndicator{visibility});
    } else {
        return std::move(*this).takeView().menuIndicator(std::move(visibility));
    }
}
template <class Self>
View Modifiable<Self>::menuOrder(MenuOrder order) const& { return asView().menuOrder(std::move(order)); }
template <class Self>
View Modifiable<Self>::menuOrder(MenuOrder order) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(MenuOrderModifier{order});
    } else {
        return std::move(*this).takeView().menuOrder(std::move(order));
    }
}
template <class Self>
View Modifiable<Self>::labelsHidden() const& { return asView().labelsHidden(); }
template <class Self>
View Modifiable<Self>::labelsHidden() && {
    if constexpr (std::is_same_v<Self, View>) {
        // Another record without fields: the call can't be undone by an argument, in contrast to
        // scrollDisabled and disabled, which carry a bool.
        return std::move(*this).modifier(LabelsHidden{});
    } else {
        return std::move(*this).takeView().labelsHidden();
    }
}
template <class Self>
View Modifiable<Self>::scrollDisabled(bool disabled) const& { return asView().scrollDisabled(std::move(disabled)); }
template <class Self>
View Modifiable<Self>::scrollDisabled(bool disabled) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(ScrollDisabled{disabled});
    } else {
        return std::move(*this).takeView().scrollDisabled(std::move(disabled));
    }
}

template <class Self>
View Modifiable<Self>::popover(Binding<bool> isPresented, std::function<View()> content) const& { return asView().popover(std::move(isPresented), std::move(content)); }
template <class Self>
View Modifiable<Self>::popover(Binding<bool> isPresented, std::function<View()> content) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Fills in default options, so both popover overloads leave the same record type and
        // readers need to handle just one. The content function isn't run here; it has to stay
        // valid for as long as the view may present it.
        return std::move(*this).modifier(Popover{std::move(isPresented), PopoverOptions{}, std::move(content)});
    } else {
        return std::move(*this).takeView().popover(std::move(isPresented), std::move(content));
    }
}
template <class Self>
View Modifiable<Self>::popover(Binding<bool> isPresented, const PopoverOptions& options, std::function<View()> content) const& { return asView().popover(std::move(isPresented), options, std::move(content)); }
template <class Self>
View Modifiable<Self>::popover(Binding<bool> isPresented, const PopoverOptions& options, std::function<View()> content) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(Popover{std::move(isPresented), options, std::move(content)});
    } else {
        return std::move(*this).takeView().popover(std::move(isPresented), options, std::move(content));
    }
}
template <class Self>
View Modifiable<Self>::sheet(Binding<bool> isPresented, std::function<View()> content) const& {
    return asView().sheet(std::move(isPresented), std::move(content));
}
template <class Self>
View Modifiable<Self>::sheet(Binding<bool> isPresented, std::function<View()> content) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The binding and the content function are both moved in. Whether the sheet is shown is
        // read through the binding later, so its value at the time of this call has no influence
        // on the record.
        return std::move(*this).modifier(Sheet{std::move(isPresented), std::move(content)});
    } else {
        return std::move(*this).takeView().sheet(std::move(isPresented), std::move(content));
    }
}
template <class Self>
View Modifiable<Self>::alert(std::string title, Binding<bool> isPresented, std::function<View()> actions,
                             std::function<View()> message) const& {
    return asView().alert(std::move(title), std::move(isPresented), std::move(actions), std::move(message));
}
template <class Self>
View Modifiable<Self>::alert(std::string title, Binding<bool> isPresented, std::function<View()> actions,
                             std::function<View()> message) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Actions and message have the same function type, so only their order tells them apart:
        // actions first, then message. Swapping them would compile and exchange the two.
        return std::move(*this).modifier(Alert{std::move(title), std::move(isPresented), std::move(actions), std::move(message)});
    } else {
        return std::move(*this).takeView().alert(std::move(title), std::move(isPresented), std::move(actions), std::move(message));
    }
}
template <class Self>
View Modifiable<Self>::navigationTitle(std::string title) const& { return asView().navigationTitle(std::move(title)); }
template <class Self>
View Modifiable<Self>::navigationTitle(std::string title) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(NavigationTitle{std::move(title)});
    } else {
        return std::move(*this).takeView().navigationTitle(std::move(title));
    }
}
template <class Self>
View Modifiable<Self>::toolbar(std::vector<ToolbarItem> items) const& { return asView().toolbar(std::move(items)); }
template <class Self>
View Modifiable<Self>::toolbar(std::vector<ToolbarItem> items) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The items are kept as one list in a single record; a second toolbar call adds another
        // record and doesn't extend this one.
        return std::move(*this).modifier(Toolbar{std::move(items)});
    } else {
        return std::move(*this).takeView().toolbar(std::move(items));
    }
}

template <class Self>
View Modifiable<Self>::onAppear(std::function<void()> action) const& { return asView().onAppear(std::move(action)); }
template <class Self>
View Modifiable<Self>::onAppear(std::function<void()> action) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The action runs neither here nor on each copy of the view; the record just carries it.
        // State captured by reference must outlive the view.
        return std::move(*this).modifier(OnAppear{std::move(action)});
    } else {
        return std::move(*this).takeView().onAppear(std::move(action));
    }
}
template <class Self>
View Modifiable<Self>::onDisappear(std::function<void()> action) const& { return asView().onDisappear(std::move(action)); }
template <class Self>
View Modifiable<Self>::onDisappear(std::function<void()> action) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(OnDisappear{std::move(action)});
    } else {
        return std::move(*this).takeView().onDisappear(std::move(action));
    }
}
// T is a template parameter in both arguments, and a lambda can't be deduced as a std::function,
// so a caller with a lambda has to name T or pass a std::function<void(const T&)>.
template <class Self>
template <class T>
View Modifiable<Self>::onChange(const T& value, std::function<void(const T&)> action) const& { return asView().onChange(value, action); }
template <class Self>
template <class T>
View Modifiable<Self>::onChange(const T& value, std::function<void(const T&)> action) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Both halves lose their type, so one OnChange record serves all T. The value goes into an
        // AnyEquatable for comparison, and the typed action is wrapped in a function that takes an
        // AnyEquatable and restores the type.
        return std::move(*this).modifier(OnChange{AnyEquatable(value), [action = std::move(action)](const AnyEquatable& changed) {
                                     // as<T>() yields nothing usable if the value is of another
                                     // type, and the action is then skipped. With T as int, a
                                     // changed value holding 5 calls action(5), while one holding
                                     // a string calls nothing.
                                     if (const auto* typed = changed.as<T>()) action(*typed);
                                 }});
    } else {
        return std::move(*this).takeView().onChange(value, action);
    }
}
template <class Self>
template <class T>
View Modifiable<Self>::onReceive(rx::AnyPublisher<T> publisher, rx::CallbackOf<T> action) const& { return asView().onReceive(std::move(publisher), std::move(action)); }
// Builds a record that can subscribe later without knowing T. The subscription may outlive the
// record it came from, so at each value it asks for the latest record and runs that one's action
// where the types agree.
template <class Self>
template <class T>
View Modifiable<Self>::onReceive(rx::AnyPublisher<T> publisher, rx::CallbackOf<T> action) && {
    if constexpr (std::is_same_v<Self, View>) {
        using Action = rx::CallbackOf<T>;
        // Shared because two holders need it: the record, where a later delivery can find it, and
        // the subscription, which falls back on it. Being const, it can be used from both without
        // either changing it.
        auto own = std::make_shared<const Action>(std::move(action));
        // The latest resolution's action when it takes the same values, else the one subscribed with.
        auto choose = [own](const OnReceive* latest) -> std::shared_ptr<const Action> {
            // The three tests run in this order for a reason: latest may be null, valueType must
            // match before the cast below is allowed, and a record may carry no action. If one
            // fails, the action that was subscribed with runs.
            if (latest && latest->valueType == std::type_index(typeid(T)) && latest->action) {
                // The stored pointer has lost its type, and this cast checks nothing. It is valid
                // because the action's type follows from T alone and valueType was just found
                // equal to T.
                return std::static_pointer_cast<const Action>(latest->action);
            }
            // Also the answer when the latest resolution listens for another type: a subscription
            // for int goes on with its own int action if the latest record is for a string.
            return own;
        };
        OnReceive record;
        // Must name the same T that the action was made for, since a reader of the record casts
        // the action on the strength of it.
        record.valueType = typeid(T);
        record.action = own;
        // Nothing is subscribed until this is called, and each call makes a new subscription. The
        // result of sink is returned to the caller, which has to hold it as the subscription's
        // owner. The publisher is captured by value, so it stays available for that later call.
        record.subscribe = [publisher = std::move(publisher), choose](std::function<void(OnReceive::Delivery)> deliver) {
            if constexpr (std::is_void_v<T>) {
                // A publisher of void has no value to pass on, so both the sink callback and the
                // action take no arguments; the other branch wouldn't compile for it.
                return publisher.sink([deliver, choose] {
                    // The action isn't run straight from the publisher. It is packed as a delivery
                    // and given to deliver, which decides when to run it and which record counts
                    // as the latest at that time.
                    deliver([choose](const OnReceive* latest) {
                        // Tests the callback inside the pointer, not the pointer, which choose
                        // always sets. An empty callback is skipped instead of called.
                        if (auto chosen = choose(latest); *chosen) (*chosen)();
                    });
                });
            } else {
                return publisher.sink([deliver, choose](const T& value) {
                    // The value is captured by copy, since the reference is only promised for the
                    // duration of the sink callback and the delivery may run after it. Suppose the
                    // view was resolved again with a new closure before 7 arrives: latest then
                    // names the new record, and its action is called with 7.
                    deliver([choose, value](const OnReceive* latest) {
                        if (auto chosen = choose(latest); *chosen) (*chosen)(value);
                    });
                });
            }
        };
        return std::move(*this).modifier(std::move(record));
    } else {
        return std::move(*this).takeView().onReceive(std::move(publisher), std::move(action));
    }
}

template <class Self>
View Modifiable<Self>::id(AnyEquatable identity) const& { return asView().id(std::move(identity)); }
template <class Self>
View Modifiable<Self>::id(AnyEquatable identity) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The identity is erased into an AnyEquatable, so values of different types can serve as
        // identities in one tree and be compared with each other.
        return std::move(*this).modifier(ExplicitID{std::move(identity)});
    } else {
        return std::move(*this).takeView().id(std::move(identity));
    }
}
template <class Self>
View Modifiable<Self>::tag(AnyEquatable value) const& { return asView().tag(std::move(value)); }
template <class Self>
View Modifiable<Self>::tag(AnyEquatable value) && {
    if constexpr (std::is_same_v<Self, View>) {
        // This is a value chosen by the caller and has nothing to do with the TypeTag that models
        // and modifiers carry. ExplicitID and Tag are separate records, so one view can have both.
        return std::move(*this).modifier(Tag{std::move(value)});
    } else {
        return std::move(*this).takeView().tag(std::move(value));
    }
}

template <class Self>
View Modifiable<Self>::helpIdentifier(std::string identifier) const& { return asView().helpIdentifier(std::move(identifier)); }
template <class Self>
View Modifiable<Self>::helpIdentifier(std::string identifier) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(HelpIdentifier{std::move(identifier)});
    } else {
        return std::move(*this).takeView().helpIdentifier(std::move(identifier));
    }
}
template <class Self>
View Modifiable<Self>::accessibilityIdentifier(std::string identifier) const& { return asView().accessibilityIdentifier(std::move(identifier)); }
template <class Self>
View Modifiable<Self>::accessibilityIdentifier(std::string identifier) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(AccessibilityIdentifier{std::move(identifier)});
    } else {
        return std::move(*this).takeView().accessibilityIdentifier(std::move(identifier));
    }
}
template <class Self>
View Modifiable<Self>::accessibilityIdentifierParameter(std::string name, std::string value) const& { return asView().accessibilityIdentifierParameter(std::move(name), std::move(value)); }
template <class Self>
View Modifiable<Self>::accessibilityIdentifierParameter(std::string name, std::string value) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Name and value go in as one nested initializer, hence the double braces. Both are
        // strings, so their order is not checked by the compiler; each call adds a record of its
        // own.
        return std::move(*this).modifier(AccessibilityIdentifierParameter{{std::move(name), std::move(value)}});
    } else {
        return std::move(*this).takeView().accessibilityIdentifierParameter(std::move(name), std::move(value));
    }
}
template <class Self>
View Modifiable<Self>::accessibilityLabel(std::string label) const& { return asView().accessibilityLabel(std::move(label)); }
template <class Self>
View Modifiable<Self>::accessibilityLabel(std::string label) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(AccessibilityLabel{std::move(label)});
    } else {
        return std::move(*this).takeView().accessibilityLabel(std::move(label));
    }
}
template <class Self>
View Modifiable<Self>::accessibilityValue(std::string value) const& { return asView().accessibilityValue(std::move(value)); }
template <class Self>
View Modifiable<Self>::accessibilityValue(std::string value) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(AccessibilityValue{std::move(value)});
    } else {
        return std::move(*this).takeView().accessibilityValue(std::move(value));
    }
}
template <class Self>
View Modifiable<Self>::accessibilityHint(std::string hint) const& { return asView().accessibilityHint(std::move(hint)); }
template <class Self>
View Modifiable<Self>::accessibilityHint(std::string hint) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(AccessibilityHint{std::move(hint)});
    } else {
        return std::move(*this).takeView().accessibilityHint(std::move(hint));
    }
}
template <class Self>
View Modifiable<Self>::accessibilityHidden(bool hidden) const& { return asView().accessibilityHidden(std::move(hidden)); }
template <class Self>
View Modifiable<Self>::accessibilityHidden(bool hidden) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The bool is recorded either way, so accessibilityHidden(false) leaves a record that says
        // "not hidden" instead of leaving nothing.
        return std::move(*this).modifier(AccessibilityHidden{hidden});
    } else {
        return std::move(*this).takeView().accessibilityHidden(std::move(hidden));
    }
}
template <class Self>
View Modifiable<Self>::accessibilityElement(AccessibilityChildBehavior children) const& { return asView().accessibilityElement(std::move(children)); }
template <class Self>
View Modifiable<Self>::accessibilityElement(AccessibilityChildBehavior children) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(AccessibilityElementModifier{children});
    } else {
        return std::move(*this).takeView().accessibilityElement(std::move(children));
    }
}
template <class Self>
View Modifiable<Self>::accessibilityAddTraits(AccessibilityTraits traits) const& { return asView().accessibilityAddTraits(std::move(traits)); }
template <class Self>
View Modifiable<Self>::accessibilityAddTraits(AccessibilityTraits traits) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Adding and removing have separate record types and aren't worked out against each other
        // here; both stay in the list in the order they were called.
        return std::move(*this).modifier(AccessibilityAddTraits{traits});
    } else {
        return std::move(*this).takeView().accessibilityAddTraits(std::move(traits));
    }
}
template <class Self>
View Modifiable<Self>::accessibilityRemoveTraits(AccessibilityTraits traits) const& { return asView().accessibilityRemoveTraits(std::move(traits)); }
template <class Self>
View Modifiable<Self>::accessibilityRemoveTraits(AccessibilityTraits traits) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(AccessibilityRemoveTraits{traits});
    } else {
        return std::move(*this).takeView().accessibilityRemoveTraits(std::move(traits));
    }
}
template <class Self>
View Modifiable<Self>::accessibilityAction(std::string name, std::function<void()> action) const& { return asView().accessibilityAction(std::move(name), std::move(action)); }
template <class Self>
View Modifiable<Self>::accessibilityAction(std::string name, std::function<void()> action) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The name travels with its action in one record, so several named actions on a view take
        // several calls.
        return std::move(*this).modifier(AccessibilityAction{std::move(name), std::move(action)});
    } else {
        return std::move(*this).takeView().accessibilityAction(std::move(name), std::move(action));
    }
}
template <class Self>
View Modifiable<Self>::accessibilityAdjustableAction(std::function<void(AccessibilityAdjustmentDirection)> action) const& { return asView().accessibilityAdjustableAction(std::move(action)); }
template <class Self>
View Modifiable<Self>::accessibilityAdjustableAction(std::function<void(AccessibilityAdjustmentDirection)> action) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(AccessibilityAdjustableAction{std::move(action)});
    } else {
        return std::move(*this).takeView().accessibilityAdjustableAction(std::move(action));
    }
}
template <class Self>
View Modifiable<Self>::accessibilityRepresentation(const View& representation) const& { return asView().accessibilityRepresentation(representation); }
template <class Self>
View Modifiable<Self>::accessibilityRepresentation(const View& representation) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Holds a full copy of the other view. It is carried as data in this record and isn't made
        // a child of the view here.
        return std::move(*this).modifier(AccessibilityRepresentation{representation});
    } else {
        return std::move(*this).takeView().accessibilityRepresentation(representation);
    }
}
template <class Self>
View Modifiable<Self>::accessibilityActivationPoint(UnitPoint point) const& { return asView().accessibilityActivationPoint(std::move(point)); }
template <class Self>
View Modifiable<Self>::accessibilityActivationPoint(UnitPoint point) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The point is kept in unit coordinates, so it needn't be recorded again when the view's
        // size changes.
        return std::move(*this).modifier(AccessibilityActivationPoint{point});
    } else {
        return std::move(*this).takeView().accessibilityActivationPoint(std::move(point));
    }
}
template <class Self>
View Modifiable<Self>::accessibilityFocused(Binding<bool> isFocused) const& { return asView().accessibilityFocused(std::move(isFocused)); }
template <class Self>
View Modifiable<Self>::accessibilityFocused(Binding<bool> isFocused) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Keeps the binding itself rather than its current value, so whoever reads the record can
        // follow later changes of the flag.
        return std::move(*this).modifier(AccessibilityFocused{std::move(isFocused)});
    } else {
        return std::move(*this).takeView().accessibilityFocused(std::move(isFocused));
    }
}

template <class Self>
View Modifiable<Self>::onTapGesture(std::function<void()> action) const& { return asView().onTapGesture(std::move(action)); }
template <class Self>
View Modifiable<Self>::onTapGesture(std::function<void()> action) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Records a tap count of 1, the same as onTapGesture(1, action). Mask and attachment
        // aren't given and take the defaults of TapGestureModifier.
        return std::move(*this).modifier(TapGestureModifier{TapGesture{1, std::move(action)}});
    } else {
        return std::move(*this).takeView().onTapGesture(std::move(action));
    }
}
template <class Self>
View Modifiable<Self>::onTapGesture(int count, std::function<void()> action) const& { return asView().onTapGesture(std::move(count), std::move(action)); }
template <class Self>
View Modifiable<Self>::onTapGesture(int count, std::function<void()> action) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The count is stored as given, without a check that it is at least 1.
        return std::move(*this).modifier(TapGestureModifier{TapGesture{count, std::move(action)}});
    } else {
        return std::move(*this).takeView().onTapGesture(std::move(count), std::move(action));
    }
}
template <class Self>
View Modifiable<Self>::gesture(const TapGesture& gesture, GestureMask mask) const& { return asView().gesture(gesture, std::move(mask)); }
template <class Self>
View Modifiable<Self>::gesture(const TapGesture& gesture, GestureMask mask) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Shares its record type with onTapGesture and simultaneousGesture for taps; the
        // attachment field is what sets this one apart. The gesture is copied, along with the
        // closures in it.
        return std::move(*this).modifier(TapGestureModifier{gesture, mask, GestureAttachment::normal});
    } else {
        return std::move(*this).takeView().gesture(gesture, std::move(mask));
    }
}
template <class Self>
View Modifiable<Self>::gesture(const DragGesture& gesture, GestureMask mask) const& { return asView().gesture(gesture, std::move(mask)); }
template <class Self>
View Modifiable<Self>::gesture(const DragGesture& gesture, GestureMask mask) && {
    if constexpr (std::is_same_v<Self, View>) {
        // Drags have their own record type, so a view can carry a tap and a drag gesture as two
        // records. The argument's type picks between the two gesture() overloads.
        return std::move(*this).modifier(DragGestureModifier{gesture, mask, GestureAttachment::normal});
    } else {
        return std::move(*this).takeView().gesture(gesture, std::move(mask));
    }
}
template <class Self>
View Modifiable<Self>::simultaneousGesture(const TapGesture& gesture, GestureMask mask) const& { return asView().simultaneousGesture(gesture, std::move(mask)); }
template <class Self>
View Modifiable<Self>::simultaneousGesture(const TapGesture& gesture, GestureMask mask) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The same as gesture() but for the attachment value, so code that handles
        // TapGestureModifier must look at that field and not at the type alone.
        return std::move(*this).modifier(TapGestureModifier{gesture, mask, GestureAttachment::simultaneous});
    } else {
        return std::move(*this).takeView().simultaneousGesture(gesture, std::move(mask));
    }
}
template <class Self>
View Modifiable<Self>::simultaneousGesture(const DragGesture& gesture, GestureMask mask) const& { return asView().simultaneousGesture(gesture, std::move(mask)); }
template <class Self>
View Modifiable<Self>::simultaneousGesture(const DragGesture& gesture, GestureMask mask) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(DragGestureModifier{gesture, mask, GestureAttachment::simultaneous});
    } else {
        return std::move(*this).takeView().simultaneousGesture(gesture, std::move(mask));
    }
}
template <class Self>
View Modifiable<Self>::onHover(std::function<void(bool)> action) const& { return asView().onHover(std::move(action)); }
template <class Self>
View Modifiable<Self>::onHover(std::function<void(bool)> action) && {
    if constexpr (std::is_same_v<Self, View>) {
        // One closure serves both directions and is told which by its bool, so entering and
        // leaving can't be given separate records through this call.
        return std::move(*this).modifier(OnHover{std::move(action)});
    } else {
        return std::move(*this).takeView().onHover(std::move(action));
    }
}

template <class Self>
View Modifiable<Self>::transition(Transition transition) const& { return asView().transition(std::move(transition)); }
template <class Self>
View Modifiable<Self>::transition(Transition transition) && {
    if constexpr (std::is_same_v<Self, View>) {
        return std::move(*this).modifier(TransitionModifier{transition});
    } else {
        return std::move(*this).takeView().transition(std::move(transition));
    }
}
template <class Self>
View Modifiable<Self>::animation(std::optional<std::string> animation, AnyEquatable value) const& { return asView().animation(std::move(animation), std::move(value)); }
template <class Self>
View Modifiable<Self>::animation(std::optional<std::string> animation, AnyEquatable value) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The value is stored beside the animation so that a later resolution can compare it. An
        // absent animation is recorded as std::nullopt and still comes with its value.
        return std::move(*this).modifier(AnimationModifier{std::move(animation), std::move(value)});
    } else {
        return std::move(*this).takeView().animation(std::move(animation), std::move(value));
    }
}
template <class Self>
View Modifiable<Self>::matchedGeometryEffect(AnyEquatable identity, std::string nameSpace, bool isSource, UnitPoint anchor) const& { return asView().matchedGeometryEffect(std::move(identity), std::move(nameSpace), std::move(isSource), std::move(anchor)); }
template <class Self>
View Modifiable<Self>::matchedGeometryEffect(AnyEquatable identity, std::string nameSpace, bool isSource, UnitPoint anchor) && {
    if constexpr (std::is_same_v<Self, View>) {
        // The identity and the namespace string are stored side by side and not joined, so the
        // same identity under two names stays distinguishable. isSource isn't checked against
        // other views here, as this call sees only its own.
        return std::move(*this).modifier(MatchedGeometryEffect{std::move(identity), std::move(nameSpace), isSource, anchor});
    } else {
        return std::move(*this).takeView().matchedGeometryEffect(std::move(identity), std::move(nameSpace), std::move(isSource), std::move(anchor));
    }
}

// The built-in modifiers of View are instantiated once, in the library.
extern template class Modifiable<View>;

} // namespace ui

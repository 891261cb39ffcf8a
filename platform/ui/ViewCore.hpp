#pragma once
// The value a view is: `ui::View`, a small type-erased value made from a primitive (Text, VStack,
// Button, ...) or from a composite, any type with `ui::View body(ui::Context&) const`.
// Modifiers are member functions returning a new View; each is recorded, in order, on the view,
// except a modifier with a body of its own, which wraps the view (see `ViewModifier`).

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "rx/Publisher.hpp"
#include "ui/Alignment.hpp"
#include "ui/AnyEquatable.hpp"
#include "ui/Binding.hpp"
#include "ui/Geometry.hpp"
#include "ui/Layout.hpp"
#include "ui/SmallBlocks.hpp"
#include "ui/TypeTag.hpp"

namespace ui {

class View;
class Context;
class EnvironmentValues;
class Color;
struct Paint;
struct Font;
class Shape;
class ButtonStyle;
class ToggleStyle;
class LabelStyle;
class LabeledContentStyle;
struct AccessibilityProperties;
struct FixedFrame;
struct FlexibleFrame;
struct TapGesture;
struct DragGesture;
struct PopoverOptions;
struct ToolbarItem;

namespace detail {
class Expansion;
class ViewImpl;
// The value of every empty view: one, never allocated per view.
const ViewImpl& emptyViewImpl();
}

enum class FontWeight : std::uint8_t { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };
enum class TruncationMode : std::uint8_t { head, middle, tail };
enum class TextAlignment : std::uint8_t { leading, center, trailing };
enum class ContentMode : std::uint8_t { fit, fill };
enum class BlendMode : std::uint8_t { normal, multiply, screen, overlay, plusLighter };
enum class Visibility : std::uint8_t { automatic, visible, hidden };
enum class DynamicTypeSize : std::uint8_t { xSmall, small, medium, large, xLarge, xxLarge, xxxLarge };
enum class MenuOrder : std::uint8_t { automatic, priority, fixed };
enum class PickerStyle : std::uint8_t { automatic, menu, segmented, inline_, radioGroup };
enum class FormStyle : std::uint8_t { automatic, grouped, columns };
enum class TextFieldStyle : std::uint8_t { automatic, plain, roundedBorder };
enum class AccessibilityChildBehavior : std::uint8_t { ignore, contain, combine };
enum class AccessibilityAdjustmentDirection : std::uint8_t { increment, decrement };
// Which gestures stay active where one is attached: only this one, only the subviews', or both.
enum class GestureMask : std::uint8_t { none, gesture, subviews, all };
enum class Transition : std::uint8_t { identity, opacity, slide };

// Accessibility traits, a set.
enum class AccessibilityTraits : std::uint16_t {
    none = 0,
    isButton = 1 << 0,
    isHeader = 1 << 1,
    isSelected = 1 << 2,
    isImage = 1 << 3,
    isStaticText = 1 << 4,
    updatesFrequently = 1 << 5,
    isToggle = 1 << 6,
    isSummaryElement = 1 << 7,
};
constexpr AccessibilityTraits operator|(AccessibilityTraits a, AccessibilityTraits b) {
    return static_cast<AccessibilityTraits>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
constexpr AccessibilityTraits operator&(AccessibilityTraits a, AccessibilityTraits b) {
    return static_cast<AccessibilityTraits>(static_cast<std::uint16_t>(a) & static_cast<std::uint16_t>(b));
}
constexpr AccessibilityTraits operator~(AccessibilityTraits a) {
    return static_cast<AccessibilityTraits>(~static_cast<std::uint16_t>(a));
}

// The amount `padding()` uses when given no length.
inline constexpr double defaultPadding = 16;

namespace detail {

// The runtime side of a view value; one subclass per view type.
class ViewImpl {
public:
    explicit ViewImpl(TypeTag tag) : tag_(tag) {}
    virtual ~ViewImpl() = default;
    TypeTag tag() const { return tag_; }
    virtual std::type_index type() const = 0;
    virtual std::string_view typeName() const = 0;
    virtual const void* value() const = 0;
    virtual bool isComposite() const = 0;
    // Emits the view's children (a composite: its body) into the expansion.
    virtual void expand(Expansion& expansion) const = 0;
    // Properties for the tree dump, e.g. `"Hello"` or `alignment: leading, spacing: 8`.
    virtual std::string attributes() const = 0;
    // Layout of the view itself, inside its modifiers (see Layout.hpp).
    virtual Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const = 0;
    virtual void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const = 0;
    virtual std::optional<double> explicitAlignment(Axis axis, const AlignmentDescriptor* guide, Size size,
                                                    const LayoutContent& content) const = 0;
    // Whether `other` lays out as this does, given the same children and environment: false
    // where that cannot be told.
    virtual bool sameLayout(const ViewImpl& other) const = 0;
    // Whether `other` is an equal value of the same type: false for a type without equality.
    virtual bool sameValue(const ViewImpl& other) const = 0;

private:
    TypeTag tag_;
};

template <class T>
concept HasName = requires {
    { T::name } -> std::convertible_to<std::string_view>;
};
template <class T>
concept HasDescribe = requires(const T& value) {
    { value.describe() } -> std::convertible_to<std::string>;
};

template <class T>
std::string_view typeNameOf() {
    if constexpr (HasName<T>) {
        return T::name;
    } else {
        static const std::string name = demangle(typeid(T).name());
        return name;
    }
}

} // namespace detail

template <class V>
concept CompositeView = requires(const V& view, Context& context) {
    { view.body(context) } -> std::convertible_to<View>;
};
// Primitives are this layer's own view types: they expand into children themselves.
template <class V>
concept PrimitiveView = requires(const V& view, detail::Expansion& expansion) {
    view.expand(expansion);
    { V::name } -> std::convertible_to<std::string_view>;
};
template <class V>
concept ViewValue = CompositeView<V> || PrimitiveView<V>;

// A modifier with a body: `view.modifier(M{...})` becomes a view of type M whose body wraps the
// view, as a composite's body does (it reads the environment, keeps state, adds modifiers).
template <class M>
concept ViewModifier = requires(const M& modifier, const View& content, Context& context) {
    { modifier.body(content, context) } -> std::convertible_to<View>;
};

// One recorded modifier: any copyable record type. A record may also provide
//   static constexpr std::string_view name;                    its name in dumps
//   std::string describe() const;                               its arguments in dumps
//   void applyEnvironment(EnvironmentValues&) const;            what it writes for the content below it
//   void applyAccessibility(AccessibilityProperties&) const;    what it says to assistive technologies
//   Size sizeThatFits(ProposedSize, const ModifierContent&) const;          its layout (Layout.hpp):
//   void placeContent(Rect, ProposedSize, const ModifierContent&) const;   measure, then place
//   std::optional<double> explicitAlignment(Axis, const detail::AlignmentDescriptor*, Size,
//                                           const ModifierContent&) const; alignment guides it sets or moves
// so a higher layer attaches its own data with `view.modifier(Record{...})` and reads it back by type.
class Modifier {
public:
    // The record is moved (or copied) once, into its place.
    template <class R>
        requires(!std::is_same_v<std::decay_t<R>, Modifier>)
    explicit Modifier(R&& record);
    Modifier(const Modifier& other);
    Modifier(Modifier&& other) noexcept;
    Modifier& operator=(const Modifier& other);
    Modifier& operator=(Modifier&& other) noexcept;
    ~Modifier();

    std::type_index type() const { return impl_->type(); }
    detail::TypeTag typeTag() const { return tag_; }
    std::string_view name() const { return impl_->name(); }
    std::string describe() const { return impl_->describe(); }
    void applyEnvironment(EnvironmentValues& environment) const { impl_->applyEnvironment(environment); }
    void applyAccessibility(AccessibilityProperties& properties) const { impl_->applyAccessibility(properties); }
    // Whether it takes part in layout; the others pass their content's layout through.
    bool affectsLayout() const { return impl_->affectsLayout(); }
    Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const { return impl_->sizeThatFits(proposal, content); }
    void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const {
        impl_->placeContent(bounds, proposal, content);
    }
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const ModifierContent& content) const {
        return impl_->explicitAlignment(axis, guide, size, content);
    }

    // Whether `other` takes part in layout as this does (see ViewImpl::sameLayout).
    bool sameLayout(const Modifier& other) const {
        return impl_ == other.impl_ || (tag_ == other.tag_ && impl_->sameLayout(*other.impl_));
    }
    // Whether `other` is an equal record of the same type: false for a type without equality, even
    // for the same record.
    bool sameValue(const Modifier& other) const { return tag_ == other.tag_ && impl_->sameValue(*other.impl_); }

    template <class R>
    const R* as() const {
        if (tag_ != detail::typeTag<R>()) return nullptr;
        return static_cast<const R*>(impl_->recordPointer());
    }

private:
    struct Impl {
        virtual ~Impl() = default;
        virtual std::type_index type() const = 0;
        virtual std::string_view name() const = 0;
        virtual std::string describe() const = 0;
        virtual const void* recordPointer() const = 0;
        virtual void applyEnvironment(EnvironmentValues&) const = 0;
        virtual void applyAccessibility(AccessibilityProperties&) const = 0;
        virtual bool affectsLayout() const = 0;
        virtual Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const = 0;
        virtual void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const = 0;
        virtual std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                                        const ModifierContent& content) const = 0;
        virtual bool sameLayout(const Impl& other) const = 0;
        virtual bool sameValue(const Impl& other) const = 0;
        // For a record kept inline: a copy, or the record moved, into `room`.
        virtual const Impl* copyInto(void* room) const = 0;
        virtual const Impl* moveInto(void* room) noexcept = 0;
    };
    // What a record outside layout does, compiled once: its content's layout, passed through.
    struct PassThroughImpl : Impl {
        bool affectsLayout() const override;
        Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const override;
        void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const override;
        std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                                const ModifierContent& content) const override;
    };
    static Size passThroughSize(ProposedSize proposal, const ModifierContent& content);
    static void passThroughPlace(Rect bounds, ProposedSize proposal, const ModifierContent& content);
    static std::optional<double> passThroughAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                                      const ModifierContent& content);
    template <class R>
    static constexpr bool measures = requires(const R& r, ProposedSize p, const ModifierContent& c) {
        { r.sizeThatFits(p, c) } -> std::convertible_to<Size>;
    };
    template <class R>
    static constexpr bool aligns = requires(const R& r, Axis a, const detail::AlignmentDescriptor* g, Size s,
                                            const ModifierContent& c) {
        { r.explicitAlignment(a, g, s, c) } -> std::convertible_to<std::optional<double>>;
    };
    template <class R>
    static constexpr bool places = requires(const R& r, Rect b, ProposedSize p, const ModifierContent& c) {
        r.placeContent(b, p, c);
    };
    template <class R>
    static constexpr bool takesPartInLayout = measures<R> || aligns<R> || places<R>;
    template <class R, class Base, class Final>
    struct RecordModel;
    template <class R>
    struct Model;
    template <class R>
    struct PlainModel;
    using Shared = std::shared_ptr<const Impl>;

    // Most records are a few numbers, a colour, a string or a closure: they live in the modifier
    // itself, so recording one allocates nothing. Larger ones are shared on the heap.
    static constexpr std::size_t inlineRoom = 64;
    template <class M>
    static constexpr bool fitsInline = sizeof(M) <= inlineRoom && alignof(M) <= alignof(std::max_align_t) &&
                                       alignof(M) <= 8 && std::is_nothrow_move_constructible_v<M>;

    bool isInline() const {
        const void* at = impl_;
        return !std::less<const void*>()(at, room_) && std::less<const void*>()(at, room_ + inlineRoom);
    }
    const Shared& shared() const { return *std::launder(reinterpret_cast<const Shared*>(room_)); }
    void adopt(const Modifier& other);
    void take(Modifier&& other) noexcept;
    void release() noexcept;

    const Impl* impl_;
    detail::TypeTag tag_;
    alignas(8) std::byte room_[inlineRoom];
};

// A view's modifiers, innermost first, in one block for the whole chain, with the view value
// they apply to: a view made from a value has its value and room for its first modifiers in one
// block. Copies of a view share the block; appending to a list that alone holds its block and has
// room writes in place, any other append copies the chain into a new block that shares the value.
// Like the tree, not for use across threads.
class ModifierList {
public:
    ModifierList() = default;
    ModifierList(const ModifierList& other) noexcept : chain_(other.chain_) {
        if (chain_) ++chain_->owners;
    }
    ModifierList(ModifierList&& other) noexcept : chain_(std::exchange(other.chain_, nullptr)) {}
    ModifierList& operator=(const ModifierList& other) noexcept {
        if (other.chain_) ++other.chain_->owners;
        release();
        chain_ = other.chain_;
        return *this;
    }
    ModifierList& operator=(ModifierList&& other) noexcept {
        if (this != &other) {
            release();
            chain_ = std::exchange(other.chain_, nullptr);
        }
        return *this;
    }
    ~ModifierList() { release(); }

    std::size_t size() const { return chain_ ? chain_->size : 0; }
    bool empty() const { return size() == 0; }
    const Modifier* begin() const { return chain_ && chain_->size ? chain_->items() : nullptr; }
    const Modifier* end() const { return begin() + size(); }
    std::reverse_iterator<const Modifier*> rbegin() const { return std::reverse_iterator<const Modifier*>(end()); }
    std::reverse_iterator<const Modifier*> rend() const { return std::reverse_iterator<const Modifier*>(begin()); }
    const Modifier& operator[](std::size_t index) const { return begin()[index]; }

    void append(Modifier modifier);

private:
    friend class View;
    template <class Self>
    friend class Modifiable;
    struct Chain {
        std::size_t owners;
        std::uint32_t size;
        std::uint32_t capacity;
        // The view value; null for an empty view.
        const detail::ViewImpl* view;
        // The block that holds `view` when this one does not (a chain grown or copied from it).
        Chain* viewHolder;
        bool holdsView;
        // The block's size, as it was allocated.
        std::uint32_t bytes;
        // Where the record at `index` is made, right after the header.
        void* slot(std::size_t index) { return reinterpret_cast<std::byte*>(this) + sizeof(Chain) + index * sizeof(Modifier); }
        // The records made there; only while there are any.
        Modifier* items() { return std::launder(static_cast<Modifier*>(slot(0))); }
    };
    static_assert(sizeof(Chain) % alignof(Modifier) == 0);
    // Most views get a modifier or two: room for them beside the value.
    static constexpr std::uint32_t roomBesideView = 3;

    // A list of no modifiers whose block holds a view value of type M made from `args`.
    template <class M, class... Args>
    static ModifierList holding(Args&&... args) {
        static_assert(alignof(M) <= alignof(std::max_align_t));
        constexpr std::size_t items = sizeof(Chain) + roomBesideView * sizeof(Modifier);
        constexpr std::size_t offset = (items + alignof(M) - 1) / alignof(M) * alignof(M);
        constexpr std::size_t bytes = offset + sizeof(M);
        void* block = detail::allocateSmallBlock(bytes);
        const M* model = nullptr;
        try {
            model = ::new (static_cast<void*>(static_cast<std::byte*>(block) + offset)) M(std::forward<Args>(args)...);
        } catch (...) {
            detail::freeSmallBlock(block, bytes);
            throw;
        }
        ModifierList list;
        list.chain_ = ::new (block) Chain{1, 0, roomBesideView, model, nullptr, true, static_cast<std::uint32_t>(bytes)};
        return list;
    }
    const detail::ViewImpl* view() const { return chain_ ? chain_->view : nullptr; }
    // As append, the modifier made in its place when the block has room: the record is moved once.
    template <class R>
    void emplace(R&& record) {
        if (chain_ && chain_->owners == 1 && chain_->size < chain_->capacity) {
            ::new (chain_->slot(chain_->size)) Modifier(std::forward<R>(record));
            ++chain_->size;
            return;
        }
        append(Modifier(std::forward<R>(record)));
    }

    void release() noexcept {
        if (chain_ && --chain_->owners == 0) destroy(chain_);
        chain_ = nullptr;
    }
    static Chain* allocate(std::size_t capacity);
    static void destroy(Chain* chain) noexcept;

    Chain* chain_ = nullptr;
};

// The modifier member functions, shared by View and by any view type that derives from
// `Modifiable<Self>` (so `ui::Text("a").padding()` chains without spelling `ui::View`).
template <class Self>
class Modifiable {
public:
    // Layout.
    View padding() const&;
    View padding() &&;
    View padding(double length) const&;
    View padding(double length) &&;
    View padding(Edges edges, std::optional<double> length = std::nullopt) const&;
    View padding(Edges edges, std::optional<double> length = std::nullopt) &&;
    View padding(EdgeInsets insets) const&;
    View padding(EdgeInsets insets) &&;
    View frame(std::optional<double> width, std::optional<double> height = std::nullopt,
               Alignment alignment = Alignment::center()) const&;
    View frame(std::optional<double> width, std::optional<double> height = std::nullopt,
               Alignment alignment = Alignment::center()) &&;
    View frame(const FixedFrame& frame) const&;
    View frame(const FixedFrame& frame) &&;
    View frame(const FlexibleFrame& frame) const&;
    View frame(const FlexibleFrame& frame) &&;
    View offset(double x, double y) const&;
    View offset(double x, double y) &&;
    View layoutPriority(double priority) const&;
    View layoutPriority(double priority) &&;
    View fixedSize(bool horizontal = true, bool vertical = true) const&;
    View fixedSize(bool horizontal = true, bool vertical = true) &&;
    View aspectRatio(std::optional<double> ratio, ContentMode mode) const&;
    View aspectRatio(std::optional<double> ratio, ContentMode mode) &&;
    View scaledToFit() const&;
    View scaledToFit() &&;
    View alignmentGuide(HorizontalAlignment guide, std::function<double(const ViewDimensions&)> value) const&;
    View alignmentGuide(HorizontalAlignment guide, std::function<double(const ViewDimensions&)> value) &&;
    View alignmentGuide(VerticalAlignment guide, std::function<double(const ViewDimensions&)> value) const&;
    View alignmentGuide(VerticalAlignment guide, std::function<double(const ViewDimensions&)> value) &&;
    View gridCellColumns(int count) const&;
    View gridCellColumns(int count) &&;
    View gridCellUnsizedAxes(Axes axes) const&;
    View gridCellUnsizedAxes(Axes axes) &&;
    View gridColumnAlignment(HorizontalAlignment guide) const&;
    View gridColumnAlignment(HorizontalAlignment guide) &&;
    // Drawn fully transparent; keeps its place.
    View hidden() const&;
    View hidden() &&;

    // Drawing.
    View foregroundColor(const Color& color) const&;
    View foregroundColor(const Color& color) &&;
    View foregroundStyle(const Paint& paint) const&;
    View foregroundStyle(const Paint& paint) &&;
    View tint(const Color& color) const&;
    View tint(const Color& color) &&;
    View background(const View& view, Alignment alignment = Alignment::center(),
                    Edges ignoresSafeAreaEdges = Edges::none) const&;
    View background(const View& view, Alignment alignment = Alignment::center(),
                    Edges ignoresSafeAreaEdges = Edges::none) &&;
    View overlay(const View& view, Alignment alignment = Alignment::center()) const&;
    View overlay(const View& view, Alignment alignment = Alignment::center()) &&;
    View opacity(double value) const&;
    View opacity(double value) &&;
    View cornerRadius(double radius, bool antialiased = true) const&;
    View cornerRadius(double radius, bool antialiased = true) &&;
    View clipShape(const Shape& shape, bool antialiased = true) const&;
    View clipShape(const Shape& shape, bool antialiased = true) &&;
    View contentShape(const Shape& shape) const&;
    View contentShape(const Shape& shape) &&;
    View shadow(const Color& color, double radius, double x = 0, double y = 0) const&;
    View shadow(const Color& color, double radius, double x = 0, double y = 0) &&;
    View blendMode(BlendMode mode) const&;
    View blendMode(BlendMode mode) &&;
    View allowsHitTesting(bool enabled) const&;
    View allowsHitTesting(bool enabled) &&;
    View scaleEffect(double x, double y, UnitPoint anchor = UnitPoint::center()) const&;
    View scaleEffect(double x, double y, UnitPoint anchor = UnitPoint::center()) &&;

    // Text.
    View font(const Font& font) const&;
    View font(const Font& font) &&;
    View fontWeight(FontWeight weight) const&;
    View fontWeight(FontWeight weight) &&;
    View lineLimit(std::optional<int> lines) const&;
    View lineLimit(std::optional<int> lines) &&;
    View truncationMode(TruncationMode mode) const&;
    View truncationMode(TruncationMode mode) &&;
    View multilineTextAlignment(TextAlignment alignment) const&;
    View multilineTextAlignment(TextAlignment alignment) &&;

    // Environment: written for this view's content and everything below it.
    template <class Key>
    View environment(typename Key::Value value) const&;
    template <class Key>
    View environment(typename Key::Value value) &&;
    // ANDs the enabled flag down the tree.
    View disabled(bool isDisabled = true) const&;
    View disabled(bool isDisabled = true) &&;
    View dynamicTypeSize(DynamicTypeSize smallest, DynamicTypeSize largest) const&;
    View dynamicTypeSize(DynamicTypeSize smallest, DynamicTypeSize largest) &&;
    View buttonStyle(std::shared_ptr<const ButtonStyle> style) const&;
    View buttonStyle(std::shared_ptr<const ButtonStyle> style) &&;
    View toggleStyle(std::shared_ptr<const ToggleStyle> style) const&;
    View toggleStyle(std::shared_ptr<const ToggleStyle> style) &&;
    View labelStyle(std::shared_ptr<const LabelStyle> style) const&;
    View labelStyle(std::shared_ptr<const LabelStyle> style) &&;
    View labeledContentStyle(std::shared_ptr<const LabeledContentStyle> style) const&;
    View labeledContentStyle(std::shared_ptr<const LabeledContentStyle> style) &&;
    View pickerStyle(PickerStyle style) const&;
    View pickerStyle(PickerStyle style) &&;
    View formStyle(FormStyle style) const&;
    View formStyle(FormStyle style) &&;
    View textFieldStyle(TextFieldStyle style) const&;
    View textFieldStyle(TextFieldStyle style) &&;
    View menuIndicator(Visibility visibility) const&;
    View menuIndicator(Visibility visibility) &&;
    View menuOrder(MenuOrder order) const&;
    View menuOrder(MenuOrder order) &&;
    View labelsHidden() const&;
    View labelsHidden() &&;
    View scrollDisabled(bool disabled = true) const&;
    View scrollDisabled(bool disabled = true) &&;

    // Presentation. The content builder is called once each time the popover opens.
    View popover(Binding<bool> isPresented, std::function<View()> content) const&;
    View popover(Binding<bool> isPresented, std::function<View()> content) &&;
    View popover(Binding<bool> isPresented, const PopoverOptions& options, std::function<View()> content) const&;
    View popover(Binding<bool> isPresented, const PopoverOptions& options, std::function<View()> content) &&;
    // A sheet's and an alert's builders are called once each time they open, as a popover's.
    View sheet(Binding<bool> isPresented, std::function<View()> content) const&;
    View sheet(Binding<bool> isPresented, std::function<View()> content) &&;
    View alert(std::string title, Binding<bool> isPresented, std::function<View()> actions,
               std::function<View()> message = {}) const&;
    View alert(std::string title, Binding<bool> isPresented, std::function<View()> actions,
               std::function<View()> message = {}) &&;
    View navigationTitle(std::string title) const&;
    View navigationTitle(std::string title) &&;
    View toolbar(std::vector<ToolbarItem> items) const&;
    View toolbar(std::vector<ToolbarItem> items) &&;

    // Lifecycle: onAppear runs once each time the view appears (after the pass that shows it).
    View onAppear(std::function<void()> action) const&;
    View onAppear(std::function<void()> action) &&;
    View onDisappear(std::function<void()> action) const&;
    View onDisappear(std::function<void()> action) &&;
    // Runs after a pass in which `value` differs from the previous pass's.
    template <class T>
    View onChange(const T& value, std::function<void(const T&)> action) const&;
    template <class T>
    View onChange(const T& value, std::function<void(const T&)> action) &&;
    // Subscribed while the view is shown; each value is delivered as an action.
    template <class T>
    View onReceive(rx::AnyPublisher<T> publisher, rx::CallbackOf<T> action) const&;
    template <class T>
    View onReceive(rx::AnyPublisher<T> publisher, rx::CallbackOf<T> action) &&;

    // Identity.
    View id(AnyEquatable identity) const&;
    View id(AnyEquatable identity) &&;
    View tag(AnyEquatable value) const&;
    View tag(AnyEquatable value) &&;

    // Identifiers: help identifiers (empty is none) and accessibility identifiers with parameters.
    View helpIdentifier(std::string identifier) const&;
    View helpIdentifier(std::string identifier) &&;
    View accessibilityIdentifier(std::string identifier) const&;
    View accessibilityIdentifier(std::string identifier) &&;
    View accessibilityIdentifierParameter(std::string name, std::string value) const&;
    View accessibilityIdentifierParameter(std::string name, std::string value) &&;

    // Accessibility.
    View accessibilityLabel(std::string label) const&;
    View accessibilityLabel(std::string label) &&;
    View accessibilityValue(std::string value) const&;
    View accessibilityValue(std::string value) &&;
    View accessibilityHint(std::string hint) const&;
    View accessibilityHint(std::string hint) &&;
    View accessibilityHidden(bool hidden = true) const&;
    View accessibilityHidden(bool hidden = true) &&;
    View accessibilityElement(AccessibilityChildBehavior children = AccessibilityChildBehavior::ignore) const&;
    View accessibilityElement(AccessibilityChildBehavior children = AccessibilityChildBehavior::ignore) &&;
    View accessibilityAddTraits(AccessibilityTraits traits) const&;
    View accessibilityAddTraits(AccessibilityTraits traits) &&;
    View accessibilityRemoveTraits(AccessibilityTraits traits) const&;
    View accessibilityRemoveTraits(AccessibilityTraits traits) &&;
    View accessibilityAction(std::string name, std::function<void()> action) const&;
    View accessibilityAction(std::string name, std::function<void()> action) &&;
    View accessibilityAdjustableAction(std::function<void(AccessibilityAdjustmentDirection)> action) const&;
    View accessibilityAdjustableAction(std::function<void(AccessibilityAdjustmentDirection)> action) &&;
    View accessibilityRepresentation(const View& representation) const&;
    View accessibilityRepresentation(const View& representation) &&;
    View accessibilityActivationPoint(UnitPoint point) const&;
    View accessibilityActivationPoint(UnitPoint point) &&;
    View accessibilityFocused(Binding<bool> isFocused) const&;
    View accessibilityFocused(Binding<bool> isFocused) &&;

    // Gestures and pointer.
    View onTapGesture(std::function<void()> action) const&;
    View onTapGesture(std::function<void()> action) &&;
    View onTapGesture(int count, std::function<void()> action) const&;
    View onTapGesture(int count, std::function<void()> action) &&;
    View gesture(const TapGesture& gesture, GestureMask mask = GestureMask::all) const&;
    View gesture(const TapGesture& gesture, GestureMask mask = GestureMask::all) &&;
    View gesture(const DragGesture& gesture, GestureMask mask = GestureMask::all) const&;
    View gesture(const DragGesture& gesture, GestureMask mask = GestureMask::all) &&;
    View simultaneousGesture(const TapGesture& gesture, GestureMask mask = GestureMask::all) const&;
    View simultaneousGesture(const TapGesture& gesture, GestureMask mask = GestureMask::all) &&;
    View simultaneousGesture(const DragGesture& gesture, GestureMask mask = GestureMask::all) const&;
    View simultaneousGesture(const DragGesture& gesture, GestureMask mask = GestureMask::all) &&;
    View onHover(std::function<void(bool)> action) const&;
    View onHover(std::function<void(bool)> action) &&;

    // Transitions and animation, recorded for the renderer.
    View transition(Transition transition) const&;
    View transition(Transition transition) &&;
    // An explicit animation (none when absent) keyed to a value.
    View animation(std::optional<std::string> animation, AnyEquatable value) const&;
    View animation(std::optional<std::string> animation, AnyEquatable value) &&;
    View matchedGeometryEffect(AnyEquatable identity, std::string nameSpace, bool isSource = true,
                               UnitPoint anchor = UnitPoint::center()) const&;
    View matchedGeometryEffect(AnyEquatable identity, std::string nameSpace, bool isSource = true,
                               UnitPoint anchor = UnitPoint::center()) &&;

    // Any record of a higher layer; a modifier with a body (ViewModifier) wraps this view instead.
    template <class R>
    View modifier(R record) const&;
    template <class R>
    View modifier(R record) &&;

private:
    View asView() const&;
    View takeView() &&;
};

class View : public Modifiable<View> {
public:
    // An empty view.
    View();
    template <class V>
        requires(!std::is_same_v<std::decay_t<V>, View> && ViewValue<std::decay_t<V>>)
    View(V&& value); // NOLINT: every view value converts to View; made in its block from the value given
    // A view of type V made in its block from `args`, where a value made first would be moved there.
    template <class V, class... Args>
        requires ViewValue<V>
    static View inPlace(Args&&... args);

    std::type_index type() const { return impl().type(); }
    detail::TypeTag typeTag() const { return impl().tag(); }
    std::string_view typeName() const { return impl().typeName(); }
    bool isComposite() const { return impl().isComposite(); }
    const detail::ViewImpl& impl() const {
        const auto* view = modifiers_.view();
        return view ? *view : detail::emptyViewImpl();
    }

    // The value the view was made from, when it is a V.
    template <class V>
    const V* as() const {
        const auto& view = impl();
        if (view.tag() != detail::typeTag<V>()) return nullptr;
        return static_cast<const V*>(view.value());
    }

    const ModifierList& modifiers() const { return modifiers_; }
    View appending(Modifier modifier) const& {
        View copy(*this);
        copy.modifiers_.append(std::move(modifier));
        return copy;
    }
    View appending(Modifier modifier) && {
        modifiers_.append(std::move(modifier));
        return std::move(*this);
    }

private:
    template <class Self>
    friend class Modifiable;
    explicit View(ModifierList modifiers) : modifiers_(std::move(modifiers)) {}
    // A record appended in place, for the modifier member functions.
    template <class R>
    View recording(R&& record) && {
        modifiers_.emplace(std::forward<R>(record));
        return std::move(*this);
    }

    // The value's block and the modifiers'.
    ModifierList modifiers_;
};

template <class... Views>
std::vector<View> views(Views&&... items) {
    return std::vector<View>{View(std::forward<Views>(items))...};
}

} // namespace ui

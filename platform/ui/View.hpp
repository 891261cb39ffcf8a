#pragma once
// Views, their modifiers and the runtime hooks behind them. Include this (or ui/ui.hpp).

#include "ui/Expansion.hpp"
#include "ui/Modifiers.hpp"
#include "ui/ViewCore.hpp"

namespace ui {

namespace detail {

template <class T>
std::string attributesOf(const T& value) {
    if constexpr (requires { { value.attributes() } -> std::convertible_to<std::string>; }) {
        return value.attributes();
    } else if constexpr (HasDescribe<T>) {
        return value.describe();
    } else {
        return {};
    }
}

template <class V>
class ViewModel final : public ViewImpl {
public:
    explicit ViewModel(V value) : value_(std::move(value)) {}

    std::type_index type() const override { return typeid(V); }
    std::string_view typeName() const override { return typeNameOf<V>(); }
    const void* value() const override { return &value_; }
    bool isComposite() const override { return CompositeView<V> && !PrimitiveView<V>; }
    void expand(Expansion& expansion) const override {
        if constexpr (PrimitiveView<V>) {
            value_.expand(expansion);
        } else {
            expansion.child(View(value_.body(expansion.context())));
        }
    }
    std::string attributes() const override { return attributesOf(value_); }
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const override {
        if constexpr (requires { { value_.sizeThatFits(proposal, content) } -> std::convertible_to<Size>; }) {
            return value_.sizeThatFits(proposal, content);
        } else {
            return layeredSize(proposal, content);
        }
    }
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const override {
        if constexpr (requires { value_.placeContent(bounds, proposal, content); }) {
            value_.placeContent(bounds, proposal, content);
        } else {
            placeLayered(bounds, proposal, content);
        }
    }
    std::optional<double> explicitAlignment(Axis axis, const AlignmentDescriptor* guide, Size size,
                                            const LayoutContent& content) const override {
        if constexpr (requires { { value_.explicitAlignment(axis, guide, size, content) } -> std::convertible_to<std::optional<double>>; }) {
            return value_.explicitAlignment(axis, guide, size, content);
        } else {
            return std::nullopt;
        }
    }

private:
    V value_;
};

// A view wrapped by a modifier with a body: a node of type M whose one child is that body.
template <class M>
class ModifiedContent final : public ViewImpl {
public:
    ModifiedContent(View content, M modifier) : content_(std::move(content)), modifier_(std::move(modifier)) {}

    std::type_index type() const override { return typeid(M); }
    std::string_view typeName() const override { return typeNameOf<M>(); }
    const void* value() const override { return &modifier_; }
    bool isComposite() const override { return true; }
    void expand(Expansion& expansion) const override {
        expansion.child(View(modifier_.body(content_, expansion.context())));
    }
    std::string attributes() const override { return attributesOf(modifier_); }
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const override { return layeredSize(proposal, content); }
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const override {
        placeLayered(bounds, proposal, content);
    }
    std::optional<double> explicitAlignment(Axis, const AlignmentDescriptor*, Size, const LayoutContent&) const override {
        return std::nullopt;
    }

private:
    View content_;
    M modifier_;
};

struct EmptyViewValue {
    static constexpr std::string_view name = "EmptyView";
    void expand(Expansion&) const {}
    Size sizeThatFits(ProposedSize, const LayoutContent&) const { return {}; }
};

} // namespace detail

template <class R>
struct Modifier::Model final : Modifier::Impl {
    explicit Model(R r) : record(std::move(r)) {}
    std::type_index type() const override { return typeid(R); }
    std::string_view name() const override { return detail::typeNameOf<R>(); }
    std::string describe() const override {
        if constexpr (detail::HasDescribe<R>) {
            return record.describe();
        } else {
            return {};
        }
    }
    const void* recordPointer() const override { return &record; }
    void applyEnvironment(EnvironmentValues& environment) const override {
        if constexpr (requires(EnvironmentValues& e) { this->record.applyEnvironment(e); }) record.applyEnvironment(environment);
    }
    void applyAccessibility(AccessibilityProperties& properties) const override {
        if constexpr (requires(AccessibilityProperties& p) { this->record.applyAccessibility(p); }) {
            record.applyAccessibility(properties);
        }
    }
    static constexpr bool measures = requires(const R& r, ProposedSize p, const ModifierContent& c) {
        { r.sizeThatFits(p, c) } -> std::convertible_to<Size>;
    };
    static constexpr bool aligns = requires(const R& r, Axis a, const detail::AlignmentDescriptor* g, Size s,
                                            const ModifierContent& c) {
        { r.explicitAlignment(a, g, s, c) } -> std::convertible_to<std::optional<double>>;
    };
    bool affectsLayout() const override { return measures || aligns; }
    Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const override {
        if constexpr (measures) {
            return record.sizeThatFits(proposal, content);
        } else {
            return content.content.sizeThatFits(proposal);
        }
    }
    void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const override {
        if constexpr (requires { record.placeContent(bounds, proposal, content); }) {
            record.placeContent(bounds, proposal, content);
        } else {
            content.content.place(bounds, proposal);
        }
    }
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const ModifierContent& content) const override {
        if constexpr (aligns) {
            return record.explicitAlignment(axis, guide, size, content);
        } else {
            return axis == Axis::horizontal ? content.content.explicitValue(HorizontalAlignment(guide), size)
                                            : content.content.explicitValue(VerticalAlignment(guide), size);
        }
    }
    R record;
};

template <class R>
    requires(!std::is_same_v<std::decay_t<R>, Modifier>)
Modifier::Modifier(R record) : impl_(std::make_shared<const Model<std::decay_t<R>>>(std::move(record))) {}

inline View::View() : impl_(std::make_shared<const detail::ViewModel<detail::EmptyViewValue>>(detail::EmptyViewValue{})) {}

template <class V>
    requires(!std::is_same_v<std::decay_t<V>, View> && ViewValue<std::decay_t<V>>)
View::View(V value) : impl_(std::make_shared<const detail::ViewModel<std::decay_t<V>>>(std::move(value))) {}

// An empty view, as a value.
inline View EmptyView() { return View(); }

// ---- Modifier member functions

template <class Self>
View Modifiable<Self>::asView() const {
    if constexpr (std::is_same_v<Self, View>) {
        return static_cast<const View&>(*this);
    } else {
        return View(static_cast<const Self&>(*this));
    }
}

template <class Self>
template <class R>
View Modifiable<Self>::modifier(R record) const {
    if constexpr (ViewModifier<R>) {
        return View(std::make_shared<const detail::ModifiedContent<R>>(asView(), std::move(record)));
    } else {
        return asView().appending(Modifier(std::move(record)));
    }
}

template <class Self>
View Modifiable<Self>::padding() const { return modifier(Padding{Edges::all, std::nullopt}); }
template <class Self>
View Modifiable<Self>::padding(double length) const { return modifier(Padding{Edges::all, length}); }
template <class Self>
View Modifiable<Self>::padding(Edges edges, std::optional<double> length) const { return modifier(Padding{edges, length}); }
template <class Self>
View Modifiable<Self>::padding(EdgeInsets insets) const { return modifier(PaddingInsets{insets}); }
template <class Self>
View Modifiable<Self>::frame(std::optional<double> width, std::optional<double> height, Alignment alignment) const {
    return modifier(FixedFrame{width, height, alignment});
}
template <class Self>
View Modifiable<Self>::frame(const FixedFrame& frame) const { return modifier(frame); }
template <class Self>
View Modifiable<Self>::frame(const FlexibleFrame& frame) const { return modifier(frame); }
template <class Self>
View Modifiable<Self>::offset(double x, double y) const { return modifier(Offset{x, y}); }
template <class Self>
View Modifiable<Self>::layoutPriority(double priority) const { return modifier(LayoutPriority{priority}); }
template <class Self>
View Modifiable<Self>::fixedSize(bool horizontal, bool vertical) const { return modifier(FixedSize{horizontal, vertical}); }
template <class Self>
View Modifiable<Self>::aspectRatio(std::optional<double> ratio, ContentMode mode) const {
    return modifier(AspectRatio{ratio, mode});
}
template <class Self>
View Modifiable<Self>::scaledToFit() const { return modifier(AspectRatio{std::nullopt, ContentMode::fit}); }
template <class Self>
View Modifiable<Self>::alignmentGuide(HorizontalAlignment guide, std::function<double(const ViewDimensions&)> value) const {
    return modifier(HorizontalAlignmentGuide{guide, std::move(value)});
}
template <class Self>
View Modifiable<Self>::alignmentGuide(VerticalAlignment guide, std::function<double(const ViewDimensions&)> value) const {
    return modifier(VerticalAlignmentGuide{guide, std::move(value)});
}
template <class Self>
View Modifiable<Self>::gridCellColumns(int count) const { return modifier(GridCellColumns{count}); }
template <class Self>
View Modifiable<Self>::gridCellUnsizedAxes(Axes axes) const { return modifier(GridCellUnsizedAxes{axes}); }
template <class Self>
View Modifiable<Self>::gridColumnAlignment(HorizontalAlignment guide) const { return modifier(GridColumnAlignment{guide}); }
template <class Self>
View Modifiable<Self>::hidden() const { return modifier(Hidden{}); }

template <class Self>
View Modifiable<Self>::foregroundColor(const Color& color) const { return modifier(ForegroundColor{color}); }
template <class Self>
View Modifiable<Self>::foregroundStyle(const Paint& paint) const { return modifier(ForegroundStyle{paint}); }
template <class Self>
View Modifiable<Self>::tint(const Color& color) const { return modifier(Tint{color}); }
template <class Self>
View Modifiable<Self>::background(const View& view, Alignment alignment, Edges ignoresSafeAreaEdges) const {
    return modifier(Background{view, alignment, ignoresSafeAreaEdges});
}
template <class Self>
View Modifiable<Self>::overlay(const View& view, Alignment alignment) const { return modifier(Overlay{view, alignment}); }
template <class Self>
View Modifiable<Self>::opacity(double value) const { return modifier(Opacity{value}); }
template <class Self>
View Modifiable<Self>::cornerRadius(double radius, bool antialiased) const { return modifier(CornerRadius{radius, antialiased}); }
template <class Self>
View Modifiable<Self>::clipShape(const Shape& shape, bool antialiased) const { return modifier(ClipShape{shape, antialiased}); }
template <class Self>
View Modifiable<Self>::contentShape(const Shape& shape) const { return modifier(ContentShape{shape}); }
template <class Self>
View Modifiable<Self>::shadow(const Color& color, double radius, double x, double y) const {
    return modifier(Shadow{color, radius, x, y});
}
template <class Self>
View Modifiable<Self>::blendMode(BlendMode mode) const { return modifier(BlendModeModifier{mode}); }
template <class Self>
View Modifiable<Self>::allowsHitTesting(bool enabled) const { return modifier(AllowsHitTesting{enabled}); }
template <class Self>
View Modifiable<Self>::scaleEffect(double x, double y, UnitPoint anchor) const { return modifier(ScaleEffect{x, y, anchor}); }

template <class Self>
View Modifiable<Self>::font(const Font& font) const { return modifier(FontModifier{font}); }
template <class Self>
View Modifiable<Self>::fontWeight(FontWeight weight) const { return modifier(FontWeightModifier{weight}); }
template <class Self>
View Modifiable<Self>::lineLimit(std::optional<int> lines) const { return modifier(LineLimit{lines}); }
template <class Self>
View Modifiable<Self>::truncationMode(TruncationMode mode) const { return modifier(TruncationModeModifier{mode}); }
template <class Self>
View Modifiable<Self>::multilineTextAlignment(TextAlignment alignment) const {
    return modifier(MultilineTextAlignmentModifier{alignment});
}

template <class Self>
template <class Key>
View Modifiable<Self>::environment(typename Key::Value value) const {
    return modifier(EnvironmentWrite<Key>{std::move(value)});
}
template <class Self>
View Modifiable<Self>::disabled(bool isDisabled) const { return modifier(Disabled{isDisabled}); }
template <class Self>
View Modifiable<Self>::dynamicTypeSize(DynamicTypeSize smallest, DynamicTypeSize largest) const {
    return modifier(DynamicTypeSizeRange{smallest, largest});
}
template <class Self>
View Modifiable<Self>::buttonStyle(std::shared_ptr<const ButtonStyle> style) const {
    return modifier(ButtonStyleModifier{std::move(style)});
}
template <class Self>
View Modifiable<Self>::toggleStyle(std::shared_ptr<const ToggleStyle> style) const {
    return modifier(ToggleStyleModifier{std::move(style)});
}
template <class Self>
View Modifiable<Self>::labelStyle(std::shared_ptr<const LabelStyle> style) const {
    return modifier(LabelStyleModifier{std::move(style)});
}
template <class Self>
View Modifiable<Self>::labeledContentStyle(std::shared_ptr<const LabeledContentStyle> style) const {
    return modifier(LabeledContentStyleModifier{std::move(style)});
}
template <class Self>
View Modifiable<Self>::pickerStyle(PickerStyle style) const { return modifier(PickerStyleModifier{style}); }
template <class Self>
View Modifiable<Self>::formStyle(FormStyle style) const { return modifier(FormStyleModifier{style}); }
template <class Self>
View Modifiable<Self>::textFieldStyle(TextFieldStyle style) const { return modifier(TextFieldStyleModifier{style}); }
template <class Self>
View Modifiable<Self>::menuIndicator(Visibility visibility) const { return modifier(MenuIndicator{visibility}); }
template <class Self>
View Modifiable<Self>::menuOrder(MenuOrder order) const { return modifier(MenuOrderModifier{order}); }
template <class Self>
View Modifiable<Self>::labelsHidden() const { return modifier(LabelsHidden{}); }
template <class Self>
View Modifiable<Self>::scrollDisabled(bool disabled) const { return modifier(ScrollDisabled{disabled}); }

template <class Self>
View Modifiable<Self>::popover(Binding<bool> isPresented, std::function<View()> content) const {
    return modifier(Popover{std::move(isPresented), PopoverOptions{}, std::move(content)});
}
template <class Self>
View Modifiable<Self>::popover(Binding<bool> isPresented, const PopoverOptions& options, std::function<View()> content) const {
    return modifier(Popover{std::move(isPresented), options, std::move(content)});
}
template <class Self>
View Modifiable<Self>::navigationTitle(std::string title) const { return modifier(NavigationTitle{std::move(title)}); }
template <class Self>
View Modifiable<Self>::toolbar(std::vector<ToolbarItem> items) const { return modifier(Toolbar{std::move(items)}); }

template <class Self>
View Modifiable<Self>::onAppear(std::function<void()> action) const { return modifier(OnAppear{std::move(action)}); }
template <class Self>
View Modifiable<Self>::onDisappear(std::function<void()> action) const { return modifier(OnDisappear{std::move(action)}); }
template <class Self>
template <class T>
View Modifiable<Self>::onChange(const T& value, std::function<void(const T&)> action) const {
    return modifier(OnChange{AnyEquatable(value), [action = std::move(action)](const AnyEquatable& changed) {
                                 if (const auto* typed = changed.as<T>()) action(*typed);
                             }});
}
template <class Self>
template <class T>
View Modifiable<Self>::onReceive(rx::AnyPublisher<T> publisher, rx::CallbackOf<T> action) const {
    using Action = rx::CallbackOf<T>;
    auto own = std::make_shared<const Action>(std::move(action));
    // The latest resolution's action when it takes the same values, else the one subscribed with.
    auto choose = [own](const OnReceive* latest) -> std::shared_ptr<const Action> {
        if (latest && latest->valueType == std::type_index(typeid(T)) && latest->action) {
            return std::static_pointer_cast<const Action>(latest->action);
        }
        return own;
    };
    OnReceive record;
    record.valueType = typeid(T);
    record.action = own;
    record.subscribe = [publisher = std::move(publisher), choose](std::function<void(OnReceive::Delivery)> deliver) {
        if constexpr (std::is_void_v<T>) {
            return publisher.sink([deliver, choose] {
                deliver([choose](const OnReceive* latest) {
                    if (auto chosen = choose(latest); *chosen) (*chosen)();
                });
            });
        } else {
            return publisher.sink([deliver, choose](const T& value) {
                deliver([choose, value](const OnReceive* latest) {
                    if (auto chosen = choose(latest); *chosen) (*chosen)(value);
                });
            });
        }
    };
    return modifier(std::move(record));
}

template <class Self>
View Modifiable<Self>::id(AnyEquatable identity) const { return modifier(ExplicitID{std::move(identity)}); }
template <class Self>
View Modifiable<Self>::tag(AnyEquatable value) const { return modifier(Tag{std::move(value)}); }

template <class Self>
View Modifiable<Self>::helpIdentifier(std::string identifier) const { return modifier(HelpIdentifier{std::move(identifier)}); }
template <class Self>
View Modifiable<Self>::accessibilityIdentifier(std::string identifier) const {
    return modifier(AccessibilityIdentifier{std::move(identifier)});
}
template <class Self>
View Modifiable<Self>::accessibilityIdentifierParameter(std::string name, std::string value) const {
    return modifier(AccessibilityIdentifierParameter{{std::move(name), std::move(value)}});
}
template <class Self>
View Modifiable<Self>::accessibilityLabel(std::string label) const { return modifier(AccessibilityLabel{std::move(label)}); }
template <class Self>
View Modifiable<Self>::accessibilityValue(std::string value) const { return modifier(AccessibilityValue{std::move(value)}); }
template <class Self>
View Modifiable<Self>::accessibilityHint(std::string hint) const { return modifier(AccessibilityHint{std::move(hint)}); }
template <class Self>
View Modifiable<Self>::accessibilityHidden(bool hidden) const { return modifier(AccessibilityHidden{hidden}); }
template <class Self>
View Modifiable<Self>::accessibilityElement(AccessibilityChildBehavior children) const {
    return modifier(AccessibilityElementModifier{children});
}
template <class Self>
View Modifiable<Self>::accessibilityAddTraits(AccessibilityTraits traits) const { return modifier(AccessibilityAddTraits{traits}); }
template <class Self>
View Modifiable<Self>::accessibilityRemoveTraits(AccessibilityTraits traits) const {
    return modifier(AccessibilityRemoveTraits{traits});
}
template <class Self>
View Modifiable<Self>::accessibilityAction(std::string name, std::function<void()> action) const {
    return modifier(AccessibilityAction{std::move(name), std::move(action)});
}
template <class Self>
View Modifiable<Self>::accessibilityAdjustableAction(std::function<void(AccessibilityAdjustmentDirection)> action) const {
    return modifier(AccessibilityAdjustableAction{std::move(action)});
}
template <class Self>
View Modifiable<Self>::accessibilityRepresentation(const View& representation) const {
    return modifier(AccessibilityRepresentation{representation});
}
template <class Self>
View Modifiable<Self>::accessibilityActivationPoint(UnitPoint point) const {
    return modifier(AccessibilityActivationPoint{point});
}
template <class Self>
View Modifiable<Self>::accessibilityFocused(Binding<bool> isFocused) const {
    return modifier(AccessibilityFocused{std::move(isFocused)});
}

template <class Self>
View Modifiable<Self>::onTapGesture(std::function<void()> action) const {
    return modifier(TapGestureModifier{TapGesture{1, std::move(action)}});
}
template <class Self>
View Modifiable<Self>::onTapGesture(int count, std::function<void()> action) const {
    return modifier(TapGestureModifier{TapGesture{count, std::move(action)}});
}
template <class Self>
View Modifiable<Self>::gesture(const TapGesture& gesture, GestureMask mask) const {
    return modifier(TapGestureModifier{gesture, mask, GestureAttachment::normal});
}
template <class Self>
View Modifiable<Self>::gesture(const DragGesture& gesture, GestureMask mask) const {
    return modifier(DragGestureModifier{gesture, mask, GestureAttachment::normal});
}
template <class Self>
View Modifiable<Self>::simultaneousGesture(const TapGesture& gesture, GestureMask mask) const {
    return modifier(TapGestureModifier{gesture, mask, GestureAttachment::simultaneous});
}
template <class Self>
View Modifiable<Self>::simultaneousGesture(const DragGesture& gesture, GestureMask mask) const {
    return modifier(DragGestureModifier{gesture, mask, GestureAttachment::simultaneous});
}
template <class Self>
View Modifiable<Self>::onHover(std::function<void(bool)> action) const { return modifier(OnHover{std::move(action)}); }

template <class Self>
View Modifiable<Self>::transition(Transition transition) const { return modifier(TransitionModifier{transition}); }
template <class Self>
View Modifiable<Self>::animation(std::optional<std::string> animation, AnyEquatable value) const {
    return modifier(AnimationModifier{std::move(animation), std::move(value)});
}
template <class Self>
View Modifiable<Self>::matchedGeometryEffect(AnyEquatable identity, std::string nameSpace, bool isSource, UnitPoint anchor) const {
    return modifier(MatchedGeometryEffect{std::move(identity), std::move(nameSpace), isSource, anchor});
}

} // namespace ui

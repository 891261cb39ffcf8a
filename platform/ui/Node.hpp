#pragma once
// A resolved view: the retained node the runtime keeps for one view identity (parent, child slot,
// view type, explicit ids). It holds the view value it was last resolved from, the environment
// its content sees, its view state and its children. Tests read nodes through ui::testing.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "rx/Published.hpp"
#include "ui/Accessibility.hpp"
#include "ui/Binding.hpp"
#include "ui/ChildSlot.hpp"
#include "ui/Environment.hpp"
#include "ui/InlineList.hpp"
#include "ui/NodeList.hpp"
#include "ui/ViewCore.hpp"

namespace ui {

class ViewHost;
class Node;
using NodePtr = std::shared_ptr<Node>;

namespace detail {
class Resolver;
class LayoutEngine;
// How a node resolved again differs in layout from what it was: not at all, only in what its
// children measure (the same children, view and environment), in its view alone (its modifiers
// lay out as before), or in its modifiers too.
enum class LayoutChange : std::uint8_t { none, belowOnly, viewOnly, modifiers };
struct StateBoxBase {
    virtual ~StateBoxBase() = default;
    virtual std::type_index type() const = 0;
};
// A view's state value; it is also what the state's bindings read and write, so handing out a
// binding allocates nothing.
template <class T>
struct StateBox final : StateBoxBase, Binding<T>::Source {
    explicit StateBox(T initial) : value(std::move(initial)) {}
    std::type_index type() const override { return typeid(T); }
    T get() const override { return value; }
    // Marks the owner for re-resolution.
    void set(T newValue) override;
    T value;
    std::weak_ptr<Node> owner;
};
} // namespace detail

class Node : public std::enable_shared_from_this<Node> {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const View& view() const { return view_; }
    std::type_index type() const { return view_.type(); }
    std::string_view typeName() const { return view_.typeName(); }
    template <class V>
    const V* as() const {
        return view_.as<V>();
    }

    const ModifierList& modifiers() const { return view_.modifiers(); }
    // The outermost (last applied) record of type R, or null.
    template <class R>
    const R* modifier() const {
        const auto& list = view_.modifiers();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (const R* record = it->template as<R>()) return record;
        }
        return nullptr;
    }
    // Every record of type R, innermost first.
    template <class R>
    std::vector<const R*> modifiersOf() const {
        std::vector<const R*> found;
        for (const auto& modifier : view_.modifiers()) {
            if (const R* record = modifier.template as<R>()) found.push_back(record);
        }
        return found;
    }

    const NodeList& children() const { return children_; }
    // Null for the root and for a node that was removed from the tree.
    Node* parent() const { return parent_; }
    std::size_t depth() const { return depth_; }
    ChildRole role() const { return role_; }
    // The place among the parent's modifiers of the one that attached this node (a background or
    // an overlay, for instance); none for a child of the view itself.
    std::optional<std::size_t> attachingModifier() const {
        if (attachingModifier_ == static_cast<std::size_t>(-1)) return std::nullopt;
        return attachingModifier_;
    }
    // Its place in the parent, as dumps name it ("0", "label", "overlay@1", "#7~2").
    std::string slot() const;
    bool isAttached() const { return attached_; }
    // The host that made the node; only while it is attached.
    ViewHost* host() const { return attached_ ? host_ : nullptr; }

    // What the node's content sees, after the node's own modifiers.
    const EnvironmentValues& environment() const { return contentEnvironment_; }
    // What the parent handed to the node.
    const EnvironmentValues& inheritedEnvironment() const { return inheritedEnvironment_; }
    // Window coordinates after the last layout: the view with its modifiers, and the view itself
    // inside them (inside its paddings and frames, for instance).
    Rect frame() const { return frame_; }
    Rect contentFrame() const { return contentFrame_; }
    // The view as the modifier at `index` (of modifiers(), innermost first) sees it: inside the
    // layout modifiers applied after it, around those applied before. Drawing modifiers (clips,
    // scales) take their geometry from it.
    Rect frameAtModifier(std::size_t index) const;
    // False until layout has placed the node (views not shown, such as candidates a view that
    // fits passes over).
    bool isPlaced() const { return placed_; }
    // False for a candidate that a view that fits does not show; it keeps its identity and state.
    bool isShown() const { return shown_; }

    // The node's accessibility properties from its own modifiers, in order.
    AccessibilityProperties accessibility() const;

    // Data a primitive computed while resolving (a canvas's recording, for instance).
    template <class T>
    const T* resolved() const {
        if (!extras_ || !extras_->resolved || extras_->resolvedType != std::type_index(typeid(T))) return nullptr;
        return static_cast<const T*>(extras_->resolved.get());
    }

    // Marks the node for re-resolution on the host's next update.
    void setNeedsUpdate();

    template <class T>
    std::shared_ptr<detail::StateBox<T>> stateBox(std::string_view name, T initial) {
        return stateBoxMadeBy<T>(name, [&initial] { return std::move(initial); });
    }
    // The same, with the first value made by `make` only when the state is new.
    template <class T, class Make>
    std::shared_ptr<detail::StateBox<T>> stateBoxMadeBy(std::string_view name, Make&& make) {
        auto& extra = extras();
        auto* found = extra.findState(name);
        if (found && found->box->type() == std::type_index(typeid(T))) {
            return std::static_pointer_cast<detail::StateBox<T>>(found->box);
        }
        // A name reused with another type starts over rather than misreading the old value.
        auto box = std::make_shared<detail::StateBox<T>>(std::forward<Make>(make)());
        box->owner = weak_from_this();
        if (!found) found = &extra.addState(name);
        found->box = box;
        return box;
    }

    // The value of the view's state `name` when it has one of type T; makes none.
    template <class T>
    const T* stateValue(std::string_view name) const {
        const auto* found = extras_ ? extras_->findState(name) : nullptr;
        if (!found || found->box->type() != std::type_index(typeid(T))) return nullptr;
        return &static_cast<const detail::StateBox<T>&>(*found->box).value;
    }

    // Creates a node owned by `host`; the runtime alone does this.
    Node(ViewHost* host, Node* parent, detail::ChildSlot slot, ChildRole role, View&& view);

private:
    friend class detail::Resolver;
    friend class detail::LayoutEngine;
    friend class LayoutSubview;
    friend class LayoutContent;
    friend class ViewHost;
    friend class Context;

    struct Observation {
        std::weak_ptr<rx::ObservableObject> object;
        rx::AnyCancellable token;
        bool used = true;
    };
    // A composite mostly observes one object, or none: the first is kept in place.
    class ObservationList {
    public:
        Observation* find(const std::shared_ptr<rx::ObservableObject>& object) {
            auto same = [&object](const Observation& each) {
                return !each.object.owner_before(object) && !object.owner_before(each.object);
            };
            if (!first_) return nullptr;
            if (same(*first_)) return &*first_;
            for (auto& each : more_) {
                if (same(each)) return &each;
            }
            return nullptr;
        }
        void add(Observation observation) {
            if (!first_) {
                first_.emplace(std::move(observation));
            } else {
                more_.push_back(std::move(observation));
            }
        }
        void markUnused() {
            if (!first_) return;
            first_->used = false;
            for (auto& each : more_) each.used = false;
        }
        // Ends those the body did not ask for again and those whose object is gone.
        void dropUnused() {
            auto stale = [](const Observation& each) { return !each.used || each.object.expired(); };
            std::erase_if(more_, stale);
            if (first_ && stale(*first_)) {
                first_.reset();
                if (!more_.empty()) {
                    first_.emplace(std::move(more_.front()));
                    more_.erase(more_.begin());
                }
            }
        }
        void clear() {
            first_.reset();
            more_.clear();
        }
        std::size_t size() const { return first_ ? 1 + more_.size() : 0; }

    private:
        std::optional<Observation> first_;
        std::vector<Observation> more_;
    };

    ViewHost* host_;
    Node* parent_;
    std::size_t depth_ = 0;
    detail::ChildSlot slot_;
    ChildRole role_;
    View view_;
    std::vector<AnyEquatable> identity_;
    std::optional<AnyEquatable> key_;
    bool attached_ = true;
    bool dirty_ = false;
    bool appeared_ = false;
    // Made by the resolve pass now running and not resolved yet.
    bool fresh_ = true;

    EnvironmentValues inheritedEnvironment_;
    EnvironmentValues contentEnvironment_;
    NodeList children_;

    // Layout. The place among the modifiers of the one that attached this node (none: npos), the
    // places of the modifiers that take part in layout, innermost first, and the sizes measured
    // since the node was last resolved.
    struct Measurement {
        ProposedSize proposal;
        Size size;
    };
    struct Flattened {
        bool valid = false;
        std::optional<Axis> axis;
        std::vector<LayoutSubview> units;
    };
    std::size_t attachingModifier_ = static_cast<std::size_t>(-1);
    detail::InlineList<std::uint16_t, 6> layoutModifiers_;
    // Inline: a node is mostly asked a few proposals (a stack's minimum, maximum and share).
    detail::InlineList<Measurement, 4> measurements_;
    std::vector<Measurement> previousMeasurements_;
    Flattened flattened_;
    Rect frame_;
    Rect contentFrame_;
    detail::InlineList<Rect, 3> layerFrames_; // by layout depth: the content, then after each layout modifier
    ProposedSize placedProposal_;
    std::optional<Axis> placedAxis_;
    bool placed_ = false;
    bool shown_ = true;
    // Set when the node or a node below it was resolved since it was last placed.
    bool needsPlacement_ = true;
    // Has a popover or toolbar content, laid out apart from the modifiers' chain.
    bool hasFloatingChildren_ = false;
    bool isSpacer_ = false;
    bool opensUp_ = false;
    // A size the node takes whatever it is offered (a fixed frame's), known once it is resolved.
    bool hasKnownSize_ = false;
    // Measurements were dropped since its record of them began: sizes around it may rest on
    // proposals no kept measurement answers, so after a change its container measures again.
    bool measurementsDropped_ = false;
    // Its container asked where its text baselines lie: a view that keeps its size may move them.
    bool baselinesAsked_ = false;
    // Set by the resolver each time it resolves the node.
    detail::LayoutChange layoutChange_ = detail::LayoutChange::modifiers;
    // Which alignment guides the node's view and modifiers can set, and with what lies below it
    // (LayoutEngine::noteGuides): a guide none can set takes its default without a query.
    std::uint8_t ownGuides_ = 0;
    std::uint8_t guides_ = 0;
    double layoutPriority_ = 0;
    Size knownSize_;


    // What few nodes have, apart, so that the others stay small: made when first needed.
    struct Extras {
        struct StateEntry {
            std::string name;
            std::shared_ptr<detail::StateBoxBase> box;
        };
        // A view mostly keeps one state value, or none: the first is kept here, the others apart.
        StateEntry firstState;
        std::vector<StateEntry> moreState;
        const StateEntry* findState(std::string_view name) const {
            if (!firstState.box) return nullptr;
            if (firstState.name == name) return &firstState;
            for (const auto& entry : moreState) {
                if (entry.name == name) return &entry;
            }
            return nullptr;
        }
        StateEntry* findState(std::string_view name) {
            return const_cast<StateEntry*>(std::as_const(*this).findState(name));
        }
        StateEntry& addState(std::string_view name) {
            if (!firstState.box) {
                firstState.name = name;
                return firstState;
            }
            return moreState.emplace_back(StateEntry{std::string(name), nullptr});
        }
        std::vector<rx::AnyCancellable> receptions;
        // Of a composite's objects; kept apart as few nodes observe.
        ObservationList observations;
        // By place among the node's onChange modifiers: the value last seen.
        std::map<std::size_t, AnyEquatable> changeValues;
        std::shared_ptr<const void> resolved;
        std::type_index resolvedType = typeid(void);
        // The size a view whose body depends on its size was last resolved for.
        std::optional<Size> resolvedSize;
    };
    Extras& extras() {
        if (!extras_) extras_ = std::make_unique<Extras>();
        return *extras_;
    }
    std::optional<Size> resolvedSize() const { return extras_ ? extras_->resolvedSize : std::nullopt; }
    std::unique_ptr<Extras> extras_;
};

template <class T>
void detail::StateBox<T>::set(T newValue) {
    value = std::move(newValue);
    if (auto node = owner.lock()) node->setNeedsUpdate();
}

} // namespace ui

#pragma once
// How a view hands its children to the runtime. Primitives call this from `expand`; composites
// never see it (their body becomes their one child).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "ui/Context.hpp"
#include "ui/Environment.hpp"
#include "ui/ViewCore.hpp"

namespace ui::detail {

struct ChildSpec {
    std::string slot = {};
    ChildRole role = ChildRole::content;
    View view = {};
    EnvironmentValues environment;
    // A keyed row's id: part of its identity, as its slot name alone may read alike for other ids.
    std::optional<AnyEquatable> key = {};
    // The place of the modifier that attaches the child, among the parent's modifiers.
    std::size_t attachingModifier = static_cast<std::size_t>(-1);
    // Not shown, nor appeared, until layout shows it (a view that fits' candidates).
    bool shownByLayout = false;
};

class Expansion {
public:
    Expansion(Context& context, const EnvironmentValues& environment, std::optional<Size> layoutSize)
        : context_(context), environment_(environment), layoutSize_(layoutSize) {}
    // The same, filling `room` (an empty list kept from an earlier node, for its capacity).
    Expansion(Context& context, const EnvironmentValues& environment, std::optional<Size> layoutSize, std::vector<ChildSpec> room)
        : context_(context), environment_(environment), layoutSize_(layoutSize), specs_(std::move(room)) {
        specs_.clear();
    }

    Context& context() { return context_; }
    const EnvironmentValues& environment() const { return environment_; }
    // The size layout gave the view, for views whose body depends on it (geometry readers,
    // canvases); none before the first layout.
    std::optional<Size> layoutSize() const { return layoutSize_; }

    // The next positional child ("0", "1", ...).
    void child(View view) { add(std::to_string(position_++), ChildRole::content, std::move(view), environment_); }
    // A child in a named slot, which is also its role (label, header, ...).
    void child(ChildRole role, View view) { add(std::string(nameOf(role)), role, std::move(view), environment_); }
    // A child whose identity is `identity` rather than its position (ForEach).
    void keyed(const AnyEquatable& identity, View view) {
        std::string slot(1, '#');
        slot.append(identity.description());
        // A repeated id (duplicate rows) gets its own identity instead of sharing another's state.
        auto [it, inserted] = seen_.try_emplace(slot, 1);
        if (!inserted) {
            slot.push_back('~');
            slot.append(std::to_string(++it->second));
        }
        add(std::move(slot), ChildRole::content, std::move(view), environment_);
        specs_.back().key = identity;
    }

    template <class T>
    void setResolved(T data) {
        resolved_ = std::make_shared<const T>(std::move(data));
        resolvedType_ = typeid(T);
    }

    std::vector<ChildSpec>& specs() { return specs_; }
    std::shared_ptr<const void> takeResolved() { return std::move(resolved_); }
    std::type_index resolvedType() const { return resolvedType_; }

    // Used by the runtime for children attached through modifiers.
    void add(std::string slot, ChildRole role, View view, EnvironmentValues environment) {
        specs_.push_back(ChildSpec{std::move(slot), role, std::move(view), std::move(environment)});
    }

private:
    Context& context_;
    const EnvironmentValues& environment_;
    std::optional<Size> layoutSize_;
    std::size_t position_ = 0;
    std::vector<ChildSpec> specs_ = {};
    std::unordered_map<std::string, int> seen_;
    std::shared_ptr<const void> resolved_;
    std::type_index resolvedType_ = typeid(void);
};

} // namespace ui::detail

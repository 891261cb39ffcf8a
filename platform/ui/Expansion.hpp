#pragma once
// How a view hands its children to the runtime. Primitives call this from `expand`; composites
// never see it (their body becomes their one child).

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "ui/Context.hpp"
#include "ui/Environment.hpp"
#include "ui/ScratchPool.hpp"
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
        if (keyedFrom_ == npos) keyedFrom_ = specs_.size();
        add(std::move(slot), ChildRole::content, std::move(view), environment_);
        specs_.back().key = identity;
    }
    // Called by the runtime once the view has expanded: a repeated id (duplicate rows) gets its own
    // identity instead of sharing another's state.
    void finish() {
        if (keyedFrom_ != npos) separateRepeatedIds();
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
    // The second and later rows of one slot name get "~2", "~3", ... in their order.
    void separateRepeatedIds() {
        Scratch<std::vector<std::pair<std::size_t, std::size_t>>> order; // slot hash, place
        for (std::size_t place = keyedFrom_; place < specs_.size(); ++place) {
            if (specs_[place].key) order->emplace_back(std::hash<std::string>()(specs_[place].slot), place);
        }
        std::sort(order->begin(), order->end());
        for (std::size_t first = 0; first < order->size();) {
            std::size_t last = first + 1;
            while (last < order->size() && (*order)[last].first == (*order)[first].first) ++last;
            // Alike hashes are mostly alike names; each name counts its own occurrences.
            for (std::size_t a = first; a < last; ++a) {
                auto& named = (*order)[a];
                if (named.second == npos) continue;
                const std::string& slot = specs_[named.second].slot;
                int occurrence = 1;
                for (std::size_t b = a + 1; b < last; ++b) {
                    auto& other = (*order)[b];
                    if (other.second == npos || specs_[other.second].slot != slot) continue;
                    specs_[other.second].slot.push_back('~');
                    specs_[other.second].slot.append(std::to_string(++occurrence));
                    other.second = npos;
                }
            }
            first = last;
        }
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t position_ = 0;
    std::vector<ChildSpec> specs_ = {};
    std::size_t keyedFrom_ = npos;
    std::shared_ptr<const void> resolved_;
    std::type_index resolvedType_ = typeid(void);
};

} // namespace ui::detail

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

#include "ui/ChildSlot.hpp"
#include "ui/Context.hpp"
#include "ui/Environment.hpp"
#include "ui/ScratchPool.hpp"
#include "ui/ViewCore.hpp"

namespace ui::detail {

struct ChildSpec {
    ChildSlot slot = {};
    ChildRole role = ChildRole::content;
    View view = {};
    EnvironmentValues environment;
    // A keyed row's id: with its slot (the id's occurrence), its identity.
    std::optional<AnyEquatable> key = {};
    // The place of the modifier that attaches the child, among the parent's modifiers.
    std::size_t attachingModifier = static_cast<std::size_t>(-1);
    // Not shown, nor appeared, until layout shows it (a view that fits' candidates).
    bool shownByLayout = false;
};

// The children one expansion added: the end of the pass's list of children, from where it began.
// Levels of a pass stack their children on one list, so that none makes and drops a list of its own.
class ChildSpecs {
public:
    ChildSpecs(std::vector<ChildSpec>& stack, std::size_t base) : stack_(&stack), base_(base) {}
    std::size_t size() const { return stack_->size() - base_; }
    bool empty() const { return size() == 0; }
    ChildSpec& operator[](std::size_t index) { return (*stack_)[base_ + index]; }
    ChildSpec& back() { return stack_->back(); }
    ChildSpec* begin() { return stack_->data() + base_; }
    ChildSpec* end() { return stack_->data() + stack_->size(); }
    // Room for `count` children of this expansion in all; the list still grows by doubling.
    void reserve(std::size_t count) {
        const std::size_t wanted = base_ + count;
        if (wanted > stack_->capacity()) stack_->reserve(std::max(wanted, stack_->capacity() * 2));
    }

private:
    std::vector<ChildSpec>* stack_;
    std::size_t base_;
};

class Expansion {
public:
    // Children go on the end of `stack`; what is on it already is another level's.
    Expansion(Context& context, const EnvironmentValues& environment, std::optional<Size> layoutSize, std::vector<ChildSpec>& stack)
        : context_(context), environment_(environment), layoutSize_(layoutSize), stack_(stack), base_(stack.size()) {}

    Context& context() { return context_; }
    const EnvironmentValues& environment() const { return environment_; }
    // The size layout gave the view, for views whose body depends on it (geometry readers,
    // canvases); none before the first layout.
    std::optional<Size> layoutSize() const { return layoutSize_; }

    // The next positional child.
    void child(View view) {
        ChildSpec& spec = stack_.emplace_back();
        spec.slot = ChildSlot::position(position_++);
        spec.view = std::move(view);
        spec.environment = environment_;
    }
    // A child in a named slot, which is also its role (label, header, ...).
    void child(ChildRole role, View view) { add(ChildSlot::named(role), role, std::move(view), environment_); }
    // A child whose identity is `identity` rather than its position (ForEach).
    void keyed(const AnyEquatable& identity, View view) {
        if (keyedFrom_ == npos) keyedFrom_ = specs().size();
        add(ChildSlot::keyed(), ChildRole::content, std::move(view), environment_);
        stack_.back().key = identity;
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

    ChildSpecs specs() { return ChildSpecs(stack_, base_); }
    std::shared_ptr<const void> takeResolved() { return std::move(resolved_); }
    std::type_index resolvedType() const { return resolvedType_; }

    // Used by the runtime for children attached through modifiers.
    void add(ChildSlot slot, ChildRole role, View view, EnvironmentValues environment) {
        // Made in place on the list (members assigned: not every compiler builds an aggregate from parentheses).
        ChildSpec& spec = stack_.emplace_back();
        spec.slot = slot;
        spec.role = role;
        spec.view = std::move(view);
        spec.environment = std::move(environment);
    }

private:
    Context& context_;
    const EnvironmentValues& environment_;
    std::optional<Size> layoutSize_;
    // The second and later rows of one id count on (2, 3, ...) in their order.
    void separateRepeatedIds() {
        auto list = specs();
        Scratch<std::vector<std::pair<std::size_t, std::size_t>>> order; // id hash, place
        for (std::size_t place = keyedFrom_; place < list.size(); ++place) {
            if (list[place].key) order->emplace_back(list[place].key->hash(), place);
        }
        std::sort(order->begin(), order->end());
        for (std::size_t first = 0; first < order->size();) {
            std::size_t last = first + 1;
            while (last < order->size() && (*order)[last].first == (*order)[first].first) ++last;
            // Alike hashes are mostly equal ids; each id counts its own occurrences, places in order.
            for (std::size_t a = first; a + 1 < last; ++a) {
                auto& named = (*order)[a];
                if (named.second == npos) continue;
                const AnyEquatable& id = *list[named.second].key;
                std::size_t occurrence = 1;
                for (std::size_t b = a + 1; b < last; ++b) {
                    auto& other = (*order)[b];
                    if (other.second == npos || !(*list[other.second].key == id)) continue;
                    list[other.second].slot.setOrdinal(++occurrence);
                    other.second = npos;
                }
            }
            first = last;
        }
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::vector<ChildSpec>& stack_;
    std::size_t base_;
    std::size_t position_ = 0;
    std::size_t keyedFrom_ = npos;
    std::shared_ptr<const void> resolved_;
    std::type_index resolvedType_ = typeid(void);
};

} // namespace ui::detail

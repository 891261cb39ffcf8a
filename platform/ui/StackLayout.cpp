#include "ui/StackLayout.hpp"

#include "ui/LayoutEngine.hpp"
#include "ui/ScratchList.hpp"
#include "ui/Node.hpp"
#include "ui/RoomForEndless.hpp"
#include "ui/Stacks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace ui::detail {

namespace {

struct Sized {
    ProposedSize proposal;
    Size size;
    double guide; // where the cross guide lies in the child at its size
};
// Most stacks have a few children; their scratch lists stay on the stack. Every entry is written
// before it is read: the lists are made unset.
constexpr std::size_t inlineChildren = 12;
using SizedList = ScratchList<Sized, inlineChildren>;

// Each stack's arrangement for the proposal it was last measured for, in this pass: its parent
// places it for that proposal next, mostly. Kept per thread, as layout runs on the thread of its
// host; a slot of an earlier pass is free.
class Arrangements {
public:
    void forget() {
        ++pass_;
        used_ = 0;
        entries_.clear();
    }

    // The arrangement of `count` children recorded for `owner` and `proposal`, copied into `out`.
    bool find(const Node* owner, ProposedSize proposal, SizedList& out) const {
        if (slots_.empty()) return false;
        const Slot& slot = slots_[indexOf(owner)];
        if (slot.pass != pass_ || slot.owner != owner || slot.count != out.size() || !(slot.proposal == proposal)) return false;
        std::copy(entries_.begin() + slot.first, entries_.begin() + slot.first + slot.count, out.begin());
        return true;
    }

    void record(const Node* owner, ProposedSize proposal, const SizedList& sized) {
        if ((used_ + 1) * 2 > slots_.size()) grow();
        Slot& slot = slots_[indexOf(owner)];
        if (slot.pass != pass_ || slot.owner != owner) ++used_;
        const auto first = static_cast<std::uint32_t>(entries_.size());
        entries_.insert(entries_.end(), sized.begin(), sized.end());
        slot = {owner, pass_, proposal, first, static_cast<std::uint32_t>(sized.size())};
    }

private:
    struct Slot {
        const Node* owner = nullptr;
        std::uint64_t pass = 0;
        ProposedSize proposal;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    // Open addressing: the owner's slot, or the free one where it would go.
    std::size_t indexOf(const Node* owner) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t index = (reinterpret_cast<std::uintptr_t>(owner) >> 4) * 0x9E3779B97F4A7C15ULL >> 16 & mask;
        while (slots_[index].pass == pass_ && slots_[index].owner != owner) index = (index + 1) & mask;
        return index;
    }

    void grow() {
        std::vector<Slot> old(std::max<std::size_t>(64, slots_.size() * 2));
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.pass == pass_) slots_[indexOf(slot.owner)] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::vector<Sized> entries_;
    std::uint64_t pass_ = 1;
};

Arrangements& arrangements() {
    thread_local Arrangements kept;
    return kept;
}

double along(Axis axis, Size size) { return axis == Axis::horizontal ? size.width : size.height; }
double across(Axis axis, Size size) { return axis == Axis::horizontal ? size.height : size.width; }

// Made for each child measured: inlined, where a call would pass both lengths through memory.
[[gnu::always_inline]] inline ProposedSize proposing(Axis axis, std::optional<double> alongLength, std::optional<double> acrossLength) {
    return axis == Axis::horizontal ? ProposedSize{alongLength, acrossLength} : ProposedSize{acrossLength, alongLength};
}

double spacingAfter(const StackSpec& spec, const LayoutSubviews& children, std::size_t index) {
    if (spec.spacing) return *spec.spacing;
    return children[index].isSpacer() || children[index + 1].isSpacer() ? 0 : defaultStackSpacing;
}

double totalSpacing(const StackSpec& spec, const LayoutSubviews& children) {
    double total = 0;
    for (std::size_t index = 0; index + 1 < children.size(); ++index) total += spacingAfter(spec, children, index);
    return total;
}

double guideOf(const StackSpec& spec, const LayoutSubview& child, Size size) {
    if (spec.axis == Axis::horizontal) return child.dimension(VerticalAlignment(spec.crossGuide), size);
    return child.dimension(HorizontalAlignment(spec.crossGuide), size);
}

struct Candidate {
    std::size_t index;
    double priority;
    double minimum;
    double flexibility;
    bool spacer;
};

bool goesBefore(const Candidate& a, const Candidate& b) {
    if (a.priority != b.priority) return a.priority > b.priority;
    return a.flexibility < b.flexibility;
}

// Stable: equally flexible children keep their order. Insertion for a few, which needs no buffer.
void orderForSharing(ScratchList<Candidate, inlineChildren>& candidates) {
    if (candidates.size() > inlineChildren) {
        std::stable_sort(candidates.begin(), candidates.end(), goesBefore);
        return;
    }
    for (std::size_t next = 1; next < candidates.size(); ++next) {
        const Candidate moving = candidates[next];
        std::size_t at = next;
        for (; at > 0 && goesBefore(moving, candidates[at - 1]); --at) candidates[at] = candidates[at - 1];
        candidates[at] = moving;
    }
}

void distribute(const StackSpec& spec, const LayoutSubviews& children, ProposedSize proposal, SizedList& sized) {
    const Axis axis = spec.axis;
    const auto offeredAlong = proposal.along(axis);
    const auto offeredAcross = proposal.across(axis);
    if (!offeredAlong) {
        for (std::size_t index = 0; index < children.size(); ++index) {
            sized[index].proposal = proposing(axis, std::nullopt, offeredAcross);
            sized[index].size = children[index].sizeThatFits(sized[index].proposal);
        }
        return;
    }
    ScratchList<Candidate, inlineChildren> order(children.size(), ScratchList<Candidate, inlineChildren>::Unset{});
    for (std::size_t index = 0; index < children.size(); ++index) {
        const LayoutSubview& child = children[index];
        const bool plainSpacer = child.depth() == 0 && child.stackAxis() == axis;
        if (const Spacer* spacer = plainSpacer ? child.node().as<Spacer>() : nullptr) {
            // Along its stack its least length is its minimum and it grows without end, as measuring it says.
            const double minimum = std::max(0.0, spacer->minLength.value_or(defaultStackSpacing));
            order[index] = {index, child.priority(), minimum, infinity, true};
            continue;
        }
        if (const Size* known = LayoutEngine::knownSize(child)) {
            // Its least and largest lengths are the one it has: measured once, for its share.
            const double length = along(axis, *known);
            order[index] = {index, child.priority(), length, std::isinf(length) ? infinity : 0.0, child.isSpacer()};
            continue;
        }
        const double minimum = along(axis, child.sizeThatFits(proposing(axis, 0.0, offeredAcross)));
        const double maximum = along(axis, child.sizeThatFits(proposing(axis, infinity, offeredAcross)));
        // A child without end even at its least is the most flexible, offered what the others leave;
        // the difference of its lengths is no number and would leave the order of sharing none.
        const double flexibility = std::isinf(minimum) ? infinity : maximum - minimum;
        order[index] = {index, child.priority(), minimum, flexibility, child.isSpacer()};
    }
    orderForSharing(order);
    double remaining = std::max(0.0, *offeredAlong - totalSpacing(spec, children));
    for (std::size_t start = 0; start < order.size();) {
        std::size_t end = start;
        while (end < order.size() && order[end].priority == order[start].priority) ++end;
        double reserved = 0;
        for (std::size_t later = end; later < order.size(); ++later) reserved += order[later].minimum;
        double forGroup = std::isinf(remaining) ? remaining : remaining - reserved;
        for (std::size_t position = start; position < end; ++position) {
            // A spacer more flexible than this child does not share with it: it keeps back only its
            // minimum, so a text beside a spacer gets its ideal width when that fits.
            double keptForSpacers = 0;
            std::size_t sharing = 0;
            for (std::size_t later = position; later < end; ++later) {
                if (later != position && order[later].spacer && order[later].flexibility > order[position].flexibility) {
                    keptForSpacers += order[later].minimum;
                } else {
                    ++sharing;
                }
            }
            const double share = std::max(0.0, forGroup - keptForSpacers) / static_cast<double>(sharing);
            auto& entry = sized[order[position].index];
            entry.proposal = proposing(axis, share, offeredAcross);
            entry.size = children[order[position].index].sizeThatFits(entry.proposal);
            const double taken = along(axis, entry.size);
            if (!std::isinf(forGroup)) forGroup -= taken;
            if (!std::isinf(remaining)) remaining -= taken;
        }
        start = end;
    }
}

} // namespace

void forgetStackArrangements() { arrangements().forget(); }

Size stackSize(const StackSpec& spec, const LayoutSubviews& children, ProposedSize proposal) {
    if (children.empty()) return {};
    SizedList sized(children.size(), SizedList::Unset{});
    distribute(spec, children, proposal, sized);
    double length = totalSpacing(spec, children);
    double lead = 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        length += along(spec.axis, sized[index].size);
        sized[index].guide = guideOf(spec, children[index], sized[index].size);
        lead = std::max(lead, sized[index].guide);
    }
    if (spec.owner) arrangements().record(spec.owner, proposal, sized);
    double thickness = 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        // A child without end across makes the stack so: its guide, without end too, would leave
        // its offset no number and the stack as thin as its other children.
        const double childThickness = across(spec.axis, sized[index].size);
        if (std::isinf(childThickness)) {
            thickness = infinity;
            break;
        }
        thickness = std::max(thickness, lead - sized[index].guide + childThickness);
    }
    return spec.axis == Axis::horizontal ? Size{length, thickness} : Size{thickness, length};
}

void placeStack(const StackSpec& spec, const LayoutSubviews& children, Rect bounds, ProposedSize proposal) {
    if (children.empty()) return;
    SizedList sized(children.size(), SizedList::Unset{});
    const bool known = spec.owner && arrangements().find(spec.owner, proposal, sized);
    if (!known) distribute(spec, children, proposal, sized);
    const bool horizontal = spec.axis == Axis::horizontal;
    double lead = 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        Size& size = sized[index].size;
        const bool endless = std::isinf(size.width) || std::isinf(size.height);
        if (endless) {
            // A child without end has the length it was offered along, the stack's thickness across.
            const double offered = sized[index].proposal.along(spec.axis).value_or(infinity);
            const double alongRoom = std::isfinite(offered) ? offered : along(spec.axis, bounds.size);
            size = withinRoom(size, horizontal ? Size{alongRoom, bounds.size.height} : Size{bounds.size.width, alongRoom});
        }
        if (!known || endless) sized[index].guide = guideOf(spec, children[index], size);
        lead = std::max(lead, sized[index].guide);
    }
    double position = horizontal ? bounds.origin.x : bounds.origin.y;
    for (std::size_t index = 0; index < children.size(); ++index) {
        const Size size = sized[index].size;
        const double offset = lead - sized[index].guide;
        const Point origin = horizontal ? Point{position, bounds.origin.y + offset} : Point{bounds.origin.x + offset, position};
        children[index].place(Rect{origin, size}, sized[index].proposal);
        position += along(spec.axis, size);
        if (index + 1 < children.size()) position += spacingAfter(spec, children, index);
    }
}

std::optional<double> stackBaseline(const StackSpec& spec, const LayoutSubviews& children, Size size, bool first) {
    if (spec.axis != Axis::vertical || children.empty()) return std::nullopt;
    // Proposing its own size back gives the arrangement it was placed in.
    SizedList sized(children.size(), SizedList::Unset{});
    distribute(spec, children, ProposedSize{size.width, size.height}, sized);
    if (first) return children.front().dimension(alignment::firstTextBaseline, sized[0].size);
    double top = 0;
    for (std::size_t index = 0; index + 1 < children.size(); ++index) {
        top += sized[index].size.height + spacingAfter(spec, children, index);
    }
    return top + children.back().dimension(alignment::lastTextBaseline, sized[sized.size() - 1].size);
}

std::optional<double> stackGuideAlongAxis(const StackSpec& spec, const LayoutSubviews& children, Size size,
                                          const AlignmentDescriptor* guide) {
    if (!guide || guide->builtIn || children.empty()) return std::nullopt;
    SizedList sized(children.size(), SizedList::Unset{});
    distribute(spec, children, ProposedSize{size.width, size.height}, sized);
    double position = 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        const auto value = spec.axis == Axis::horizontal ? children[index].explicitValue(HorizontalAlignment(guide), sized[index].size)
                                                         : children[index].explicitValue(VerticalAlignment(guide), sized[index].size);
        if (value) return position + *value;
        position += along(spec.axis, sized[index].size);
        if (index + 1 < children.size()) position += spacingAfter(spec, children, index);
    }
    return std::nullopt;
}

} // namespace ui::detail

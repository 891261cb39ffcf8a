/*
 * Picks one of several candidate views by measuring them in order and shows only that one.
 * expand() emits every candidate as a content child; sizing and placing each gather those children
 * again into a pooled scratch list and ask choice() for an index. The choice is not stored, so it
 * follows from the proposal of each call, and only placing changes which candidate is shown.
 */
#include "ui/ViewThatFits.hpp"

#include <cmath>

#include "ui/Modifiers.hpp"
#include "ui/Node.hpp"
#include "ui/ScratchPool.hpp"

namespace ui {

namespace {

// Room for rounding in the sums that make up a size.
constexpr double tolerance = 1e-9;

bool within(double needed, const std::optional<double>& offered) {
    return !offered || !std::isfinite(*offered) || needed <= *offered + tolerance;
}

// The candidates, each one unit with all its modifiers, in a list that keeps its room.
void candidatesOf(const LayoutContent& content, LayoutSubviews& out) {
    for (const auto& child : content.node().children()) {
        if (child->role() == ChildRole::content) out.push_back(content.descendant(*child));
    }
}

} // namespace

std::size_t ViewThatFits::choice(ProposedSize proposal, const LayoutSubviews& shown) const {
    const bool horizontal = contains(axes, Axes::horizontal);
    const bool vertical = contains(axes, Axes::vertical);
    // Axes being tested are left open to get the ideal length; the others keep the proposal, so
    // text can still wrap to a fixed width while its height is tested.
    const ProposedSize ideal{horizontal ? std::nullopt : proposal.width, vertical ? std::nullopt : proposal.height};
    // The last candidate is never measured, as it is the fallback anyway. Offered a width of 200
    // on the horizontal axis, ideal widths of 320, 180 and 90 give index 1. Writing index + 1 also
    // keeps an empty list from wrapping below zero.
    for (std::size_t index = 0; index + 1 < shown.size(); ++index) {
        const Size needed = shown[index].sizeThatFits(ideal);
        if ((!horizontal || within(needed.width, proposal.width)) && (!vertical || within(needed.height, proposal.height))) {
            return index;
        }
    }
    return shown.empty() ? 0 : shown.size() - 1;
}

std::string ViewThatFits::attributes() const {
    return "axes: " + describe(axes) + ", " + std::to_string(candidates.size()) + " candidates";
}

void ViewThatFits::expand(detail::Expansion& expansion) const {
    // Each candidate's index is its slot, so each keeps an identity of its own.
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        expansion.add(detail::ChildSlot::position(index), ChildRole::content, candidates[index], expansion.environment());
        expansion.specs().back().shownByLayout = true;
    }
}

Size ViewThatFits::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    detail::Scratch<LayoutSubviews> candidates;
    candidatesOf(content, *candidates);
    const LayoutSubviews& shown = *candidates;
    if (shown.empty()) return {};
    // The winner is measured again with the real proposal, not the open one it was tested with.
    return shown[choice(proposal, shown)].sizeThatFits(proposal);
}

void ViewThatFits::placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const {
    detail::Scratch<LayoutSubviews> candidates;
    candidatesOf(content, *candidates);
    const LayoutSubviews& shown = *candidates;
    if (shown.empty()) return;
    const auto chosen = choice(proposal, shown);
    // What goes away disappears before what comes appears.
    for (std::size_t index = 0; index < shown.size(); ++index) {
        if (index != chosen) content.setShown(shown[index], false);
    }
    content.setShown(shown[chosen], true);
    placeAligned(shown[chosen], bounds, proposal, alignment::hCenter, alignment::vCenter);
}

} // namespace ui

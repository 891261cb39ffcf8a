#include "ui/ViewThatFits.hpp"

#include <cmath>

#include "ui/Modifiers.hpp"

namespace ui {

namespace {

// Room for rounding in the sums that make up an estimate.
constexpr double tolerance = 1e-9;

bool within(const std::optional<double>& needed, double offered) {
    return !needed || !std::isfinite(offered) || *needed <= offered + tolerance;
}

} // namespace

std::size_t ViewThatFits::choice(const EnvironmentValues& environment, Size offer) const {
    if (candidates.empty()) return 0;
    const bool horizontal = contains(axes, Axes::horizontal);
    const bool vertical = contains(axes, Axes::vertical);
    // Bounded along the axes that must fit, free along the others.
    const Size proposal{horizontal ? offer.width : infinity, vertical ? offer.height : infinity};
    for (std::size_t index = 0; index + 1 < candidates.size(); ++index) {
        const auto needed = ui::idealSize(candidates[index], environment, proposal);
        if ((!horizontal || within(needed.width, offer.width)) && (!vertical || within(needed.height, offer.height))) {
            return index;
        }
    }
    return candidates.size() - 1;
}

std::string ViewThatFits::attributes() const {
    return "axes: " + describe(axes) + ", " + std::to_string(candidates.size()) + " candidates";
}

void ViewThatFits::expand(detail::Expansion& expansion) const {
    if (candidates.empty()) return;
    const auto index = choice(expansion.environment(), expansion.offer());
    // The candidate's index is its slot, so each candidate keeps an identity of its own.
    expansion.add(std::to_string(index), "content", candidates[index], expansion.environment(), expansion.offer());
}

IdealSize ViewThatFits::idealSize(const EnvironmentValues& environment, Size proposal) const {
    if (candidates.empty()) return {0.0, 0.0};
    return ui::idealSize(candidates[choice(environment, proposal)], environment, proposal);
}

} // namespace ui

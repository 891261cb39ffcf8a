#pragma once
// The first of several candidates that fits the size its ancestors offer, along the given axes:
//
//   ui::ViewThatFits(ui::Axes::horizontal, {ui::Text(title).lineLimit(1), ui::Text(shortTitle)})
//
// A candidate fits when its ideal size (IdealSize.hpp), proposed the offer along those axes and
// left free along the others, is within the offer along those axes. An axis offered without
// bound, and one along which the candidate's need is unknown, never rules it out. When none fits
// the last shows. Each candidate has an identity of its own, so their state never mixes.

#include <cstddef>
#include <string>
#include <vector>

#include "ui/View.hpp"

namespace ui {

struct ViewThatFits : Modifiable<ViewThatFits> {
    static constexpr std::string_view name = "ViewThatFits";
    Axes axes = Axes::both;
    std::vector<View> candidates = {};

    ViewThatFits(std::vector<View> choices) : candidates(std::move(choices)) {} // NOLINT
    ViewThatFits(Axes fitAxes, std::vector<View> choices) : axes(fitAxes), candidates(std::move(choices)) {}

    // The index of the candidate shown for `offer`; 0 when there are none.
    std::size_t choice(const EnvironmentValues& environment, Size offer) const;

    std::string attributes() const;
    void expand(detail::Expansion& expansion) const;
    IdealSize idealSize(const EnvironmentValues& environment, Size proposal) const;
};

} // namespace ui

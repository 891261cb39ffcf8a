#pragma once
// The first of several candidates that fits the size its container proposes, along the given axes:
//
//   ui::ViewThatFits(ui::Axes::horizontal, {ui::Text(title).lineLimit(1), ui::Text(shortTitle)})
//
// A candidate fits when its ideal size along those axes (the proposal kept along the others) is
// within the proposal; an axis proposed without bound never rules it out. When none fits the
// last shows. Every candidate stays resolved with an identity and state of its own; the ones not
// shown are not placed, and the inspector and assistive technologies do not meet them.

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

    std::string attributes() const;
    void expand(detail::Expansion& expansion) const;
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const;

private:
    std::size_t choice(ProposedSize proposal, const LayoutSubviews& shown) const;
};

} // namespace ui

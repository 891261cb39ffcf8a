#pragma once
// What a view needs to show all of its content within a proposed size, along each axis; none
// where the runtime cannot tell. A proposal bounds an axis with a length, or leaves it free with
// ui::infinity. ViewThatFits compares it with the size on offer.
//
// There is no layout engine yet, so this is an estimate; measurement (with text shaping)
// replaces it when layout lands, behind the same function. Until then:
//   - a fixed frame needs exactly its width and height; a flexible frame its ideal length, else
//     its content's, within its bounds; a padding adds its insets to what its content needs;
//   - a text advances `estimate::averageAdvance` ems per character (code point), on lines of
//     `estimate::lineHeight` ems, at the point size of its font (the environment's, body text
//     when none; a text style scales with the text size). Bounded in width, it wraps into as
//     many lines as that width needs, ignoring word boundaries; when its line limit allows
//     fewer, it needs the width that holds it within the limit, so a text that would be cut
//     short needs more than it was proposed;
//   - stacks add up their children along their axis (`estimate::defaultStackSpacing` apart
//     where they set no spacing) and take the largest across it; each child is measured against
//     the whole proposal;
//   - a conditional view needs what its branch needs, a view that fits what its chosen
//     candidate needs, an empty view nothing;
//   - everything else (composites, modifiers with a body, images, shapes, colours, controls)
//     needs none: it is taken to fit whatever is offered.

#include <optional>

#include "ui/Geometry.hpp"

namespace ui {

class View;
class EnvironmentValues;

struct IdealSize {
    std::optional<double> width = {};
    std::optional<double> height = {};
    friend bool operator==(const IdealSize&, const IdealSize&) = default;
};

namespace estimate {
inline constexpr double averageAdvance = 0.55;
inline constexpr double lineHeight = 1.2;
inline constexpr double defaultStackSpacing = 8;
} // namespace estimate

// The view with its modifiers: each modifier narrows the proposal and writes the environment for
// what is inside it, then adds what it needs to what its content needs.
IdealSize idealSize(const View& view, const EnvironmentValues& environment, Size proposal);

} // namespace ui

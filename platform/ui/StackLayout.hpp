#pragma once
// The stack algorithm shared by the stacks and the views laid out as one (sections):
//   - between two children the stack's spacing, else 8, and 0 next to a Spacer (whose own
//     minimum length, 8 unless given, makes the gap);
//   - the length offered along the axis, less the spacing, goes to the children in order of
//     layout priority (highest first; each priority keeps the minimum lengths of the lower ones
//     back), and within a priority in order of flexibility (the difference between a child's
//     largest and smallest length), least flexible first, each taking an equal share of what is
//     left; a Spacer more flexible than the child being offered keeps back only its minimum
//     rather than a share, so texts and fixed frames get what they need before spacers take the
//     rest;
//   - across the axis the children line up on the stack's alignment guide.

#include <optional>

#include "ui/Layout.hpp"

namespace ui {
class Node;
}

namespace ui::detail {

inline constexpr double defaultStackSpacing = 8;

struct StackSpec {
    Axis axis = Axis::vertical;
    const AlignmentDescriptor* crossGuide = nullptr;
    std::optional<double> spacing = {};
    // The view laid out as a stack: what it measured for a proposal in this layout pass places it
    // for that proposal without sharing the length out again. None keeps nothing.
    const Node* owner = nullptr;
};

// What stacks measured no longer holds: at the start of each layout pass, and whenever layout
// resolves views or shows others.
void forgetStackArrangements();

Size stackSize(const StackSpec& spec, const LayoutSubviews& children, ProposedSize proposal);
void placeStack(const StackSpec& spec, const LayoutSubviews& children, Rect bounds, ProposedSize proposal);
// A vertical stack of `size` has the baselines of its outer children where they stand in it: the
// first baseline of its first child, the last baseline of its last. None for a horizontal stack.
std::optional<double> stackBaseline(const StackSpec& spec, const LayoutSubviews& children, Size size, bool first);
// A stack of `size` has a custom guide along its axis where its first child that sets the guide
// explicitly has it, so that views in different stacks line up on it (a caption's marker under a
// knob). None when no child sets it, or for a built-in guide.
std::optional<double> stackGuideAlongAxis(const StackSpec& spec, const LayoutSubviews& children, Size size,
                                          const AlignmentDescriptor* guide);

} // namespace ui::detail

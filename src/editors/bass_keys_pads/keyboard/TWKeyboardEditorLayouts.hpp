#pragma once
// The page layouts of the keyboard-like players (acoustic piano, pad player, chord stabs). They hold
// no state: each calls its builders once, when made, and places the views with fixed spacings and
// frames.

#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

using TWKeyboardLayoutBuilder = std::function<ui::View()>;

// A header row, a divider, then a column of at most 394 by 201 points holding the hand slider above
// the menus; the column gets height before the header.
struct TWKeyboardMainEditorLayout {
    TWKeyboardMainEditorLayout(const TWKeyboardLayoutBuilder& top, const TWKeyboardLayoutBuilder& middle,
                               const TWKeyboardLayoutBuilder& bottom);
    ui::View top, middle, bottom;
    ui::View body(ui::Context& ctx) const;
};

// The two hand icons, 48 points in from either side, then the variation picker; all lined up on
// the variation icons' centre.
struct TWKeyboardVariationRowLayout {
    TWKeyboardVariationRowLayout(const TWKeyboardLayoutBuilder& leftHand, const TWKeyboardLayoutBuilder& rightHand,
                                 const TWKeyboardLayoutBuilder& variationPicker, bool includeTrailingSpacer);
    ui::View leftHand, rightHand, variationPicker;
    bool includeTrailingSpacer = false;
    ui::View body(ui::Context& ctx) const;
};

// Two titled columns of two menus each, a divider between them whose top lies 2 points below the
// titles' top edge.
struct TWKeyboardTwoColumnMenusLayout {
    TWKeyboardTwoColumnMenusLayout(const TWKeyboardLayoutBuilder& leftTitle, const TWKeyboardLayoutBuilder& rightTitle,
                                   const TWKeyboardLayoutBuilder& leftTop, const TWKeyboardLayoutBuilder& leftBottom,
                                   const TWKeyboardLayoutBuilder& rightTop, const TWKeyboardLayoutBuilder& rightBottom);
    ui::View leftTitle, rightTitle, leftTop, leftBottom, rightTop, rightBottom;
    ui::View body(ui::Context& ctx) const;
};

// As the two-column layout with one content view per column and a divider of the given height.
struct TWKeyboardMainEditorMenusLayout {
    TWKeyboardMainEditorMenusLayout(const TWKeyboardLayoutBuilder& leftTitle, const TWKeyboardLayoutBuilder& rightTitle,
                                    const TWKeyboardLayoutBuilder& leftContent, const TWKeyboardLayoutBuilder& rightContent,
                                    double dividerHeight);
    // The menus over a divider 43 points high, with one more view below them.
    static ui::View make(const TWKeyboardLayoutBuilder& leftTitle, const TWKeyboardLayoutBuilder& rightTitle,
                         const TWKeyboardLayoutBuilder& leftContent, const TWKeyboardLayoutBuilder& rightContent,
                         const TWKeyboardLayoutBuilder& below);
    ui::View leftTitle, rightTitle, leftContent, rightContent;
    double dividerHeight = 0;
    ui::View body(ui::Context& ctx) const;
};

// One control over another, centred, with the lower one's label above it; breathing room above and
// below that gives way first when the page is short.
struct TWKeyboardDetailsEditorLayout {
    TWKeyboardDetailsEditorLayout(const TWKeyboardLayoutBuilder& top, const TWKeyboardLayoutBuilder& bottom);
    ui::View top, bottom;
    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI

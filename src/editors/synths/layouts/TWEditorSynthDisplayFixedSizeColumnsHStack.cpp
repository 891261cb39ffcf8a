/*
 * Lays out two or three equal columns in a row with flexible gaps between them. The constructors
 * run the builders and keep the finished views; the body only arranges what they stored, so a new
 * layout pass calls no builder. The stored centre view alone decides between the two forms: when
 * it is empty, the row has two columns and one gap. The shorter constructors delegate to the
 * longer ones with a vertically centred alignment.
 */
#include "editors/synths/layouts/TWEditorSynthDisplayFixedSizeColumnsHStack.hpp"

#include "controls/layout/TWPaddingModifiers.hpp"
#include "controls/layout/TWViewBuilders.hpp"

namespace ZRTonewrightUI {

namespace {

// With the gaps below, two columns take at most 90 + 44 + 90 = 224, and three at most 270 + 88 =
// 358, before the outer padding.
constexpr double columnWidth = 90;
constexpr double maxGap = 44;

// The order matters: the content first settles at its own size, then gets a slot of 90, so a wide
// control does not widen its column.
ui::View column(const ui::View& content) { return content.fixedSize().frame(columnWidth, std::nullopt); }

ui::View gap() { return ui::View(ui::Spacer()).frame(ui::FlexibleFrame{.maxWidth = maxGap}); }

} // namespace

TWEditorSynthDisplayFixedSizeColumnsHStack::TWEditorSynthDisplayFixedSizeColumnsHStack(ui::VerticalAlignment rowAlignment,
                                                                                       const std::function<ui::View()>& makeLeft,
                                                                                       const std::function<ui::View()>& makeRight)
    : left(built(makeLeft)), center(std::nullopt), right(built(makeRight)), alignment(rowAlignment) {}

TWEditorSynthDisplayFixedSizeColumnsHStack::TWEditorSynthDisplayFixedSizeColumnsHStack(const std::function<ui::View()>& makeLeft,
                                                                                       const std::function<ui::View()>& makeRight)
    : TWEditorSynthDisplayFixedSizeColumnsHStack(ui::alignment::vCenter, makeLeft, makeRight) {}

TWEditorSynthDisplayFixedSizeColumnsHStack::TWEditorSynthDisplayFixedSizeColumnsHStack(ui::VerticalAlignment rowAlignment,
                                                                                       const std::function<ui::View()>& makeLeft,
                                                                                       const std::function<ui::View()>& makeCenter,
                                                                                       const std::function<ui::View()>& makeRight)
    : left(built(makeLeft)), center(built(makeCenter)), right(built(makeRight)), alignment(rowAlignment) {}

TWEditorSynthDisplayFixedSizeColumnsHStack::TWEditorSynthDisplayFixedSizeColumnsHStack(const std::function<ui::View()>& makeLeft,
                                                                                       const std::function<ui::View()>& makeCenter,
                                                                                       const std::function<ui::View()>& makeRight)
    : TWEditorSynthDisplayFixedSizeColumnsHStack(ui::alignment::vCenter, makeLeft, makeCenter, makeRight) {}

ui::View TWEditorSynthDisplayFixedSizeColumnsHStack::body(ui::Context&) const {
    std::vector<ui::View> items{column(left), gap()};
    // Adding the centre together with a second gap keeps columns and gaps alternating. The stack's
    // own spacing is 0, so these gaps are the only distance between columns.
    if (center) {
        items.push_back(column(*center));
        items.push_back(gap());
    }
    items.push_back(column(right));
    return defaultSynthEditorHorizontalPadding(ui::HStack(alignment, 0, std::move(items)));
}

} // namespace ZRTonewrightUI

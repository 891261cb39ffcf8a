/*
 * Turns each presentation of a host into display-list items, in the order the host lists them, so
 * a later one covers an earlier one. The kind of presentation picks the outline, and drawPanel
 * then emits the parts common to them all: shadow and fill, clipped content, edge. A popover first
 * works out which side faces its anchor and cuts an arrow there. A menu adds its checkmarks and
 * chevrons after the panel, placing them by the frames its content nodes already have, so layout
 * must have run before.
 */
#include "render/PresentationDrawing.hpp"

#include <algorithm>
#include <vector>

#include "render/Chrome.hpp"
#include "render/TreeDrawing.hpp"
#include "ui/Controls.hpp"
#include "ui/Modifiers.hpp"

namespace render {
namespace {

enum class Side : std::uint8_t { top, bottom, left, right };

// The centre is a coordinate in the panel's own space, not an offset from a corner: an x for top
// and bottom, a y for left and right.
struct Arrow {
    Side side;
    double centre; // along the side
};

double right(ui::Rect box) { return box.origin.x + box.size.width; }
double bottom(ui::Rect box) { return box.origin.y + box.size.height; }

// Layout leaves the arrow's length between the panel and its anchor; half a point of rounding
// either way still counts as facing it.
std::optional<Arrow> arrowToward(ui::Rect panel, ui::Rect anchor, double radius) {
    constexpr double slack = 0.5;
    std::optional<Side> side;
    // The first match wins, so above and below go before left and right: a panel both below and to
    // the right of its anchor gets its arrow on top. With no match the two overlap, and there is
    // no arrow.
    if (panel.origin.y >= bottom(anchor) - slack) side = Side::top;
    else if (bottom(panel) <= anchor.origin.y + slack) side = Side::bottom;
    else if (panel.origin.x >= right(anchor) - slack) side = Side::left;
    else if (right(panel) <= anchor.origin.x + slack) side = Side::right;
    if (!side) return std::nullopt;
    const bool across = side == Side::top || side == Side::bottom;
    const double start = across ? panel.origin.x : panel.origin.y;
    const double end = across ? right(panel) : bottom(panel);
    // The arrow's centre stays half its width clear of each corner's curve. A popover from x 100
    // to 300 with radius 10 and arrow width 20 allows 120 to 280, so an anchor centred at 50 puts
    // the arrow at 120.
    const double lowest = start + radius + popoverArrowWidth / 2, highest = end - radius - popoverArrowWidth / 2;
    // Sides shorter than 40 points, at that radius and width, have no room. The test must also
    // come before std::clamp, which is undefined when its lower bound exceeds the upper.
    if (lowest > highest) return std::nullopt;
    const double aim = across ? anchor.origin.x + anchor.size.width / 2 : anchor.origin.y + anchor.size.height / 2;
    return Arrow{*side, std::clamp(aim, lowest, highest)};
}

// Clockwise from the top-left corner; the arrow is cut into the side it sits on.
ui::Path panelWithArrow(ui::Rect panel, double radius, const Arrow& arrow) {
    // The y axis points down, so -90 degrees is the top of a corner's circle and 90 its bottom.
    // Each arc ends where the next side begins, and the path joins them with straight lines.
    const double left = panel.origin.x, top = panel.origin.y, r = right(panel), b = bottom(panel);
    const double half = popoverArrowWidth / 2, length = ui::popoverArrowLength;
    const auto corner = [](double degrees) { return ui::Angle::degrees(degrees); };
    ui::Path path;
    // Lines, not addLines: that would begin a second subpath and close the first across the panel.
    const auto addLines = [&path](std::initializer_list<ui::Point> points) {
        for (const auto& point : points) path.addLine(point);
    };
    path.move({left + radius, top});
    if (arrow.side == Side::top) addLines({{arrow.centre - half, top}, {arrow.centre, top - length}, {arrow.centre + half, top}});
    path.addArc({r - radius, top + radius}, radius, corner(-90), corner(0), true);
    if (arrow.side == Side::right) addLines({{r, arrow.centre - half}, {r + length, arrow.centre}, {r, arrow.centre + half}});
    path.addArc({r - radius, b - radius}, radius, corner(0), corner(90), true);
    // Points follow the direction of travel: the bottom runs right to left, so the arrow's right
    // foot comes first here, as its lower foot does on the left side. The other order would make
    // the outline cross itself.
    if (arrow.side == Side::bottom) addLines({{arrow.centre + half, b}, {arrow.centre, b + length}, {arrow.centre - half, b}});
    path.addArc({left + radius, b - radius}, radius, corner(90), corner(180), true);
    if (arrow.side == Side::left) addLines({{left, arrow.centre + half}, {left - length, arrow.centre}, {left, arrow.centre - half}});
    path.addArc({left + radius, top + radius}, radius, corner(180), corner(270), true);
    path.closeSubpath();
    return path;
}

// Shadow and fill beneath the content, the edge above it, the content clipped to the panel.
void drawPanel(DisplayListBuilder& builder, const Outline& outline, ui::Rect panel, double radius, const ui::Node& content,
               const ImageCatalog& images, std::optional<std::pair<double, double>> dividerSpan = std::nullopt) {
    builder.fill(outline, ui::Paint(chrome::panel()).dropShadow(chrome::panelShadow(), chrome::panelShadowRadius, 0, chrome::panelShadowOffset));
    // The clip is the plain rounded frame even when the outline has an arrow, so content never
    // runs into the arrow.
    builder.pushClip(Outline::roundedRectangle(panel, {radius, radius}));
    appendTree(builder, content, images, dividerSpan);
    builder.pop();
    // Stroked after the pop, so the clip does not cut the edge and the content does not cover it.
    builder.stroke(outline, chrome::panelEdge(), ui::StrokeStyle{1});
}

// The entries of a menu that show a checkmark: rows holding their picker's selection (the menu's
// own picker, or one listed inside the menu) and toggles that are on.
void collectChosen(const ui::Node& node, const ui::Picker* picker, std::vector<const ui::Node*>& chosen) {
    if (!node.isShown()) return;
    // A tagged row under a picker is judged by its tag alone, even if it is a toggle, and nothing
    // inside it is searched. Without a picker the tag is ignored and the search goes on.
    if (const auto* tag = node.modifier<ui::Tag>(); tag && picker) {
        if (tag->value == picker->selection()) chosen.push_back(&node);
        return;
    }
    if (const auto* toggle = node.as<ui::Toggle>()) {
        if (toggle->isOn.get()) chosen.push_back(&node);
        return;
    }
    // The pointer is this call's own copy, so an inner picker governs its descendants while its
    // siblings keep the outer one.
    if (const auto* inner = node.as<ui::Picker>()) picker = inner;
    for (const auto& child : node.children()) collectChosen(*child, picker, chosen);
}

// The entries that open a menu of their own.
void collectSubmenus(const ui::Node& node, std::vector<const ui::Node*>& found) {
    if (!node.isShown()) return;
    // The search stops at a menu: what lies deeper belongs to that menu's own panel and gets no
    // chevron here.
    if (node.as<ui::Menu>()) return found.push_back(&node);
    for (const auto& child : node.children()) collectSubmenus(*child, found);
}

// Needs both content and anchor to be set, which appendPresentation checks. The marks follow
// drawPanel, so they lie above the content and outside its clip.
void drawMenu(DisplayListBuilder& builder, const ui::Presentation& presentation, const ImageCatalog& images) {
    const ui::Rect panel = presentation.frame;
    const Outline outline = Outline::roundedRectangle(panel, {menuCornerRadius, menuCornerRadius});
    // Separators stop short of the rounded corners.
    const std::pair<double, double> span{panel.origin.x + menuCornerRadius, right(panel) - menuCornerRadius};
    drawPanel(builder, outline, panel, menuCornerRadius, *presentation.content, images, span);

    std::vector<const ui::Node*> chosen;
    collectChosen(*presentation.content, presentation.anchor->as<ui::Picker>(), chosen);
    const auto checkmark = SystemSymbols::standard().symbol("checkmark");
    for (const ui::Node* entry : chosen) {
        const ui::Rect row = entry->frame();
        // Centred in the leading inset and on the row: a row at y 40 that is 22 high puts the
        // 12-point mark at y 45.
        const ui::Rect mark{{panel.origin.x + (ui::menuInsets.leading - menuCheckmarkSize) / 2,
                             row.origin.y + (row.size.height - menuCheckmarkSize) / 2},
                            {menuCheckmarkSize, menuCheckmarkSize}};
        builder.image(mark, checkmark, true, foregroundColor(*entry));
    }
    // A chevron in the trailing margin points to where a nested menu opens.
    std::vector<const ui::Node*> submenus;
    collectSubmenus(*presentation.content, submenus);
    for (const ui::Node* entry : submenus) {
        // The centre of the trailing inset and of the row. With a chevron size of 8 the stroke
        // runs from (x - 2, y - 4) to its tip at (x + 2, y) and back to (x - 2, y + 4).
        const double x = right(panel) - ui::menuInsets.trailing / 2, y = entry->frame().origin.y + entry->frame().size.height / 2;
        ui::Path chevron;
        chevron.addLines({{x - menuChevronSize / 4, y - menuChevronSize / 2}, {x + menuChevronSize / 4, y}, {x - menuChevronSize / 4, y + menuChevronSize / 2}});
        builder.stroke(Outline::of(std::move(chevron)), foregroundColor(*entry),
                       ui::StrokeStyle{.lineWidth = 1.5, .lineCap = ui::LineCap::round, .lineJoin = ui::LineJoin::round});
    }
}

} // namespace

Outline popoverOutline(ui::Rect panel, ui::Rect anchor) {
    const auto arrow = arrowToward(panel, anchor, popoverCornerRadius);
    if (!arrow) return Outline::roundedRectangle(panel, {popoverCornerRadius, popoverCornerRadius});
    return Outline::of(panelWithArrow(panel, popoverCornerRadius, *arrow));
}

void appendPresentation(DisplayListBuilder& builder, const ui::Presentation& presentation, ui::Size window, const ImageCatalog& images) {
    if (!presentation.content) return;
    const ui::Rect panel = presentation.frame;
    switch (presentation.kind) {
    case ui::PresentationKind::popover:
        return drawPanel(builder, popoverOutline(panel, presentation.anchorFrame), panel, popoverCornerRadius, *presentation.content, images);
    case ui::PresentationKind::menu:
        // A menu's anchor tells which picker's selection to check, and drawMenu dereferences it,
        // so a menu without one is not drawn.
        if (!presentation.anchor) return;
        return drawMenu(builder, presentation, images);
    case ui::PresentationKind::sheet:
    case ui::PresentationKind::alert:
        // The dimming goes in before the panel and spans the window from its origin, so it also
        // darkens presentations appended earlier, and stacked modals darken what is behind them
        // further.
        builder.fill(Outline::rectangle({{0, 0}, window}), chrome::dimming());
        return drawPanel(builder, Outline::roundedRectangle(panel, {modalCornerRadius, modalCornerRadius}), panel, modalCornerRadius,
                         *presentation.content, images);
    }
}

void appendPresentations(DisplayListBuilder& builder, const ui::ViewHost& host, const ImageCatalog& images) {
    for (const auto& presentation : host.presentations()) appendPresentation(builder, presentation, host.windowSize(), images);
}

} // namespace render

// Layout of the containers: scroll views, geometry readers, canvases, grids and custom layouts.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "ui/Canvas.hpp"
#include "ui/Containers.hpp"
#include "ui/CustomLayout.hpp"
#include "ui/Grid.hpp"
#include "ui/LayoutEngine.hpp"
#include "ui/Modifiers.hpp"
#include "ui/RoomForEndless.hpp"
#include "ui/ScratchPool.hpp"

namespace ui {

namespace {

// Length a geometry reader or canvas takes along an axis for which the proposal gives none.
constexpr double idealFillLength = 10;
// Gap between columns and between rows when the grid names none; an explicit 0 stays 0.
constexpr double defaultGridSpacing = 8;

} // namespace

// ---- Scroll views

namespace {
// A scrolling axis is left unspecified, so the content answers with its own length there, while
// the other axis keeps what was offered: a vertical scroll view offered 300 by 500 proposes 300 by
// nothing. Measuring and placing both use this.
ProposedSize scrolledProposal(Axes axes, ProposedSize proposal) {
    return {contains(axes, Axes::horizontal) ? std::nullopt : proposal.width,
            contains(axes, Axes::vertical) ? std::nullopt : proposal.height};
}
} // namespace

Size ScrollView::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    // With both lengths given the content cannot change the answer, so it is not measured.
    if (proposal.width && proposal.height) return {*proposal.width, *proposal.height};
    return proposal.replacingUnspecified(detail::layeredSize(scrolledProposal(axes, proposal), content));
}

void ScrollView::placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const {
    const auto inner = scrolledProposal(axes, proposal);
    // The wanted offset is only read here. Its clamped form is not written back, so an offset too
    // large for the present content stays in the state and counts again if the content grows.
    const Point wanted = content.node().stateBox<Point>(contentOffsetState, Point{})->value;
    for (const auto& scrolled : content.subviews()) {
        const Size size = detail::withinRoom(scrolled.sizeThatFits(inner), bounds.size);
        const bool horizontal = contains(axes, Axes::horizontal);
        const bool vertical = contains(axes, Axes::vertical);
        // Never scrolled past the content's ends; an offset that is no number is none.
        auto within = [](double offset, double overhang) {
            // The inner max keeps the upper limit from falling below 0, as std::clamp requires;
            // content shorter than the view then stays at 0. For content 800 long in a view of
            // 500, a wanted 400 becomes 300 and -20 becomes 0. The finite test comes first because
            // NaN would pass through the clamp.
            return std::isfinite(offset) ? std::clamp(offset, 0.0, std::max(0.0, overhang)) : 0.0;
        };
        const double dx = horizontal ? within(wanted.x, size.width - bounds.size.width) : 0;
        const double dy = vertical ? within(wanted.y, size.height - bounds.size.height) : 0;
        // A scrolling axis starts at the view's edge, moved back by the offset; the other axis is
        // centred, so content 200 wide in a view of 300 starts 50 in.
        const double x = horizontal ? bounds.origin.x - dx : bounds.origin.x + (bounds.size.width - size.width) / 2;
        const double y = vertical ? bounds.origin.y - dy : bounds.origin.y + (bounds.size.height - size.height) / 2;
        scrolled.place(Rect{{x, y}, size}, inner);
    }
}

// ---- Geometry readers and canvases

Size GeometryReader::sizeThatFits(ProposedSize proposal, const LayoutContent&) const {
    // The content is not asked, because it is resolved only in placeContent, once the size is
    // known.
    return proposal.replacingUnspecified({idealFillLength, idealFillLength});
}

void GeometryReader::placeContent(Rect bounds, ProposedSize, const LayoutContent& content) const {
    // Must come before subviews() is read, since the children depend on the size they are resolved
    // for.
    content.resolveFor(bounds.size);
    for (const auto& child : content.subviews()) {
        // Each child starts at the reader's origin, not centred, and several children lie over one
        // another.
        child.place(Rect{bounds.origin, detail::withinRoom(child.sizeThatFits(ProposedSize(bounds.size)), bounds.size)}, ProposedSize(bounds.size));
    }
}

Size Canvas::sizeThatFits(ProposedSize proposal, const LayoutContent&) const {
    return proposal.replacingUnspecified({idealFillLength, idealFillLength});
}

// There are no subviews to place; resolving for the final size is what makes the canvas draw.
void Canvas::placeContent(Rect bounds, ProposedSize, const LayoutContent& content) const { content.resolveFor(bounds.size); }

// ---- Custom layouts

void CustomLayout::expand(detail::Expansion& expansion) const {
    for (const auto& child : children) expansion.child(child);
}

Size CustomLayout::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    // Without a layout the size is zero, and placeContent leaves the children unplaced.
    return layout ? layout->sizeThatFits(proposal, content.subviews()) : Size{};
}

void CustomLayout::placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const {
    if (layout) layout->placeSubviews(bounds, proposal, content.subviews());
}

// ---- Grids

namespace {

struct Cell {
    LayoutSubview view;
    std::size_t row;
    std::size_t column;
    // At least 1 for a cell of a GridRow. A row that spans the grid has 0 here until planGrid
    // knows the number of columns.
    std::size_t span;
    // When false, the cell neither widens its columns nor is offered their width while heights are
    // measured; it is still placed in the full area of its columns.
    bool sizesWidth;
    bool sizesHeight;
};

struct GridPlan {
    std::vector<Cell> cells;
    std::vector<double> widths;
    std::vector<double> heights;
    // One entry a row; an empty one falls back to the grid's own vertical alignment.
    std::vector<std::optional<VerticalAlignment>> rowAlignments;
    std::vector<std::optional<HorizontalAlignment>> columnAlignments;
    double horizontalSpacing = defaultGridSpacing;
    double verticalSpacing = defaultGridSpacing;
    // Scratch of planning: the rows that span every column, and what growRows works with.
    std::vector<std::size_t> fullRows;
    std::vector<double> most;
    std::vector<double> least;
    std::vector<std::size_t> growing;
    std::vector<double> breaks;

    // Empty, keeping the lists' room for the next plan.
    void clear() {
        // planGrid and growRows append to several of these lists without emptying them, so a plan
        // used again must be cleared first.
        cells.clear();
        widths.clear();
        heights.clear();
        rowAlignments.clear();
        columnAlignments.clear();
        horizontalSpacing = verticalSpacing = defaultGridSpacing;
        fullRows.clear();
        most.clear();
        least.clear();
        growing.clear();
        breaks.clear();
    }

    // Counts the gaps inside the span but not those around it: with widths 40 and 60 and a spacing
    // of 8, both columns together are 108 wide.
    double spanWidth(std::size_t column, std::size_t span) const {
        double width = 0;
        for (std::size_t index = column; index < column + span && index < widths.size(); ++index) width += widths[index];
        return width + horizontalSpacing * static_cast<double>(span > 0 ? span - 1 : 0);
    }
    // The gap before the column is added here, so after columns of 40 and 60 with a spacing of 8
    // the third starts at 116.
    double columnX(std::size_t column) const { return column == 0 ? 0 : spanWidth(0, column) + horizontalSpacing; }
    double rowY(std::size_t row) const {
        double y = 0;
        for (std::size_t index = 0; index < row; ++index) y += heights[index] + verticalSpacing;
        return y;
    }
    Size size() const {
        double height = 0;
        for (double length : heights) height += length;
        // The test also keeps size() - 1 from wrapping round when there are no rows.
        if (heights.size() > 1) height += verticalSpacing * static_cast<double>(heights.size() - 1);
        return {widths.empty() ? 0 : spanWidth(0, widths.size()), height};
    }
};

// A cell's grid modifiers may sit on the composite views around the primitive the row lays out.
template <class R>
const R* cellModifier(const Node& cell, const Node& row) {
    // Walks outward from the cell and stops short of the row, so the innermost modifier wins and
    // one on the row itself is not taken for a cell's.
    for (const Node* node = &cell; node && node != &row; node = node->parent()) {
        if (const R* record = node->modifier<R>()) return record;
    }
    return nullptr;
}

// Height beyond what the rows need goes to the rows that can grow (a cell offered the grid's whole
// height takes more than it needs), as a stack shares it: they come out equally tall where they
// can, none shorter than it needs nor taller than its tallest cell takes.
void growRows(GridPlan& plan, double height) {
    const double extra = height - plan.size().height;
    // Written as a negation so that NaN returns too.
    if (!(extra > 0)) return;
    auto& most = plan.most;
    // Starting from the needed heights keeps each row's most from falling below its least, which
    // the clamps below rely on.
    most.assign(plan.heights.begin(), plan.heights.end());
    for (const auto& cell : plan.cells) {
        if (!cell.sizesHeight) continue;
        const double width = plan.spanWidth(cell.column, cell.span);
        const ProposedSize proposal{cell.sizesWidth ? std::optional<double>(width) : std::nullopt, height};
        // Capped at the grid's height, so a cell that would take endless height still gives a
        // finite limit.
        most[cell.row] = std::max(most[cell.row], std::min(height, cell.view.sizeThatFits(proposal).height));
    }
    auto& least = plan.least;
    least.assign(plan.heights.begin(), plan.heights.end());
    auto& growing = plan.growing;
    // Becomes the whole length the growing rows may fill: the extra plus what they already need.
    // Rows that cannot grow stay out of it and keep their heights.
    double available = extra;
    auto& breaks = plan.breaks;
    for (std::size_t row = 0; row < most.size(); ++row) {
        if (!(most[row] > least[row])) continue;
        growing.push_back(row);
        available += least[row];
        breaks.push_back(least[row]);
        breaks.push_back(most[row]);
    }
    if (growing.empty()) return;
    std::sort(breaks.begin(), breaks.end());
    // The sum of the growing rows when they reach `level`; it rises piece by piece between the breaks.
    const auto filled = [&](double level) {
        double sum = 0;
        for (std::size_t row : growing) sum += std::clamp(level, least[row], most[row]);
        return sum;
    };
    // Stands when even the tallest heights do not use up the available length; each growing row
    // then gets its most.
    double level = breaks.back();
    for (std::size_t index = 0; index + 1 < breaks.size(); ++index) {
        const double from = breaks[index], to = breaks[index + 1];
        // Equal breaks enclose no piece, and a piece that ends below the available length is
        // passed over.
        if (to <= from || filled(to) < available) continue;
        std::size_t rising = 0;
        for (std::size_t row : growing) rising += least[row] <= from && most[row] >= to ? 1 : 0;
        // Within a piece the sum rises evenly with the level. Rows needing 20 and 50, each able to
        // reach 100, with 60 extra have 130 available: at level 50 they fill 100, both rise from
        // there, and the level becomes 50 + 30 / 2 = 65.
        level = rising == 0 ? from : from + (available - filled(from)) / static_cast<double>(rising);
        break;
    }
    for (std::size_t row : growing) plan.heights[row] = std::clamp(level, least[row], most[row]);
}

// Rows as tall as their tallest cell; given a height, rows that can grow share what is left of it.
void planGrid(const Grid& grid, const LayoutContent& content, std::optional<double> height, GridPlan& plan) {
    // The stages below depend on one another: cells fix the number of columns, columns get their
    // widths, heights are measured at those widths, and only then is spare height shared.
    plan.horizontalSpacing = grid.horizontalSpacing.value_or(defaultGridSpacing);
    plan.verticalSpacing = grid.verticalSpacing.value_or(defaultGridSpacing);
    std::size_t columns = 0;
    auto& fullRows = plan.fullRows;
    const auto& rows = content.subviews();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        Node& rowNode = rows[row].node();
        const auto* gridRow = rowNode.as<GridRow>();
        plan.rowAlignments.push_back(gridRow ? gridRow->alignment : std::nullopt);
        if (!gridRow || rows[row].depth() != 0) {
            // An index rather than a pointer, because the list of cells may still move as it
            // grows.
            fullRows.push_back(plan.cells.size());
            plan.cells.push_back({rows[row], row, 0, 0, true, true});
            continue;
        }
        LayoutContent rowContent(content.engine(), rowNode, std::nullopt);
        std::size_t column = 0;
        for (const auto& cellView : rowContent.subviews()) {
            const Node& cellNode = cellView.node();
            const auto* spanning = cellModifier<GridCellColumns>(cellNode, rowNode);
            // Raised to 1 before the cast, since a negative count would turn into a huge unsigned
            // one.
            const std::size_t span = spanning ? static_cast<std::size_t>(std::max(1, spanning->count)) : 1;
            const auto* unsized = cellModifier<GridCellUnsizedAxes>(cellNode, rowNode);
            const Axes unsizedAxes = unsized ? unsized->axes : Axes::none;
            plan.cells.push_back({cellView, row, column, span, !contains(unsizedAxes, Axes::horizontal),
                                  !contains(unsizedAxes, Axes::vertical)});
            if (const auto* aligned = cellModifier<GridColumnAlignment>(cellNode, rowNode)) {
                // The final number of columns is not known yet, so the list grows as needed. A
                // spanning cell sets its first column only, and a later row replaces what an
                // earlier one set.
                if (plan.columnAlignments.size() <= column) plan.columnAlignments.resize(column + 1);
                plan.columnAlignments[column] = aligned->guide;
            }
            column += span;
        }
        columns = std::max(columns, column);
    }
    // A grid made only of full rows still needs one column to hold them.
    columns = std::max<std::size_t>(columns, fullRows.empty() ? 0 : 1);
    for (std::size_t index : fullRows) plan.cells[index].span = columns;
    plan.widths.assign(columns, 0);
    plan.heights.assign(rows.size(), 0);
    plan.columnAlignments.resize(columns);

    // Columns: single cells first, then spanning cells widen the last column they cover.
    for (const auto& cell : plan.cells) {
        if (cell.span != 1 || !cell.sizesWidth) continue;
        // Widths come from what cells take when nothing is proposed; the width offered to the grid
        // plays no part.
        plan.widths[cell.column] = std::max(plan.widths[cell.column], cell.view.sizeThatFits(ProposedSize::unspecified()).width);
    }
    for (const auto& cell : plan.cells) {
        if (cell.span <= 1 || !cell.sizesWidth || columns == 0) continue;
        const double needed = cell.view.sizeThatFits(ProposedSize::unspecified()).width;
        const double have = plan.spanWidth(cell.column, cell.span);
        // With columns of 40 and 60 and a spacing of 8, a cell that needs 120 has 108, so the last
        // column grows to 72. Cells handled later see the widened columns.
        if (needed > have) plan.widths[std::min(columns, cell.column + cell.span) - 1] += needed - have;
    }
    for (const auto& cell : plan.cells) {
        if (!cell.sizesHeight) continue;
        const double width = plan.spanWidth(cell.column, cell.span);
        // Offering the final width gives the height the cell takes at that width, which matters
        // for content that wraps.
        const ProposedSize proposal{cell.sizesWidth ? std::optional<double>(width) : std::nullopt, std::nullopt};
        plan.heights[cell.row] = std::max(plan.heights[cell.row], cell.view.sizeThatFits(proposal).height);
    }
    // An endless height cannot be shared out, so rows then keep the heights they need.
    if (height && std::isfinite(*height)) growRows(plan, *height);
}

// Columns (or rows) without end share what the grid's bounds leave of its length.
void shareRoomAmongEndless(std::vector<double>& lengths, double room, double spacing) {
    std::size_t endless = 0;
    double taken = lengths.size() > 1 ? spacing * static_cast<double>(lengths.size() - 1) : 0;
    for (const double length : lengths) {
        if (std::isinf(length)) {
            ++endless;
        } else {
            taken += length;
        }
    }
    if (endless == 0 || !std::isfinite(room)) return;
    // Gaps and finite lengths are taken off first: in a room of 300 with a spacing of 8, one
    // column of 100 and two endless ones, each endless one gets (300 - 116) / 2 = 92. If nothing
    // is left the share is 0, not negative.
    const double share = std::max(0.0, room - taken) / static_cast<double>(endless);
    for (double& length : lengths) length = detail::withinRoom(length, share);
}

} // namespace

Size Grid::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    detail::Scratch<GridPlan> plan;
    planGrid(*this, content, proposal.height, *plan);
    return plan->size();
}

void Grid::placeContent(Rect bounds, ProposedSize, const LayoutContent& content) const {
    detail::Scratch<GridPlan> scratch;
    // Planned afresh for the height actually given, which may differ from the one proposed when
    // measuring.
    planGrid(*this, content, bounds.size.height, *scratch);
    // Must precede the loop below: one endless length would push the cells after it to infinity.
    shareRoomAmongEndless(scratch->widths, bounds.size.width, scratch->horizontalSpacing);
    shareRoomAmongEndless(scratch->heights, bounds.size.height, scratch->verticalSpacing);
    const GridPlan& plan = *scratch;
    for (const auto& cell : plan.cells) {
        const Rect area{{bounds.origin.x + plan.columnX(cell.column), bounds.origin.y + plan.rowY(cell.row)},
                        {plan.spanWidth(cell.column, cell.span), plan.heights[cell.row]}};
        // A column's own alignment goes before the grid's; a spanning cell follows its first
        // column.
        const HorizontalAlignment horizontal =
            cell.column < plan.columnAlignments.size() && plan.columnAlignments[cell.column] ? *plan.columnAlignments[cell.column]
                                                                                             : alignment.horizontal;
        const VerticalAlignment vertical = plan.rowAlignments[cell.row].value_or(alignment.vertical);
        placeAligned(cell.view, area, ProposedSize(area.size), horizontal, vertical);
    }
    // A row is placed through its cells: it covers them, so that what lies in it is hit and a
    // change in it marks the grid.
    const auto& rows = content.subviews();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The same test as in planGrid: other rows were placed directly as cells and need no
        // covering.
        if (rows[row].depth() == 0 && rows[row].node().as<GridRow>()) content.engine().coverChildren(rows[row].node(), bounds.origin);
    }
}

} // namespace ui

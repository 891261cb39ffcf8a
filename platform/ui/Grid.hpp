#pragma once
// Grids: rows of cells in shared columns. A view placed directly in a grid (not in a GridRow)
// spans all columns. Columns are as wide as their widest cell, rows as tall as their tallest
// (cells measured at their ideal width, then at their columns' width); a cell spanning columns
// widens the last of them when it needs more; a cell's unsized axes take no part in sizing and
// take the cell's length. Cells lie in their cell by the column's alignment (gridColumnAlignment
// on any of its cells), else the grid's, and the row's vertical alignment, else the grid's.
// Spacing 8 unless given.

#include <optional>
#include <vector>

#include "ui/View.hpp"

namespace ui {

struct GridRow : Modifiable<GridRow> {
    static constexpr std::string_view name = "GridRow";
    // The grid reads its alignment.
    bool sameLayout(const GridRow& other) const { return alignment == other.alignment; }
    std::optional<VerticalAlignment> alignment = {}; // none: the grid's
    std::vector<View> cells = {};

    GridRow(std::vector<View> rowCells) : cells(std::move(rowCells)) {} // NOLINT
    GridRow(VerticalAlignment rowAlignment, std::vector<View> rowCells)
        : alignment(rowAlignment), cells(std::move(rowCells)) {}

    std::string attributes() const;
    void expand(detail::Expansion& expansion) const;
};

struct Grid : Modifiable<Grid> {
    static constexpr std::string_view name = "Grid";
    bool sameLayout(const Grid& other) const {
        return alignment == other.alignment && horizontalSpacing == other.horizontalSpacing && verticalSpacing == other.verticalSpacing;
    }
    Alignment alignment = {};
    std::optional<double> horizontalSpacing = {};
    std::optional<double> verticalSpacing = {};
    std::vector<View> rows = {};

    Grid(std::vector<View> gridRows) : rows(std::move(gridRows)) {} // NOLINT
    Grid(Alignment gridAlignment, std::optional<double> horizontal, std::optional<double> vertical, std::vector<View> gridRows)
        : alignment(gridAlignment), horizontalSpacing(horizontal), verticalSpacing(vertical), rows(std::move(gridRows)) {}

    std::string attributes() const;
    void expand(detail::Expansion& expansion) const;
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const;
};

} // namespace ui

#pragma once
// Grids: rows of cells in shared columns. A view placed directly in a grid (not in a GridRow)
// spans all columns.

#include <optional>
#include <vector>

#include "ui/View.hpp"

namespace ui {

struct GridRow : Modifiable<GridRow> {
    static constexpr std::string_view name = "GridRow";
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
    Alignment alignment = {};
    std::optional<double> horizontalSpacing = {};
    std::optional<double> verticalSpacing = {};
    std::vector<View> rows = {};

    Grid(std::vector<View> gridRows) : rows(std::move(gridRows)) {} // NOLINT
    Grid(Alignment gridAlignment, std::optional<double> horizontal, std::optional<double> vertical, std::vector<View> gridRows)
        : alignment(gridAlignment), horizontalSpacing(horizontal), verticalSpacing(vertical), rows(std::move(gridRows)) {}

    std::string attributes() const;
    void expand(detail::Expansion& expansion) const;
};

} // namespace ui

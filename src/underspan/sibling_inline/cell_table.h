#pragma once

#include <memory>
#include <vector>

namespace underspan {

/// The cells of a grid, and the sizes of its rows and columns. Every position has a cell of the
/// table's own, which keeps its address until the position is dropped; another cell may be put in
/// front of it.
template <class Cell, class Size>
class CellTable {
public:
    /// New rows and columns get these sizes.
    CellTable(Size newRowHeight, Size newColumnWidth)
        : m_newRowHeight(newRowHeight), m_newColumnWidth(newColumnWidth) {}
    CellTable(const CellTable&) = delete;
    CellTable& operator=(const CellTable&) = delete;

    int RowCount() const { return static_cast<int>(m_heights.size()); }
    int ColumnCount() const { return static_cast<int>(m_widths.size()); }
    bool HasRow(long row) const { return row >= 0 && row < RowCount(); }
    bool HasColumn(long column) const { return column >= 0 && column < ColumnCount(); }
    bool Has(long row, long column) const { return HasRow(row) && HasColumn(column); }

    /// False, with nothing changed, for a negative count.
    bool Resize(long rows, long columns) {
        if (rows < 0 || columns < 0) return false;
        // Until the new cells exist, the counts cover only those that stay.
        if (rows < RowCount()) m_heights.resize(rows);
        if (columns < ColumnCount()) m_widths.resize(columns);
        m_rows.resize(rows);
        for (std::vector<Slot>& row : m_rows) row.resize(columns);
        m_heights.resize(rows, m_newRowHeight);
        m_widths.resize(columns, m_newColumnWidth);
        return true;
    }

    // Outside the table, getters give NULL or 0 and setters give false.

    /// The cell shown at the position: the table's own, or the one that `Set` put there.
    Cell* Get(long row, long column) const {
        return Has(row, column) ? m_rows[row][column].shown : nullptr;
    }
    /// Shows `cell`, which stays the caller's, at the position; the table's own is kept behind it.
    bool Set(long row, long column, Cell* cell) {
        if (Has(row, column)) m_rows[row][column].shown = cell;
        return Has(row, column);
    }

    Size RowHeight(long row) const { return HasRow(row) ? m_heights[row] : 0; }
    bool SetRowHeight(long row, Size height) {
        if (HasRow(row)) m_heights[row] = height;
        return HasRow(row);
    }

    Size ColumnWidth(long column) const { return HasColumn(column) ? m_widths[column] : 0; }
    bool SetColumnWidth(long column, Size width) {
        if (HasColumn(column)) m_widths[column] = width;
        return HasColumn(column);
    }

private:
    struct Slot {
        std::unique_ptr<Cell> own = std::make_unique<Cell>();
        Cell* shown = own.get();
    };

    Size m_newRowHeight;
    Size m_newColumnWidth;
    std::vector<std::vector<Slot>> m_rows;
    std::vector<Size> m_heights;
    std::vector<Size> m_widths;
};

}  // namespace underspan

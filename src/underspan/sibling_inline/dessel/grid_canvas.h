/// Canvases for tables. Sizes are drawing units.
#pragma once

#include "underspan/sibling_inline/cell_table.h"
#include "underspan/sibling_inline/dessel/canvas.h"

/// A canvas that keeps the spacing of a table for whoever draws it.
class UNDERSPAN_API CGridDessel : public CDessel {
public:
    UNDERSPAN_KEEP long GetSpace() const { return m_nSpace; }
    UNDERSPAN_KEEP void SetSpace(long space) { m_nSpace = space; }

private:
    long m_nSpace = 0;
};

/// One cell of a `CGridDesselEx`: its text.
struct CGridDesCell {
    CString m_sText;
};

/// A canvas with a table of cells. Outside the table, setters give FALSE and getters 0 or NULL.
class UNDERSPAN_API CGridDesselEx : public CDessel {
public:
    /// New cells are empty, and new rows and columns have no size. FALSE for a negative count.
    BOOL SetRowCount(long count);
    BOOL SetColumnCount(long count);
    UNDERSPAN_KEEP BOOL SetRows(long count) { return SetRowCount(count); }
    UNDERSPAN_KEEP BOOL SetCols(long count) { return SetColumnCount(count); }
    UNDERSPAN_KEEP long GetRowCount() const { return m_table.RowCount(); }
    UNDERSPAN_KEEP long GetColumnCount() const { return m_table.ColumnCount(); }

    /// The size of one row or column, or of all of them.
    BOOL SetRowHeight(long row, double height);
    BOOL SetColumnWidth(long column, double width);
    void SetRowHeightAll(double height);
    void SetColumnWidthAll(double width);
    double GetRowHeight(long row) const;
    double GetColumnWidth(long column) const;

    /// The cell shown there: the table's own, or one put there with `SetCell`.
    CGridDesCell* GetCell(int row, int column) const;
    /// Puts a cell that stays the caller's in place of another, which is not freed: the table's own
    /// cells last until their row or column goes.
    BOOL SetCell(int row, int column, CGridDesCell* cell);

    // Settings kept for whoever draws the table; the canvas reads none of them itself.
    UNDERSPAN_KEEP int GetGridLines() const { return m_nGridLines; }
    UNDERSPAN_KEEP void SetGridLines(int mode) { m_nGridLines = mode; }
    UNDERSPAN_KEEP CDPoint GetBasePoint() const { return m_xyBasePoint; }
    UNDERSPAN_KEEP void SetBasePoint(const CDPoint& point) { m_xyBasePoint = point; }
    UNDERSPAN_KEEP double GetMargin() const { return m_dMargin; }
    UNDERSPAN_KEEP void SetMargin(double margin) { m_dMargin = margin; }
    UNDERSPAN_KEEP double GetVMargin() const { return m_dVMargin; }
    UNDERSPAN_KEEP void SetVMargin(double margin) { m_dVMargin = margin; }
    UNDERSPAN_KEEP double GetTextVerSpace() const { return m_dVerTextSpace; }
    UNDERSPAN_KEEP void SetVerTextSpace(double space) { m_dVerTextSpace = space; }

private:
    underspan::CellTable<CGridDesCell, double> m_table{0, 0};
    double m_dMargin = 0;
    double m_dVMargin = 0;
    double m_dVerTextSpace = 0;
    int m_nGridLines = 0;
    CDPoint m_xyBasePoint;
};

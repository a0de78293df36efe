#include "underspan/sibling_inline/dessel/grid_canvas.h"

BOOL CGridDesselEx::SetRowCount(long count) { return m_table.Resize(count, GetColumnCount()); }

BOOL CGridDesselEx::SetColumnCount(long count) { return m_table.Resize(GetRowCount(), count); }

BOOL CGridDesselEx::SetRowHeight(long row, double height) {
    return m_table.SetRowHeight(row, height);
}

BOOL CGridDesselEx::SetColumnWidth(long column, double width) {
    return m_table.SetColumnWidth(column, width);
}

void CGridDesselEx::SetRowHeightAll(double height) {
    for (long row = 0; row < GetRowCount(); ++row) SetRowHeight(row, height);
}

void CGridDesselEx::SetColumnWidthAll(double width) {
    for (long column = 0; column < GetColumnCount(); ++column) SetColumnWidth(column, width);
}

double CGridDesselEx::GetRowHeight(long row) const { return m_table.RowHeight(row); }

double CGridDesselEx::GetColumnWidth(long column) const { return m_table.ColumnWidth(column); }

CGridDesCell* CGridDesselEx::GetCell(int row, int column) const { return m_table.Get(row, column); }

BOOL CGridDesselEx::SetCell(int row, int column, CGridDesCell* cell) {
    return m_table.Set(row, column, cell);
}

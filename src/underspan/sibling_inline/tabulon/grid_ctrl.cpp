// The frame of the grid: its size, merges, focus and settings.
#include "underspan/sibling_inline/tabulon/grid_ctrl.h"

#include <algorithm>
#include <utility>

namespace {

// Both ends are included, so rows 0 to 2 overlap rows 2 to 4 but not rows 3 to 4.
bool Overlap(const CCellRange& a, const CCellRange& b) {
    return a.head.row <= b.tail.row && b.head.row <= a.tail.row && a.head.col <= b.tail.col &&
           b.head.col <= a.tail.col;
}

// The result can take in cells that lie in neither block.
CCellRange Around(const CCellRange& a, const CCellRange& b) {
    return {{std::min(a.head.row, b.head.row), std::min(a.head.col, b.head.col)},
            {std::max(a.tail.row, b.tail.row), std::max(a.tail.col, b.tail.col)}};
}

auto FindOverlap(const std::vector<CCellRange>& blocks, const CCellRange& range) {
    return std::ranges::find_if(blocks,
                                [&](const CCellRange& block) { return Overlap(block, range); });
}

}  // namespace

void DDX_GridControl(CDataExchange* exchange, int id, CGridCtrl& grid) {
    DDX_Control(exchange, id, grid);
}

// The fixed counts come last because they can enlarge the table: 2 rows with 4 fixed ones give 4
// rows.
CGridCtrl::CGridCtrl(int rows, int columns, int fixedRows, int fixedColumns) {
    SetRowCount(rows);
    SetColumnCount(columns);
    SetFixedRowCount(fixedRows);
    SetFixedColumnCount(fixedColumns);
}

// ---- Rows and columns ----

BOOL CGridCtrl::Resize(int rows, int columns) {
    // The table changes first, since `isGone` below asks it about the new size. If it refuses, the
    // fixed counts, focus, selection and merges stay as they were.
    if (!m_table.Resize(rows, columns)) return FALSE;
    m_nFixedRows = std::min(m_nFixedRows, rows);
    m_nFixedColumns = std::min(m_nFixedColumns, columns);

    const auto isGone = [&](CCellID cell) { return !m_table.Has(cell.row, cell.col); };
    if (isGone(m_focus)) m_focus = {};
    std::erase_if(m_selectedCells, isGone);
    // No part of a block lies below or to the right of its tail, so testing the tail is enough. A
    // block that is only partly cut off is dropped whole: one over rows 2 to 5 goes when 5 rows
    // remain.
    std::erase_if(m_merges, [&](const CCellRange& block) { return isGone(block.tail); });
    return TRUE;
}

BOOL CGridCtrl::SetRowCount(int count, BOOL) { return Resize(count, GetColumnCount()); }

BOOL CGridCtrl::SetColumnCount(int count, BOOL) { return Resize(GetRowCount(), count); }

BOOL CGridCtrl::SetFixedRowCount(int count) {
    if (count < 0) return FALSE;
    if (count > GetRowCount()) SetRowCount(count);
    // Lowering the count removes no rows; those released become ordinary ones.
    m_nFixedRows = count;
    return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int count) {
    if (count < 0) return FALSE;
    if (count > GetColumnCount()) SetColumnCount(count);
    m_nFixedColumns = count;
    return TRUE;
}

BOOL CGridCtrl::SetRowHeight(int row, int height) { return m_table.SetRowHeight(row, height); }

BOOL CGridCtrl::SetColumnWidth(int column, int width) {
    return m_table.SetColumnWidth(column, width);
}

// Rows added later still start at the default height.
void CGridCtrl::SetRowHeightAll(int height) {
    for (int row = 0; row < GetRowCount(); ++row) SetRowHeight(row, height);
}

void CGridCtrl::SetColumnWidthAll(int width) {
    for (int column = 0; column < GetColumnCount(); ++column) SetColumnWidth(column, width);
}

int CGridCtrl::GetRowHeight(int row) const { return m_table.RowHeight(row); }

int CGridCtrl::GetColumnWidth(int column) const { return m_table.ColumnWidth(column); }

// ---- Merged cells ----

BOOL CGridCtrl::Merge(CCellRange block) {
    const auto [head, tail] = block;
    // `tail < head` compares rows first and columns only in equal rows. That is enough because
    // both callers pass a run within one row or one column. A run of a single cell is accepted.
    if (!m_table.Has(head.row, head.col) || !m_table.Has(tail.row, tail.col) || tail < head) {
        return FALSE;
    }
    // The search starts again after each union, because the larger block can reach merges that the
    // run itself missed. With merges at column 1, rows 0 to 2, and at row 2, columns 2 to 3, a run
    // over row 0, columns 1 to 2 first grows to rows 0 to 2, then meets the second merge and ends
    // at columns 1 to 3. Each pass erases one merge, so the loop ends.
    for (auto other = FindOverlap(m_merges, block); other != m_merges.end();
         other = FindOverlap(m_merges, block)) {
        block = Around(block, *other);
        m_merges.erase(other);
    }
    m_merges.push_back(block);
    return TRUE;
}

BOOL CGridCtrl::SetMergeRow(int firstRow, int lastRow, int column, BOOL) {
    return Merge({{firstRow, column}, {lastRow, column}});
}

BOOL CGridCtrl::SetMergeCol(int row, int firstColumn, int lastColumn, BOOL) {
    return Merge({{row, firstColumn}, {row, lastColumn}});
}

CCellRange CGridCtrl::BlockAround(CCellID cell) const {
    // Treating the cell as a block of one lets the overlap test find its merge. Merges do not
    // overlap, so at most one matches.
    const CCellRange alone{cell, cell};
    const auto block = FindOverlap(m_merges, alone);
    return block == m_merges.end() ? alone : *block;
}

CCellID CGridCtrl::GetCellMergeHead(int row, int column) const {
    return BlockAround({row, column}).head;
}

CCellID CGridCtrl::GetCellMergeTail(int row, int column) const {
    return BlockAround({row, column}).tail;
}

CCellID CGridCtrl::GetCellMergeHead(const CCellID& cell) const { return BlockAround(cell).head; }

CCellID CGridCtrl::GetCellMergeTail(const CCellID& cell) const { return BlockAround(cell).tail; }

// ---- Focus and selection ----

CCellID CGridCtrl::SetFocusCell(int row, int column, BOOL) {
    // The position is kept as given, even inside a merge; it is not moved to the head.
    return std::exchange(m_focus, m_table.Has(row, column) ? CCellID(row, column) : CCellID());
}

void CGridCtrl::ResetSelectedRange() { m_selectedCells.clear(); }

void CGridCtrl::ResetSelection() { ResetSelectedRange(); }

void CGridCtrl::EnableSelection(BOOL on) {
    m_bSelectable = on;
    ResetSelectedRange();
}

BOOL CGridCtrl::EnsureVisible(const CCellID& cell) { return EnsureVisible(cell.row, cell.col); }

void CGridCtrl::SetRedraw(BOOL allowed, BOOL now) {
    // No flag is kept, so passing FALSE does not hold back repaints that other setters ask for.
    if (allowed && now) Invalidate();
}

// ---- Settings ----

void CGridCtrl::SetGridLines(int mode) {
    m_nGridLines = mode;
    Invalidate();
}

void CGridCtrl::SetRunningThread(BOOL running) {
    m_bRunningThread = running;
    if (!running) Invalidate();
}

void CGridCtrl::SetGray(BOOL gray) {
    // This overwrites an earlier `SetEditable`: ending gray makes the grid editable even if the
    // host had switched editing off.
    SetEditable(!gray);
    m_bGray = gray;
}

void CGridCtrl::EnableReturnPass(BOOL pass, BOOL right) {
    m_bReturnPass = pass;
    m_bReturnPassRight = right;
}

void CGridCtrl::SetFunctionEditCtrl(CEdit* edit) {
    // Only the new control is touched; one that it replaces is not enabled again.
    if (edit) edit->EnableWindow(FALSE);
    m_pFunctionEdit = edit;
}

int CGridCtrl::SetMouseMode(int mode) { return std::exchange(m_nMouseMode, mode); }

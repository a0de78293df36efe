/*
 * Keeps a matrix of texts in one block, row by row. `Resize` sets the size and replaces the block,
 * and the cell operators reach it through `Offset`. Inserting and deleting describe the change as
 * an `Edit` for each axis, let `Edited` build a second matrix from it, and assign that back.
 */
#include "underspan/bearing/matrix_str.h"

#include "underspan/platform/archive_fields.h"
#include "underspan/platform/numeric.h"

using namespace underspan;

namespace {

/// A change to the rows or to the columns: one is inserted at `at`, or deleted there, or neither.
struct Edit {
    // The index at which the new line appears or the old one goes.
    long at = 0;
    // +1, -1 or 0. With 0, `Drops` is false and `Moved` returns the index as it is, so an axis
    // without a change needs no special case.
    long growth = 0;

    static Edit InsertAfter(long index, long count) {
        if (index != -1) CheckIndex(index, count);
        return {index + 1, +1};
    }

    static Edit Delete(long index, long count) {
        // This must come before the check, since no index is valid when there is nothing to
        // delete.
        if (count == 0) return {};
        CheckIndex(index, count);
        return {index, -1};
    }

    bool Drops(long index) const { return growth < 0 && index == at; }
    long Moved(long index) const { return index < at ? index : index + growth; }
};

// Cells that receive nothing stay empty as `Resize` made them, and these are the inserted line.
CMatrixStr Edited(const CMatrixStr& matrix, Edit rows, Edit columns) {
    CMatrixStr edited;
    edited.Resize(matrix.GetRows() + rows.growth, matrix.GetCols() + columns.growth);
    for (long row = 0; row < matrix.GetRows(); ++row) {
        for (long column = 0; column < matrix.GetCols(); ++column) {
            if (rows.Drops(row) || columns.Drops(column)) continue;
            edited(rows.Moved(row), columns.Moved(column)) = matrix(row, column);
        }
    }
    return edited;
}

long long CellCount(long rows, long columns) { return static_cast<long long>(rows) * columns; }

}  // namespace

CMatrixStr& CMatrixStr::operator=(const CMatrixStr& source) {
    // Without this, `Resize` would empty the cells before they could be copied.
    if (this == &source) return *this;
    Resize(source.m_nRows, source.m_nCols);
    std::ranges::copy(source.Cells(), Cells().begin());
    return *this;
}

CMatrixStr& CMatrixStr::operator=(const CString& text) {
    std::ranges::fill(Cells(), text);
    return *this;
}

BOOL CMatrixStr::operator==(const CMatrixStr& other) const {
    return m_nRows == other.m_nRows && m_nCols == other.m_nCols &&
           std::ranges::equal(Cells(), other.Cells());
}

BOOL CMatrixStr::operator!=(const CMatrixStr& other) const { return !(*this == other); }

void CMatrixStr::Resize(long rows, long columns) {
    CheckArgument(rows >= 0 && columns >= 0, "a matrix cannot have a negative size");
    // Dividing the limit avoids a product that could overflow; the test for 0 columns comes first
    // to keep the division valid.
    CheckArgument(columns == 0 || rows <= kMaxCount / columns, "the matrix is too large");
    const long cells = rows * columns;
    // The block is allocated before the counts change, so a failed allocation leaves the matrix as
    // it was.
    m_pData = cells > 0 ? std::make_unique<CString[]>(cells) : nullptr;
    m_nRows = rows;
    m_nCols = columns;
}

// `text` is taken by value because `Resize` destroys the old cells, and the argument may be one of
// them.
void CMatrixStr::InitMatrix(long rows, long columns, CString text) {
    Resize(rows, columns);
    *this = text;
}

double CMatrixStr::GetTextMatrixDouble(long row, long column) const {
    return ParseDouble((*this)(row, column));
}

void CMatrixStr::SetTextMatrix(long row, long column, double value, long decimals) {
    (*this)(row, column) =
        decimals >= 0 ? Formatted("%.*f", decimals, value) : Formatted("%g", value);
}

CMatrixStr& CMatrixStr::InsertRow(long row) {
    return *this = Edited(*this, Edit::InsertAfter(row, m_nRows), {});
}

CMatrixStr& CMatrixStr::InsertCol(long column) {
    return *this = Edited(*this, {}, Edit::InsertAfter(column, m_nCols));
}

CMatrixStr& CMatrixStr::DeleteRow(long row) {
    return *this = Edited(*this, Edit::Delete(row, m_nRows), {});
}

CMatrixStr& CMatrixStr::DeleteCol(long column) {
    return *this = Edited(*this, {}, Edit::Delete(column, m_nCols));
}

long CMatrixStr::GetIdxNonZeroCol(long row, BOOL first) const {
    for (long i = 1; i < m_nCols; ++i) {
        // With five columns this visits 1, 2, 3, 4, or 4, 3, 2, 1 when the last is wanted.
        const long column = first ? i : m_nCols - i;
        if (GetTextMatrixDouble(row, column) != 0) return column;
    }
    return 0;
}

void CMatrixStr::Serialize(CArchive& ar) {
    // Loading goes through local counts, so the matrix keeps its size until they have been
    // checked.
    long rows = m_nRows;
    long columns = m_nCols;
    Exchange(ar, rows, columns);
    if (ar.IsLoading()) {
        if (rows < 0 || columns < 0) throw CArchiveException("a stored matrix has a negative size");
        // A damaged count is caught here, before memory is allocated for it; a stored text counts
        // as at least one byte.
        ar.CheckRoomFor(CellCount(rows, columns), 1);
        Resize(rows, columns);
    }
    for (CString& cell : Cells()) Exchange(ar, cell);
}

// Both indices are checked, since with three columns (0, 3) would otherwise land on the cell (1,
// 0). In that matrix (1, 2) is offset 5.
std::size_t CMatrixStr::Offset(long row, long column) const {
    CheckIndex(row, m_nRows);
    CheckIndex(column, m_nCols);
    return row * m_nCols + column;
}

// The span is writable even from a const matrix, so const callers must take care to just read it.
std::span<CString> CMatrixStr::Cells() const {
    return {m_pData.get(), static_cast<std::size_t>(CellCount(m_nRows, m_nCols))};
}

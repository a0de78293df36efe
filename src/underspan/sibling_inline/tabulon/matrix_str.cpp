/*
 * Keeps a matrix of texts in one flat vector, row after row. Access by position goes through
 * `IndexOf`, which checks it first, and the numeric getters parse the text anew at each call.
 */
#include "underspan/sibling_inline/tabulon/matrix_str.h"

#include "underspan/platform/numeric.h"

using namespace underspan;

CZtMatrixStr::CZtMatrixStr(long rows, long columns) : m_nRows(rows), m_nColumns(columns) {
    // Dividing the limit avoids a product that could overflow, and testing for 0 columns first
    // avoids dividing by zero.
    CheckArgument(rows >= 0 && columns >= 0 && (columns == 0 || rows <= kMaxCount / columns),
                  "the size of the matrix is negative or too large");
    m_cells.resize(rows * columns);
}

std::size_t CZtMatrixStr::IndexOf(long row, long column) const {
    CheckIndex(row, m_nRows);
    CheckIndex(column, m_nColumns);
    // With 3 columns, row 2, column 1 is element 7. Without the column check, column 3 of row 0
    // would land on row 1.
    return row * m_nColumns + column;
}

CString& CZtMatrixStr::operator()(long row, long column) { return m_cells[IndexOf(row, column)]; }

const CString& CZtMatrixStr::operator()(long row, long column) const {
    return m_cells[IndexOf(row, column)];
}

void CZtMatrixStr::SetTextMatrix(long row, long column, const CString& text) {
    (*this)(row, column) = text;
}

CString CZtMatrixStr::GetTextMatrix(long row, long column) const { return (*this)(row, column); }

CString CZtMatrixStr::GetData(long row, long column) const { return (*this)(row, column); }

double CZtMatrixStr::GetTextMatrixDouble(long row, long column) const {
    return ParseDouble((*this)(row, column));
}

long CZtMatrixStr::GetTextMatrixLong(long row, long column) const {
    return ParseLong((*this)(row, column));
}

#pragma once

#include <memory>
#include <span>

#include "underspan/platform/archive.h"

/// A matrix of texts. A row, column or count out of range raises `CInvalidArgException` before
/// anything changes.
class UNDERSPAN_API CMatrixStr {
public:
    CMatrixStr() = default;
    CMatrixStr(long rows, long columns, const CString& text) { InitMatrix(rows, columns, text); }
    CMatrixStr(const CMatrixStr& source) { *this = source; }
    virtual ~CMatrixStr() = default;

    CMatrixStr& operator=(const CMatrixStr& source);
    /// Puts `text` into every cell.
    CMatrixStr& operator=(const CString& text);
    /// The same size and, byte for byte, the same texts.
    BOOL operator==(const CMatrixStr& other) const;
    BOOL operator!=(const CMatrixStr& other) const;

    /// Sets the size and empties every cell, even when the size stays.
    virtual void Resize(long rows, long columns);
    /// Sets the size and puts `text` into every cell.
    void InitMatrix(long rows, long columns, CString text);

    long GetRows() const { return m_nRows; }
    long GetCols() const { return m_nCols; }
    BOOL IsEmpty() const { return m_nRows == 0 || m_nCols == 0; }

    /// The cell itself, counted from 0.
    CString& operator()(long row, long column) { return m_pData[Offset(row, column)]; }
    const CString& operator()(long row, long column) const { return m_pData[Offset(row, column)]; }

    CString GetTextMatrix(long row, long column) const { return (*this)(row, column); }
    /// The number that leads the cell's text, or 0.
    double GetTextMatrixDouble(long row, long column) const;
    void SetTextMatrix(long row, long column, const CString& text) { (*this)(row, column) = text; }
    /// Writes `value` with that many decimals, or as "%g" when `decimals` is negative.
    void SetTextMatrix(long row, long column, double value, long decimals);

    /// Insert an empty row or column AFTER the given one; -1 puts it first.
    CMatrixStr& InsertRow(long row);
    CMatrixStr& InsertCol(long column);
    /// These do nothing to a matrix that has no rows, or no columns.
    CMatrixStr& DeleteRow(long row);
    CMatrixStr& DeleteCol(long column);

    /// The first column of the row whose number is not 0, or the last unless `first`.
    /// Column 0 is never looked at, and is the answer when there is no such column.
    long GetIdxNonZeroCol(long row, BOOL first) const;

    /// The two counts, then the texts row by row; no version.
    void Serialize(CArchive& ar);

protected:
    long m_nRows = 0;
    long m_nCols = 0;
    /// Row by row; NULL when the matrix is empty.
    std::unique_ptr<CString[]> m_pData;

private:
    std::size_t Offset(long row, long column) const;
    std::span<CString> Cells() const;
};

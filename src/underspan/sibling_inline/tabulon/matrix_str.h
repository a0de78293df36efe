#pragma once

#include <vector>

#include "underspan/platform/text.h"
#include "underspan/sibling_inline/exported.h"

/// Rows and columns of texts, for filling a grid. A position outside the matrix, or a negative
/// size, raises `CInvalidArgException`.
class UNDERSPAN_API CZtMatrixStr {
public:
    CZtMatrixStr() = default;
    /// All texts start empty.
    CZtMatrixStr(long rows, long columns);
    UNDERSPAN_COPYABLE(CZtMatrixStr);

    /// The same size and the same texts.
    bool operator==(const CZtMatrixStr&) const = default;
    UNDERSPAN_KEEP BOOL operator!=(const CZtMatrixStr& other) const { return !(*this == other); }

    UNDERSPAN_KEEP long GetRows() const { return m_nRows; }
    UNDERSPAN_KEEP long GetCols() const { return m_nColumns; }
    /// All cells, row by row.
    UNDERSPAN_KEEP CString* GetData() const { return m_cells.data(); }

    CString& operator()(long row, long column);
    const CString& operator()(long row, long column) const;
    void SetTextMatrix(long row, long column, const CString& text);
    CString GetTextMatrix(long row, long column) const;
    CString GetData(long row, long column) const;
    /// The number that leads the text, or 0.
    double GetTextMatrixDouble(long row, long column) const;
    long GetTextMatrixLong(long row, long column) const;

private:
    std::size_t IndexOf(long row, long column) const;

    long m_nRows = 0;
    long m_nColumns = 0;
    // Hosts write through the const `GetData`.
    mutable std::vector<CString> m_cells;
};

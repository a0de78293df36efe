/// What a host writes reports into a spreadsheet with. The library drives no spreadsheet itself.
#pragma once

#include <utility>

#include "underspan/platform/object.h"
#include "underspan/platform/text.h"
#include "underspan/sibling_inline/exported.h"

/// The text of one cell. `Serialize` stores nothing.
class UNDERSPAN_API CXLCell : public CObject {
public:
    CXLCell() = default;
    UNDERSPAN_KEEP CXLCell(long row, long column, const CString& data) { SetXL(row, column, data); }

    UNDERSPAN_KEEP void SetXL(long row, long column, const CString& data) {
        m_nRow = row;
        m_nColumn = column;
        m_sData = data;
    }
    UNDERSPAN_KEEP long GetRow() const { return m_nRow; }
    UNDERSPAN_KEEP void SetRow(long row) { m_nRow = row; }
    UNDERSPAN_KEEP long GetCol() const { return m_nColumn; }
    UNDERSPAN_KEEP void SetCol(long column) { m_nColumn = column; }
    UNDERSPAN_KEEP CString GetData() const { return m_sData; }
    UNDERSPAN_KEEP void SetData(const CString& data) { m_sData = data; }

private:
    long m_nRow = 0;
    long m_nColumn = 0;
    CString m_sData;
};

/// The settings with which a sheet is written, in the spreadsheet's own codes.
class UNDERSPAN_API CXLControl {
public:
    UNDERSPAN_KEEP explicit CXLControl(int sheet = 0) : m_nSheetNo(sheet) {}

    UNDERSPAN_KEEP long GetSheetNo() const { return m_nSheetNo; }
    UNDERSPAN_KEEP BOOL GetXLVisible() const { return m_bVisible; }
    UNDERSPAN_KEEP void SetXLVisible(BOOL visible) { m_bVisible = visible; }
    /// Whether drawings keep their colours.
    UNDERSPAN_KEEP void SetDesUseColor(BOOL use) { m_bDesUseColor = use; }

    // Each setter returns the previous value.
    UNDERSPAN_KEEP long GetLineDirection() const { return m_nLineDirection; }
    UNDERSPAN_KEEP long SetLineDirection(long direction) {
        return std::exchange(m_nLineDirection, direction);
    }
    UNDERSPAN_KEEP long GetLineStyle() const { return m_nLineStyle; }
    UNDERSPAN_KEEP long SetLineStyle(long style) { return std::exchange(m_nLineStyle, style); }
    UNDERSPAN_KEEP long GetLineWeight() const { return m_nLineWeight; }
    UNDERSPAN_KEEP long SetLineWeight(long weight) { return std::exchange(m_nLineWeight, weight); }
    UNDERSPAN_KEEP long GetLineColor() const { return m_nLineColor; }
    UNDERSPAN_KEEP long SetLineColor(long colour) { return std::exchange(m_nLineColor, colour); }
    UNDERSPAN_KEEP long GetFontColor() const { return m_nFontColor; }
    UNDERSPAN_KEEP long SetFontColor(long colour) { return std::exchange(m_nFontColor, colour); }
    UNDERSPAN_KEEP long GetCellColor() const { return m_nCellColor; }
    UNDERSPAN_KEEP long SetCellColor(long colour) { return std::exchange(m_nCellColor, colour); }

protected:
    long m_nSheetNo;
    BOOL m_bVisible = FALSE;
    BOOL m_bDesUseColor = FALSE;
    long m_nLineDirection = 0;
    long m_nLineStyle = 0;
    long m_nLineWeight = 0;
    long m_nLineColor = 0;
    long m_nFontColor = 0;
    long m_nCellColor = 0;
};

/// Writes text with format codes to a sheet, through the two members that a host overrides.
class UNDERSPAN_API CXLFormatText {
public:
    /// `control` is not owned.
    explicit CXLFormatText(CXLControl* control = nullptr) : m_pControl(control) {}
    virtual ~CXLFormatText() = default;

    UNDERSPAN_KEEP CXLControl* GetExcelControl() const { return m_pControl; }
    UNDERSPAN_KEEP void SetTextSize(int size) { m_nTextSize = size; }

    /// (row, column) and (text, size), where -1 means the current one. Here both do nothing and
    /// return FALSE.
    virtual BOOL GoPosition(long, long) { return FALSE; }
    virtual BOOL AddText(const CString&, long) { return FALSE; }

    /// `GoPosition`; without a row, in the current one.
    BOOL operator()(long row, long column);
    BOOL operator()(long column);
    /// Add the code "$n", "$r" or "$l", `count` times.
    CXLFormatText& operator+=(long count);
    CXLFormatText& operator>=(long count);
    CXLFormatText& operator<=(long count);

protected:
    CXLControl* m_pControl;
    int m_nTextSize = 0;

private:
    CXLFormatText& Repeat(const CString& code, long count);
};

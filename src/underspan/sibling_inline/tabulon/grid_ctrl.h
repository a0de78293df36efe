#pragma once

#include <set>
#include <vector>

#include "underspan/platform/arrays.h"
#include "underspan/sibling_inline/cell_table.h"
#include "underspan/sibling_inline/tabulon/grid_cell.h"

class CImageList;

/// A table of cells under fixed header rows and columns, as a model that a presenter shows.
/// Sizes are pixels. Outside the table, setters do nothing (and give FALSE) and getters give 0,
/// NULL or "". Unnamed `BOOL` arguments ask for a redraw, which a model does not need.
class UNDERSPAN_API CGridCtrl : public CWnd {
public:
    /// Sets the counts as the four setters do.
    explicit CGridCtrl(int rows = 0, int columns = 0, int fixedRows = 0, int fixedColumns = 0);

    // ---- Rows and columns ----

    /// The counts include the fixed ones. Whatever lay in dropped rows or columns goes with them:
    /// merges, selection, focus. FALSE for a negative count.
    BOOL SetRowCount(int count, BOOL = TRUE);
    BOOL SetColumnCount(int count, BOOL = TRUE);
    UNDERSPAN_KEEP BOOL SetRows(int count, BOOL = TRUE) { return SetRowCount(count); }
    UNDERSPAN_KEEP BOOL SetCols(int count, BOOL = TRUE) { return SetColumnCount(count); }
    UNDERSPAN_KEEP int GetRowCount() const { return m_table.RowCount(); }
    UNDERSPAN_KEEP int GetColumnCount() const { return m_table.ColumnCount(); }
    UNDERSPAN_KEEP long GetRows() const { return GetRowCount(); }
    UNDERSPAN_KEEP long GetCols() const { return GetColumnCount(); }

    /// The table grows to hold them. FALSE for a negative count.
    BOOL SetFixedRowCount(int count);
    BOOL SetFixedColumnCount(int count);
    /// FALSE, with nothing changed, for a count that no `int` holds.
    UNDERSPAN_KEEP BOOL SetFiexedRows(long count) {
        return count == static_cast<int>(count) && SetFixedRowCount(static_cast<int>(count));
    }
    UNDERSPAN_KEEP BOOL SetFixedCols(long count) {
        return count == static_cast<int>(count) && SetFixedColumnCount(static_cast<int>(count));
    }
    UNDERSPAN_KEEP int GetFixedRowCount() const { return m_nFixedRows; }
    UNDERSPAN_KEEP int GetFixedColumnCount() const { return m_nFixedColumns; }
    UNDERSPAN_KEEP long GetFixedRows() const { return m_nFixedRows; }
    UNDERSPAN_KEEP long GetFixedCols() const { return m_nFixedColumns; }

    /// In pixels; new rows are 20 high and new columns 80 wide.
    BOOL SetRowHeight(int row, int height);
    BOOL SetColumnWidth(int column, int width);
    void SetRowHeightAll(int height);
    void SetColumnWidthAll(int width);
    int GetRowHeight(int row) const;
    int GetColumnWidth(int column) const;

    // ---- Merged cells ----

    /// Shows a run of cells as one, with its head's contents. Merges that overlap become the one
    /// block around them. FALSE unless the run lies in the table, first to last.
    BOOL SetMergeRow(int firstRow, int lastRow, int column, BOOL = TRUE);
    BOOL SetMergeCol(int row, int firstColumn, int lastColumn, BOOL = TRUE);
    /// The merged blocks, which do not overlap.
    const std::vector<CCellRange>& GetMerges() const { return m_merges; }
    /// The top left and bottom right of the block that holds the cell; the cell itself without one.
    CCellID GetCellMergeHead(int row, int column) const;
    CCellID GetCellMergeTail(int row, int column) const;
    CCellID GetCellMergeHead(const CCellID& cell) const;
    CCellID GetCellMergeTail(const CCellID& cell) const;

    // ---- Focus and selection ----

    /// Returns the cell that had the focus. A position outside the table leaves none with it.
    CCellID SetFocusCell(int row, int column, BOOL = TRUE);
    /// Row -1 when there is none.
    UNDERSPAN_KEEP CCellID GetFocusCell() const { return m_focus; }

    UNDERSPAN_KEEP int GetSelectedCount() const { return static_cast<int>(m_selectedCells.size()); }
    /// All three clear the selection.
    void ResetSelectedRange();
    void ResetSelection();
    void EnableSelection(BOOL on);
    UNDERSPAN_KEEP BOOL IsSelectable() const { return m_bSelectable; }

    /// For a host that scrolls. Here it does nothing and returns FALSE.
    virtual BOOL EnsureVisible(int, int) { return FALSE; }
    BOOL EnsureVisible(const CCellID& cell);
    /// With both flags, asks for the grid to be painted again.
    void SetRedraw(BOOL allowed, BOOL now = FALSE);

    // ---- The text of a cell ----

    /// Every other getter of text reads through this one.
    virtual CString GetItemText(int row, int column) const;
    /// The same as `GetItemText`.
    CString GetTextMatrix(int row, int column) const;
    /// The number that leads the text, or 0.
    double GetTextMatrixDouble(int row, int column) const;
    long GetTextMatrixLong(int row, int column) const;
    int GetTextMatrixInt(int row, int column) const;

    /// Both replace the text alone.
    BOOL SetItemText(int row, int column, const CString& text);
    BOOL SetItemTextOnly(int row, int column, const CString& text);
    /// Sets the text and its DT_ format. The last argument is not read.
    BOOL SetTextMatrix(int row, int column, const CString& text, UINT format, long);
    /// Sets the text, centred.
    void SetTextMatrixEx(int row, int column, const CString& text);
    /// The same, and sets or clears the state bit `kStateMarked`.
    void SetTextMatrixEx(int row, int column, const CString& text, int marked);
    /// Sets the text. The other arguments are for a host that overrides it.
    virtual BOOL SetTextMatrixEx(int row, int column, const CString& text, long format, long style,
                                 UINT kind, int option);
    /// The same, then links the cell, or the one at `linkRow` and `linkColumn`, to a variable.
    void SetTextMatrixEx(int row, int column, const CString& text, long format, long style,
                         long linkType, void* variable, UINT kind, int option);
    void SetTextMatrixEx(int row, int column, const CString& text, long format, long style,
                         long linkRow, long linkColumn, long linkType, void* variable, UINT kind,
                         int option);
    /// For a host that links cells: (row, column, link type, variable, kind, NULL). Here it does
    /// nothing and returns FALSE.
    virtual BOOL SetTextMatrixLink(long, long, long, void*, UINT, void*) { return FALSE; }

    // ---- The rest of a cell ----

    /// The cell shown there: the grid's own, or one that a subclass put there with `SetCell`.
    CGridCell* GetCell(int row, int column) const;

    /// DT_ flags.
    BOOL SetItemFormat(int row, int column, UINT format);
    UINT GetItemFormat(int row, int column) const;
    /// The cell's own background.
    BOOL SetItemBkColour(int row, int column, COLORREF colour);
    /// The background to show: the cell's own, or else the grid's for fixed or for other cells.
    COLORREF GetItemBkColour(int row, int column) const;
    static constexpr UINT kStateMarked = 8;
    /// The cell's state bits, of which the grid itself names only `kStateMarked`.
    BOOL SetItemState(int row, int column, UINT state);
    UINT GetItemState(int row, int column) const;
    /// Stores the kind of cell for whoever shows it.
    BOOL SetCellType(int row, int column, int type);

    /// These four share one word.
    void SetCellWParam(int row, int column, UINT value);
    UINT GetCellWParam(int row, int column) const;
    void SetUserImage(int row, int column, int image);
    int GetUserImage(int row, int column) const;
    /// These four share another, of 32 signed bits. A check is stored and read as 0 or 1.
    void SetCellLParam(int row, int column, UINT value);
    long GetCellLParam(int row, int column) const;
    void SetCheck(long row, long column, BOOL checked, long firstValue, long secondValue);
    BOOL IsCheck(long row, long column) const;
    /// Makes it a progress cell, with the two numbers in its two words.
    void SetProcess(long row, long column, int wParam, int lParam);
    /// Makes it a cell that is edited in `dialog`.
    void SetUserComboDialog(long row, long column, CUserDialog* dialog);

    // ---- Settings ----
    // The grid keeps them for whoever shows it, and owns nothing that they point to.

    /// Asks for the grid to be painted again.
    void SetGridLines(int mode);
    UNDERSPAN_KEEP int GetGridLines() const { return m_nGridLines; }
    /// FALSE asks for the grid to be painted again.
    void SetRunningThread(BOOL running);
    /// Also makes the grid editable exactly when it is not gray.
    void SetGray(BOOL gray);
    UNDERSPAN_KEEP BOOL IsGray() const { return m_bGray; }
    /// Whether the return key moves on, and whether to the right.
    void EnableReturnPass(BOOL pass, BOOL right);
    UNDERSPAN_KEEP BOOL IsReturnPass() const { return m_bReturnPass; }
    UNDERSPAN_KEEP BOOL IsReturnPassRight() const { return m_bReturnPassRight; }
    /// Also disables `edit`, unless it is NULL.
    void SetFunctionEditCtrl(CEdit* edit);
    UNDERSPAN_KEEP void SetComboString(const CStringArray& choices) {
        m_comboStrings.Copy(choices);
    }
    UNDERSPAN_KEEP CStringArray* GetComboString() { return &m_comboStrings; }
    UNDERSPAN_KEEP void SetHistoryStart() { m_bHistoryStarted = TRUE; }
    UNDERSPAN_KEEP CString GetLastChangeData() const { return m_sLastChangeData; }

    UNDERSPAN_KEEP COLORREF GetTextColor() const { return m_crTextColor; }
    UNDERSPAN_KEEP void SetTextColor(COLORREF colour) { m_crTextColor = colour; }
    UNDERSPAN_KEEP COLORREF GetTextBkColor() const { return m_crTextBkColor; }
    UNDERSPAN_KEEP void SetTextBkColor(COLORREF colour) { m_crTextBkColor = colour; }
    UNDERSPAN_KEEP COLORREF GetBkColor() const { return m_crBkColor; }
    UNDERSPAN_KEEP void SetBkColor(COLORREF colour) { m_crBkColor = colour; }
    UNDERSPAN_KEEP COLORREF GetFixedTextColor() const { return m_crFixedTextColor; }
    UNDERSPAN_KEEP void SetFixedTextColor(COLORREF colour) { m_crFixedTextColor = colour; }
    UNDERSPAN_KEEP COLORREF GetFixedBkColor() const { return m_crFixedBkColor; }
    UNDERSPAN_KEEP void SetFixedBkColor(COLORREF colour) { m_crFixedBkColor = colour; }
    UNDERSPAN_KEEP COLORREF GetGridColor() const { return m_crGridColor; }
    UNDERSPAN_KEEP void SetGridColor(COLORREF colour) { m_crGridColor = colour; }
    UNDERSPAN_KEEP COLORREF GetCompleteColor() const { return m_crCompleteColor; }
    UNDERSPAN_KEEP void SetCompleteColor(COLORREF colour) { m_crCompleteColor = colour; }
    UNDERSPAN_KEEP COLORREF GetProcessColor() const { return m_crProcessColor; }
    UNDERSPAN_KEEP void SetProcessColor(COLORREF colour) { m_crProcessColor = colour; }

    UNDERSPAN_KEEP BOOL IsEditable() const { return m_bEditable; }
    UNDERSPAN_KEEP void SetEditable(BOOL on) { m_bEditable = on; }
    UNDERSPAN_KEEP BOOL GetListMode() const { return m_bListMode; }
    UNDERSPAN_KEEP void SetListMode(BOOL on) { m_bListMode = on; }
    UNDERSPAN_KEEP BOOL GetSingleRowSelection() const { return m_bSingleRowSelection; }
    UNDERSPAN_KEEP void SetSingleRowSelection(BOOL on) { m_bSingleRowSelection = on; }
    UNDERSPAN_KEEP BOOL IsAlwaysDisplaySelection() const { return m_bAlwaysDisplaySelection; }
    UNDERSPAN_KEEP void SetAlwaysDisplaySelection(BOOL on) { m_bAlwaysDisplaySelection = on; }
    UNDERSPAN_KEEP BOOL GetTitleTips() const { return m_bTitleTips; }
    UNDERSPAN_KEEP void EnableTitleTips(BOOL on) { m_bTitleTips = on; }
    UNDERSPAN_KEEP BOOL GetDragAndDrop() const { return m_bDragAndDrop; }
    UNDERSPAN_KEEP void EnableDragAndDrop(BOOL on) { m_bDragAndDrop = on; }
    UNDERSPAN_KEEP BOOL GetHeaderSort() const { return m_bHeaderSort; }
    UNDERSPAN_KEEP void SetHeaderSort(BOOL on) { m_bHeaderSort = on; }
    UNDERSPAN_KEEP BOOL GetHandleTabKey() const { return m_bHandleTabKey; }
    UNDERSPAN_KEEP void SetHandleTabKey(BOOL on) { m_bHandleTabKey = on; }
    UNDERSPAN_KEEP BOOL GetDoubleBuffering() const { return m_bDoubleBuffering; }
    UNDERSPAN_KEEP void SetDoubleBuffering(BOOL on) { m_bDoubleBuffering = on; }
    UNDERSPAN_KEEP BOOL IsAutoCheckAllOnFixCheck() const { return m_bAutoCheckAll; }
    UNDERSPAN_KEEP void SetAutoCheckAllOnFixCheck(BOOL on) { m_bAutoCheckAll = on; }
    UNDERSPAN_KEEP long GetTypeAutoCheckAllOnFixCheck() const { return m_nAutoCheckAllType; }
    UNDERSPAN_KEEP void SetTypeAutoCheckAllOnFixCheck(long type) { m_nAutoCheckAllType = type; }
    UNDERSPAN_KEEP BOOL GetMultiDelete() const { return m_bMultiDelete; }
    UNDERSPAN_KEEP void EnableMultiDelete(BOOL on) { m_bMultiDelete = on; }
    UNDERSPAN_KEEP BOOL GetEnableContextMenu() const { return m_bContextMenu; }
    UNDERSPAN_KEEP void SetEnableContextMenu(BOOL on) { m_bContextMenu = on; }
    UNDERSPAN_KEEP BOOL GetRowResize() const { return m_bRowResize; }
    UNDERSPAN_KEEP void SetRowResize(BOOL on) { m_bRowResize = on; }
    UNDERSPAN_KEEP BOOL GetColumnResize() const { return m_bColumnResize; }
    UNDERSPAN_KEEP void SetColumnResize(BOOL on) { m_bColumnResize = on; }
    UNDERSPAN_KEEP BOOL GetEdgeInsert() const { return m_bEdgeInsert; }
    UNDERSPAN_KEEP void SetEdgeInsert(BOOL on) { m_bEdgeInsert = on; }
    UNDERSPAN_KEEP void SetEdgeDelete(BOOL on) { m_bEdgeDelete = on; }
    UNDERSPAN_KEEP BOOL GetInsertRow() const { return m_bInsertRow; }
    UNDERSPAN_KEEP void EnableInsertRow(BOOL on) { m_bInsertRow = on; }
    UNDERSPAN_KEEP BOOL GetInsertCol() const { return m_bInsertCol; }
    UNDERSPAN_KEEP void EnableInsertCol(BOOL on) { m_bInsertCol = on; }
    UNDERSPAN_KEEP BOOL GetInsertThisOnly() const { return m_bInsertThisOnly; }
    UNDERSPAN_KEEP void SetInsertThisOnly(BOOL on) { m_bInsertThisOnly = on; }
    UNDERSPAN_KEEP BOOL GetDeleteThisOnly() const { return m_bDeleteThisOnly; }
    UNDERSPAN_KEEP void SetDeleteThisOnly(BOOL on) { m_bDeleteThisOnly = on; }
    UNDERSPAN_KEEP BOOL GetCheckEmptyCol() const { return m_bCheckEmptyCol; }
    UNDERSPAN_KEEP void SetCheckEmptyCol(BOOL on) { m_bCheckEmptyCol = on; }
    UNDERSPAN_KEEP void SetShowComboDownImage(BOOL on) { m_bShowComboDownImage = on; }
    UNDERSPAN_KEEP BOOL IsFitSizeUserImageList() const { return m_bFitSizeUserImageList; }
    UNDERSPAN_KEEP void SetFitSizeUserImageList(BOOL on) { m_bFitSizeUserImageList = on; }
    UNDERSPAN_KEEP BOOL IsSendMessageToParentOwner() const { return m_bSendToParentOwner; }
    UNDERSPAN_KEEP void SetSendMessageToParentOwner(BOOL on) { m_bSendToParentOwner = on; }
    UNDERSPAN_KEEP void SetDefaultCharacterCount(long count) { m_nDefaultCharacterCount = count; }
    UNDERSPAN_KEEP void SetMaxRowCount(long count) { m_nMaxRowCount = count; }
    UNDERSPAN_KEEP void SetMaxColCount(long count) { m_nMaxColCount = count; }
    UNDERSPAN_KEEP CString GetInitFileDlgText() const { return m_sInitFileDlgText; }
    UNDERSPAN_KEEP void SetInitFileDlgText(const CString& text) { m_sInitFileDlgText = text; }
    UNDERSPAN_KEEP CString GetInsertRowTitle() const { return m_sInsertRowTitle; }
    UNDERSPAN_KEEP void SetInsertRowTitle(const CString& title) { m_sInsertRowTitle = title; }
    UNDERSPAN_KEEP CString GetInsertColTitle() const { return m_sInsertColTitle; }
    UNDERSPAN_KEEP void SetInsertColTitle(const CString& title) { m_sInsertColTitle = title; }
    UNDERSPAN_KEEP CImageList* GetUserImageList() const { return m_pUserImageList; }
    UNDERSPAN_KEEP void SetUserImageList(CImageList* images) { m_pUserImageList = images; }
    UNDERSPAN_KEEP void SetUserDialog(CUserDialog* dialog) { m_pUserDialog = dialog; }

    // Whoever takes the user's input writes these.
    std::set<CCellID> m_selectedCells;
    CString m_sLastChangeData;

protected:
    /// Puts a cell that stays the caller's in place of another, which is not freed: the grid's own
    /// cells last until their row or column goes.
    BOOL SetCell(int row, int column, CGridCell* cell);
    /// Returns the previous mode.
    int SetMouseMode(int mode);
    UNDERSPAN_KEEP int GetMouseMode() const { return m_nMouseMode; }

    int m_nMouseMode = 0;
    int m_nGridLines = 0;
    BOOL m_bSelectable = TRUE;
    BOOL m_bRunningThread = FALSE;
    BOOL m_bGray = FALSE;
    BOOL m_bReturnPass = FALSE;
    BOOL m_bReturnPassRight = FALSE;
    BOOL m_bHistoryStarted = FALSE;
    CEdit* m_pFunctionEdit = nullptr;
    CStringArray m_comboStrings;

    COLORREF m_crTextColor = underspan::Rgb(0, 0, 0);
    COLORREF m_crTextBkColor = underspan::Rgb(255, 255, 255);
    COLORREF m_crBkColor = underspan::Rgb(255, 255, 255);
    COLORREF m_crFixedTextColor = underspan::Rgb(0, 0, 0);
    COLORREF m_crFixedBkColor = underspan::Rgb(240, 240, 240);
    COLORREF m_crGridColor = underspan::Rgb(192, 192, 192);
    COLORREF m_crCompleteColor = underspan::Rgb(0, 128, 0);
    COLORREF m_crProcessColor = underspan::Rgb(0, 0, 255);

    BOOL m_bEditable = TRUE;
    BOOL m_bListMode = FALSE;
    BOOL m_bSingleRowSelection = FALSE;
    BOOL m_bAlwaysDisplaySelection = FALSE;
    BOOL m_bTitleTips = TRUE;
    BOOL m_bDragAndDrop = FALSE;
    BOOL m_bHeaderSort = FALSE;
    BOOL m_bHandleTabKey = FALSE;
    BOOL m_bDoubleBuffering = FALSE;
    BOOL m_bAutoCheckAll = FALSE;
    long m_nAutoCheckAllType = 0;
    BOOL m_bMultiDelete = FALSE;
    BOOL m_bContextMenu = FALSE;
    BOOL m_bRowResize = FALSE;
    BOOL m_bColumnResize = FALSE;
    BOOL m_bEdgeInsert = FALSE;
    BOOL m_bEdgeDelete = FALSE;
    BOOL m_bInsertRow = FALSE;
    BOOL m_bInsertCol = FALSE;
    BOOL m_bInsertThisOnly = FALSE;
    BOOL m_bDeleteThisOnly = FALSE;
    BOOL m_bCheckEmptyCol = FALSE;
    BOOL m_bShowComboDownImage = FALSE;
    BOOL m_bFitSizeUserImageList = FALSE;
    BOOL m_bSendToParentOwner = FALSE;
    long m_nDefaultCharacterCount = 0;
    long m_nMaxRowCount = 0;
    long m_nMaxColCount = 0;
    CString m_sInitFileDlgText;
    CString m_sInsertRowTitle;
    CString m_sInsertColTitle;
    CImageList* m_pUserImageList = nullptr;
    CUserDialog* m_pUserDialog = nullptr;

private:
    static constexpr int kNewRowHeight = 20;
    static constexpr int kNewColumnWidth = 80;

    /// The cell at a position of any width, or NULL.
    CGridCell* CellAt(long row, long column) const { return m_table.Get(row, column); }
    BOOL Resize(int rows, int columns);
    BOOL Merge(CCellRange block);
    CCellRange BlockAround(CCellID cell) const;

    underspan::CellTable<CGridCell, int> m_table{kNewRowHeight, kNewColumnWidth};
    int m_nFixedRows = 0;
    int m_nFixedColumns = 0;
    std::vector<CCellRange> m_merges;
    CCellID m_focus;
};

/// Makes `grid` stand for the control `id` of the exchange's dialog.
UNDERSPAN_API void DDX_GridControl(CDataExchange* exchange, int id, CGridCtrl& grid);

#pragma once

#include "underspan/bearing/shoe_jewon.h"
#include "underspan/platform/dialog.h"
#include "underspan/sibling_inline/pixhold/picture.h"
#include "underspan/sibling_inline/tabulon/grid_ctrl.h"

/// Shows one size table beside the maker's picture, and lets the user choose a row.
/// Call `InitJewonData`, then `DoModal`; after IDOK the choice is `m_nSelectRow`.
class UNDERSPAN_API CDialogShoeJewon : public CDialog {
public:
    explicit CDialogShoeJewon(CWnd* parent = nullptr);

    /// Takes the entry at `position` and the table that `catalogue` read last, with the load (kN)
    /// and height (mm) to mark. The catalogue must outlive the dialog. For NULL, or a position
    /// outside 0..99, shows a message and changes nothing.
    ///
    /// The picture is looked for in "DXF" under the folder that the host's profile names in
    /// section "Afx Directory", entry "Fixed Directory".
    void InitJewonData(const CShoeJewon* catalogue, long position, double load, double height);

    /// Loads the picture, with a message if it cannot, and runs the three steps below. An entry
    /// with too few header cells or widths raises `CInvalidArgException`.
    BOOL OnInitDialog() override;
    /// Sizes the grid, fills its header and merges equal neighbours, and sets the window's title.
    void SetGridTitle();
    /// Fills the data cells. A column's numbers all get as many decimals as it needs, up to three.
    void SetDataInit();
    /// Marks the row of `GetIdxMatchShoeJewon` in red, gives it the focus and scrolls to it.
    void SetGridTon();

    /// The first row with this height and load, or else the first that carries the load.
    /// -1 when none does, or for NULL.
    long GetIdxMatchShoeJewon(const CMatrixStr* table, double height, double load) const;

    /// Chooses the row with the focus. When no data row has it: a message, and row 0.
    void OnOK() override;
    /// Paints the picture, if it was loaded.
    void OnPaint();

    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }
    static const AFX_MSGMAP* GetThisMessageMap();

    BOOL m_bLoadImage = FALSE;
    CPicture m_Picture;
    CString m_sJewonName;
    /// The chosen row, counted from the first below the header.
    long m_nSelectRow = 0;
    CGridCtrl m_Grid;

    // What `InitJewonData` takes; `STRUCT_JEWON_INFO` explains the columns and counts.
    long m_nColSizeM = -1;
    CString m_sImagePath;
    long m_nHeaderRows = 0;
    long m_nColH = -1;
    long m_nColL = -1;
    long m_nColW = -1;
    long m_nColSize = -1;
    long m_nColForceNormal = -1;
    long m_nColForceSeismic = -1;
    long m_nColLoad = -1;
    double m_dLoad = 0;
    double m_dHeight = 0;
    const CStringArray* m_pArrHeader = nullptr;
    const CStringArray* m_pArrWidth = nullptr;
    const CMatrixStr* m_pMatrix = nullptr;
    long m_nRows = 0;
    long m_nCols = 0;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
};

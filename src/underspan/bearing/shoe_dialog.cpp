/*
 * Fills a grid with one catalogue table, marks the row that suits a bearing and hands back the row
 * that the user picks. InitJewonData stores pointers into the catalogue and must run before the
 * dialog opens; OnInitDialog then builds header, data and mark in that order, since the later
 * steps rely on the rows laid out first. Grid rows include the header; table rows and the result
 * do not.
 */
#include "underspan/bearing/shoe_dialog.h"

#include "underspan/bearing/resource_ids.h"
#include "underspan/geometry/compare.h"
#include "underspan/platform/application.h"
#include "underspan/platform/numeric.h"
#include "underspan/platform/presenter.h"

using namespace underspan;

namespace {

constexpr int kRowHeight = 20;
constexpr COLORREF kCellColour = Rgb(226, 252, 251);
constexpr COLORREF kMarkColour = Rgb(255, 0, 0);
constexpr CRect kPictureArea(15, 8, 360, 300);
constexpr UINT kCentred = DT_CENTER | DT_VCENTER;

const CString& Title() { return "교량받침제원 참조"_kr; }

/// Calls `merge(first, last)` for each run of two or more equal texts among `count`.
void ForEachRun(long count, const auto& textAt, const auto& merge) {
    // The step first = ++last begins the next run just past this one: for A, A, B it visits 0 to 1
    // and 2 to 2, and merges the first.
    for (long first = 0, last = 0; first < count; first = ++last) {
        while (last + 1 < count && textAt(last + 1) == textAt(first)) ++last;
        if (last > first) merge(first, last);
    }
}

/// A heading over several rows is padded at the top to a line feed for each row.
void MergeHeadingsDown(CGridCtrl& grid, long column, long headerRows) {
    const auto textAt = [&](long row) { return grid.GetTextMatrix(row, column); };
    ForEachRun(headerRows, textAt, [&](long first, long last) {
        const CString text = textAt(first);
        // A heading over three rows with one line feed of its own gets 3 - 1 = 2 in front.
        const auto padding = last - first + 1 - std::ranges::count(text.View(), '\n');
        for (long row = first; row <= last; ++row) {
            grid.SetItemFormat(row, column, kCentred);
            grid.SetItemText(row, column, CString('\n', static_cast<int>(padding)) + text);
        }
        grid.SetMergeRow(first, last, column, TRUE);
    });
}

void MergeHeadingsAcross(CGridCtrl& grid, long row, long columns) {
    ForEachRun(
        columns, [&](long column) { return grid.GetTextMatrix(row, column); },
        [&](long first, long last) { grid.SetMergeCol(row, first, last, TRUE); });
}

/// The decimals that "%g" writes; none in its exponent form.
int DecimalsOf(double value) {
    const CString text = Formatted("%g", value);
    const int point = text.Find('.');
    // 0.25 gives 4 - 1 - 1 = 2. "%g" keeps six significant digits, so 1234.567 is written 1234.57
    // and also gives 2.
    return point < 0 || text.Find('e') >= 0 ? 0 : text.GetLength() - point - 1;
}

// Finds the most decimals that a cell of the column needs, so that 12, 0.5 and 0.25 show as 12.00,
// 0.50 and 0.25.
int DecimalsOfColumn(const CMatrixStr& table, long column, long rows) {
    constexpr int kMostShown = 3;
    int decimals = 0;
    for (long row = 0; row < rows; ++row) {
        decimals = std::max(decimals, DecimalsOf(table.GetTextMatrixDouble(row, column)));
    }
    return std::min(decimals, kMostShown);
}

/// "200x250" for "200250".
CString AsTwoSizes(const CString& code) {
    // An odd length leaves the extra digit to the second size: 90100 becomes 90x100.
    const int half = code.GetLength() / 2;
    return code.Left(half) + 'x' + code.Mid(half);
}

}  // namespace

CDialogShoeJewon::CDialogShoeJewon(CWnd* parent) : CDialog(kCatalogueDialogId, parent) {}

void CDialogShoeJewon::InitJewonData(const CShoeJewon* catalogue, long position, double load,
                                     double height) {
    const STRUCT_JEWON_INFO* entry = catalogue ? EntryAt(*catalogue, position) : nullptr;
    if (!entry) {
        AfxMessageBox("제원 데이타가 없습니다"_kr, MB_OK);
        return;
    }
    m_sJewonName = entry->m_sName;
    // The rows come from the table that was read last, the column numbers from the entry, so both
    // must belong to the same product.
    m_pMatrix = &catalogue->m_MatrixJewon;
    m_pArrHeader = &entry->m_sArrHeader;
    m_pArrWidth = &entry->m_sArrWidth;
    m_nHeaderRows = entry->m_nHeaderRows;
    m_nRows = entry->m_nRows;
    m_nCols = entry->m_nCols;
    m_nColLoad = entry->m_nColLoad;
    m_nColForceNormal = entry->m_nColForceNormal;
    m_nColForceSeismic = entry->m_nColForceSeismic;
    m_nColSize = entry->m_nColSize;
    m_nColSizeM = entry->m_nColSizeM;
    m_nColW = entry->m_nColW;
    m_nColL = entry->m_nColL;
    m_nColH = entry->m_nColH;
    m_dLoad = load;
    m_dHeight = height;
    m_sImagePath = AfxGetApp()->GetProfileString("Afx Directory", "Fixed Directory") + "\\DXF\\" +
                   entry->m_sBitmap;
}

void CDialogShoeJewon::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_GridControl(exchange, kCatalogueGridId, m_Grid);
}

BOOL CDialogShoeJewon::OnInitDialog() {
    // As in MFC, the base call runs DoDataExchange, which ties m_Grid to its control before the
    // steps below use it.
    CDialog::OnInitDialog();
    SetWindowText(Title());
    SetDlgItemText(IDOK, "적용(&A)"_kr);
    SetDlgItemText(IDCANCEL, "취소(&C)"_kr);

    // Without a picture the dialog still opens, and OnPaint skips the drawing.
    m_bLoadImage = m_Picture.Load(m_sImagePath) != FALSE;
    if (!m_bLoadImage) AfxMessageBox("교량받침 제원 이미지 읽기 에러!"_kr, MB_OK);

    SetGridTitle();
    SetDataInit();
    SetGridTon();
    return TRUE;
}

void CDialogShoeJewon::SetGridTitle() {
    m_Grid.SetRows(m_nHeaderRows + m_nRows, TRUE);
    m_Grid.SetCols(m_nCols, TRUE);
    m_Grid.SetFixedRowCount(m_nHeaderRows);
    m_Grid.SetRowHeightAll(kRowHeight);
    m_Grid.SetTextBkColor(kCellColour);
    m_Grid.SetListMode(TRUE);
    m_Grid.SetEditable(FALSE);
    m_Grid.EnableTitleTips(FALSE);

    for (long column = 0; column < m_nCols; ++column) {
        m_Grid.SetColumnWidth(column, ParseLong(m_pArrWidth->GetAt(column)));
        for (long row = 0; row < m_nHeaderRows; ++row) {
            m_Grid.SetItemFormat(row, column, kCentred | DT_SINGLELINE);
            // The header texts lie row after row in one list: with 12 columns, row 1, column 3 is
            // element 15.
            m_Grid.SetItemTextOnly(row, column, m_pArrHeader->GetAt(row * m_nCols + column));
        }
        MergeHeadingsDown(m_Grid, column, m_nHeaderRows);
    }
    // Runs after all columns are padded: neighbours with the same heading over the same rows got
    // the same padding, so their texts still match.
    for (long row = 0; row < m_nHeaderRows; ++row) MergeHeadingsAcross(m_Grid, row, m_nCols);

    SetWindowText(Formatted("%s - %s", Title(), m_sJewonName));
}

void CDialogShoeJewon::SetDataInit() {
    for (long column = 0; column < m_nCols; ++column) {
        const int decimals = DecimalsOfColumn(*m_pMatrix, column, m_nRows);
        const auto shown = [&](const CString& cell) {
            // The two size columns hold joined digits, not numbers, so they skip the decimals.
            if (column == m_nColSize) return AsTwoSizes(cell);
            if (column == m_nColSizeM) return "M" + AsTwoSizes(cell);
            return Formatted("%.*f", decimals, ParseDouble(cell));
        };
        for (long row = 0; row < m_nRows; ++row) {
            m_Grid.SetTextMatrix(m_nHeaderRows + row, column, shown((*m_pMatrix)(row, column)),
                                 DT_CENTER, 0);
        }
    }
    m_Grid.SetRedraw(TRUE, TRUE);
}

void CDialogShoeJewon::SetGridTon() {
    const long match = GetIdxMatchShoeJewon(m_pMatrix, m_dHeight, m_dLoad);
    if (match < 0) return;

    const long gridRow = m_nHeaderRows + match;
    for (long column = 0; column < m_Grid.GetColumnCount(); ++column) {
        m_Grid.SetItemBkColour(gridRow, column, kMarkColour);
    }
    m_Grid.SetFocusCell(gridRow, 0, TRUE);

    constexpr long kLastUnscrolledRow = 6;
    constexpr long kRowsShownAbove = 5;
    // Row 6 needs no scrolling; row 7 hides 7 - 5 = 2, which leaves rows 2 to 6 above it.
    const long hiddenRows = match > kLastUnscrolledRow ? match - kRowsShownAbove : 0;
    m_Grid.SetScrollPos(SB_VERT, hiddenRows * m_Grid.GetRowHeight(match), TRUE);
    m_Grid.SetRedraw(TRUE, TRUE);
}

long CDialogShoeJewon::GetIdxMatchShoeJewon(const CMatrixStr* table, double height,
                                            double load) const {
    if (!table) return -1;
    // An exact match further down beats an earlier row that is merely strong enough, so the loop
    // runs on. For rows of 500, 1000 and 1000 kN, 80, 90 and 100 mm high, a request for 1000 kN
    // gives row 2 at 100 mm and row 1 at 95 mm.
    long firstStrongEnough = -1;
    for (long row = 0; row < m_nRows; ++row) {
        const double rowLoad = table->GetTextMatrixDouble(row, m_nColLoad);
        const double rowHeight = table->GetTextMatrixDouble(row, m_nColH);
        if (AlmostEqual(rowHeight, height) && AlmostEqual(rowLoad, load)) return row;
        if (firstStrongEnough < 0 && rowLoad >= load) firstStrongEnough = row;
    }
    return firstStrongEnough;
}

void CDialogShoeJewon::OnOK() {
    // The focus counts header rows too: with two of them, grid row 5 is table row 3, and a header
    // cell gives a negative number.
    m_nSelectRow = m_Grid.GetFocusCell().row - m_nHeaderRows;
    if (m_nSelectRow < 0) {
        AfxMessageBox("Grid를 선택하지 않으면 자동으로 첫번째 데이타가 적용됩니다."_kr, MB_OK);
        m_nSelectRow = 0;
    }
    CDialog::OnOK();
}

void CDialogShoeJewon::OnPaint() {
    CDC* const surface = GetPaintSurface();
    if (surface && m_bLoadImage) m_Picture.Show(surface, kPictureArea);
}

// Lists the message that this class handles itself; the link to CDialog's map covers the others.
// Both tables are static because a pointer to them is returned.
const AFX_MSGMAP* CDialogShoeJewon::GetThisMessageMap() {
    static constexpr AFX_MSGMAP_ENTRY kEntries[] = {
        {WM_PAINT, [](CWnd& dialog) { static_cast<CDialogShoeJewon&>(dialog).OnPaint(); }},
    };
    static const AFX_MSGMAP map = {CDialog::GetThisMessageMap(), kEntries};
    return &map;
}

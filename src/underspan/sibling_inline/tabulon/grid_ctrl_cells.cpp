// What the cells of the grid hold.
#include "underspan/platform/numeric.h"
#include "underspan/sibling_inline/tabulon/grid_ctrl.h"

using namespace underspan;

namespace {

// A position without a cell reads as the field's empty value, an empty text or 0, so the getters
// built on this need no check of their own and cannot tell a missing cell from an empty one.
template <class Field>
Field Read(const CGridCell* cell, Field CGridCell::*field) {
    return cell ? cell->*field : Field{};
}

// The field type is deduced from the member pointer alone, because `type_identity_t` keeps `value`
// out of the deduction. That lets callers pass an int for a UINT field or a braced pair, as
// `SetCheck` does. The result is FALSE only when there is no cell.
template <class Field>
BOOL Write(CGridCell* cell, Field CGridCell::*field, const std::type_identity_t<Field>& value) {
    if (cell) cell->*field = value;
    return cell != nullptr;
}

}  // namespace

CGridCell* CGridCtrl::GetCell(int row, int column) const { return m_table.Get(row, column); }

BOOL CGridCtrl::SetCell(int row, int column, CGridCell* cell) {
    return m_table.Set(row, column, cell);
}

// ---- Text ----

CString CGridCtrl::GetItemText(int row, int column) const {
    return Read(GetCell(row, column), &CGridCell::m_sText);
}

CString CGridCtrl::GetTextMatrix(int row, int column) const { return GetItemText(row, column); }

double CGridCtrl::GetTextMatrixDouble(int row, int column) const {
    return ParseDouble(GetItemText(row, column));
}

long CGridCtrl::GetTextMatrixLong(int row, int column) const {
    return ParseLong(GetItemText(row, column));
}

int CGridCtrl::GetTextMatrixInt(int row, int column) const {
    return static_cast<int>(GetTextMatrixLong(row, column));
}

BOOL CGridCtrl::SetItemText(int row, int column, const CString& text) {
    return Write(GetCell(row, column), &CGridCell::m_sText, text);
}

BOOL CGridCtrl::SetItemTextOnly(int row, int column, const CString& text) {
    return SetItemText(row, column, text);
}

// The format is written only once the text has found a cell. The last argument is ignored.
BOOL CGridCtrl::SetTextMatrix(int row, int column, const CString& text, UINT format, long) {
    return SetItemText(row, column, text) && SetItemFormat(row, column, format);
}

// Replaces whatever format the cell had with `DT_CENTER`.
void CGridCtrl::SetTextMatrixEx(int row, int column, const CString& text) {
    SetTextMatrix(row, column, text, DT_CENTER, 0);
}

// Centres the text too, through the overload above. Any nonzero `marked` sets the one bit and 0
// clears it; the other state bits are read first and written back, since `SetItemState` replaces
// the whole word.
void CGridCtrl::SetTextMatrixEx(int row, int column, const CString& text, int marked) {
    SetTextMatrixEx(row, column, text);
    const UINT state = GetItemState(row, column);
    SetItemState(row, column, marked ? state | kStateMarked : state & ~kStateMarked);
}

// Stores the text alone: the remaining arguments are ignored and the cell keeps its format, unlike
// with the three-argument overload.
BOOL CGridCtrl::SetTextMatrixEx(int row, int column, const CString& text, long, long, UINT, int) {
    return SetItemText(row, column, text);
}

void CGridCtrl::SetTextMatrixEx(int row, int column, const CString& text, long format, long style,
                                long linkType, void* variable, UINT kind, int option) {
    // The cell is its own link target here: its row and column are passed again as the link's.
    SetTextMatrixEx(row, column, text, format, style, row, column, linkType, variable, kind,
                    option);
}

void CGridCtrl::SetTextMatrixEx(int row, int column, const CString& text, long format, long style,
                                long linkRow, long linkColumn, long linkType, void* variable,
                                UINT kind, int option) {
    SetTextMatrixEx(row, column, text, format, style, kind, option);
    // The link goes to the link position, which may be another cell than the one that took the
    // text.
    SetTextMatrixLink(linkRow, linkColumn, linkType, variable, kind, nullptr);
}

// ---- Appearance and state ----

BOOL CGridCtrl::SetItemFormat(int row, int column, UINT format) {
    return Write(GetCell(row, column), &CGridCell::m_nFormat, format);
}

UINT CGridCtrl::GetItemFormat(int row, int column) const {
    return Read(GetCell(row, column), &CGridCell::m_nFormat);
}

// Once stored, any colour counts as the cell's own, 0 (black) included, and the grid's default no
// longer shows.
BOOL CGridCtrl::SetItemBkColour(int row, int column, COLORREF colour) {
    return Write(GetCell(row, column), &CGridCell::m_background, colour);
}

COLORREF CGridCtrl::GetItemBkColour(int row, int column) const {
    const CGridCell* const cell = GetCell(row, column);
    if (!cell) return 0;
    const bool fixed = row < m_nFixedRows || column < m_nFixedColumns;
    // The default depends on the position: with 1 fixed row and no fixed columns, row 0 falls back
    // to the fixed colour and row 1 to the text background.
    return cell->m_background.value_or(fixed ? GetFixedBkColor() : GetTextBkColor());
}

BOOL CGridCtrl::SetItemState(int row, int column, UINT state) {
    return Write(GetCell(row, column), &CGridCell::m_nState, state);
}

UINT CGridCtrl::GetItemState(int row, int column) const {
    return Read(GetCell(row, column), &CGridCell::m_nState);
}

BOOL CGridCtrl::SetCellType(int row, int column, int type) {
    return Write(GetCell(row, column), &CGridCell::m_nType, type);
}

// ---- The two words ----

void CGridCtrl::SetCellWParam(int row, int column, UINT value) {
    Write(GetCell(row, column), &CGridCell::m_wParam, value);
}

UINT CGridCtrl::GetCellWParam(int row, int column) const {
    return Read(GetCell(row, column), &CGridCell::m_wParam);
}

// The image shares its word with `SetCellWParam` and `SetProcess`, so the last writer wins. An
// image of -1 survives the trip through UINT and reads back as -1.
void CGridCtrl::SetUserImage(int row, int column, int image) { SetCellWParam(row, column, image); }

int CGridCtrl::GetUserImage(int row, int column) const {
    return static_cast<int>(GetCellWParam(row, column));
}

// The word is kept signed, so 0xFFFFFFFF reads back as -1.
void CGridCtrl::SetCellLParam(int row, int column, UINT value) {
    Write(GetCell(row, column), &CGridCell::m_lParam, static_cast<std::int32_t>(value));
}

long CGridCtrl::GetCellLParam(int row, int column) const {
    return Read(GetCell(row, column), &CGridCell::m_lParam);
}

// The check lives in the same word that `SetCellLParam` and `SetProcess` write, so each overwrites
// the other. Both values are kept whichever way the check stands, and the cell's type is left
// alone.
void CGridCtrl::SetCheck(long row, long column, BOOL checked, long firstValue, long secondValue) {
    CGridCell* const cell = CellAt(row, column);
    Write(cell, &CGridCell::m_lParam, checked ? 1 : 0);
    Write(cell, &CGridCell::m_checkValues, {firstValue, secondValue});
}

// Any nonzero word counts as checked, so a cell given 40 by `SetProcess` reads as checked too.
BOOL CGridCtrl::IsCheck(long row, long column) const {
    return Read(CellAt(row, column), &CGridCell::m_lParam) != 0;
}

void CGridCtrl::SetProcess(long row, long column, int wParam, int lParam) {
    CGridCell* const cell = CellAt(row, column);
    Write(cell, &CGridCell::m_nType, CGridCell::kTypeProgress);
    Write(cell, &CGridCell::m_wParam, static_cast<UINT>(wParam));
    Write(cell, &CGridCell::m_lParam, lParam);
}

void CGridCtrl::SetUserComboDialog(long row, long column, CUserDialog* dialog) {
    CGridCell* const cell = CellAt(row, column);
    Write(cell, &CGridCell::m_pUserDialog, dialog);
    // The type changes even when `dialog` is null.
    Write(cell, &CGridCell::m_nType, CGridCell::kTypeUserCombo);
}

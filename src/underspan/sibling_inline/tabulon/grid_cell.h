/// The cells of a grid, and the dialogs and data objects that serve them.
#pragma once

#include <array>
#include <compare>
#include <optional>

#include "underspan/platform/dialog.h"
#include "underspan/sibling_inline/exported.h"

/// A position in a grid, counted from 0 with the fixed rows and columns. (-1, -1) is none.
struct CCellID {
    constexpr CCellID() = default;
    constexpr CCellID(int rowIndex, int columnIndex) : row(rowIndex), col(columnIndex) {}
    auto operator<=>(const CCellID&) const = default;

    int row = -1;
    int col = -1;
};

/// A block of cells from its top left to its bottom right one, both included.
struct CCellRange {
    bool operator==(const CCellRange&) const = default;

    CCellID head;
    CCellID tail;
};

/// The base of a host's dialogs that edit the text of a cell.
class UNDERSPAN_API CUserDialog : public CDialog {
public:
    using CDialog::CDialog;
    UNDERSPAN_KEEP ~CUserDialog() override {}

    CString m_sText;
};

/// What a grid holds for one cell; `CGridCtrl` reads and writes it by position.
struct CGridCell {
    /// The kinds that `SetProcess` and `SetUserComboDialog` give a cell.
    static constexpr int kTypeProgress = 11;
    static constexpr int kTypeUserCombo = 14;

    CString m_sText;
    /// DT_ flags.
    UINT m_nFormat = 0;
    /// Without one, the cell has the grid's background.
    std::optional<COLORREF> m_background;
    /// State bits, and the kind of cell for whoever shows it.
    UINT m_nState = 0;
    int m_nType = 0;
    /// Also the index of the cell's image.
    UINT m_wParam = 0;
    /// Also the state of the cell's check box.
    std::int32_t m_lParam = 0;
    /// Not owned.
    CUserDialog* m_pUserDialog = nullptr;
    /// The two values that `SetCheck` was given with the check.
    std::array<long, 2> m_checkValues{};
};

namespace underspan {

/// The operations of data that is dragged between windows. The system's structures are opaque here.
class UNDERSPAN_API IDataObject {
public:
    virtual LONG QueryInterface(const void* id, void** object) = 0;
    virtual DWORD AddRef() = 0;
    virtual DWORD Release() = 0;
    virtual LONG GetData(void* format, void* medium) = 0;
    virtual LONG GetDataHere(void* format, void* medium) = 0;
    virtual LONG QueryGetData(void* format) = 0;
    virtual LONG GetCanonicalFormatEtc(void* format, void* canonical) = 0;
    virtual LONG SetData(void* format, void* medium, BOOL release) = 0;
    virtual LONG EnumFormatEtc(DWORD direction, void** formats) = 0;
    virtual LONG DAdvise(void* format, DWORD flags, void* sink, DWORD* connection) = 0;
    virtual LONG DUnadvise(DWORD connection) = 0;
    virtual LONG EnumDAdvise(void** connections) = 0;

protected:
    ~IDataObject() = default;
};

}  // namespace underspan

/// The base of a host's data dragged out of a grid.
class UNDERSPAN_API CGridCtrlObject : public underspan::IDataObject {
public:
    CGridCtrlObject() = default;
    UNDERSPAN_COPYABLE(CGridCtrlObject);
    virtual ~CGridCtrlObject() = default;
};

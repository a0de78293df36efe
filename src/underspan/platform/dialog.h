/// Modal dialogs, as models. The installed presenter shows them: see presenter.h.
#pragma once

#include <optional>

#include "underspan/platform/dialog_template.h"
#include "underspan/platform/window.h"

/// One transfer between a dialog's controls and its members.
class UNDERSPAN_API CDataExchange {
public:
    CWnd* m_pDlgWnd = nullptr;
    /// TRUE from the controls to the members, FALSE the other way.
    BOOL m_bSaveAndValidate = FALSE;
};

/// Makes `control` stand for the control `id` of the exchange's dialog, if it has one.
UNDERSPAN_API void DDX_Control(CDataExchange* exchange, int id, CWnd& control);

class UNDERSPAN_API CDialog : public CWnd {
public:
    CRuntimeClass* GetRuntimeClass() const override;
    /// A dialog without a template cannot be opened.
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    /// Makes the template's controls, calls `OnInitDialog` and has the presenter show the dialog
    /// until it ends, with the parent disabled. Returns what `EndDialog` was given, IDCANCEL when
    /// the window was just closed, and -1 when there is no presenter or no such template.
    virtual INT_PTR DoModal();

    /// Ends the running `DoModal` with `result`.
    void EndDialog(int result) { m_modalResult = result; }

    /// For presenters: the user has pressed the button `id`, or its key.
    void PressButton(int id);
    /// For presenters: whether the dialog has ended, so that its window is to close.
    bool HasEnded() const { return m_modalResult.has_value(); }

    /// Runs `DoDataExchange`, from the controls to the members unless `save` is FALSE.
    BOOL UpdateData(BOOL save = TRUE);

    /// Fills the controls before the dialog is shown. TRUE leaves the focus to the presenter.
    virtual BOOL OnInitDialog();

protected:
    virtual void DoDataExchange(CDataExchange*) {}
    /// Takes the controls' values and ends the dialog with IDOK.
    virtual void OnOK();
    /// Ends the dialog with IDCANCEL.
    virtual void OnCancel();

private:
    UINT m_templateId = 0;
    std::optional<int> m_modalResult;
};

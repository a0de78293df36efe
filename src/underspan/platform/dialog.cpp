/*
 * A modal dialog runs as a model: DoModal builds plain windows from the template, lets
 * OnInitDialog fill them, then hands over to the presenter. The presenter reports buttons through
 * PressButton, whose handlers store a result, and HasEnded tells it to stop.
 */
#include "underspan/platform/dialog.h"

#include <deque>

#include "underspan/platform/extension_module.h"
#include "underspan/platform/presenter.h"
#include "underspan/platform/scope_exit.h"

using namespace underspan;

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    if (exchange) control.SubclassDlgItem(id, exchange->m_pDlgWnd);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId) { SetParent(parent); }

INT_PTR CDialog::DoModal() {
    Presenter* const presenter = InstalledPresenter();
    const DialogTemplate* const layout = FindDialogTemplate(m_templateId);
    if (!presenter || !layout) return -1;

    // A deque keeps its elements in place as it grows, so the pointers in m_controlWindows stay
    // valid. It is declared before the guard so that the map is cleared before the controls are
    // destroyed.
    std::deque<CWnd> controls;
    CWnd* const parent = GetParent();
    // EnableWindow returns nonzero for a window that was already disabled; such a parent stays
    // disabled afterwards.
    const bool parentWasEnabled = parent && !parent->EnableWindow(FALSE);
    const ScopeExit close([&] {
        m_controlWindows.clear();
        if (parentWasEnabled) parent->EnableWindow(TRUE);
    });

    SetWindowText(FromUtf8(layout->title));
    for (const ControlTemplate& item : layout->controls) {
        CWnd& control = controls.emplace_back();
        control.SetParent(this);
        control.SetWindowText(FromUtf8(item.text));
        m_controlWindows[item.id] = &control;
    }

    // The reset comes before OnInitDialog, which may itself end the dialog; the presenter is then
    // not run.
    m_modalResult.reset();
    OnInitDialog();
    if (!HasEnded()) presenter->RunDialog(*this, *layout);
    return m_modalResult.value_or(IDCANCEL);
}

void CDialog::PressButton(int id) {
    if (id == IDOK) OnOK();
    if (id == IDCANCEL) OnCancel();
}

BOOL CDialog::UpdateData(BOOL save) {
    CDataExchange exchange{this, save};
    DoDataExchange(&exchange);
    return TRUE;
}

BOOL CDialog::OnInitDialog() { return UpdateData(FALSE); }

void CDialog::OnOK() {
    // The transfer comes first, so if it throws, the dialog stays open.
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

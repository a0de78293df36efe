/// The one way from the library to a screen. The library links no toolkit: a host installs a
/// presenter, such as `QtPresenter` of the target `underspan::desktop`.
#pragma once

#include "underspan/platform/dialog.h"

#ifndef _WIN32
inline constexpr UINT MB_OK = 0;
inline constexpr UINT MB_ICONINFORMATION = 64;
#endif

namespace underspan {

/// Shows dialogs and messages, on the host's user-interface thread.
class UNDERSPAN_API Presenter {
public:
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    /// Shows `dialog`, whose controls are filled, and returns when it `HasEnded`. The user's input
    /// goes to the controls (`GetDlgItem`) and to `PressButton`; `Paint` draws the rest.
    virtual void RunDialog(CDialog& dialog, const DialogTemplate& layout) = 0;

    /// Shows `text` with an OK button and waits for it. `type` may hold MB_ICONINFORMATION.
    virtual void ShowMessage(const CString& text, UINT type) = 0;

protected:
    /// A presenter is installed for as long as it lives. Of several, the newest serves.
    Presenter();
    virtual ~Presenter();
};

/// NULL when there is none.
UNDERSPAN_API Presenter* InstalledPresenter();

}  // namespace underspan

/// Has the presenter show a message; without one, writes it to standard error as UTF-8.
/// Returns IDOK.
UNDERSPAN_API int AfxMessageBox(const CString& text, UINT type = MB_OK, UINT helpId = 0);

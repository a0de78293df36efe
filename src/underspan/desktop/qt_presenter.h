/// Real windows for the library's dialog and messages. Link `underspan::desktop`; including this
/// header needs no Qt.
#pragma once

#include <memory>

#include "underspan/platform/presenter.h"

#if defined(_WIN32) && defined(UNDERSPAN_DESKTOP_BUILDING)
#define UNDERSPAN_DESKTOP_API __declspec(dllexport)
#else
#define UNDERSPAN_DESKTOP_API UNDERSPAN_API
#endif

class QApplication;

namespace underspan {

/// While it lives, dialogs and messages appear as modal Qt 6 windows over the active window.
class UNDERSPAN_DESKTOP_API QtPresenter : public Presenter {
public:
    /// Create it on the main thread, after the host's `QApplication`. For a host without one it
    /// starts its own, which ends the process when there is no display.
    QtPresenter();
    ~QtPresenter() override;

    void RunDialog(CDialog& dialog, const DialogTemplate& layout) override;
    void ShowMessage(const CString& text, UINT type) override;

private:
    std::unique_ptr<QApplication> m_ownApplication;
};

}  // namespace underspan

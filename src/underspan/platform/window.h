/// Windows as models: they hold state and take messages, but have no screen of their own.
#pragma once

#include "underspan/platform/object.h"
#include "underspan/platform/pixels.h"

/// What a window paints on.
class UNDERSPAN_API CDC : public CObject {};

class UNDERSPAN_API CWnd : public CObject {
public:
    CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    /// Drops the messages that were posted but not yet dispatched.
    ~CWnd() override;

    /// The window's handle, which no other window ever gets.
    HWND GetSafeHwnd() const { return m_hWnd; }

    /// Hands every posted message to `WindowProc`, oldest first, on the calling thread.
    void DispatchPostedMessages();

    /// Receives the window's messages. The default ignores them.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    const HWND m_hWnd;
};

namespace underspan {

/// Queues a message for a window; any thread may. FALSE when the window does not exist.
UNDERSPAN_API BOOL PostWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace underspan

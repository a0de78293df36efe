#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "underspan/platform/text.h"
#include "underspan/platform/thread.h"
#include "underspan/platform/window.h"

/// A piece of work that runs on a thread of its own and reports to a window by posted messages.
/// Derive from it, supply `DoWork`, and call `WaitUntilIdle` first in the derived destructor.
class UNDERSPAN_API CThreadWork {
public:
    CThreadWork() = default;
    /// Copies the settings and the last result. The copy is idle.
    CThreadWork(const CThreadWork& other);
    /// The same; a thread that this object runs stays with it.
    CThreadWork& operator=(const CThreadWork& other);
    /// Waits for the work to end.
    virtual ~CThreadWork();

    /// The work. It runs on the worker thread, and should return early once `IsAbort` is TRUE.
    virtual UINT DoWork() = 0;

    /// Starts the work of an idle object; its reports go to `window`, which may be NULL, as
    /// `message`. FALSE when no thread could be started.
    virtual BOOL Begin(CWnd* window, UINT message);

    /// Asks the work to stop, or takes that back. `Begin` clears the request.
    virtual void Abort(BOOL abort);
    virtual BOOL IsAbort() const;

    /// Posts the message, when there is a window and a message number.
    void PostToWindow(WPARAM wParam, LPARAM lParam);
    /// Posts the address of a copy of `text`, which stays valid until the next text is posted.
    void PostTextToWindow(WPARAM wParam, const CString& text);

    /// The worker thread's function; `work` is the object.
    static UINT ThreadProc(void* work);

protected:
    /// Blocks while the work runs. By the time the base destructor waits, the derived object that
    /// `DoWork` uses is already gone.
    void WaitUntilIdle();

    /// NULL while idle.
    std::atomic<CWinThread*> m_pThread = nullptr;
    /// When set, the worker deletes this object after the work.
    std::atomic<BOOL> m_bAutoDelete = FALSE;
    HWND m_hWnd = nullptr;
    UINT m_nMessage = 0;
    /// What `DoWork` last returned; 0 while it runs.
    std::atomic<UINT> m_nResult = 0;
    CString m_strText;
    std::atomic<BOOL> m_bAbort = FALSE;

private:
    /// Guards the window, the message, the text and changes of `m_pThread`.
    mutable std::mutex m_mutex;
    std::condition_variable m_becameIdle;
};

#include "underspan/geometry/thread_work.h"

CThreadWork::CThreadWork(const CThreadWork& other) { *this = other; }

CThreadWork& CThreadWork::operator=(const CThreadWork& other) {
    if (this == &other) return *this;
    const std::scoped_lock lock(m_mutex, other.m_mutex);
    m_bAutoDelete = other.m_bAutoDelete.load();
    m_hWnd = other.m_hWnd;
    m_nMessage = other.m_nMessage;
    m_nResult = other.m_nResult.load();
    m_strText = other.m_strText;
    m_bAbort = other.m_bAbort.load();
    return *this;
}

CThreadWork::~CThreadWork() { WaitUntilIdle(); }

BOOL CThreadWork::Begin(CWnd* window, UINT message) {
    // The worker starts by taking this lock, so it finds its thread already published.
    const std::lock_guard lock(m_mutex);
    m_hWnd = window ? window->GetSafeHwnd() : nullptr;
    m_nMessage = message;
    m_bAbort = FALSE;
    m_nResult = 0;
    m_pThread = AfxBeginThread(ThreadProc, this);
    return m_pThread != nullptr;
}

void CThreadWork::Abort(BOOL abort) { m_bAbort = abort; }

BOOL CThreadWork::IsAbort() const { return m_bAbort; }

void CThreadWork::PostToWindow(WPARAM wParam, LPARAM lParam) {
    const std::lock_guard lock(m_mutex);
    if (m_hWnd && m_nMessage) underspan::PostWindowMessage(m_hWnd, m_nMessage, wParam, lParam);
}

void CThreadWork::PostTextToWindow(WPARAM wParam, const CString& text) {
    std::unique_lock lock(m_mutex);
    m_strText = text;
    const auto address = reinterpret_cast<LPARAM>(m_strText.GetString());
    lock.unlock();
    PostToWindow(wParam, address);
}

UINT CThreadWork::ThreadProc(void* work) {
    auto* const self = static_cast<CThreadWork*>(work);
    std::unique_lock lock(self->m_mutex);
    lock.unlock();
    const UINT result = self->DoWork();

    // Once the lock is released the owner may destroy the object, so read the flag before.
    lock.lock();
    const bool deletesItself = self->m_bAutoDelete;
    self->m_nResult = result;
    self->m_pThread = nullptr;
    self->m_becameIdle.notify_all();
    lock.unlock();

    if (deletesItself) delete self;
    return result;
}

void CThreadWork::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_becameIdle.wait(lock, [this] { return m_pThread == nullptr; });
}

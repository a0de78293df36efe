#include "underspan/platform/window.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "underspan/platform/scope_exit.h"

using namespace underspan;

namespace {

struct Message {
    UINT number;
    WPARAM wParam;
    LPARAM lParam;
};

/// The queues of all living windows. Posting goes by handle, so a worker thread may safely
/// outlive the window that it reports to.
class PostOffice {
public:
    static PostOffice& Instance() {
        static PostOffice office;
        return office;
    }

    HWND Open() {
        const std::lock_guard lock(m_mutex);
        return m_queues.try_emplace(reinterpret_cast<HWND>(++m_lastHandle)).first->first;
    }

    void Close(HWND window) {
        const std::lock_guard lock(m_mutex);
        m_queues.erase(window);
    }

    bool Post(HWND window, Message message) {
        const std::lock_guard lock(m_mutex);
        const auto queue = m_queues.find(window);
        if (queue == m_queues.end()) return false;
        queue->second.push_back(message);
        return true;
    }

    std::optional<Message> Take(HWND window) {
        const std::lock_guard lock(m_mutex);
        const auto queue = m_queues.find(window);
        if (queue == m_queues.end() || queue->second.empty()) return std::nullopt;
        const Message oldest = queue->second.front();
        queue->second.pop_front();
        return oldest;
    }

private:
    std::mutex m_mutex;
    std::map<HWND, std::deque<Message>> m_queues;
    std::uintptr_t m_lastHandle = 0;
};

}  // namespace

BOOL CDC::DrawPicture(std::span<const BYTE> bytes, const CRect& area) {
    m_pictures.push_back({{bytes.begin(), bytes.end()}, area});
    return TRUE;
}

const CWnd CWnd::wndTop;

CWnd::CWnd() : m_hWnd(PostOffice::Instance().Open()) {}

CWnd::~CWnd() { PostOffice::Instance().Close(m_hWnd); }

void CWnd::DispatchPostedMessages() {
    const HWND handle = m_hWnd;  // A message may make the window delete itself.
    while (const auto message = PostOffice::Instance().Take(handle)) {
        WindowProc(message->number, message->wParam, message->lParam);
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM, LPARAM) {
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pBaseMap) {
        const auto entry = std::ranges::find(map->entries, message, &AFX_MSGMAP_ENTRY::nMessage);
        if (entry == map->entries.end()) continue;
        entry->handle(*this);
        break;
    }
    return 0;
}

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    static constexpr AFX_MSGMAP kMap{};
    return &kMap;
}

void CWnd::Paint(CDC& surface) {
    CDC* const outer = std::exchange(m_paintSurface, &surface);
    const ScopeExit restore([&] { m_paintSurface = outer; });
    m_needsPainting = false;
    WindowProc(WM_PAINT, 0, 0);
}

BOOL CWnd::EnableWindow(BOOL enable) { return !std::exchange(m_windowEnabled, enable != FALSE); }

void CWnd::GetWindowRect(CRect* rect) const {
    if (rect) *rect = m_windowRect;
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int width, int height, UINT flags) {
    const CRect old = m_windowRect;
    const CPoint corner = flags & SWP_NOMOVE ? CPoint(old.left, old.top) : CPoint(x, y);
    const CSize size = flags & SWP_NOSIZE ? CSize(old.Width(), old.Height()) : CSize(width, height);
    m_windowRect = CRect(corner.x, corner.y, corner.x + size.cx, corner.y + size.cy);
    return TRUE;
}

int CWnd::SetScrollPos(int bar, int position, BOOL) {
    return std::exchange(m_scrollPosition[bar == SB_VERT], position);
}

CWnd* CWnd::GetDlgItem(int id) const {
    const auto control = m_controlWindows.find(id);
    return control == m_controlWindows.end() ? nullptr : control->second;
}

void CWnd::SetDlgItemText(int id, const CString& text) {
    if (CWnd* control = GetDlgItem(id)) control->SetWindowText(text);
}

BOOL CWnd::SubclassDlgItem(int id, CWnd* parent) {
    const CWnd* control = parent ? parent->GetDlgItem(id) : nullptr;
    if (!control) return FALSE;
    m_windowText = control->m_windowText;
    m_parentWindow = parent;
    parent->m_controlWindows[id] = this;
    return TRUE;
}

BOOL underspan::PostWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostOffice::Instance().Post(window, {message, wParam, lParam});
}

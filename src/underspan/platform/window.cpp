#include "underspan/platform/window.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>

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
        std::deque<Message>& queue = m_queues.at(window);
        if (queue.empty()) return std::nullopt;
        const Message oldest = queue.front();
        queue.pop_front();
        return oldest;
    }

private:
    std::mutex m_mutex;
    std::map<HWND, std::deque<Message>> m_queues;
    std::uintptr_t m_lastHandle = 0;
};

}  // namespace

CWnd::CWnd() : m_hWnd(PostOffice::Instance().Open()) {}

CWnd::~CWnd() { PostOffice::Instance().Close(m_hWnd); }

void CWnd::DispatchPostedMessages() {
    while (const auto message = PostOffice::Instance().Take(m_hWnd)) {
        WindowProc(message->number, message->wParam, message->lParam);
    }
}

LRESULT CWnd::WindowProc(UINT, WPARAM, LPARAM) { return 0; }

BOOL underspan::PostWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostOffice::Instance().Post(window, {message, wParam, lParam});
}

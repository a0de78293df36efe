/*
 * Tests run small lambdas on worker threads and check how the base class handles thread ownership,
 * abort requests and posted messages. Worker forwards DoWork to its stored function, and Inbox
 * records what reaches its window procedure. Messages posted from a thread are seen only once the
 * test calls DispatchPostedMessages.
 */
#include <future>
#include <thread>

#include "support/shapes.h"

namespace underspan::test {
namespace {

class Worker : public CThreadWork {
public:
    explicit Worker(std::function<UINT(Worker&)> work) : m_work(std::move(work)) {}
    // Waits here, before m_work is destroyed, because the thread may still be running that
    // function.
    ~Worker() override { WaitUntilIdle(); }

    UINT DoWork() override { return m_work(*this); }

    using CThreadWork::m_bAutoDelete;
    using CThreadWork::m_nResult;
    using CThreadWork::m_pThread;
    using CThreadWork::WaitUntilIdle;

private:
    std::function<UINT(Worker&)> m_work;
};

struct Inbox : CWnd {
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        received += Formatted("%d %d %s", message, wParam, reinterpret_cast<const char*>(lParam));
        return 0;
    }
    CString received;
};

TEST(ThreadWork, WorkThatEndsAtOnceNeverBlocksItsOwner) {
    for (int trial = 0; trial < 200; ++trial) {
        Worker owned([](Worker&) { return 7; });
        ASSERT_TRUE(owned.Begin(nullptr, 0));

        // The promise is broken when the worker deletes itself, and its work with it.
        auto promise = std::make_shared<std::promise<void>>();
        const std::future<void> deleted = promise->get_future();
        // Moving the promise in leaves the worker's function as its sole owner; a shared_ptr is
        // used because std::function needs a copyable callable.
        auto* const detached = new Worker([held = std::move(promise)](Worker&) { return 0; });
        detached->m_bAutoDelete = TRUE;
        ASSERT_TRUE(detached->Begin(nullptr, 0));
        // wait() returns on a broken promise too, whereas get() would throw.
        deleted.wait();
    }
}

TEST(ThreadWork, ReportsToItsWindowAndStopsOnRequest) {
    Inbox inbox;
    Worker worker([](Worker& self) {
        while (!self.IsAbort()) std::this_thread::yield();
        self.PostTextToWindow(5, "done");
        return 7;
    });
    // With no window yet, this post must leave no trace in the inbox, and Begin must clear the
    // abort request made next.
    worker.PostToWindow(1, 0);
    worker.Abort(TRUE);
    ASSERT_TRUE(worker.Begin(&inbox, 1024));
    EXPECT_FALSE(worker.IsAbort());
    Worker copy(worker);
    EXPECT_EQ(copy.m_pThread, nullptr);
    copy = worker;
    EXPECT_EQ(copy.m_pThread, nullptr);

    // Assigned to, a running worker keeps its thread, so that its destructor still waits.
    Worker running([](Worker& self) {
        while (!self.IsAbort()) std::this_thread::yield();
        return 3;
    });
    ASSERT_TRUE(running.Begin(nullptr, 0));
    // Assigning through the base leaves m_work alone, which the thread is still executing.
    static_cast<CThreadWork&>(running) = copy;
    EXPECT_NE(running.m_pThread, nullptr);
    running.Abort(TRUE);
    running.WaitUntilIdle();
    EXPECT_EQ(running.m_nResult, 3u);

    worker.Abort(TRUE);
    worker.WaitUntilIdle();
    // Dispatched after the wait, so the text is already queued: message 1024, wParam 5, "done".
    inbox.DispatchPostedMessages();
    EXPECT_EQ(worker.m_nResult, 7u);
    EXPECT_EQ(inbox.received, "1024 5 done");
}

TEST(PostedMessages, AWindowMayDeleteItselfOnOne) {
    struct Progress : CWnd {
        explicit Progress(int& count) : handled(count) {}
        LRESULT WindowProc(UINT, WPARAM, LPARAM) override {
            ++handled;
            delete this;
            return 0;
        }
        // A reference to the test's counter, readable after the window is gone.
        int& handled;
    };
    int handled = 0;
    auto* const window = new Progress(handled);
    const HWND handle = window->GetSafeHwnd();
    PostWindowMessage(handle, 1024, 0, 0);
    PostWindowMessage(handle, 1024, 0, 0);
    // The first message deletes the window, so the second must be dropped and the count stays 1.
    window->DispatchPostedMessages();
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(PostWindowMessage(handle, 1024, 0, 0));
}

}  // namespace
}  // namespace underspan::test

#include "underspan/platform/thread.h"

#include <memory>
#include <system_error>
#include <thread>

CWinThread* AfxBeginThread(AFX_THREADPROC function, void* argument) {
    auto record = std::make_unique<CWinThread>();
    CWinThread* const started = record.get();
    try {
        std::thread([=, owned = std::move(record)] { function(argument); }).detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    return started;
}

#pragma once

#include "underspan/platform/object.h"

using AFX_THREADPROC = UINT (*)(void* argument);

/// A running worker thread. The record deletes itself when the thread's function returns.
class UNDERSPAN_API CWinThread : public CObject {
public:
    CRuntimeClass* GetRuntimeClass() const override;
};

/// Runs `function(argument)` on a new thread at once. NULL when the system has no thread to give.
UNDERSPAN_API CWinThread* AfxBeginThread(AFX_THREADPROC function, void* argument);

#pragma once

#include "underspan/platform/window.h"

/// One transfer between a dialog's controls and its members.
class UNDERSPAN_API CDataExchange {
public:
    CWnd* m_pDlgWnd = nullptr;
    /// TRUE from the controls to the members, FALSE the other way.
    BOOL m_bSaveAndValidate = FALSE;
};

class UNDERSPAN_API CDialog : public CWnd {
protected:
    virtual void DoDataExchange(CDataExchange*) {}
};

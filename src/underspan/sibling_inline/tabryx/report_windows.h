/// The bases of a host's windows for reports. The dialogs have no template, so they do not open.
#pragma once

#include "underspan/platform/arrays.h"
#include "underspan/platform/dialog.h"
#include "underspan/sibling_inline/exported.h"

/// Asks where to save sheets.
class UNDERSPAN_API CMsgDlg : public CDialog {
public:
    UNDERSPAN_KEEP explicit CMsgDlg(CWnd* parent = nullptr) { SetParent(parent); }

    UNDERSPAN_KEEP void AddSaveSheetName(const CString& name) { m_sheetNames.Add(name); }
    UNDERSPAN_KEEP void SetCmdType(long type) { m_nCmdType = type; }
    UNDERSPAN_KEEP void SetSaveFileName(const CString& name) { m_sFileName = name; }

    CStringArray m_sheetNames;
    long m_nCmdType = 0;
    CString m_sFileName;
};

/// Shows a metafile.
class UNDERSPAN_API CWmfViewerDlg : public CDialog {
public:
    UNDERSPAN_KEEP explicit CWmfViewerDlg(CWnd* parent = nullptr) { SetParent(parent); }
};

/// A control for formatted text.
class UNDERSPAN_API CZtRichEdit : public CWnd {
public:
    /// Sends the window EM_AUTOURLDETECT, and returns its answer.
    UNDERSPAN_KEEP virtual BOOL AutoURLDetect(BOOL enable) {
        constexpr UINT kAutoUrlDetect = 0x045B;
        return static_cast<BOOL>(WindowProc(kAutoUrlDetect, enable, 0));
    }
};

/// The host application, as far as the library asks anything of it.
#pragma once

#include <map>
#include <utility>

#include "underspan/platform/text.h"

/// Holds the host's profile: settings by section and entry, whose names are case-sensitive.
/// They live in memory only, so a host writes them when it starts.
class UNDERSPAN_API CWinApp {
public:
    /// `fallback` when the entry was never written.
    CString GetProfileString(const CString& section, const CString& entry,
                             const CString& fallback = {}) const {
        const auto found = m_profile.find({section, entry});
        return found == m_profile.end() ? fallback : found->second;
    }

    BOOL WriteProfileString(const CString& section, const CString& entry, const CString& value) {
        m_profile[{section, entry}] = value;
        return TRUE;
    }

private:
    std::map<std::pair<CString, CString>, CString> m_profile;
};

/// The process's one application object; never NULL.
UNDERSPAN_API CWinApp* AfxGetApp();

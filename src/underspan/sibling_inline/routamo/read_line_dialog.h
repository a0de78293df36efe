#pragma once

#include "underspan/platform/dialog.h"
#include "underspan/platform/pointer_collections.h"
#include "underspan/sibling_inline/dessel/tools.h"

/// The base of a host's dialog in which the user picks an alignment from a drawing.
class UNDERSPAN_API CReadLineOnDxfDlg : public CDialog {
public:
    using CDialog::CDialog;
    UNDERSPAN_KEEP ~CReadLineOnDxfDlg() override {}

    CDesselView m_view;
    /// The picked objects; not owned.
    CPtrList m_picked;
};

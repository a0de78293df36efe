/*
 * Libraries register their dialog templates in one process-wide list that owns its entries, and
 * dialogs are looked up there by id. A library calls AfxInitExtensionModule, sets its dialogs,
 * then creates its CDynLinkLibrary, which copies the span but not the templates.
 */
#include "underspan/platform/extension_module.h"

namespace {

std::vector<std::unique_ptr<CDynLinkLibrary>>& Libraries() {
    static std::vector<std::unique_ptr<CDynLinkLibrary>> libraries;
    return libraries;
}

}  // namespace

CDynLinkLibrary::CDynLinkLibrary(const AFX_EXTENSION_MODULE& module, BOOL bSystem)
    : m_hModule(module.hModule), m_bSystem(bSystem), m_dialogs(module.dialogs) {
    Libraries().emplace_back(this);
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HINSTANCE instance) {
    if (!instance) return FALSE;
    // This also empties dialogs, so they must be set after this call.
    module = {TRUE, instance};
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module, BOOL bAll) {
    if (!module.bInitialized) return;
    std::erase_if(Libraries(), [&](const auto& library) {
        return bAll || library->m_hModule == module.hModule;
    });
    module = {};
}

const std::vector<std::unique_ptr<CDynLinkLibrary>>& underspan::ExtensionLibraries() {
    return Libraries();
}

const underspan::DialogTemplate* underspan::FindDialogTemplate(UINT id) {
    // Searching backwards lets a later library override a template: if two offer id 100, the newer
    // one is returned.
    for (auto library = Libraries().rbegin(); library != Libraries().rend(); ++library) {
        for (const DialogTemplate& dialog : (*library)->m_dialogs) {
            if (dialog.id == id) return &dialog;
        }
    }
    return nullptr;
}

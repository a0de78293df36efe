#include <new>

#include "underspan/platform/extension_module.h"
#include "underspan/shell/dialog_templates.h"
#include "underspan/shell/shell.h"

namespace {

constinit AFX_EXTENSION_MODULE thisModule;

}  // namespace

BOOL underspan::LibraryEntry(HINSTANCE instance, DWORD reason, void*) {
    if (reason == kProcessAttach) {
        if (!AfxInitExtensionModule(thisModule, instance)) return FALSE;
        thisModule.dialogs = DialogTemplates();
        new (std::nothrow) CDynLinkLibrary(thisModule, FALSE);  // The framework owns it.
    } else if (reason == kProcessDetach) {
        AfxTermExtensionModule(thisModule, FALSE);
    }
    return TRUE;
}

#ifdef _WIN32

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved) {
    return underspan::LibraryEntry(instance, reason, reserved);
}

#else

namespace {

/// Calls the entry point as the Windows loader would, with its own address as the handle.
struct Attachment {
    Attachment() { Announce(underspan::kProcessAttach); }
    ~Attachment() { Announce(underspan::kProcessDetach); }

    void Announce(DWORD reason) {
        underspan::LibraryEntry(reinterpret_cast<HINSTANCE>(this), reason, nullptr);
    }
} attachment;

}  // namespace

#endif

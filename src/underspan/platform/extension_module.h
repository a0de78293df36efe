/// The process's list of extension libraries, through which the framework finds their resources.
#pragma once

#include <memory>
#include <vector>

#include "underspan/platform/dialog_template.h"
#include "underspan/platform/object.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HINSTANCE hModule = nullptr;
    /// The library's resources, which it sets itself.
    std::span<const underspan::DialogTemplate> dialogs = {};
};

/// A library's entry in the list.
class UNDERSPAN_API CDynLinkLibrary : public CObject {
public:
    CRuntimeClass* GetRuntimeClass() const override;
    /// Links the new object into the list, which owns it from then on: create it with `new`.
    explicit CDynLinkLibrary(const AFX_EXTENSION_MODULE& module, BOOL bSystem = FALSE);

    HINSTANCE m_hModule;
    BOOL m_bSystem;
    std::span<const underspan::DialogTemplate> m_dialogs;
};

/// Fills the record of a library that is being loaded. FALSE for a NULL handle.
UNDERSPAN_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HINSTANCE instance);

/// Deletes the library's entries from the list, or with `bAll` those of every library.
UNDERSPAN_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module, BOOL bAll = FALSE);

namespace underspan {

/// The registered libraries, oldest first.
UNDERSPAN_API const std::vector<std::unique_ptr<CDynLinkLibrary>>& ExtensionLibraries();

/// The template with this id in the newest library that has one, or NULL.
UNDERSPAN_API const DialogTemplate* FindDialogTemplate(UINT id);

}  // namespace underspan

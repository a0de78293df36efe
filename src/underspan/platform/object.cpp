// The run-time classes of the framework classes that the layer offers. The library's own classes
// register none, so each answers the record of its nearest base listed here.
#include "underspan/platform/arrays.h"
#include "underspan/platform/dialog.h"
#include "underspan/platform/extension_module.h"
#include "underspan/platform/pointer_collections.h"
#include "underspan/platform/thread.h"
#include "underspan/platform/window.h"

namespace {

// Not const: a run-time class is handed out as a plain pointer, as the framework does. Its own
// fields are const, so nothing can change it through that pointer.
CRuntimeClass objectClass{"CObject", nullptr};
CRuntimeClass ptrArrayClass{"CPtrArray", &objectClass};
CRuntimeClass obArrayClass{"CObArray", &objectClass};
CRuntimeClass dWordArrayClass{"CDWordArray", &objectClass};
CRuntimeClass stringArrayClass{"CStringArray", &objectClass};
CRuntimeClass ptrListClass{"CPtrList", &objectClass};
CRuntimeClass mapStringToPtrClass{"CMapStringToPtr", &objectClass};
CRuntimeClass dcClass{"CDC", &objectClass};
CRuntimeClass wndClass{"CWnd", &objectClass};
CRuntimeClass editClass{"CEdit", &wndClass};
CRuntimeClass dialogClass{"CDialog", &wndClass};
CRuntimeClass winThreadClass{"CWinThread", &objectClass};
CRuntimeClass dynLinkLibraryClass{"CDynLinkLibrary", &objectClass};

}  // namespace

CRuntimeClass* CObject::GetRuntimeClass() const { return &objectClass; }
void CObject::AssertValid() const {}
void CObject::Dump(CDumpContext&) const {}

CRuntimeClass* CPtrArray::GetRuntimeClass() const { return &ptrArrayClass; }
CRuntimeClass* CObArray::GetRuntimeClass() const { return &obArrayClass; }
CRuntimeClass* CDWordArray::GetRuntimeClass() const { return &dWordArrayClass; }
CRuntimeClass* CStringArray::GetRuntimeClass() const { return &stringArrayClass; }
CRuntimeClass* CPtrList::GetRuntimeClass() const { return &ptrListClass; }
CRuntimeClass* CMapStringToPtr::GetRuntimeClass() const { return &mapStringToPtrClass; }
CRuntimeClass* CDC::GetRuntimeClass() const { return &dcClass; }
CRuntimeClass* CWnd::GetRuntimeClass() const { return &wndClass; }
CRuntimeClass* CEdit::GetRuntimeClass() const { return &editClass; }
CRuntimeClass* CDialog::GetRuntimeClass() const { return &dialogClass; }
CRuntimeClass* CWinThread::GetRuntimeClass() const { return &winThreadClass; }
CRuntimeClass* CDynLinkLibrary::GetRuntimeClass() const { return &dynLinkLibraryClass; }

#pragma once

#include "underspan/platform/types.h"

class CArchive;

/// What a framework class tells of itself at run time: its name and the class it derives from.
/// Only the framework's own classes have one. Nothing is created by class name, and archives hold
/// no class names.
struct UNDERSPAN_API CRuntimeClass {
    const LPCSTR m_lpszClassName;
    /// NULL for `CObject`.
    CRuntimeClass* const m_pBaseClass;
};

/// Where `Dump` would write. It holds nothing, and nothing writes to it.
class UNDERSPAN_API CDumpContext {};

/// The base of records and collections. A class that does not register its own run-time class,
/// as no record of the library does, answers that of its nearest framework base.
class UNDERSPAN_API CObject {
public:
    /// The record of `CObject` itself.
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;

    /// Stores the object or loads it, as the archive's direction says.
    virtual void Serialize(CArchive&) {}

    /// Checks nothing.
    virtual void AssertValid() const;
    /// Writes nothing.
    virtual void Dump(CDumpContext& dc) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

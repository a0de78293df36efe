#pragma once

#include "underspan/platform/types.h"

class CArchive;

/// The base of records and collections. There is no run-time class: archives hold no class names,
/// and a host calls `Serialize` on objects whose type it knows.
class UNDERSPAN_API CObject {
public:
    virtual ~CObject() = default;

    /// Stores the object or loads it, as the archive's direction says.
    virtual void Serialize(CArchive&) {}

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

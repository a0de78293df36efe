#pragma once

#include <vector>

#include "underspan/platform/window.h"
#include "underspan/sibling_inline/exported.h"

/// The bytes of a picture file. Decoding them is left to the surface that shows them.
class UNDERSPAN_API CPicture {
public:
    CPicture() = default;
    UNDERSPAN_COPYABLE(CPicture);
    virtual ~CPicture() = default;

    /// Reads the file; backslashes separate folders on every system. FALSE, with no picture left,
    /// when it is missing, unreadable or empty.
    BOOL Load(const CString& path);
    /// Has `surface` draw the picture over `area`. FALSE without a picture or a surface.
    BOOL Show(CDC* surface, CRect area) const;

private:
    std::vector<BYTE> m_bytes;
};

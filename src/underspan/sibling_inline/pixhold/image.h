#pragma once

#include <array>

#include "underspan/platform/pixels.h"
#include "underspan/platform/text.h"
#include "underspan/sibling_inline/exported.h"

/// The description of a raster image, which the host fills. Sizes are pixels.
class UNDERSPAN_API CImage {
public:
    CImage() = default;
    UNDERSPAN_COPYABLE(CImage);

    UNDERSPAN_KEEP int GetXSize() const { return m_nXSize; }
    UNDERSPAN_KEEP int GetYSize() const { return m_nYSize; }
    UNDERSPAN_KEEP CSize GetSize() const { return {m_nXSize, m_nYSize}; }
    /// Row length times height, modulo 2^32.
    UNDERSPAN_KEEP DWORD GetDataSize() const {
        return m_dwRowLength * static_cast<DWORD>(m_nYSize);
    }
    UNDERSPAN_KEEP DWORD GetTotalWidth() const { return m_dwTotalWidth; }
    UNDERSPAN_KEEP int GetImageType() const { return m_nImageType; }
    UNDERSPAN_KEEP int GetColorMode() const { return m_nColorMode; }
    UNDERSPAN_KEEP void* GetImageHandle() const { return m_pImageHandle; }
    UNDERSPAN_KEEP BOOL IsValidate() const { return m_bValid; }
    UNDERSPAN_KEEP CString GetFileName() const { return m_sFileName; }

    int m_nXSize = 0;
    int m_nYSize = 0;
    /// In bytes.
    DWORD m_dwRowLength = 0;
    DWORD m_dwTotalWidth = 0;
    int m_nImageType = 0;
    int m_nColorMode = 0;
    /// Not owned.
    void* m_pImageHandle = nullptr;
    BOOL m_bValid = FALSE;
    CString m_sFileName;

    /// For the host; the library only copies them.
    CString m_sSpareText;
    std::array<std::int32_t, 13> m_spareWords{};
};

/// The screen and its fonts, as records: nothing here reaches a real display.
#pragma once

#include "underspan/platform/pixels.h"
#include "underspan/platform/text.h"

namespace underspan {

/// The client area of a full-screen window, for the whole process; 1024 × 768 until it is set.
UNDERSPAN_API CSize ScreenSize();
UNDERSPAN_API void SetScreenSize(CSize size);

/// What a font is asked to be. The codes are those of the Windows font mapper.
struct FontDescription {
    static constexpr int kLongestFaceName = 31;

    long height = 0;
    long width = 0;
    long escapement = 0;
    long orientation = 0;
    long weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    BYTE characterSet = 0;
    BYTE outputPrecision = 0;
    BYTE clippingPrecision = 0;
    BYTE quality = 0;
    BYTE pitchAndFamily = 0;
    CString faceName;
};

/// A new font, which the caller frees with `ReleaseFont`. NULL when the face name is too long.
UNDERSPAN_API HFONT MakeFont(const FontDescription& description);
/// The description of a font from `MakeFont`; NULL for NULL.
UNDERSPAN_API const FontDescription* DescribeFont(HFONT font);
UNDERSPAN_API void ReleaseFont(HFONT font);

}  // namespace underspan

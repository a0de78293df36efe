/*
 * The screen size is one process-wide value, and a font handle is really a pointer to a heap copy
 * of its description, so DescribeFont and ReleaseFont need handles from MakeFont.
 */
#include "underspan/platform/display.h"

namespace underspan {
namespace {

constinit CSize screenSize{1024, 768};

}  // namespace

CSize ScreenSize() { return screenSize; }

void SetScreenSize(CSize size) { screenSize = size; }

HFONT MakeFont(const FontDescription& description) {
    if (description.faceName.GetLength() > FontDescription::kLongestFaceName) return nullptr;
    return reinterpret_cast<HFONT>(new FontDescription(description));
}

const FontDescription* DescribeFont(HFONT font) { return reinterpret_cast<FontDescription*>(font); }

void ReleaseFont(HFONT font) { delete DescribeFont(font); }

}  // namespace underspan

/*
 * Places a window within a frame, working out each axis separately with `Aligned`, and fills in
 * the description from which the platform layer makes a font.
 */
#include "underspan/base_extras/window_placement.h"

using namespace underspan;

namespace {

CRect RectOf(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(&rect);
    return rect;
}

/// Along one axis: at the frame's start, in its middle or at its end for 0, 1 or 2 `halves`.
int Aligned(int frameStart, int frameSize, int size, int halves) {
    // For a frame from 100 of size 800 and a window of 200, the results are 100, 400 and 700.
    // Multiplying before halving keeps the end exact when the spare room is odd. A window larger
    // than its frame can start before it, but not below 0.
    return std::max(frameStart + (frameSize - size) * halves / 2, 0);
}

CString WholeCharactersWithin(const CString& text, int bytes) {
    int length = 0;
    while (length < text.GetLength()) {
        // A two-byte character is taken whole or left out: sixteen of them cut to 31 bytes leave
        // fifteen, which are 30 bytes.
        const int next = length + (IsLeadByte(text[length]) ? 2 : 1);
        if (next > bytes) break;
        length = next;
    }
    return text.Left(length);
}

}  // namespace

BOOL SetWindowAlign(CWnd* window, UINT place, const CWnd* parent, int onScreen) {
    if (!window) return FALSE;
    if (!parent) parent = window->GetParent();
    const CSize screen = ScreenSize();
    const CRect frame =
        parent && onScreen != 1 ? RectOf(*parent) : CRect(0, 0, screen.cx, screen.cy);
    const CRect own = RectOf(*window);

    constexpr int kCentre = 4;
    // The remainder by 3 is the column and the quotient the row, so 5 is the right edge at middle
    // height. `place` is unsigned, so a negative argument turns into a large number and centres.
    const int cell = place < 9 ? static_cast<int>(place) : kCentre;
    // SWP_NOSIZE makes the call ignore the width and height.
    return window->SetWindowPos(&CWnd::wndTop,
                                Aligned(frame.left, frame.Width(), own.Width(), cell % 3),
                                Aligned(frame.top, frame.Height(), own.Height(), cell / 3),
                                own.Width(), own.Height(), SWP_NOSIZE);
}

HFONT CreateFontByName(const CString& face, long height, long width, long weight) {
    constexpr BYTE kDefaultCharacterSet = 1;
    constexpr BYTE kPreferDeviceFonts = 5;
    constexpr BYTE kLeftHandedAngles = 0x10;
    return MakeFont({.height = height,
                     .width = width,
                     .weight = weight,
                     .characterSet = kDefaultCharacterSet,
                     .outputPrecision = kPreferDeviceFonts,
                     .clippingPrecision = kLeftHandedAngles,
                     .faceName = WholeCharactersWithin(face, FontDescription::kLongestFaceName)});
}

HFONT CreateFontByName(const CString& face, long size) {
    constexpr long kThin = 100;
    return CreateFontByName(face, size, size / 2, kThin);
}

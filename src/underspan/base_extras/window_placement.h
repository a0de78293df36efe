/// Placing windows and asking for fonts, on the platform layer's records.
#pragma once

#include "underspan/platform/display.h"
#include "underspan/platform/window.h"

/// Moves `window` to one of nine places, numbered row by row from the top left; any other number
/// centres it. The frame is `parent`, else the window's own parent, else the screen; an `onScreen`
/// of exactly 1 always takes the screen. Neither coordinate goes below 0. FALSE for NULL.
UNDERSPAN_API BOOL SetWindowAlign(CWnd* window, UINT place, const CWnd* parent, int onScreen);

/// An upright font, which the caller frees with `underspan::ReleaseFont`. The face name is cut to
/// the characters that fit 31 bytes.
UNDERSPAN_API HFONT CreateFontByName(const CString& face, long height, long width, long weight);
/// The same, thin, and half as wide as high.
UNDERSPAN_API HFONT CreateFontByName(const CString& face, long size);

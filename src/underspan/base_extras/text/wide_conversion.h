/// Between code page 949 and wide text, which holds one UTF-16 unit in each `wchar_t`.
/// A character that is malformed, or missing from the code page, becomes "?". NULL is empty text.
#pragma once

#include "underspan/platform/text.h"
#include "underspan/platform/wide_text.h"

/// The bytes or units that the converted text needs, without a terminator.
UNDERSPAN_API int GetLengthWideToMulti(const wchar_t* text);
UNDERSPAN_API int GetLengthMultiToWide(const char* text);

/// Writes no terminator. FALSE, `buffer` unchanged, for empty text or fewer than the needed units.
UNDERSPAN_API BOOL ConvertMultiToWide(const char* text, wchar_t* buffer, int bufferUnits);
/// Writes `GetLengthWideToMulti(text)` bytes and no terminator. FALSE for empty text.
UNDERSPAN_API BOOL ConvertWideToMulti(const wchar_t* text, char* buffer);

UNDERSPAN_API CStringW GetStringWide(const char* text);
UNDERSPAN_API CString GetStringMulti(const wchar_t* text);

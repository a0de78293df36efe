/// Between UTF-16 and UTF-8, for the Basic Multilingual Plane: surrogates and larger values are
/// invalid. Sources end at their terminator; none is written.
///
/// The conversions are FALSE for NULL, for empty text, and when the target is too small or, without
/// `skipInvalid`, the source is invalid. What was converted until then stays in the target.
#pragma once

#include "underspan/platform/types.h"

constexpr BOOL IsSurrogate(WORD unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

/// Four of the bytes that never occur in UTF-8; strict decoding refuses the others as well.
constexpr BOOL IsInvalidUtf8LeadByte(BYTE byte) {
    return byte == 0xC0 || byte == 0xC1 || byte == 0xF5 || byte == 0xFF;
}

/// The bytes that the text needs as UTF-8, with three for each invalid unit. 0 for NULL.
UNDERSPAN_API int GetLengthUtf8(const wchar_t* text);

/// The characters of a UTF-8 text, going by their first bytes alone. 0 for NULL.
UNDERSPAN_API UINT GetCountCharUtf8(const char* text);

UNDERSPAN_API BOOL ConvertUtf16ToUtf8(const wchar_t* source, BYTE* target, int targetBytes,
                                      BOOL skipInvalid, BOOL skipByteOrderMarks);

/// With `skipInvalid`, forms that are longer than necessary are accepted.
UNDERSPAN_API BOOL ConvertUtf8ToUtf16(const BYTE* source, wchar_t* target, UINT targetUnits,
                                      BOOL skipInvalid, BOOL skipByteOrderMarks);

/*
 * Converts between code page text and wide text, with UTF-16 as the step between. The length and
 * buffer functions all build the converted string first, so a length agrees with what the matching
 * conversion writes.
 */
#include "underspan/base_extras/text/wide_conversion.h"

using namespace underspan;

CStringW GetStringWide(const char* text) { return CStringW(ToUtf16(text ? text : "")); }

CString GetStringMulti(const wchar_t* text) {
    std::u16string units;
    for (const char32_t wide : std::wstring_view(text ? text : L"")) {
        // A `wchar_t` can be wider than 16 bits; a value that one unit cannot hold is replaced,
        // not truncated into another character.
        units += wide <= 0xFFFF ? static_cast<char16_t>(wide) : u'?';
    }
    return FromUtf16(units);
}

int GetLengthWideToMulti(const wchar_t* text) { return GetStringMulti(text).GetLength(); }

int GetLengthMultiToWide(const char* text) { return GetStringWide(text).GetLength(); }

BOOL ConvertMultiToWide(const char* text, wchar_t* buffer, int bufferUnits) {
    const CStringW wide = GetStringWide(text);
    // A text that is not empty needs at least one unit, so a zero or negative `bufferUnits` fails
    // here too.
    if (!buffer || wide.IsEmpty() || wide.GetLength() > bufferUnits) return FALSE;
    std::copy_n(wide.GetString(), wide.GetLength(), buffer);
    return TRUE;
}

BOOL ConvertWideToMulti(const wchar_t* text, char* buffer) {
    const CString bytes = GetStringMulti(text);
    if (!buffer || bytes.IsEmpty()) return FALSE;
    std::copy_n(bytes.GetString(), bytes.GetLength(), buffer);
    return TRUE;
}

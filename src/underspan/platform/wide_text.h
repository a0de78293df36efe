#pragma once

#include <string>

#include "underspan/platform/types.h"

/// UTF-16 text. Each `wchar_t` holds one 16-bit unit, also where the type is wider.
class CStringW {
public:
    CStringW() = default;
    /// NULL gives the empty string.
    CStringW(const wchar_t* text) : m_units(text ? text : L"") {}
    explicit CStringW(std::u16string_view units) : m_units(units.begin(), units.end()) {}

    int GetLength() const { return static_cast<int>(m_units.size()); }
    BOOL IsEmpty() const { return m_units.empty(); }
    const wchar_t* GetString() const { return m_units.c_str(); }
    operator const wchar_t*() const { return GetString(); }

    bool operator==(const CStringW&) const = default;
    bool operator==(const wchar_t* other) const { return *this == CStringW(other); }

private:
    std::wstring m_units;
};

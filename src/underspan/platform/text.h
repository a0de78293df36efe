/// Text in code page 949, as hosts and their documents hold it.
#pragma once

#include <algorithm>
#include <compare>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "underspan/platform/exceptions.h"
#include "underspan/platform/types.h"

/// A string of code page 949 bytes. Lengths and positions count bytes; searches step by character,
/// so they never match from the second byte of one. An empty string allocates nothing.
class UNDERSPAN_API CString {
public:
    CString() = default;
    /// NULL gives the empty string.
    CString(const char* text) : m_bytes(text ? text : "") {}
    CString(const char* bytes, int length)
        : CString(std::string_view(bytes, std::max(length, 0))) {}
    explicit CString(char character, int repeat = 1) : m_bytes(std::max(repeat, 0), character) {}
    explicit CString(std::string_view bytes) : m_bytes(bytes) {}

    int GetLength() const { return static_cast<int>(m_bytes.size()); }
    BOOL IsEmpty() const { return m_bytes.empty(); }
    void Empty() { m_bytes.clear(); }

    const char* GetString() const { return m_bytes.c_str(); }
    std::string_view View() const { return m_bytes; }
    operator const char*() const { return GetString(); }
    operator std::string_view() const { return View(); }

    /// The byte at `index`; the length itself gives the terminating 0.
    char GetAt(INT_PTR index) const {
        underspan::CheckIndex(index, GetLength() + 1);
        return m_bytes[index];
    }
    char operator[](INT_PTR index) const { return GetAt(index); }

    /// Substrings. Positions and counts are clamped to the string.
    CString Mid(int first, int count) const;
    CString Mid(int first) const { return Mid(first, GetLength()); }
    CString Left(int count) const { return Mid(0, count); }
    CString Right(int count) const { return Mid(GetLength() - std::max(count, 0)); }

    /// The position of the first occurrence at or after `start`, or -1. "" is found at `start`.
    int Find(std::string_view text, int start = 0) const;
    int Find(char character, int start = 0) const { return Find({&character, 1}, start); }

    /// Replaces every occurrence of `from` and returns their number.
    int Replace(std::string_view from, std::string_view to);

    /// Strip white space.
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim() { return TrimRight().TrimLeft(); }

    /// Negative, 0 or positive, comparing unsigned bytes.
    int Compare(std::string_view other) const { return View().compare(other); }

    /// Becomes `underspan::Formatted(format, arguments...)`.
    template <class... Arguments>
    void Format(std::string_view format, const Arguments&... arguments);

    CString& operator+=(std::string_view tail) {
        m_bytes += tail;
        return *this;
    }
    CString& operator+=(char tail) { return *this += std::string_view(&tail, 1); }

    friend CString operator+(CString head, const CString& tail) { return std::move(head += tail); }
    friend CString operator+(CString head, const char* tail) { return std::move(head += tail); }
    friend CString operator+(CString head, char tail) { return std::move(head += tail); }
    friend CString operator+(const char* head, const CString& tail) { return CString(head) + tail; }

    bool operator==(const CString&) const = default;
    bool operator==(const char* other) const { return View() == (other ? other : ""); }
    std::strong_ordering operator<=>(const CString&) const = default;
    std::strong_ordering operator<=>(const char* other) const { return *this <=> CString(other); }

private:
    std::string m_bytes;
};

/// Between code page 949 and UTF-8. What is malformed, or missing from the target, becomes "?".
UNDERSPAN_API std::string ToUtf8(const CString& text);
UNDERSPAN_API CString FromUtf8(std::string_view text);
UNDERSPAN_API CString FromUtf8(std::u8string_view text);

namespace underspan {

/// Between code page 949 and UTF-16, with the same rule.
UNDERSPAN_API std::u16string ToUtf16(std::string_view text);
UNDERSPAN_API CString FromUtf16(std::u16string_view text);

/// True for the first byte of a two-byte character of code page 949.
constexpr bool IsLeadByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x81 && value <= 0xFE;
}

using FormatArgument = std::variant<long long, double, std::string_view>;

UNDERSPAN_API CString FormatArguments(std::string_view format,
                                      std::initializer_list<FormatArgument> arguments);

template <class T>
FormatArgument ToFormatArgument(const T& value) {
    if constexpr (std::integral<T>) {
        return static_cast<long long>(value);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<double>(value);
    } else {
        return FormatArgument(std::in_place_index<2>,
                              [&]() -> std::string_view { return value; }());
    }
}

/// Formats as `printf` does in the C locale, with flags, width and precision (also as `*`).
/// `%d`, `%i` and `%c` take any integer, `%f`, `%e` and `%g` any number, `%s` any string.
/// An argument that is missing or of another kind raises `CInvalidArgException`.
template <class... Arguments>
CString Formatted(std::string_view format, const Arguments&... arguments) {
    return FormatArguments(format, {ToFormatArgument(arguments)...});
}

/// A UTF-8 literal as a template argument.
template <std::size_t Size>
struct Utf8Literal {
    constexpr Utf8Literal(const char (&text)[Size]) { std::copy_n(text, Size, bytes); }
    char bytes[Size];
};

}  // namespace underspan

template <class... Arguments>
void CString::Format(std::string_view format, const Arguments&... arguments) {
    *this = underspan::Formatted(format, arguments...);
}

/// `"기준면"_kr`: a literal of a UTF-8 source file as a `CString`, converted on first use.
template <underspan::Utf8Literal kText>
const CString& operator""_kr() {
    static const CString converted =
        FromUtf8(std::string_view(kText.bytes, sizeof kText.bytes - 1));
    return converted;
}

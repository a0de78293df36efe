/*
 * Text moves between the Korean code page 949, UTF-8 and UTF-16, with UTF-16 as the hub: Recode
 * decodes into it and encodes out again, while the public UTF-16 functions take one half of that
 * path. Windows converts through its own API; other systems use iconv descriptors that are opened
 * on first use and shared by the whole process. Input that cannot be converted is replaced rather
 * than reported, so a round trip can lose characters.
 */
#include <bit>

#include "underspan/platform/text.h"

#ifndef _WIN32
#include <iconv.h>

#include <mutex>
#endif

// Each system supplies Decode and Encode between an encoding and UTF-16; the rest is built on them.
namespace {

#ifdef _WIN32

using Encoding = UINT;
constexpr Encoding kKorean = 949;
constexpr Encoding kUtf8 = CP_UTF8;

std::u16string Decode(std::string_view bytes, Encoding encoding) {
    // One unit per byte is enough: two Korean bytes make one unit, and four UTF-8 bytes make two.
    // The returned count then trims the buffer.
    std::wstring units(bytes.size(), 0);
    const int size = static_cast<int>(bytes.size());
    units.resize(MultiByteToWideChar(encoding, 0, bytes.data(), size, units.data(), size));
    std::replace(units.begin(), units.end(), L'\uFFFD', L'?');
    return {units.begin(), units.end()};
}

std::string Encode(std::u16string_view text, Encoding encoding) {
    const std::wstring units(text.begin(), text.end());
    // A unit needs at most three bytes in UTF-8 and two in the Korean code page; a surrogate pair
    // needs four for its two units.
    std::string bytes(3 * units.size(), 0);
    // Without best-fit matching, a character that the code page lacks is not swapped for a
    // lookalike. For UTF-8 this flag would make the call fail.
    const DWORD flags = encoding == kUtf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    bytes.resize(WideCharToMultiByte(encoding, flags, units.data(), static_cast<int>(units.size()),
                                     bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                     nullptr));
    return bytes;
}

#else

using Encoding = const char*;
constexpr Encoding kKorean = "CP949";
constexpr Encoding kUtf8 = "UTF-8";
// The byte order is spelled out because plain UTF-16 lets iconv write or expect a byte order mark.
constexpr Encoding kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

/// One direction of conversion. Opening one loads the system's conversion module, and a
/// descriptor serves one caller at a time, so each direction is opened once for the process and
/// its calls take turns.
class Converter {
public:
    // A failed iconv_open is kept as the handle -1 and raises nothing until Convert is called.
    Converter(Encoding from, Encoding to)
        : m_from(from), m_to(to), m_handle(iconv_open(to, from)) {}
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() {
        if (IsOpen()) iconv_close(m_handle);
    }

    /// Converts `input`, putting '?' for each unit that cannot be converted.
    template <class Output, class Unit>
    Output Convert(std::basic_string_view<Unit> input) {
        if (!IsOpen()) {
            throw CException(std::string("the system cannot convert ") + m_from + " to " + m_to);
        }
        using OutputUnit = typename Output::value_type;
        // Three output units per input unit also leave room for the '?' marks, since each of them
        // uses up one input unit.
        Output output(3 * input.size(), 0);
        // iconv does not write to its input, whatever its signature says.
        char* const first = reinterpret_cast<char*>(const_cast<Unit*>(input.data()));
        std::size_t read = 0;
        std::size_t written = 0;

        const std::lock_guard turn(m_mutex);
        iconv(m_handle, nullptr, nullptr, nullptr, nullptr);  // Forget what a refused call left.
        while (read < input.size()) {
            char* source = first + read * sizeof(Unit);
            char* target = reinterpret_cast<char*>(output.data() + written);
            std::size_t sourceBytes = (input.size() - read) * sizeof(Unit);
            std::size_t targetBytes = (output.size() - written) * sizeof(OutputUnit);
            const bool stopped = iconv(m_handle, &source, &sourceBytes, &target, &targetBytes) ==
                                 static_cast<std::size_t>(-1);
            read = input.size() - sourceBytes / sizeof(Unit);
            written = output.size() - targetBytes / sizeof(OutputUnit);
            // For 'A', a bad byte and 'B', the first call stops with read and written at 1. The
            // mark goes to output[1], both counts become 2, and the next call resumes at 'B'.
            if (stopped) {
                output[written++] = '?';
                ++read;
            }
        }
        output.resize(written);
        return output;
    }

private:
    bool IsOpen() const { return m_handle != reinterpret_cast<iconv_t>(-1); }

    Encoding m_from;
    Encoding m_to;
    iconv_t m_handle;
    std::mutex m_mutex;
};

Converter& ConverterFromUtf16(Encoding to) {
    static Converter toKorean(kUtf16, kKorean);
    static Converter toUtf8(kUtf16, kUtf8);
    // This compares pointers, not text, so callers must pass the constants above.
    return to == kKorean ? toKorean : toUtf8;
}

Converter& ConverterToUtf16(Encoding from) {
    static Converter fromKorean(kKorean, kUtf16);
    static Converter fromUtf8(kUtf8, kUtf16);
    return from == kKorean ? fromKorean : fromUtf8;
}

std::u16string Decode(std::string_view bytes, Encoding encoding) {
    return ConverterToUtf16(encoding).Convert<std::u16string>(bytes);
}

std::string Encode(std::u16string_view text, Encoding encoding) {
    return ConverterFromUtf16(encoding).Convert<std::string>(text);
}

#endif

std::string Recode(std::string_view bytes, Encoding from, Encoding to) {
    // ASCII bytes are the same in both encodings, so such text is copied and needs no converter.
    // The byte is taken as unsigned because 0xB0 in a signed char would be negative and pass as
    // ASCII.
    const bool ascii = std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; });
    return ascii ? std::string(bytes) : Encode(Decode(bytes, from), to);
}

}  // namespace

std::string ToUtf8(const CString& text) { return Recode(text, kKorean, kUtf8); }

CString FromUtf8(std::string_view text) { return CString(Recode(text, kUtf8, kKorean)); }

CString FromUtf8(std::u8string_view text) {
    return FromUtf8(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

std::u16string underspan::ToUtf16(std::string_view text) { return Decode(text, kKorean); }

CString underspan::FromUtf16(std::u16string_view text) { return CString(Encode(text, kKorean)); }

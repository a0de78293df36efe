#include <bit>

#include "underspan/platform/text.h"

#ifndef _WIN32
#include <iconv.h>
#endif

// Each system supplies Decode and Encode between an encoding and UTF-16; the rest is built on them.
namespace {

#ifdef _WIN32

using Encoding = UINT;
constexpr Encoding kKorean = 949;
constexpr Encoding kUtf8 = CP_UTF8;

std::u16string Decode(std::string_view bytes, Encoding encoding) {
    std::wstring units(bytes.size(), 0);
    const int size = static_cast<int>(bytes.size());
    units.resize(MultiByteToWideChar(encoding, 0, bytes.data(), size, units.data(), size));
    std::replace(units.begin(), units.end(), L'\uFFFD', L'?');
    return {units.begin(), units.end()};
}

std::string Encode(std::u16string_view text, Encoding encoding) {
    const std::wstring units(text.begin(), text.end());
    std::string bytes(3 * units.size(), 0);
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
constexpr Encoding kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

/// Converts `input`, putting '?' for each unit that cannot be converted.
template <class Output, class Unit>
Output Convert(std::basic_string_view<Unit> input, Encoding from, Encoding to) {
    using OutputUnit = typename Output::value_type;
    Output output(3 * input.size(), 0);

    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw CException(std::string("the system cannot convert ") + from + " to " + to);
    }
    // iconv does not write to its input, whatever its signature says.
    char* const first = reinterpret_cast<char*>(const_cast<Unit*>(input.data()));
    std::size_t read = 0;
    std::size_t written = 0;
    while (read < input.size()) {
        char* source = first + read * sizeof(Unit);
        char* target = reinterpret_cast<char*>(output.data() + written);
        std::size_t sourceBytes = (input.size() - read) * sizeof(Unit);
        std::size_t targetBytes = (output.size() - written) * sizeof(OutputUnit);
        const bool stopped = iconv(converter, &source, &sourceBytes, &target, &targetBytes) ==
                             static_cast<std::size_t>(-1);
        read = input.size() - sourceBytes / sizeof(Unit);
        written = output.size() - targetBytes / sizeof(OutputUnit);
        if (stopped) {
            output[written++] = '?';
            ++read;
        }
    }
    iconv_close(converter);
    output.resize(written);
    return output;
}

std::u16string Decode(std::string_view bytes, Encoding encoding) {
    return Convert<std::u16string>(bytes, encoding, kUtf16);
}

std::string Encode(std::u16string_view text, Encoding encoding) {
    return Convert<std::string>(text, kUtf16, encoding);
}

#endif

std::string Recode(std::string_view bytes, Encoding from, Encoding to) {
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
